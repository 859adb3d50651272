// The forest run of the generator: its start cave, the far caves and the queries over its dead ends.
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/math/vector2.hpp"
#include "engine/render/quality_settings.hpp"
#include "game/characters/npc_manager.hpp"
#include "game/framework/game_data.hpp"
#include "game/levels/forest_tile_manager.hpp"
#include "game/levels/hallway_generator.hpp"
#include "game/levels/items_manager.hpp"

namespace {

// Width of one grid cell in local units, used to turn the start tile's cell into a position.
constexpr float kForestCell = 2.12f;
/// The closest-end query passes over dead ends this near to its origin, metres.
constexpr float kCloseEndMinimum = 20.0f;
// Also an upper limit: an end this far away or farther can be returned only as the fallback.
constexpr float kCloseEndStart = 1000.0f;

// Without GameData the run counts as Normal, so callers need no null check of their own.
DifficultyChosen forestDifficulty() {
    const GameData* data = GameData::instance.get();
    return data != nullptr ? data->difficultyChosen : DifficultyChosen::Normal;
}

ChallengeChosen forestChallenge() {
    const GameData* data = GameData::instance.get();
    return data != nullptr ? data->challengeChosen : ChallengeChosen::Normal;
}

// Null passes through, so the result of a failed placement can be handed in directly.
ForestTile* forestTileOf(const HallWayConnector* tile) {
    return tile != nullptr ? tile->gameObject().getComponentInChildren<ForestTile>(true) : nullptr;
}

/// Distance over world x and world y only.
float planarXY(const engine::Vector3& a, const engine::Vector3& b) {
    return engine::Vector2::distance({a.x, a.y}, {b.x, b.y});
}

}  // namespace

// Returns the room's object at once, while the maze itself grows over later frames. Null means
// that a run is still active or that the pool gave no room.
engine::GameObject* HallwayGenerator::RandomGenerateLevelLayout() {
    if (generating_) {
        engine::log::error("HallwayGenerator: a maze is still growing; no forest is made");
        return nullptr;
    }
    AIRoomManager* room = takePoolEntry();
    if (room == nullptr) return nullptr;
    // Set only once a room is held, so an empty pool does not block later calls, and before the
    // sequence starts, because forestRun clears it on each of its ways out.
    generating_ = true;
    startSequence("randomGenerateLevelLayout", forestRun());
    return &room->gameObject();
}

engine::Ref<HallWayConnector> HallwayGenerator::PutHallwayStart() {
    const bool debug = forestDifficulty() == DifficultyChosen::DebugMode;
    const bool forest = tileType == TileType::Forest;
    int x = 0;
    int y = 0;
    // Debug mode wins over the tile type, so a debug forest gets template 14 and not the cave
    // template 12.
    HallWayConnector* start = placeStartTile(debug ? 14 : forest ? 12 : 0, x, y);
    AIRoomManager* room = currentGeneratingRoomManager.get();
    if (start == nullptr || room == nullptr) return {};
    engine::Transform& t = start->transform();
    if (forest) x = 0;
    if (!forest) {
        PrintPattern(*start, PrintShape::TeleportStart, DirectionForShape::Right, x, y);
    } else {
        // A debug forest leaves the grid unstamped; forestRun stops after the start tile in that
        // mode, so nothing grows from its exits.
        if (!debug) PrintPattern(*start, PrintShape::CaveStart, DirectionForShape::Right, x, y);
        if (ForestTile* cave = forestTileOf(start)) {
            if (forestDifficulty() == DifficultyChosen::Halloween) {
                cave->SetCaveForHallween();
            } else {
                cave->SetCaveForEntrance(ElevatorLocation::Apartment);
            }
        } else {
            engine::log::error("HallwayGenerator: the forest's start tile has no ForestTile; it has no cave");
        }
    }
    // The grid axes swap here: grid y drives local x and grid x drives local z, both negated. A
    // forest start at y = 5 has x forced to 0 and lands at local x = -10.6, z = 0.
    t.setLocalPosition({-kForestCell * static_cast<float>(y), 0.0f, -kForestCell * static_cast<float>(x)});
    HallwayTeleporter* portal = linkStartPortal(*start, *room);
    // A start without a portal is still returned, so the maze can grow; only the portal number is
    // skipped.
    if (portal == nullptr) return start;
    portal->SetupPortalNumber();
    return start;
}

// Grows the maze over many frames: start tile, connectors, ends, then points, trees, NPCs and
// items. Each stage reads what the one before has placed, so the waits between them keep the
// order.
engine::Sequence HallwayGenerator::forestRun() {
    levelLayout = hallway_grid::makeGrid(levelSize);
    if (engine::QualitySettings::getQualityLevel() >= 3) levelSize = 12;
    engine::Ref<HallWayConnector> start = PutHallwayStart();
    if (start.get() == nullptr) {
        engine::log::error("HallwayGenerator: the forest has no start tile; it is not grown");
        generating_ = false;
        co_return;
    }
    // Stands for the start tile's single exit. It must be above 0 before the growth starts, or the
    // wait below would end at once and the ends would be laid on an ungrown maze.
    numberOfOpenings = 1;
    // Edges left from an earlier run would otherwise be closed again by generateEndNodes.
    connectionEmpty.clear();
    ForestTileManager* tiles = forestTileManager.get();
    // Debug mode keeps just the start tile and skips growth, ends, NPCs and items.
    if (forestDifficulty() == DifficultyChosen::DebugMode) {
        if (AIRoomManager* room = currentGeneratingRoomManager.get()) registerPoints(*room);
        if (tiles != nullptr) tiles->SetupTilesAndTrees();
        co_await engine::nextFrame();
        generating_ = false;
        co_return;
    }
    connectorsToGenerate.push_back(start);
    // Taken before the growth, so that dead ends of earlier mazes stay below this index and keep
    // their links.
    const std::size_t firstDeadEnd = smallEndPortals.size();
    startSequence("startGeneratingConnectors", startGeneratingConnectors());
    while (numberOfOpenings > 0) co_await engine::nextFrame();
    // Started by name and not awaited; the isSequenceRunning check below must use the same string
    // or it would not wait for the dead ends.
    startSequence("generateEndNodes", generateEndNodes());
    co_await setupSmallEndNodes(firstDeadEnd);
    // The dead ends are laid one per frame after the caves; the tiles, trees and item points are
    // gathered once the last of them is down, so that none is left out.
    while (isSequenceRunning("generateEndNodes")) co_await engine::nextFrame();
    if (AIRoomManager* room = currentGeneratingRoomManager.get()) registerPoints(*room);
    co_await engine::nextFrame();
    // From here a new layout request is accepted. A generator of another tile type has finished at
    // this point, with its points registered but no trees, NPCs or items.
    generating_ = false;
    if (tileType != TileType::Forest) co_return;
    if (tiles != nullptr) {
        tiles->SetupTilesAndTrees();
    } else {
        engine::log::error("HallwayGenerator: the forest generator has no ForestTileManager; its trees are not gathered");
    }
    if (NPCManager* npcs = NPCManager::instance.get()) {
        npcs->SpawnDeadNareiInForest();
        // Missing GameData reads as Normal, so this spawn happens in that case too.
        if (forestChallenge() == ChallengeChosen::Normal || forestChallenge() == ChallengeChosen::Hard) npcs->SpawnDuzInForest();
    }
    if (ItemsManager* items = ItemsManager::instance.get()) items->SpawnAllItems(this);
}

// Takes up to two edges out of connectionEmpty for the far caves. For Halloween none is taken, and
// the edges become ordinary dead ends.
void HallwayGenerator::putForestCaves() {
    if (tileType != TileType::Forest || forestDifficulty() == DifficultyChosen::Halloween) return;
    // The start tile is found through its portal, so startingHallway must already be linked when
    // the ends are generated.
    const HallwayTeleporter* startPortal = startingHallway.get();
    const HallWayConnector* startTile =
        startPortal != nullptr ? startPortal->gameObject().getComponentInParent<HallWayConnector>() : nullptr;
    if (startTile == nullptr) {
        engine::log::error("HallwayGenerator: the forest has no start tile; no caves are made");
        return;
    }
    if (connectionEmpty.size() < 2)
        engine::log::warning("HallwayGenerator: the forest has " + std::to_string(connectionEmpty.size()) +
                             " open edges; it gets the caves there are");
    const engine::Vector3 s = startTile->transform().position();
    auto bigPoint = [](const ConnectionData& edge) { return edge.connectionPointBig.get(); };
    // Erases the edge even if no cave was placed, which shifts the indexes behind it; an index
    // found before a call is not valid after it.
    auto putCave = [&](std::size_t at, ElevatorLocation location) {
        engine::Ref<HallWayConnector> cave = PutHallwayCaveEnd(connectionEmpty[at]);
        if (ForestTile* tile = forestTileOf(cave.get())) {
            tile->SetCaveForEntrance(location);
        } else if (cave.get() != nullptr) {
            engine::log::error("HallwayGenerator: the cave template has no ForestTile; no landing is made");
        }
        connectionEmpty.erase(connectionEmpty.begin() + static_cast<std::ptrdiff_t>(at));
    };
    // The caves are spread by world x and y, as the forest has always laid them.
    std::size_t first = connectionEmpty.size();
    float best = 0.0f;
    for (std::size_t i = 0; i < connectionEmpty.size(); ++i) {
        const engine::Transform* point = bigPoint(connectionEmpty[i]);
        if (point == nullptr) continue;
        const float d = planarXY(point->position(), s);
        // An index equal to the size means that none is chosen yet. That test lets the first edge
        // with a big point in even at distance 0, which d > best alone would reject.
        if (first == connectionEmpty.size() || d > best) {
            first = i;
            best = d;
        }
    }
    // No edge has a big connection point, so no cave can be attached and the edges stay for the
    // dead-end loop.
    if (first == connectionEmpty.size()) return;
    // Read before putCave erases the entry, since the second search measures its distance from
    // this point too.
    const engine::Vector3 c = bigPoint(connectionEmpty[first])->position();
    putCave(first, ElevatorLocation::School);
    std::size_t second = connectionEmpty.size();
    float m1 = 0.0f;
    float m2 = 0.0f;
    for (std::size_t i = 0; i < connectionEmpty.size(); ++i) {
        const engine::Transform* point = bigPoint(connectionEmpty[i]);
        if (point == nullptr) continue;
        const float d1 = planarXY(point->position(), s);
        const float d2 = planarXY(point->position(), c);
        // Both distances must beat the last pick, so the list order matters. With pairs (10, 10),
        // (30, 8) and (12, 14), the second is passed over because 8 is below 10, and the third
        // wins.
        if (d1 > m1 && d2 > m2) {
            second = i;
            m1 = d1;
            m2 = d2;
        }
    }
    if (second == connectionEmpty.size()) {
        engine::log::warning("HallwayGenerator: no open edge is left for the cave to her apartment");
        return;
    }
    putCave(second, ElevatorLocation::NareiApartment);
}

// Measures in all three axes over the dead ends in smallEndPortals. A null origin skips each entry
// and so returns an empty reference with a warning.
engine::Ref<HallWayConnector> HallwayGenerator::GetTheFurthestEndTile(engine::Ref<engine::Transform> origin) {
    const engine::Transform* from = origin.get();
    HallWayConnector* found = nullptr;
    float best = 0.0f;
    for (const engine::Ref<HallWayConnector>& entry : smallEndPortals) {
        HallWayConnector* end = entry.get();
        if (end == nullptr || from == nullptr) continue;
        const float d = engine::Vector3::distance(from->position(), end->transform().position());
        // Keeps the first live end as the answer in case no distance is above 0.
        if (found == nullptr) found = end;
        if (d > best) {
            found = end;
            best = d;
        }
    }
    if (found == nullptr) engine::log::warning("HallwayGenerator: the forest has no dead end to answer the farthest query");
    return found;
}

// Prefers the nearest dead end that is more than 20 and less than 1000 metres away, so the answer
// is not right beside the origin if another end fits.
engine::Ref<HallWayConnector> HallwayGenerator::GetTheClosestEndTile(engine::Ref<engine::Transform> origin) {
    const engine::Transform* from = origin.get();
    HallWayConnector* found = nullptr;
    float best = kCloseEndStart;
    for (const engine::Ref<HallWayConnector>& entry : smallEndPortals) {
        HallWayConnector* end = entry.get();
        if (end == nullptr || from == nullptr) continue;
        const float d = engine::Vector3::distance(from->position(), end->transform().position());
        if (found == nullptr) found = end;
        // Distances 15, 40 and 25 give the end at 25. With only 15 and 12, neither passes and the
        // first live end, at 15, is returned even though 12 is nearer.
        if (d > kCloseEndMinimum && d < best) {
            found = end;
            best = d;
        }
    }
    if (found == nullptr) engine::log::warning("HallwayGenerator: the forest has no dead end to answer the closest query");
    return found;
}

namespace {

// A null end returns empty without a message, because the query that produced it has already
// warned.
engine::Ref<ForestTree> randomTreeOf(const HallWayConnector* end) {
    const ForestTile* tile = forestTileOf(end);
    if (end == nullptr) return {};
    // The empty test also protects the draw below, which needs at least one tree to index.
    if (tile == nullptr || tile->trees.empty()) {
        engine::log::warning("HallwayGenerator: the dead end " + end->gameObject().name() + " has no trees");
        return {};
    }
    return tile->trees[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(tile->trees.size())))];
}

// Treats a null end like randomTreeOf: silently, since the query has reported it.
engine::Ref<engine::Transform> spawnPointOf(const HallWayConnector* end) {
    const ForestTile* tile = forestTileOf(end);
    if (end == nullptr) return {};
    if (tile == nullptr || tile->npcSpawnPoint.get() == nullptr) {
        engine::log::warning("HallwayGenerator: the dead end " + end->gameObject().name() + " has no NPC spawn point");
        return {};
    }
    return tile->npcSpawnPoint;
}

}  // namespace

engine::Ref<ForestTree> HallwayGenerator::GetRandomTreeFromFurthestEndTile(engine::Ref<engine::Transform> origin) {
    return randomTreeOf(GetTheFurthestEndTile(origin).get());
}

engine::Ref<ForestTree> HallwayGenerator::GetRandomTreeFromClosestEndTile(engine::Ref<engine::Transform> origin) {
    return randomTreeOf(GetTheClosestEndTile(origin).get());
}

// Draws on the closest-end query; the ForReal variant below draws on the farthest one.
engine::Ref<engine::Transform> HallwayGenerator::GetFurthestNPCPointToSpawnNPC(engine::Ref<engine::Transform> origin) {
    return spawnPointOf(GetTheClosestEndTile(origin).get());
}

engine::Ref<engine::Transform> HallwayGenerator::GetFurthestNPCPointToSpawnNPCForReal(engine::Ref<engine::Transform> origin) {
    return spawnPointOf(GetTheFurthestEndTile(origin).get());
}
