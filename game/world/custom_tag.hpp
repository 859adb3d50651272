// The marker on floor and area colliders: what kind of place a tile is, its room, locker and footstep material.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"

class HallwayTeleporter;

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
    /// Name of the place; read before the object's own tag.
    std::string Tag;
    /// Footstep material of the tile; empty leaves the collider's own tag as the material.
    std::string floorCurMat = "Floor";
    AIFloor aiFloorType = AIFloor::Normal;
    TileFlag tileFlag = TileFlag::None;
    /// The maze door this hallway tile belongs to.
    engine::Ref<HallwayTeleporter> hallwayTeleporter;
    /// The room the tile lies in, and the room whose door it lies in front of.
    engine::Ref<AIRoom> room;
    engine::Ref<AIRoom> outSideOfRoom;
    /// The locker the tile lies in.
    engine::Ref<AIInteractibleObject> locker;
    /// Light set switched to when the player steps on the tile; -1 for none.
    int lightSetIndex = -1;

    static void describe(engine::TypeInfo<CustomTag>& t);
};
