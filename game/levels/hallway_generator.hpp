// Builds the maze of apartment hallways, or the forest, out of tiles.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"
#include "engine/scene/prefab.hpp"
#include "game/levels/hall_way_connector.hpp"
#include "game/levels/hallway_teleporter.hpp"
#include "game/world/ai_room_manager.hpp"

class ForestTileManager;
class ForestTree;

/// The maze grid, indexed [x][y], holding PrintShape values (0 a free cell), and the pure rules over it.
namespace hallway_grid {

using Grid = std::vector<std::vector<int>>;

/// A size by size grid of free cells.
Grid makeGrid(int size);
/// x or y negative or past the grid's lengths.
bool isOutside(const Grid& grid, int x, int y);
/// Inside the grid and 0.
bool isFree(const Grid& grid, int x, int y);
/// The neighbour one step in dir is inside the grid and occupied.
bool isOccupiedNext(const Grid& grid, int x, int y, DirectionForShape dir);
/// The cell one step from {x, y} in dir.
std::array<int, 2> step(std::array<int, 2> cell, DirectionForShape dir);

/// Stamps shape with its first cell at [x, y] facing dir and writes the exits' target cells and
/// directions into `exits` (one entry per exit of the shape, in the shape's exit order).
void stamp(Grid& grid, std::vector<ConnectionData>& exits, PrintShape shape, DirectionForShape dir, int x, int y);

/// The shapes that fit into the free cell pos entered while travelling in dir, and the lowest
/// index of them that may be drawn (the upper bound is the list's end).
struct ShapeChoice {
    std::vector<PrintShape> candidates;
    int lowerBound = 0;
    /// The whole three-by-three block ahead is free (the hall is a candidate).
    bool blockFree = false;
};
ShapeChoice shapeCandidates(const Grid& grid, std::array<int, 2> pos, DirectionForShape dir, int numberOfOpenings);

/// Template index of a shape; -1 for shapes that have no template.
int prefabIndexFromShape(PrintShape shape);
/// The grid side of a door maze for the count of apartment numbers still unused.
int levelSizeForNumbers(int remainingNumbers);
/// Number of exits a shape has.
int exitCount(PrintShape shape);

}  // namespace hallway_grid

class HallwayGenerator : public engine::Behaviour {
public:
    /// The hallway generator; the forest one is reached through LevelChanger::forestLevelGenerator.
    inline static engine::Ref<HallwayGenerator> instance;

    hallway_grid::Grid levelLayout;
    std::vector<std::shared_ptr<engine::Prefab>> hallwaysPrefab;
    std::vector<std::shared_ptr<engine::Prefab>> hallwaysPrefabLow;
    bool lowQualityPrefabs = false;
    int levelSize = 12;
    /// The start tile's portal of the latest maze; the tile also carries its HallWayConnector.
    engine::Ref<HallwayTeleporter> startingHallway;
    /// The pool of level objects that receive the mazes, used in order.
    std::vector<engine::Ref<AIRoomManager>> hallwayLevels;
    bool debugSpawn = false;
    TileType tileType = TileType::Hallway;
    /// The forest's tiles and tree queries, on the generator's own object.
    engine::Ref<ForestTileManager> forestTileManager;
    engine::Ref<AIRoomManager> currentGeneratingRoomManager;
    /// Exits of the growing maze not yet resolved.
    int numberOfOpenings = 1;
    /// Exits whose target cell lies outside the grid.
    std::vector<ConnectionData> connectionEmpty;
    /// Placed tiles whose exits are still to be processed, first in first out.
    std::vector<engine::Ref<HallWayConnector>> connectorsToGenerate;
    std::vector<engine::Ref<HallWayConnector>> endPortals;
    /// Dead ends of every maze made by this generator, oldest first.
    std::vector<engine::Ref<HallWayConnector>> smallEndPortals;
    int numberOfEndHallWays = -1;
    std::vector<engine::Ref<HallwayTeleporter>> listOfEndTeleporterSpawned;

    void onCreate() override;
    /// Low-quality tiles above graphics level 2; the debug level grows at once when `debugSpawn` is set.
    void onFirstFrame() override;

    void PrintPattern(HallWayConnector& connector, PrintShape shape, DirectionForShape dir, int x, int y);
    PrintShape GetNextHallWayTypeToPut(std::array<int, 2> pos, DirectionForShape dir);
    int PrefabIndexFromShape(PrintShape shape) const;
    bool CanPutHallway(int x, int y) const;
    bool CanPutEndHallwayOnDirection(int x, int y, DirectionForShape dir) const;
    bool IsOutSideHallwayRange(int x, int y) const;
    /// Places a tile at exit connectorIndex of connector; null when no template can be made.
    engine::Ref<HallWayConnector> PutNextHallway(HallWayConnector& connector, int connectorIndex);

    /// Starts the forest (or debug) run; returns the pool entry's object.
    engine::GameObject* RandomGenerateLevelLayout();
    /// Starts the door maze for apartment number startingId entered through the door portal tele.
    void RandomGenerateLevelLayout(const std::string& startingId, engine::Ref<HallwayTeleporter> tele);
    engine::Ref<HallWayConnector> PutHallwayStart();
    engine::Ref<HallWayConnector> PutHallwayStart(const std::string& startingId, engine::Ref<HallwayTeleporter> tele);
    engine::Ref<HallWayConnector> PutHallwayEnd(const ConnectionData& edge);
    engine::Ref<HallWayConnector> PutHallwayCaveEnd(const ConnectionData& edge);
    engine::Ref<HallWayConnector> PutHallwaySmallEnd(const ConnectionData& edge);

    /// Forest queries over the dead ends (3-D distances from origin); null, logged, when there is none.
    /// The farthest dead end, first in list order on ties.
    engine::Ref<HallWayConnector> GetTheFurthestEndTile(engine::Ref<engine::Transform> origin);
    /// The nearest dead end more than 20 m away, or dead end 0 when none is.
    engine::Ref<HallWayConnector> GetTheClosestEndTile(engine::Ref<engine::Transform> origin);
    engine::Ref<ForestTree> GetRandomTreeFromFurthestEndTile(engine::Ref<engine::Transform> origin);
    engine::Ref<ForestTree> GetRandomTreeFromClosestEndTile(engine::Ref<engine::Transform> origin);
    /// The NPC spawn point of the closest query's dead end.
    engine::Ref<engine::Transform> GetFurthestNPCPointToSpawnNPC(engine::Ref<engine::Transform> origin);
    /// The NPC spawn point of the farthest query's dead end.
    engine::Ref<engine::Transform> GetFurthestNPCPointToSpawnNPCForReal(engine::Ref<engine::Transform> origin);

    /// The forest's step of the end nodes (not on Halloween): caves at the open edges farthest from the
    /// start tile, to the school and to her apartment, taken out of `connectionEmpty`.
    void putForestCaves();

    engine::Ref<HallwayTeleporter> GetHallwayTeleporterFromAlreadySpawnedList(const std::string& placementId) const;
    bool CheckIfKeyIdContainsInAlreadySpawnedHallwayPortal(const std::string& placementId) const;

    /// A door maze is growing (from its start until its registration step).
    bool isGenerating() const { return generating_; }

    static void describe(engine::TypeInfo<HallwayGenerator>& t);

private:
    /// Takes the next inactive pool entry; null (logged) when every entry is in use.
    AIRoomManager* takePoolEntry();
    /// Instantiates template index under the generating room manager at point; null when missing.
    HallWayConnector* placeTemplate(int index, const engine::Transform* point);
    void registerPoints(AIRoomManager& room);
    /// The portal a tile carries, if any.
    static HallwayTeleporter* portalOf(HallWayConnector* tile);
    /// The start tile made from template `templateIndex`, turned to lead right, and the grid cell drawn for
    /// it (y, then x; x is 0 on a grid of 9 or less). Null when the template is missing.
    HallWayConnector* placeStartTile(int templateIndex, int& x, int& y);
    /// The start tile's portal made the maze's local way in: listed by the maze's room manager. Null, and
    /// logged, when the tile carries no portal.
    HallwayTeleporter* linkStartPortal(HallWayConnector& start, AIRoomManager& room);

    engine::Sequence forestRun();
    engine::Sequence doorMazeRun(std::string startingId, engine::Ref<HallwayTeleporter> tele);
    engine::Sequence startGeneratingConnectors();
    engine::Sequence generateANode(engine::Ref<HallWayConnector> tile);
    engine::Sequence generateEndNodes();
    engine::Sequence setupSmallEndNodes(std::size_t firstOfThisMaze);
    engine::Sequence setupEndNodes();

    bool generating_ = false;
};
