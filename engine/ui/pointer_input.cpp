/*
 * Turns raw pointer positions into hover, press, click and drag events. Each call first finds the
 * widget under the position and updates hover, then acts on the press state held in `data_`,
 * `down_` and `dragCandidate_`. down() opens a press, move() may turn it into a drag, and up()
 * closes it and clears what the press left behind.
 */
#include "engine/ui/pointer_input.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/execute_events.hpp"
#include "engine/ui/pointer_raycast.hpp"

namespace engine {
namespace {

// Holds Refs from the object up to the root, as handlers may destroy objects during the walk; a
// null object gives an empty chain.
std::vector<Ref<GameObject>> chainOf(GameObject* object) {
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) chain.emplace_back(&t->gameObject());
    return chain;
}

bool contains(const std::vector<Ref<GameObject>>& chain, const GameObject* object) {
    return std::any_of(chain.begin(), chain.end(), [&](const Ref<GameObject>& r) { return r.get() == object; });
}

}  // namespace

void PointerInput::hover(GameObject* over) {
    GameObject* old = data_.pointerEnter.get();
    if (old == over) return;
    // exit goes up the old widget's parents and enter up the new one's, both stopping below the parent they share
    const std::vector<Ref<GameObject>> oldChain = chainOf(old);
    const std::vector<Ref<GameObject>> newChain = chainOf(over);
    const PointerEventData& d = data_;
    for (const Ref<GameObject>& r : oldChain) {
        GameObject* g = r.get();
        // Going from Panel/A to Panel/B, A hears exit, B hears enter and Panel hears nothing. An
        // object destroyed on the way ends the walk too.
        if (!g || contains(newChain, g)) break;
        ui::execute<IPointerExitHandler>(*g, "onPointerExit", [&](IPointerExitHandler& h) { h.onPointerExit(d); });
    }
    // Switched between the two walks: exit handlers see the old widget in pointerEnter, enter
    // handlers the new one.
    data_.pointerEnter = over;
    for (const Ref<GameObject>& r : newChain) {
        GameObject* g = r.get();
        if (!g || contains(oldChain, g)) break;
        ui::execute<IPointerEnterHandler>(*g, "onPointerEnter", [&](IPointerEnterHandler& h) { h.onPointerEnter(d); });
    }
}

void PointerInput::moveTo(const Vector2& position) {
    data_.delta = position - data_.position;
    data_.position = position;
    hover(ui::raycast(world_, position));
}

void PointerInput::down(const Vector2& position, PointerButton button) {
    // A second down without a release first ends the open press at the last known position, so its
    // widget still gets its up.
    if (down_) up(data_.position);
    moveTo(position);
    // The jump to the press position is not a movement, so handlers of the press see no delta.
    data_.delta = Vector2();
    data_.button = button;
    data_.pressPosition = position;
    data_.clickTime = static_cast<float>(world_.timeState().unscaledTime);
    down_ = true;
    dragCandidate_ = nullptr;
    GameObject* target = data_.pointerEnter.get();
    // A press on empty space still counts as down, but leaves nothing to release, click or drag.
    if (!target) {
        data_.rawPointerPress = nullptr;
        data_.pointerPress = nullptr;
        data_.eligibleForClick = false;
        return;
    }
    ui::sendPointerEvent(*target, ui::PointerEvent::Down, data_);
    // Same preference as begin-drag in sendPointerEvent(): a drag handler first, then a begin-drag
    // handler.
    GameObject* draggable = ui::handlerInParents<IDragHandler>(*target);
    if (!draggable) draggable = ui::handlerInParents<IBeginDragHandler>(*target);
    dragCandidate_ = draggable;
}

void PointerInput::move(const Vector2& position) {
    moveTo(position);
    if (!down_) return;
    if (!data_.dragging && dragCandidate_.get()) {
        const EventSystem* events = EventSystem::current();
        // A negative threshold counts as 0, and without an event system it is 10 pixels.
        const float threshold = static_cast<float>(events ? std::max(0, events->pixelDragThreshold) : 10);
        // A press at (100, 100) moved to (106, 108) has gone exactly 10 pixels, which is enough
        // for a threshold of 10.
        if ((position - data_.pressPosition).magnitude() >= threshold) {
            GameObject* candidate = dragCandidate_.get();
            // a press that becomes a drag is no click: the pressed widget hears its release now
            if (GameObject* pressed = data_.pointerPress.get(); pressed && pressed != candidate) {
                ui::sendPointerEvent(*pressed, ui::PointerEvent::Up, data_);
                // Cleared so up() does not send a second release. When the pressed widget is
                // itself the one dragged, it keeps the press and hears up at the real release.
                data_.pointerPress = nullptr;
            }
            data_.eligibleForClick = false;
            ui::sendPointerEvent(*candidate, ui::PointerEvent::BeginDrag, data_);
        }
    }
    // Runs in the same call that began the drag, so begin-drag is followed at once by a first
    // drag.
    if (data_.dragging) {
        if (GameObject* dragged = data_.pointerDrag.get()) ui::sendPointerEvent(*dragged, ui::PointerEvent::Drag, data_);
    }
}

void PointerInput::up(const Vector2& position) {
    if (!down_) {
        moveTo(position);
        return;
    }
    // Must come before `down_` is cleared: a release far from the press can still start the drag
    // here, and hover is then up to date for click and drop.
    move(position);
    down_ = false;
    GameObject* over = data_.pointerEnter.get();
    if (GameObject* pressed = data_.pointerPress.get()) {
        ui::sendPointerEvent(*pressed, ui::PointerEvent::Up, data_);
        GameObject* clickHandler = over ? ui::handlerInParents<IPointerClickHandler>(*over) : nullptr;
        // Pressing one child of a Button and releasing over another still clicks, as both resolve
        // to Button. pointerPress is read again because the up handler may have destroyed it.
        if (data_.eligibleForClick && clickHandler && clickHandler == data_.pointerPress.get()) {
            ++data_.clickCount;
            ui::sendPointerEvent(*clickHandler, ui::PointerEvent::Click, data_);
        }
    }
    if (data_.dragging) {
        // Drop goes before end-drag, so the receiving widget can still read pointerDrag and
        // `dragging`.
        if (over) ui::sendPointerEvent(*over, ui::PointerEvent::Drop, data_);
        if (GameObject* dragged = data_.pointerDrag.get()) ui::sendPointerEvent(*dragged, ui::PointerEvent::EndDrag, data_);
        // Needed when the dragged object is gone and no end-drag was sent to clear the flag.
        data_.dragging = false;
    }
    data_.pointerPress = nullptr;
    data_.rawPointerPress = nullptr;
    data_.pointerDrag = nullptr;
    data_.eligibleForClick = false;
    dragCandidate_ = nullptr;
}

}  // namespace engine
