/*
 * Spawns a companion at a waypoint of the forest's starting hallway on request, then hides the
 * panel. Both spawn methods take the same path: find the NPCManager, get a place from
 * nextSpawnPoint, hand it to the manager and close with finishSpawn. They share the counter
 * spawnNumber, so companions of both kinds take successive waypoints. A step that fails logs an
 * error and leaves the panel open.
 */
#include "game/presentation/debug_panel.hpp"

#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/antagonist/mind/npc_tag_manager.hpp"
#include "game/characters/npc_manager.hpp"
#include "game/levels/hall_way_connector.hpp"
#include "game/levels/hallway_generator.hpp"
#include "game/levels/level_changer.hpp"

void DebugPanel::describe(engine::TypeInfo<DebugPanel>& t) {
    t.field("spawnNumber", &DebugPanel::spawnNumber);
    t.method("SpawnDuz", &DebugPanel::SpawnDuz);
    t.method("SpawnUlmira", &DebugPanel::SpawnUlmira);
}

// Walks from the level changer to the connector; a null at one link carries through the
// conditionals to the single check below.
engine::Transform* DebugPanel::nextSpawnPoint() {
    LevelChanger* changer = LevelChanger::instance.get();
    HallwayGenerator* generator = changer ? changer->forestLevelGenerator.get() : nullptr;
    HallwayTeleporter* start = generator ? generator->startingHallway.get() : nullptr;
    HallWayConnector* connector = start ? start->gameObject().getComponent<HallWayConnector>() : nullptr;
    if (!connector || connector->wayPoints.empty()) {
        engine::log::error("DebugPanel: the forest has no starting hallway with waypoints; nothing is spawned");
        return nullptr;
    }
    const int count = static_cast<int>(connector->wayPoints.size());
    // Each press takes the next point; past the last one it starts again instead of reading beyond the list.
    if (spawnNumber < 0 || spawnNumber >= count) {
        engine::log::warning("DebugPanel: spawn index " + std::to_string(spawnNumber) + " is past the " +
                             std::to_string(count) + " waypoints; it starts again from 0");
        // With 3 waypoints and the default start of 1, successive spawns use points 1, 2, 0, 1:
        // after point 2 the counter is 3, which lands here.
        spawnNumber = 0;
    }
    Waypoint* point = connector->wayPoints[static_cast<std::size_t>(spawnNumber)].get();
    if (!point) {
        engine::log::error("DebugPanel: waypoint " + std::to_string(spawnNumber) + " is missing; nothing is spawned");
        return nullptr;
    }
    return &point->transform();
}

void DebugPanel::finishSpawn() {
    // Reached only after a spawn call, so a press that found no point does not use up an index.
    spawnNumber += 1;
    gameObject().setActive(false);
    if (NPCTagManager* tags = NPCTagManager::instance.get()) tags->RefreshNPCDetectionTags();
}

void DebugPanel::SpawnDuz() {
    NPCManager* npcs = NPCManager::instance.get();
    if (!npcs) {
        engine::log::error("DebugPanel: there is no NPCManager; nothing is spawned");
        return;
    }
    engine::Transform* point = nextSpawnPoint();
    if (!point) return;
    npcs->SpawnDuzInForest(point);
    finishSpawn();
}

void DebugPanel::SpawnUlmira() {
    NPCManager* npcs = NPCManager::instance.get();
    if (!npcs) {
        engine::log::error("DebugPanel: there is no NPCManager; nothing is spawned");
        return;
    }
    engine::Transform* point = nextSpawnPoint();
    if (!point) return;
    npcs->SpawnUlmiraInForest(point);
    finishSpawn();
}
