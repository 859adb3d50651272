/*
 * Grows a maze of hallway tiles behind one apartment door, spread over many frames.
 * RandomGenerateLevelLayout claims an inactive level and starts doorMazeRun, which places the
 * start tile and then waits while startGeneratingConnectors works through a queue of tiles and
 * generateANode tries to put a tile at each exit. The sequences meet in numberOfOpenings, the
 * count of exits and queued tiles not yet resolved, and growth ends when it reaches zero. Grid,
 * queue and counter are members that serve one maze at a time, so generating_ stays set from the
 * claim until the run ends.
 */
#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "game/antagonist/mind/stalk_point_group.hpp"
#include "game/antagonist/mind/waypoint_group.hpp"
#include "game/characters/npc_manager.hpp"
#include "game/framework/game_data.hpp"
#include "game/levels/hallway_generator.hpp"
#include "game/levels/hallway_teleporter_manager.hpp"

namespace {

// Grid step in the level's local units. Columns run along negative x and rows along negative z, so
// row 2, column 3 puts the start tile at (-6.36, 0, -4.24).
constexpr float kCell = 2.12f;

bool isStraight(PrintShape shape) {
    return shape == PrintShape::Right || shape == PrintShape::Down || shape == PrintShape::Left || shape == PrintShape::Up;
}

/// Shapes that attach at an exit's small connection point.
bool attachesSmall(PrintShape shape) {
    return isStraight(shape) || shape == PrintShape::Solid || shape == PrintShape::DotSingle || shape == PrintShape::DotDouble;
}

}  // namespace

HallwayTeleporter* HallwayGenerator::portalOf(HallWayConnector* tile) {
    return tile != nullptr ? tile->gameObject().getComponentInChildren<HallwayTeleporter>(true) : nullptr;
}

namespace {

// Compares the objects behind the Refs, so linking the same two rooms again leaves their lists
// unchanged. A null item is ignored, which lets callers pass an unresolved room.
template <class T>
void appendOnce(std::vector<engine::Ref<T>>& list, T* item) {
    if (item == nullptr) return;
    if (std::none_of(list.begin(), list.end(), [&](const engine::Ref<T>& r) { return r.get() == item; })) list.push_back(item);
}

}  // namespace

// An inactive level object counts as free, and activating it is what claims it. The claimed level
// becomes the parent of the tiles placeTemplate makes. On failure currentGeneratingRoomManager
// keeps its previous value, so the caller must stop on null.
AIRoomManager* HallwayGenerator::takePoolEntry() {
    for (const engine::Ref<AIRoomManager>& entry : hallwayLevels) {
        AIRoomManager* room = entry.get();
        if (room != nullptr && !room->gameObject().activeInHierarchy()) {
            room->gameObject().setActive(true);
            currentGeneratingRoomManager = room;
            return room;
        }
    }
    // Growing into a level that already holds a maze would stamp tiles over live ones.
    engine::log::error("HallwayGenerator: every one of the " + std::to_string(hallwayLevels.size()) +
                       " hallway levels is in use; no maze is made");
    return nullptr;
}

HallWayConnector* HallwayGenerator::placeTemplate(int index, const engine::Transform* point) {
    const auto& list = lowQualityPrefabs ? hallwaysPrefabLow : hallwaysPrefab;
    AIRoomManager* room = currentGeneratingRoomManager.get();
    // The index is checked before the slot is read, so a negative index, one past the list or an
    // empty slot all end as a null original.
    engine::GameObject* original = index >= 0 && static_cast<std::size_t>(index) < list.size() && list[static_cast<std::size_t>(index)]
                                       ? list[static_cast<std::size_t>(index)]->root()
                                       : nullptr;
    if (original == nullptr || room == nullptr) {
        engine::log::error("HallwayGenerator: no tile template " + std::to_string(index) +
                           (room == nullptr ? " or no level to grow into" : "") + "; the tile is not made");
        return nullptr;
    }
    engine::GameObject& tile = gameObject().world().instantiate(*original, &room->transform());
    // Without a point the tile stays where it was instantiated; placeStartTile relies on this and
    // sets the local transform itself.
    if (point != nullptr) {
        tile.transform().setPosition(point->position());
        tile.transform().setRotation(point->rotation());
    }
    tile.transform().setLocalScale(engine::Vector3::one());
    HallWayConnector* connector = tile.getComponent<HallWayConnector>();
    if (connector == nullptr) engine::log::error("HallwayGenerator: tile template " + std::to_string(index) + " has no HallWayConnector");
    return connector;
}

// The exit's target cell and direction choose a shape, the shape chooses a template, and the new
// tile is then printed into the grid. An empty Ref means nothing was placed; exit data and grid
// are written only once the tile exists.
engine::Ref<HallWayConnector> HallwayGenerator::PutNextHallway(HallWayConnector& connector, int connectorIndex) {
    if (connectorIndex < 0 || static_cast<std::size_t>(connectorIndex) >= connector.connectionData.size()) return {};
    const std::array<int, 2> pos = connector.connectionData[static_cast<std::size_t>(connectorIndex)].connectorPos;
    const DirectionForShape dir = connector.connectionData[static_cast<std::size_t>(connectorIndex)].dir;
    const PrintShape shape = GetNextHallWayTypeToPut(pos, dir);
    int index = PrefabIndexFromShape(shape);
    engine::log::info("prefab index being spawned : " + std::to_string(index) + " shape is : " +
                      std::string(engine::enumName(shape)));
    // The swap changes the template but not the shape, so the grid is still printed with the shape
    // chosen above. Index 11 also puts the tile into smallEndPortals.
    if (index == 2 && CanPutEndHallwayOnDirection(pos[0], pos[1], dir)) index = 11;
    ConnectionData& data = connector.connectionData[static_cast<std::size_t>(connectorIndex)];
    // A dead end counts as its straight shape and attaches at the small point.
    HallWayConnector* made = placeTemplate(index, attachesSmall(shape) ? data.connectionPointSmall.get() : data.connectionPointBig.get());
    if (made == nullptr) return {};
    if (index == 11) smallEndPortals.push_back(made);
    data.shape = shape;
    data.connector = made;
    PrintPattern(*made, shape, dir, pos[0], pos[1]);
    // Written after PrintPattern, so the tile's own cell ends as Solid whatever the pattern left
    // there.
    levelLayout[static_cast<std::size_t>(pos[0])][static_cast<std::size_t>(pos[1])] = static_cast<int>(PrintShape::Solid);
    return made;
}

// The order of the steps matters. A refused call returns before it can claim a level, a full pool
// returns before the flag is raised, and the flag is up before the sequence starts, so a second
// call in the same frame is refused.
void HallwayGenerator::RandomGenerateLevelLayout(const std::string& startingId, engine::Ref<HallwayTeleporter> tele) {
    if (generating_) {
        engine::log::error("HallwayGenerator: a maze is still growing; the maze for " + startingId + " is not made");
        return;
    }
    if (takePoolEntry() == nullptr) return;
    generating_ = true;
    startSequence("randomGenerateLevelLayout", doorMazeRun(startingId, std::move(tele)));
}

// Returns the tile and its start cell, with x as the row and y as the column. If no tile or level
// is available, x and y keep the caller's values.
HallWayConnector* HallwayGenerator::placeStartTile(int templateIndex, int& x, int& y) {
    HallWayConnector* start = placeTemplate(templateIndex, nullptr);
    if (start == nullptr || currentGeneratingRoomManager.get() == nullptr) return start;
    engine::Transform& t = start->transform();
    t.setLocalPosition(engine::Vector3::zero());
    t.setLocalEulerAngles({-90.0f, 0.0f, 180.0f});
    if (!start->connectionData.empty()) start->connectionData[0].dir = DirectionForShape::Right;
    y = engine::Random::range(0, static_cast<int>(levelLayout.empty() ? 0 : levelLayout[0].size()));
    // Only the first half of the rows is drawn from: a grid of 12 rows gives 0 to 5.
    x = engine::Random::range(0, static_cast<int>(levelLayout.size()) / 2);
    if (levelSize <= 9) x = 0;
    return start;
}

// Records the portal in startingHallway, which doorMazeRun tests before it grows anything. If the
// tile has no portal the member is left alone; handleUnlock cleared it before the run, so the null
// is still there to be seen.
HallwayTeleporter* HallwayGenerator::linkStartPortal(HallWayConnector& start, AIRoomManager& room) {
    HallwayTeleporter* portal = portalOf(&start);
    if (portal == nullptr) {
        engine::log::error("HallwayGenerator: the start tile has no HallwayTeleporter");
        return nullptr;
    }
    startingHallway = portal;
    portal->hallwayTeleportType = HallwayTeleporterType::LocalTeleport;
    portal->connectedAIRoomManager = &room;
    room.AddToTeleportersOpened(portal);
    return portal;
}

engine::Ref<HallWayConnector> HallwayGenerator::PutHallwayStart(const std::string& startingId,
                                                                engine::Ref<HallwayTeleporter> tele) {
    int x = 0;
    int y = 0;
    HallWayConnector* start = placeStartTile(0, x, y);
    AIRoomManager* room = currentGeneratingRoomManager.get();
    if (start == nullptr || room == nullptr) return {};
    engine::Transform& t = start->transform();
    PrintPattern(*start, PrintShape::TeleportStart, DirectionForShape::Right, x, y);
    t.setLocalPosition({-kCell * static_cast<float>(y), 0.0f, -kCell * static_cast<float>(x)});
    HallwayTeleporter* portal = linkStartPortal(*start, *room);
    // The tile is returned even without a portal, so a valid result alone does not mean the start
    // is linked.
    if (portal == nullptr) return start;
    portal->targetHallwayTeleporter = tele;
    portal->spawnedHallwayNumber = startingId;
    // Must follow the number assignment, because the signs are set up once and show the number
    // held at that moment.
    portal->SetupPortalNumber();
    return start;
}

// Walks the tiles found under the level at this moment, so it has to run after they are placed.
// Either group may be missing, and its points are then skipped.
void HallwayGenerator::registerPoints(AIRoomManager& room) {
    for (HallWayConnector* tile : room.gameObject().getComponentsInChildren<HallWayConnector>()) {
        if (WaypointGroup* group = room.wayPointGroup.get())
            for (const auto& point : tile->wayPoints) group->AddWaypoint(point);
        if (StalkPointGroup* group = room.stalkPointGroup.get())
            for (const auto& point : tile->stalkPoints) group->AddStalkPoint(point);
    }
}

// The parameters are taken by value because the coroutine outlives the call that started it, and
// references to the caller's arguments could dangle after the first suspension.
engine::Sequence HallwayGenerator::doorMazeRun(std::string startingId, engine::Ref<HallwayTeleporter> tele) {
    HallwayTeleporterManager* manager = HallwayTeleporterManager::instance.get();
    // The numbers still unused set the size of the grid. The door's own number is taken off the
    // list only after growth, so it can still be counted here.
    const int remaining = manager != nullptr ? static_cast<int>(manager->apartmentNumbers.size()) : 0;
    levelSize = hallway_grid::levelSizeForNumbers(remaining);
    levelLayout = hallway_grid::makeGrid(levelSize);
    engine::Ref<HallWayConnector> start = PutHallwayStart(startingId, tele);
    if (start.get() == nullptr || startingHallway.get() == nullptr) {
        engine::log::error("HallwayGenerator: the maze for " + startingId + " has no start tile; it is not grown");
        // Lowering the flag here matters: drainQueuedUnlocks waits on it, and queued doors would
        // otherwise never be handled.
        generating_ = false;
        co_return;
    }
    // PutHallwayStart pointed the start portal at the door; this adds the way back.
    if (HallwayTeleporter* door = tele.get()) {
        door->targetHallwayTeleporter = startingHallway;
        door->hallwayTeleportType = HallwayTeleporterType::LocalTeleport;
    }
    // The start tile counts as one opening until generateANode replaces it with its exits. The
    // value must be set before the growing sequence starts, since that loop ends at zero.
    numberOfOpenings = 1;
    connectionEmpty.clear();
    connectorsToGenerate.push_back(start);
    // The list is not cleared here, so its size before growth marks where this maze's dead ends
    // begin. With 4 entries already listed, the new ones start at index 4.
    const std::size_t firstDeadEnd = smallEndPortals.size();
    startSequence("startGeneratingConnectors", startGeneratingConnectors());
    while (numberOfOpenings > 0) co_await engine::nextFrame();

    // Taken out before the end nodes are set up, so later draws from the list cannot give this
    // door's number to another portal.
    if (HallwayTeleporterManager* numbers = HallwayTeleporterManager::instance.get()) {
        auto& list = numbers->apartmentNumbers;
        list.erase(std::remove(list.begin(), list.end(), startingId), list.end());
    }
    startSequence("generateEndNodes", generateEndNodes());
    co_await setupSmallEndNodes(firstDeadEnd);

    AIRoomManager* room = currentGeneratingRoomManager.get();
    if (room != nullptr) {
        registerPoints(*room);
        HallwayTeleporter* door = tele.get();
        AIRoomManager* doorRoom = door != nullptr ? door->connectedAIRoomManager.get() : nullptr;
        appendOnce(room->connectedAIRoomManager, doorRoom);
        if (doorRoom != nullptr) appendOnce(doorRoom->connectedAIRoomManager, room);
    }
    co_await engine::nextFrame();
    generating_ = false;
    if (NPCManager* npcs = NPCManager::instance.get()) npcs->canStartSpawningNPC = true;
}

// Tiles are handled first in, first out, so the maze spreads evenly from the start. The tile being
// worked on stays at the front until it is done, while new ones join at the back.
engine::Sequence HallwayGenerator::startGeneratingConnectors() {
    while (numberOfOpenings > 0) {
        // An empty queue with openings left waits a frame instead of spinning inside one.
        if (connectorsToGenerate.empty()) {
            co_await engine::nextFrame();
            continue;
        }
        co_await generateANode(connectorsToGenerate.front());
        if (!connectorsToGenerate.empty()) connectorsToGenerate.erase(connectorsToGenerate.begin());
        co_await engine::nextFrame();
    }
}

// Takes its Ref by value, since push_back on connectorsToGenerate may move the element the caller
// passed in.
engine::Sequence HallwayGenerator::generateANode(engine::Ref<HallWayConnector> tile) {
    if (tile.get() == nullptr) {
        // A tile gone before its turn leaves its one counted opening unresolved otherwise.
        --numberOfOpenings;
        co_return;
    }
    // The tile held one count and now gives it up for one per exit: with 3 exits a count of 1
    // becomes 3, and a tile without exits lowers it by one.
    numberOfOpenings += static_cast<int>(tile->connectionData.size()) - 1;
    co_await engine::nextFrame();
    for (std::size_t k = 0;; ++k) {
        // Resolved again on each pass, because the tile may have been destroyed during the frame
        // waited between exits.
        HallWayConnector* current = tile.get();
        if (current == nullptr || k >= current->connectionData.size()) break;
        const std::array<int, 2> cell = current->connectionData[k].connectorPos;
        if (CanPutHallway(cell[0], cell[1])) {
            engine::Ref<HallWayConnector> next = PutNextHallway(*current, static_cast<int>(k));
            if (next.get() != nullptr) {
                // The counter stays as it is: the exit's count passes to the new tile, which
                // settles it on its own turn.
                connectorsToGenerate.push_back(next);
            } else {
                --numberOfOpenings;  // no tile could be made: the exit closes rather than wait for good
            }
        } else {
            --numberOfOpenings;
            // Exits that lead off the grid are kept in connectionEmpty; those blocked by a cell
            // inside it are simply closed.
            if (IsOutSideHallwayRange(cell[0], cell[1])) connectionEmpty.push_back(current->connectionData[k]);
        }
        co_await engine::nextFrame();
    }
    co_await engine::nextFrame();
}
