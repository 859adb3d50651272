/*
 * Finds an end portal by the number it carries. Entries whose portal is gone are skipped, an empty
 * Ref means no match, and the yes-or-no query wraps the same search.
 */
#include "game/levels/hallway_generator.hpp"

engine::Ref<HallwayTeleporter> HallwayGenerator::GetHallwayTeleporterFromAlreadySpawnedList(
    const std::string& placementId) const {
    for (const engine::Ref<HallwayTeleporter>& end : listOfEndTeleporterSpawned) {
        if (HallwayTeleporter* portal = end.get(); portal != nullptr && portal->spawnedHallwayNumber == placementId) return end;
    }
    return {};
}

bool HallwayGenerator::CheckIfKeyIdContainsInAlreadySpawnedHallwayPortal(const std::string& placementId) const {
    return GetHallwayTeleporterFromAlreadySpawnedList(placementId).get() != nullptr;
}
