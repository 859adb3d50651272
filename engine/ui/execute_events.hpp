// Delivers UI events to the handler interfaces of an object's components, as a pointer would.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/event_handlers.hpp"

namespace engine::ui {

enum class PointerEvent { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Drop };

namespace detail {
/// A handler receives events while its object is active and, for a behaviour, it is enabled.
bool canReceive(const Component& component);
}  // namespace detail

/// Calls f(handler) on every component of the object that implements H and can receive events, each
/// call guarded (an exception is logged and the other handlers still run). Returns the count.
template <class H, class F>
int execute(GameObject& target, std::string_view eventName, F&& f) {
    if (!target.activeInHierarchy()) return 0;
    std::vector<Ref<Component>> components;
    for (const auto& c : target.components()) {
        if (dynamic_cast<H*>(c.get())) components.emplace_back(c.get());
    }
    int count = 0;
    for (const Ref<Component>& ref : components) {
        Component* c = ref.get();
        if (!c || !detail::canReceive(*c)) continue;
        H* h = dynamic_cast<H*>(c);
        target.world().guarded(c, eventName, [&] { f(*h); });
        ++count;
    }
    return count;
}

/// The object itself or its nearest ancestor with a component that implements H and can receive.
template <class H>
GameObject* handlerInParents(GameObject& target) {
    for (Transform* t = &target.transform(); t; t = t->parent()) {
        GameObject& g = t->gameObject();
        if (!g.activeInHierarchy()) continue;
        for (const auto& c : g.components()) {
            if (dynamic_cast<H*>(c.get()) && detail::canReceive(*c)) return &g;
        }
    }
    return nullptr;
}

/// Sends one pointer event and updates the data as a pointer's module would. Enter and exit reach
/// the object and every ancestor; every other kind reaches the nearest object (the target or an
/// ancestor) that handles it. Down sets pointerPress (the down handler, else the click handler),
/// rawPointerPress and pressPosition; enter sets pointerEnter; begin-drag sets pointerDrag and
/// dragging; end-drag clears dragging. Returns the object that handled it (for enter and exit,
/// the nearest), or null.
GameObject* sendPointerEvent(GameObject& target, PointerEvent kind, PointerEventData& data);

/// A left click: down, up, then click when the click handler is the object that took the press.
/// Returns the object that took the click, or null.
GameObject* click(GameObject& target);
GameObject* click(GameObject& target, PointerEventData& data);

/// A drag of `dragged` released over `dropTarget` (or over nothing): begin-drag, drag, drop, end-drag.
void dragAndDrop(GameObject& dragged, GameObject* dropTarget, PointerEventData& data);

}  // namespace engine::ui
