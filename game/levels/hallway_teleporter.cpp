#include "game/levels/hallway_teleporter.hpp"

#include "engine/core/field_codecs.hpp"

void HallwayTeleporter::describe(engine::TypeInfo<HallwayTeleporter>& t) {
    t.field("spawnedHallwayNumber", &HallwayTeleporter::spawnedHallwayNumber);
    t.field("teleportPoints", &HallwayTeleporter::teleportPoints);
    t.field("portalsInfluencePoints", &HallwayTeleporter::portalsInfluencePoints);
    t.field("targetHallwayTeleporter", &HallwayTeleporter::targetHallwayTeleporter);
    t.field("isWhiteShadow", &HallwayTeleporter::isWhiteShadow);
    t.field("targetRoomIndex", &HallwayTeleporter::targetRoomIndex);
    t.field("hallwayTeleportType", &HallwayTeleporter::hallwayTeleportType);
    t.field("playerSpawnPosition", &HallwayTeleporter::playerSpawnPosition);
    t.field("doorConnected", &HallwayTeleporter::doorConnected);
    t.field("connectedAIRoomManager", &HallwayTeleporter::connectedAIRoomManager);
    t.field("pointOfTeleportForAI", &HallwayTeleporter::pointOfTeleportForAI);
}
