// A tile of the generated maze or forest: its exits and its search points.
#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "game/antagonist/mind/stalk_point.hpp"
#include "game/antagonist/mind/waypoint.hpp"

/// Grid directions, clockwise: Right is x+1, Down y+1, Left x-1, Up y-1.
enum class DirectionForShape : int { Right = 0, Down = 1, Left = 2, Up = 3 };

NAREI_ENUM(DirectionForShape, {"Right", 0}, {"Down", 1}, {"Left", 2}, {"Up", 3});

/// Tile shapes, and the values held by the cells of the maze grid (0 is a free cell).
enum class PrintShape : int {
    Empty = 0,
    Right = 1,
    Down = 2,
    Left = 3,
    Up = 4,
    Solid = 5,
    Plus = 6,
    TeeA = 7,
    TeeB = 8,
    TeeC = 9,
    CornerLeft = 10,
    CornerRight = 11,
    DotSingle = 12,
    DotDouble = 13,
    TeleportStart = 14,
    TeleportGoalA = 15,
    TeleportGoalB = 16,
    CaveStart = 17,
    BigTile = 18,
};

NAREI_ENUM(PrintShape, {"Empty", 0}, {"Right", 1}, {"Down", 2}, {"Left", 3}, {"Up", 4}, {"Solid", 5}, {"Plus", 6},
           {"TeeA", 7}, {"TeeB", 8}, {"TeeC", 9}, {"CornerLeft", 10}, {"CornerRight", 11}, {"DotSingle", 12},
           {"DotDouble", 13}, {"TeleportStart", 14}, {"TeleportGoalA", 15}, {"TeleportGoalB", 16},
           {"CaveStart", 17}, {"BigTile", 18});

enum class TileType : int { Hallway = 0, Forest = 1 };

NAREI_ENUM(TileType, {"Hallway", 0}, {"Forest", 1});

class HallWayConnector;

/// One exit of a tile.
struct ConnectionData {
    /// Where a small tile (straight piece, dead end, end teleporter) attaches to this exit.
    engine::Ref<engine::Transform> connectionPointSmall;
    /// Where a large tile (corner, tee, crossing, hall, cave) attaches.
    engine::Ref<engine::Transform> connectionPointBig;
    /// Shape of the tile placed at this exit, once placed.
    PrintShape shape = PrintShape::Empty;
    /// The grid cell {x, y} the exit leads into.
    std::array<int, 2> connectorPos{0, 0};
    DirectionForShape dir = DirectionForShape::Right;
    /// The tile placed at this exit, once placed.
    engine::Ref<HallWayConnector> connector;

    static void describe(engine::TypeInfo<ConnectionData>& t);
};

class HallWayConnector : public engine::Behaviour {
public:
    /// One entry per exit, in the exit order of the tile's shape.
    std::vector<ConnectionData> connectionData;
    /// The tile's search points.
    std::vector<engine::Ref<Waypoint>> wayPoints;
    std::vector<engine::Ref<StalkPoint>> stalkPoints;

    static void describe(engine::TypeInfo<HallWayConnector>& t);
};
