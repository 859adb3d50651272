#include "game/levels/hallway_teleporter_manager.hpp"

void HallwayTeleporterManager::describe(engine::TypeInfo<HallwayTeleporterManager>& t) {
    t.method("GetApartmentNumberIndex", &HallwayTeleporterManager::GetApartmentNumberIndex);
    t.method("RemoveLastHallwayTeleporter", &HallwayTeleporterManager::RemoveLastHallwayTeleporter);
    t.method("SpawnHallwayTeleporterOpoPointAtIndex", &HallwayTeleporterManager::SpawnHallwayTeleporterOpoPointAtIndex);
}
