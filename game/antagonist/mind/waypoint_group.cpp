#include "game/antagonist/mind/waypoint_group.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "game/antagonist/mind/waypoint.hpp"

void WaypointGroup::AddWaypoint(engine::Ref<Waypoint> point) {
    if (Waypoint* w = point.get()) Waypoints.push_back(engine::Ref<engine::Transform>(&w->transform()));
}

void WaypointGroup::onFrame() {
    if (!autoAddwayPoints) return;
    const engine::Transform& self = transform();
    const std::size_t children = self.children().size();
    if (children < Waypoints.size()) Waypoints.clear();
    // Deliberately appends every child, not only the new ones: a child added at run time doubles the
    // list for one frame, and the next frame's shorter-than-list test rebuilds it in child order.
    if (children > Waypoints.size()) {
        for (engine::Transform* child : self.children()) Waypoints.push_back(engine::Ref<engine::Transform>(child));
    }
}

void WaypointGroup::describe(engine::TypeInfo<WaypointGroup>& t) {
    t.field("Waypoints", &WaypointGroup::Waypoints);
    t.field("autoAddwayPoints", &WaypointGroup::autoAddwayPoints);
    t.method("AddWaypoint", &WaypointGroup::AddWaypoint);
}
