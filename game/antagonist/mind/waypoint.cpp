#include "game/antagonist/mind/waypoint.hpp"

#include "engine/core/field_codecs.hpp"
#include "game/world/ai_room.hpp"

bool Waypoint::IsAccessible() {
    if (type != WayPointType::Room) return true;
    // A room point whose room was never set counts as open: there is no lock to keep anyone out.
    const AIRoom* r = room.get();
    return r == nullptr || !r->isLockedRoom;
}

void Waypoint::describe(engine::TypeInfo<Waypoint>& t) {
    t.field("type", &Waypoint::type);
    t.field("wayPointDistanceWithPath", &Waypoint::wayPointDistanceWithPath);
    t.field("wayPointDistance", &Waypoint::wayPointDistance);
    t.field("pointVisitedBefore", &Waypoint::pointVisitedBefore);
    t.field("room", &Waypoint::room);
    t.field("canRunTo", &Waypoint::canRunTo);
    t.field("distanceBetweenTarget", &Waypoint::distanceBetweenTarget);
    t.method("IsAccessible", &Waypoint::IsAccessible);
}
