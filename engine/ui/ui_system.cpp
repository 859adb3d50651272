/*
 * Holds the world's event systems and debug drawers in two ordered lists of plain pointers it
 * doesn't own, so whatever registers must unregister before it is destroyed. The front event
 * system is the current one: adding appends, and makeCurrent moves to the front. At the end of a
 * frame the debug panels are rebuilt from the drawers.
 */
#include "engine/ui/ui_system.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace engine {

UiSystem* UiSystem::current() {
    World* w = World::current();
    return w ? &w->system<UiSystem>() : nullptr;
}

void UiSystem::addEventSystem(EventSystem& system) {
    if (std::find(eventSystems_.begin(), eventSystems_.end(), &system) == eventSystems_.end()) {
        eventSystems_.push_back(&system);
    }
}

void UiSystem::removeEventSystem(EventSystem& system) { std::erase(eventSystems_, &system); }

void UiSystem::makeCurrent(EventSystem& system) {
    // Erasing first keeps a single entry; a system that was never added joins the list here too.
    removeEventSystem(system);
    eventSystems_.insert(eventSystems_.begin(), &system);
}

void UiSystem::addGuiDrawer(GuiBehaviour& drawer) {
    if (std::find(guiDrawers_.begin(), guiDrawers_.end(), &drawer) == guiDrawers_.end()) guiDrawers_.push_back(&drawer);
}

void UiSystem::removeGuiDrawer(GuiBehaviour& drawer) { std::erase(guiDrawers_, &drawer); }

void UiSystem::endFrame() {
    // Cleared before the early return, so old panels vanish once no drawer is left.
    panels_.clear();
    if (guiDrawers_.empty()) return;
    // drawers may create or destroy components: walk handles
    const std::vector<Ref<GuiBehaviour>> drawers(guiDrawers_.begin(), guiDrawers_.end());
    for (const Ref<GuiBehaviour>& r : drawers) {
        // A drawer destroyed by an earlier one yields null and is skipped; one added during the
        // walk waits for the next frame.
        GuiBehaviour* d = r.get();
        if (!d || d->isDestroyPending() || !d->isActiveAndEnabled() || d->gameObject().scene().isDormant()) continue;
        GuiPanel panel;
        panel.owner = d;
        panel.ownerPath = d->transform().path();
        ImmediateGui gui(panel.controls);
        world_.guarded(d, "onGui", [&] { d->onGui(gui); });
        if (gui.openGroups() > 0) {
            log::warning("Debug panel of '" + panel.ownerPath + "' left " + std::to_string(gui.openGroups()) +
                         " group(s) open");
        }
        if (!panel.controls.empty()) panels_.push_back(std::move(panel));
    }
}

}  // namespace engine
