// Operations of level classes that other subsystems already call; each is replaced when its class is built.
#include "engine/core/log.hpp"
#include "game/levels/hallway_generator.hpp"
#include "game/levels/items_manager.hpp"

void ItemsManager::AddSkeletonRemain(engine::Ref<SkeletonBody>) {
    engine::log::info("not built yet: ItemsManager::AddSkeletonRemain");
}

engine::GameObject* HallwayGenerator::RandomGenerateLevelLayout() {
    engine::log::info("not built yet: HallwayGenerator::RandomGenerateLevelLayout");
    return nullptr;
}

engine::Ref<HallWayConnector> HallwayGenerator::PutHallwayStart() {
    engine::log::info("not built yet: HallwayGenerator::PutHallwayStart");
    return {};
}
