// A point to search or run to, in a room or a hall.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

class AIRoom;

/// An open point, or a point inside a room that only the room rules let a searcher use.
enum class WayPointType : int { Normal = 0, Room = 1 };

NAREI_ENUM(WayPointType, {"Normal", 0}, {"Room", 1});

class Waypoint : public engine::Behaviour {
public:
    WayPointType type = WayPointType::Normal;
    /// Scratch: navigation-path length from the searching character, the searches' sort key.
    float wayPointDistanceWithPath = 0.0f;
    /// Scratch distance; nothing reads it.
    float wayPointDistance = 0.0f;
    /// Visited mark; nothing reads it.
    bool pointVisitedBefore = false;
    /// The room of a Room waypoint.
    engine::Ref<AIRoom> room;
    /// The point may be chosen as a place to run to.
    bool canRunTo = true;
    /// Scratch: path length between the point and the pursuer.
    float distanceBetweenTarget = 0.0f;

    /// False only for a Room waypoint whose room is locked.
    bool IsAccessible();

    static void describe(engine::TypeInfo<Waypoint>& t);
};
