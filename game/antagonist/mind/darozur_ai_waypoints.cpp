// Her choice of the next waypoint to search or run to, one waypoint per frame, and her patrol index.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/antagonist/mind/waypoint.hpp"
#include "game/antagonist/mind/waypoint_choice.hpp"
#include "game/antagonist/mind/waypoint_group.hpp"

using engine::Ref;
using engine::Transform;
using engine::Vector3;

namespace {

// The pointer is borrowed from the group, so use it at once and don't hold it across frames. Null
// means there is no group; callers treat that like an empty list.
const std::vector<Ref<Transform>>* groupPoints(const Ref<WaypointGroup>& group) {
    const WaypointGroup* g = group.get();
    return g != nullptr ? &g->Waypoints : nullptr;
}

}  // namespace

void DarozurAI::SearchingForNextWaypoint() {
    // Raised before the sequence is started by name, so the flag is already true whenever the
    // sequence takes its first step.
    isSearchingForWayPoints = true;
    startSequence("getNextPointToSearch");
}

engine::Sequence DarozurAI::getNextPointToSearch() { return searchWaypoints(false); }

void DarozurAI::SearchingForNextWaypointToRun() {
    isSearchingForWayPointsToRun = true;
    startSequence("getNextPointToRunTo");
}

engine::Sequence DarozurAI::getNextPointToRunTo() { return searchWaypoints(true); }

engine::Sequence DarozurAI::searchWaypoints(bool toRun) {
    // Drops the previous pick first, so a point from an earlier search is not taken for this one's
    // result.
    chosenPoint = nullptr;
    (toRun ? isSearchingForWayPointsToRun : isSearchingForWayPoints) = true;
    const std::vector<Ref<Transform>>* points = groupPoints(Waypoints);
    if (points == nullptr || points->empty()) {
        // std::exchange returns the old flag, so the warning is logged once; the search below
        // still runs.
        if (!std::exchange(saidNoWaypoints_, true)) engine::log::warning("waypoint search: her waypoint group is empty");
    }
    co_await waypoint_choice::searchNearest(*this, Waypoints, maxDistanceToMoveForSearch, lastPointsVisited,
                                            numberOflastPoints, chosenPoint);
    co_await engine::nextFrame();
}

void DarozurAI::RefreshWayPointMemory() { lastPointsVisited = {}; }

int DarozurAI::NextWaypoint() {
    const std::vector<Ref<Transform>>* points = groupPoints(Waypoints);
    const int count = points != nullptr ? static_cast<int>(points->size()) : 0;
    // With 3 points, index 1 moves to 2 and index 2 wraps to 0. With no points the result is 0,
    // which is not a valid index, so callers must check the range.
    waypoint = waypoint + 1 >= count ? 0 : waypoint + 1;
    return waypoint;
}

// Each call advances the patrol, so calling it twice for one move skips a point.
Vector3 DarozurAI::GetNextWaypointPosition() {
    const int index = NextWaypoint();
    const std::vector<Ref<Transform>>* points = groupPoints(Waypoints);
    const Transform* at = points != nullptr && index < static_cast<int>(points->size()) ? (*points)[index].get() : nullptr;
    if (at == nullptr) {
        if (!std::exchange(saidNoPatrolWaypoint_, true)) engine::log::warning("patrol: no waypoint to go to, she stays where she is");
        return transform().position();
    }
    return at->position();
}
