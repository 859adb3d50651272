// The UI module's per-world part: the event systems (the first enabled one is current), the pointer and the debug panel.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/ui/immediate_gui.hpp"
#include "engine/ui/pointer_input.hpp"

namespace engine {

class EventSystem;

class UiSystem : public WorldSystem {
public:
    explicit UiSystem(World& world) : world_(world), pointer_(world) {}

    /// The current world's system; null when no world runs.
    static UiSystem* current();

    void addEventSystem(EventSystem& system);
    void removeEventSystem(EventSystem& system);
    /// The first enabled one, or null.
    EventSystem* currentEventSystem() const { return eventSystems_.empty() ? nullptr : eventSystems_.front(); }
    void makeCurrent(EventSystem& system);

    PointerInput& pointer() { return pointer_; }

    /// Draws the debug panel: every active GuiBehaviour, in the order they were attached.
    void endFrame() override;
    /// What the panel showed in the last frame (components that drew nothing are left out).
    const std::vector<GuiPanel>& guiPanels() const { return panels_; }
    void addGuiDrawer(GuiBehaviour& drawer);
    void removeGuiDrawer(GuiBehaviour& drawer);

private:
    World& world_;
    std::vector<EventSystem*> eventSystems_;
    PointerInput pointer_;
    std::vector<GuiBehaviour*> guiDrawers_;
    std::vector<GuiPanel> panels_;
};

}  // namespace engine
