/*
 * Holds the selected object and sends it select, deselect, move and submit events through
 * ui::execute. Enabling and disabling add it to and remove it from the world's UiSystem, which
 * decides which event system is current. The selecting_ flag guards the selection while handlers
 * run, so a change cannot nest inside another.
 */
#include "engine/ui/event_system.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/execute_events.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

EventSystem* EventSystem::current() {
    UiSystem* s = UiSystem::current();
    // Null both without a current UiSystem and when that system has no event system.
    return s ? s->currentEventSystem() : nullptr;
}

void EventSystem::makeCurrent() { gameObject().world().system<UiSystem>().makeCurrent(*this); }

void EventSystem::setSelectedGameObject(GameObject* object) { setSelectedGameObject(object, BaseEventData{}); }

void EventSystem::setSelectedGameObject(GameObject* object, const BaseEventData& eventData) {
    if (selecting_) {
        log::error("Attempting to select " + (object ? object->name() : std::string("nothing")) +
                   " while already selecting an object.");
        return;
    }
    // A destroyed selection reads as null, so selecting nothing after it returns here without
    // events.
    if (object == selected_.get()) return;
    selecting_ = true;
    if (GameObject* old = selected_.get()) {
        ui::execute<IDeselectHandler>(*old, "onDeselect", [&](IDeselectHandler& h) { h.onDeselect(eventData); });
    }
    // Stored between the two events: onDeselect still sees the old selection, onSelect the new
    // one.
    selected_ = object;
    if (object) {
        // Set only for a real object, so clearing the selection keeps the last one remembered.
        lastSelected_ = object;
        ui::execute<ISelectHandler>(*object, "onSelect", [&](ISelectHandler& h) { h.onSelect(eventData); });
    }
    selecting_ = false;
}

bool EventSystem::navigate(MoveDirection direction) {
    GameObject* target = selected_.get();
    if (!sendNavigationEvents || !target) return false;
    AxisEventData data;
    data.moveDir = direction;
    ui::execute<IMoveHandler>(*target, "onMove", [&](IMoveHandler& h) { h.onMove(data); });
    return true;
}

bool EventSystem::submit() {
    GameObject* target = selected_.get();
    if (!sendNavigationEvents || !target) return false;
    BaseEventData data;
    // Submit climbs to the nearest handler, so a selected child can trigger the control above it;
    // navigate sends only to the selected object itself.
    GameObject* handler = ui::handlerInParents<ISubmitHandler>(*target);
    if (handler) ui::execute<ISubmitHandler>(*handler, "onSubmit", [&](ISubmitHandler& h) { h.onSubmit(data); });
    // True means that there was a selection to submit to, even if no handler was found.
    return true;
}

void EventSystem::onEnable() { gameObject().world().system<UiSystem>().addEventSystem(*this); }

void EventSystem::onDisable() {
    // A missing UiSystem is accepted here, and there is then nothing to remove.
    if (auto* s = gameObject().world().findSystem<UiSystem>()) s->removeEventSystem(*this);
}

void EventSystem::onFirstFrame() {
    // A selection made before the first frame wins over the configured one.
    if (!selected_.get() && firstSelectedGameObject.get()) setSelectedGameObject(firstSelectedGameObject.get());
}

void EventSystem::describe(TypeInfo<EventSystem>& t) {
    t.field("firstSelectedGameObject", &EventSystem::firstSelectedGameObject);
    t.field("sendNavigationEvents", &EventSystem::sendNavigationEvents);
    t.field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
    // Writing this property goes through setSelectedGameObject, so it sends the same events as a
    // call from code.
    t.property(
        "currentSelectedGameObject", [](const EventSystem& e) { return e.selected_; },
        [](EventSystem& e, const Ref<GameObject>& g) { e.setSelectedGameObject(g.get()); });
    t.method("submit", &EventSystem::submit);
    t.method("makeCurrent", &EventSystem::makeCurrent);
}

}  // namespace engine
