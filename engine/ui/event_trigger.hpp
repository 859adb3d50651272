// Runs scene-wired calls on any UI event of its object; game components extend it and override handlers.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine {

// The numbers are spelled out and repeated in the NAREI_ENUM table below, so a change here needs
// the same change there. They don't follow the order of a gesture: Drag is 5 while BeginDrag is
// 10.
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Select = 7,
    Deselect = 8,
    Move = 9,
    BeginDrag = 10,
    EndDrag = 11,
    Submit = 12
};

struct EventTriggerEntry {
    // An entry whose data names no event keeps this default and reacts to clicks.
    EventTriggerType eventID = EventTriggerType::PointerClick;
    std::vector<PersistentCall> callback;

    static void describe(TypeInfo<EventTriggerEntry>& t);
};

/// Every handler runs the entries of its event type, in order. An override that keeps the wiring
/// calls the base handler.
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IMoveHandler,
                     public ISubmitHandler {
public:
    // Several entries may share an event type; run() fires them all, the first in the list first.
    std::vector<EventTriggerEntry> triggers;

    // Because the class implements all these interfaces, handlerInParents() stops at its object
    // for every event kind while the component is enabled, even with no matching entry. A click on
    // a child whose trigger wires just PointerEnter therefore does not climb to a click handler on
    // the parent.
    void onPointerEnter(const PointerEventData& eventData) override;
    void onPointerExit(const PointerEventData& eventData) override;
    void onPointerDown(const PointerEventData& eventData) override;
    void onPointerUp(const PointerEventData& eventData) override;
    void onPointerClick(const PointerEventData& eventData) override;
    void onBeginDrag(const PointerEventData& eventData) override;
    void onDrag(const PointerEventData& eventData) override;
    void onEndDrag(const PointerEventData& eventData) override;
    void onDrop(const PointerEventData& eventData) override;
    void onSelect(const BaseEventData& eventData) override;
    void onDeselect(const BaseEventData& eventData) override;
    void onMove(const AxisEventData& eventData) override;
    void onSubmit(const BaseEventData& eventData) override;

    static void describe(TypeInfo<EventTrigger>& t);

protected:
    // Subclasses can call this to fire the wiring of a type without a pointer event. A type with
    // no entry does nothing.
    void run(EventTriggerType type);
};

}  // namespace engine

// Pairs each value with the name that enumName() gives to the calls in run().
NAREI_ENUM(engine::EventTriggerType, {"PointerEnter", 0}, {"PointerExit", 1}, {"PointerDown", 2}, {"PointerUp", 3},
           {"PointerClick", 4}, {"Drag", 5}, {"Drop", 6}, {"Select", 7}, {"Deselect", 8}, {"Move", 9},
           {"BeginDrag", 10}, {"EndDrag", 11}, {"Submit", 12});
