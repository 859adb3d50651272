// The marker on floor and area colliders: what kind of place a tile is, its room, locker and footstep material.
#pragma once

#include <array>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "game/framework/shared_types.hpp"

class AIRoom;
class AIInteractibleObject;
class HallwayTeleporter;
class ElevatorControl;

/// The kind of place a floor tile is.
enum class AIFloor : int {
    Normal = 0,
    Room = 1,
    Locker = 2,
    Hall = 3,
    Stair = 4,
    Elevator = 5,
    Hallway = 6,
    HallwayTeleporter = 7,
};

/// A special role of a tile.
enum class TileFlag : int { None = 0, Window = 1, Drag = 2, Exit = 3 };

NAREI_ENUM(AIFloor, {"Normal", 0}, {"Room", 1}, {"Locker", 2}, {"Hall", 3}, {"Stair", 4}, {"Elevator", 5},
           {"Hallway", 6}, {"HallwayTeleporter", 7});
NAREI_ENUM(TileFlag, {"None", 0}, {"Window", 1}, {"Drag", 2}, {"Exit", 3});

class CustomTag : public engine::Behaviour {
public:
    /// Name of the place; read before the object's own tag. On hall tiles, the hall's letter.
    std::string Tag;
    /// Footstep material of the tile; empty leaves the collider's own tag as the material.
    std::string floorCurMat = "Floor";
    AIFloor aiFloorType = AIFloor::Normal;
    /// Drag: the tile in front of `outSideOfRoom`'s door; Exit: a tile at the building's exit.
    TileFlag tileFlag = TileFlag::None;
    /// The maze door this hallway tile belongs to.
    engine::Ref<HallwayTeleporter> hallwayTeleporter;
    /// The room the tile lies in, and the room whose door it lies in front of.
    engine::Ref<AIRoom> room;
    engine::Ref<AIRoom> outSideOfRoom;
    /// The locker the tile lies in.
    engine::Ref<AIInteractibleObject> locker;
    /// Security-camera channel that shows the tile; -1 for none.
    int cameraRecordTag = -1;
    /// Light set switched to when the player steps on the tile; -1 for none.
    int lightSetIndex = -1;
    /// An ambush tile: she starts a hallway ambush from the tile itself.
    bool HallWayAmbush = false;
    /// Ambush spots: 0 peeking from the left, 1 from the right, 2 where a string trap goes across the hall.
    std::array<engine::Ref<engine::Transform>, 3> positions;
    /// The ambush tile she runs to when she hears the player on another hall.
    engine::Ref<CustomTag> connectedAmbush;
    /// The elevator landing of an elevator-area tile.
    engine::Ref<ElevatorControl> eleControl;
    LevelFlag levelFlag = LevelFlag::School;

    static void describe(engine::TypeInfo<CustomTag>& t);
};
