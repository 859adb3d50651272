// The UI module's per-world part: the enabled event systems, the first of which is current.
#pragma once

#include <vector>

#include "engine/core/world.hpp"

namespace engine {

class EventSystem;

class UiSystem : public WorldSystem {
public:
    explicit UiSystem(World&) {}

    /// The current world's system; null when no world runs.
    static UiSystem* current();

    void addEventSystem(EventSystem& system);
    void removeEventSystem(EventSystem& system);
    /// The first enabled one, or null.
    EventSystem* currentEventSystem() const { return eventSystems_.empty() ? nullptr : eventSystems_.front(); }
    void makeCurrent(EventSystem& system);

private:
    std::vector<EventSystem*> eventSystems_;
};

}  // namespace engine
