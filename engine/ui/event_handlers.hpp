// Interfaces a component implements, beside deriving from Behaviour, to receive UI events.
#pragma once

#include "engine/ui/event_data.hpp"

namespace engine {

// Each interface here carries one UI event, so a component opts in by inheriting just those it
// handles. Handlers get the event data as const, so they can read it but not call use() through
// that reference.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void onPointerEnter(const PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void onPointerExit(const PointerEventData& eventData) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void onPointerDown(const PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void onPointerUp(const PointerEventData& eventData) = 0;
};

// Carries the pointer button in the event data; Button and Dropdown filter for the left one
// themselves.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void onPointerClick(const PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void onBeginDrag(const PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void onDrag(const PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void onEndDrag(const PointerEventData& eventData) = 0;
};

class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void onDrop(const PointerEventData& eventData) = 0;
};

// EventSystem calls this once the new selection is stored. Selecting another object from inside
// the handler is refused.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void onSelect(const BaseEventData& eventData) = 0;
};

// EventSystem calls this while the old object is still the current selection.
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void onDeselect(const BaseEventData& eventData) = 0;
};

// EventSystem::navigate sets moveDir only and leaves moveVector at its default.
class IMoveHandler {
public:
    virtual ~IMoveHandler() = default;
    virtual void onMove(const AxisEventData& eventData) = 0;
};

// EventSystem::submit looks for this handler on the selected object and its parents.
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void onSubmit(const BaseEventData& eventData) = 0;
};

}  // namespace engine
