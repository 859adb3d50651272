// The waypoints of one level area, kept equal to the group object's children while auto-collect is on.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"

class Waypoint;

class WaypointGroup : public engine::Behaviour {
public:
    /// Transforms that each carry a Waypoint.
    std::vector<engine::Ref<engine::Transform>> Waypoints;
    /// Keep the list equal to the group object's children (checked each frame).
    bool autoAddwayPoints = true;

    /// Appends the point's transform.
    void AddWaypoint(engine::Ref<Waypoint> point);

    void onFrame() override;

    static void describe(engine::TypeInfo<WaypointGroup>& t);
};
