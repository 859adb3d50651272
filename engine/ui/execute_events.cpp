/*
 * Routes UI events through the object hierarchy and keeps the pointer data in step with them.
 * sendPointerEvent() picks a route by kind: enter and exit climb to the root, the others go to one
 * handling object. click() and dragAndDrop() build whole gestures from it and depend on the fields
 * that earlier steps leave in the shared PointerEventData, so the order of the steps matters.
 */
#include "engine/ui/execute_events.hpp"

namespace engine::ui {

// Components that are not behaviours have no enabled flag to check, so the state of their object
// decides alone.
bool detail::canReceive(const Component& component) {
    if (auto* b = dynamic_cast<const Behaviour*>(&component)) return b->isActiveAndEnabled();
    return component.gameObject().activeInHierarchy();
}

namespace {

template <class H, class F>
GameObject* executeInParents(GameObject& target, std::string_view name, F&& f) {
    GameObject* handler = handlerInParents<H>(target);
    if (handler) execute<H>(*handler, name, f);
    return handler;
}

template <class H, class F>
GameObject* executeUpwards(GameObject& target, std::string_view name, F&& f) {
    // The chain is collected before any handler runs, since a handler may reparent or destroy
    // objects; a destroyed one reads as null from its Ref and is skipped.
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = &target.transform(); t; t = t->parent()) chain.emplace_back(&t->gameObject());
    GameObject* nearest = nullptr;
    for (const Ref<GameObject>& ref : chain) {
        GameObject* g = ref.get();
        // The climb goes on after the first hit. With handlers on Button and Panel above an Icon,
        // both run and Button is returned.
        if (g && execute<H>(*g, name, f) > 0 && !nearest) nearest = g;
    }
    return nearest;
}

}  // namespace

GameObject* sendPointerEvent(GameObject& target, PointerEvent kind, PointerEventData& data) {
    // Handlers get a const view of the same object, so they see the fields updated below but can't
    // change them through it.
    const PointerEventData& d = data;
    switch (kind) {
        case PointerEvent::Enter:
            data.pointerEnter = &target;
            return executeUpwards<IPointerEnterHandler>(target, "onPointerEnter",
                                                        [&](IPointerEnterHandler& h) { h.onPointerEnter(d); });
        case PointerEvent::Exit: {
            GameObject* handled = executeUpwards<IPointerExitHandler>(
                target, "onPointerExit", [&](IPointerExitHandler& h) { h.onPointerExit(d); });
            // Cleared after the handlers, which can still read what is being left, and just when
            // it is this target.
            if (data.pointerEnter.get() == &target) data.pointerEnter = nullptr;
            return handled;
        }
        case PointerEvent::Down: {
            data.pressPosition = data.position;
            data.rawPointerPress = &target;
            data.eligibleForClick = true;
            GameObject* pressed = handlerInParents<IPointerDownHandler>(target);
            // Set before the handlers run so they can read it. If a Button handles clicks but
            // nothing handles down, pointerPress is Button while the function returns null.
            data.pointerPress = pressed ? pressed : handlerInParents<IPointerClickHandler>(target);
            if (pressed) execute<IPointerDownHandler>(*pressed, "onPointerDown", [&](IPointerDownHandler& h) { h.onPointerDown(d); });
            return pressed;
        }
        case PointerEvent::Up:
            return executeInParents<IPointerUpHandler>(target, "onPointerUp",
                                                       [&](IPointerUpHandler& h) { h.onPointerUp(d); });
        case PointerEvent::Click:
            return executeInParents<IPointerClickHandler>(target, "onPointerClick",
                                                          [&](IPointerClickHandler& h) { h.onPointerClick(d); });
        case PointerEvent::BeginDrag: {
            // An object that handles drag wins over a nearer one that handles just begin-drag. It
            // may lack a begin-drag handler; the drag starts all the same.
            GameObject* dragged = handlerInParents<IDragHandler>(target);
            if (!dragged) dragged = handlerInParents<IBeginDragHandler>(target);
            if (!dragged) return nullptr;
            data.pointerDrag = dragged;
            data.dragging = true;
            execute<IBeginDragHandler>(*dragged, "onBeginDrag", [&](IBeginDragHandler& h) { h.onBeginDrag(d); });
            return dragged;
        }
        case PointerEvent::Drag:
            return executeInParents<IDragHandler>(target, "onDrag", [&](IDragHandler& h) { h.onDrag(d); });
        case PointerEvent::EndDrag: {
            GameObject* handled = executeInParents<IEndDragHandler>(
                target, "onEndDrag", [&](IEndDragHandler& h) { h.onEndDrag(d); });
            // Falls after the handlers, so they still see `dragging` as true.
            data.dragging = false;
            return handled;
        }
        case PointerEvent::Drop:
            return executeInParents<IDropHandler>(target, "onDrop", [&](IDropHandler& h) { h.onDrop(d); });
    }
    return nullptr;
}

GameObject* click(GameObject& target) {
    PointerEventData data;
    return click(target, data);
}

GameObject* click(GameObject& target, PointerEventData& data) {
    data.button = PointerButton::Left;
    sendPointerEvent(target, PointerEvent::Down, data);
    sendPointerEvent(target, PointerEvent::Up, data);
    GameObject* clicked = nullptr;
    // Looked up after down and up, whose handlers may have changed the hierarchy. If a Label with
    // its own down handler sits in a Button that handles clicks, pointerPress is Label, the
    // handler is Button, and no click is sent.
    GameObject* handler = handlerInParents<IPointerClickHandler>(target);
    if (handler && data.eligibleForClick && data.pointerPress.get() == handler) {
        ++data.clickCount;
        clicked = sendPointerEvent(target, PointerEvent::Click, data);
    }
    // Ends the press so the data can serve another click; clickCount stays and keeps adding up.
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    return clicked;
}

void dragAndDrop(GameObject& dragged, GameObject* dropTarget, PointerEventData& data) {
    Ref<GameObject> source(&dragged);
    if (!sendPointerEvent(dragged, PointerEvent::BeginDrag, data)) return;
    // pointerDrag is read again before each step, because a handler may have destroyed the dragged
    // object.
    if (GameObject* g = data.pointerDrag.get()) sendPointerEvent(*g, PointerEvent::Drag, data);
    if (dropTarget) sendPointerEvent(*dropTarget, PointerEvent::Drop, data);
    if (GameObject* g = data.pointerDrag.get()) sendPointerEvent(*g, PointerEvent::EndDrag, data);
    else data.dragging = false;
}

}  // namespace engine::ui
