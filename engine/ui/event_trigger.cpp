/*
 * Turns each UI event callback of the component into one lookup over its serialized entries. The
 * handlers drop their event data and pass an event type to run(), which fires the calls of the
 * matching entries in list order. The describe() functions register the fields, so the wiring in
 * `triggers` can be read from scene data by name.
 */
#include "engine/ui/event_trigger.hpp"

#include "engine/core/field_codecs.hpp"

namespace engine {

void EventTriggerEntry::describe(TypeInfo<EventTriggerEntry>& t) {
    t.field("eventID", &EventTriggerEntry::eventID);
    t.field("callback", &EventTriggerEntry::callback);
}

void EventTrigger::run(EventTriggerType type) {
    // Works on a copy, because a call may add or remove entries of `triggers`, which would
    // invalidate the iterators of a loop over the member.
    const auto entries = triggers;
    for (const EventTriggerEntry& e : entries) {
        if (e.eventID != type) continue;
        for (const PersistentCall& call : e.callback) {
            // The calls learn which event fired from its enum name, such as "PointerClick"; the
            // argument passed is an empty Value.
            detail::runPersistentCall(this, enumName(type), call, Value());
        }
    }
}

void EventTrigger::onPointerEnter(const PointerEventData&) { run(EventTriggerType::PointerEnter); }
void EventTrigger::onPointerExit(const PointerEventData&) { run(EventTriggerType::PointerExit); }
void EventTrigger::onPointerDown(const PointerEventData&) { run(EventTriggerType::PointerDown); }
void EventTrigger::onPointerUp(const PointerEventData&) { run(EventTriggerType::PointerUp); }
void EventTrigger::onPointerClick(const PointerEventData&) { run(EventTriggerType::PointerClick); }
void EventTrigger::onBeginDrag(const PointerEventData&) { run(EventTriggerType::BeginDrag); }
void EventTrigger::onDrag(const PointerEventData&) { run(EventTriggerType::Drag); }
void EventTrigger::onEndDrag(const PointerEventData&) { run(EventTriggerType::EndDrag); }
void EventTrigger::onDrop(const PointerEventData&) { run(EventTriggerType::Drop); }
void EventTrigger::onSelect(const BaseEventData&) { run(EventTriggerType::Select); }
void EventTrigger::onDeselect(const BaseEventData&) { run(EventTriggerType::Deselect); }
void EventTrigger::onMove(const AxisEventData&) { run(EventTriggerType::Move); }
void EventTrigger::onSubmit(const BaseEventData&) { run(EventTriggerType::Submit); }

void EventTrigger::describe(TypeInfo<EventTrigger>& t) { t.field("triggers", &EventTrigger::triggers); }

}  // namespace engine
