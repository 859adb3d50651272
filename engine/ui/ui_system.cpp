#include "engine/ui/ui_system.hpp"

#include <algorithm>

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
    removeEventSystem(system);
    eventSystems_.insert(eventSystems_.begin(), &system);
}

}  // namespace engine
