/*
 * Registers the generator's fields and handles its start-up. onCreate links the forest manager and
 * publishes the hallway generator as the shared instance, and onFirstFrame then settles the tile
 * quality before a debug run may begin.
 */
#include "game/levels/hallway_generator.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/render/quality_settings.hpp"
#include "game/levels/forest_tile_manager.hpp"

// The private `generating_` flag and the static instance are left out, so neither is reachable
// through the registered fields.
void HallwayGenerator::describe(engine::TypeInfo<HallwayGenerator>& t) {
    t.field("levelLayout", &HallwayGenerator::levelLayout);
    t.field("hallwaysPrefab", &HallwayGenerator::hallwaysPrefab);
    t.field("hallwaysPrefabLow", &HallwayGenerator::hallwaysPrefabLow);
    t.field("lowQualityPrefabs", &HallwayGenerator::lowQualityPrefabs);
    t.field("levelSize", &HallwayGenerator::levelSize);
    t.field("startingHallway", &HallwayGenerator::startingHallway);
    t.field("hallwayLevels", &HallwayGenerator::hallwayLevels);
    t.field("debugSpawn", &HallwayGenerator::debugSpawn);
    t.field("tileType", &HallwayGenerator::tileType);
    t.field("forestTileManager", &HallwayGenerator::forestTileManager);
    t.field("currentGeneratingRoomManager", &HallwayGenerator::currentGeneratingRoomManager);
    t.field("numberOfOpenings", &HallwayGenerator::numberOfOpenings);
    t.field("connectionEmpty", &HallwayGenerator::connectionEmpty);
    t.field("connectorsToGenerate", &HallwayGenerator::connectorsToGenerate);
    t.field("endPortals", &HallwayGenerator::endPortals);
    t.field("smallEndPortals", &HallwayGenerator::smallEndPortals);
    t.field("numberOfEndHallWays", &HallwayGenerator::numberOfEndHallWays);
    t.field("listOfEndTeleporterSpawned", &HallwayGenerator::listOfEndTeleporterSpawned);
}

void HallwayGenerator::onCreate() {
    // The manager is looked up on the generator's own object, which replaces any value the field
    // held before.
    forestTileManager = gameObject().getComponent<ForestTileManager>();
    // Only the hallway generator answers door mazes; the forest one is reached through the level changer.
    if (tileType == TileType::Hallway) instance = this;
}

void HallwayGenerator::onFirstFrame() {
    // The flag is only ever raised here: a value of true set beforehand survives at levels 2 and
    // below. It is settled first so that a debug run started below already finds it.
    if (engine::QualitySettings::getQualityLevel() > 2) lowQualityPrefabs = true;
    if (debugSpawn) RandomGenerateLevelLayout();
}
