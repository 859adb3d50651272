// Her choice of the next waypoint to search or run to, one waypoint per frame, and her patrol index.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/antagonist/mind/waypoint.hpp"
#include "game/antagonist/mind/waypoint_group.hpp"
#include "game/world/ai_room.hpp"

using engine::Ref;
using engine::Transform;
using engine::Vector3;

namespace {

/// A Room waypoint is open only while the player is inside its room and the room is not locked.
bool openToHer(const Waypoint& point) {
    switch (point.type) {
    case WayPointType::Normal: return true;
    case WayPointType::Room: {
        const AIRoom* room = point.room.get();
        return room != nullptr && room->playerInRoom && !room->isLockedRoom;
    }
    }
    return false;
}

const std::vector<Ref<Transform>>* groupPoints(const Ref<WaypointGroup>& group) {
    const WaypointGroup* g = group.get();
    return g != nullptr ? &g->Waypoints : nullptr;
}

}  // namespace

void DarozurAI::SearchingForNextWaypoint() {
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
    chosenPoint = nullptr;
    (toRun ? isSearchingForWayPointsToRun : isSearchingForWayPoints) = true;
    std::vector<Ref<Waypoint>> candidates;

    const std::vector<Ref<Transform>>* points = groupPoints(Waypoints);
    if (points == nullptr || points->empty()) {
        if (!std::exchange(saidNoWaypoints_, true)) engine::log::warning("waypoint search: her waypoint group is empty");
    }
    // The group may change while the search waits; walk it by index and re-read it each time.
    for (std::size_t i = 0; (points = groupPoints(Waypoints)) != nullptr && i < points->size(); ++i) {
        const Ref<Transform> at = (*points)[i];
        Transform* place = at.get();
        Waypoint* point = place != nullptr ? place->gameObject().getComponent<Waypoint>() : nullptr;
        const Vector3 from = transform().position();
        if (point == nullptr || Vector3::distance(from, place->position()) >= maxDistanceToMoveForSearch) {
            co_await engine::nextFrame();
            continue;
        }
        // A point she cannot reach is no candidate: a length of 0 would otherwise sort it first.
        const float length = reachableLength(from, place->position());
        if (length < maxDistanceToMoveForSearch) {
            point->wayPointDistanceWithPath = length;
            candidates.push_back(point);
        }
        co_await engine::nextFrame();
        co_await engine::nextFrame();
    }

    std::erase_if(candidates, [](const Ref<Waypoint>& c) { return c.get() == nullptr; });
    std::stable_sort(candidates.begin(), candidates.end(), [](const Ref<Waypoint>& a, const Ref<Waypoint>& b) {
        return a->wayPointDistanceWithPath < b->wayPointDistanceWithPath;
    });
    std::erase_if(lastPointsVisited, [](const Ref<Transform>& t) { return t.get() == nullptr; });
    for (const Ref<Transform>& remembered : lastPointsVisited) {
        auto it = std::find_if(candidates.begin(), candidates.end(), [&](const Ref<Waypoint>& c) {
            return &c->transform() == remembered.get();
        });
        if (it != candidates.end()) candidates.erase(it);
    }
    auto taken = std::find_if(candidates.begin(), candidates.end(), [](const Ref<Waypoint>& c) { return openToHer(*c); });
    if (taken != candidates.end()) {
        lastPointsVisited.push_back(&(*taken)->transform());
        while (static_cast<int>(lastPointsVisited.size()) > std::max(numberOflastPoints, 0))
            lastPointsVisited.erase(lastPointsVisited.begin());
        chosenPoint = *taken;
    }
    co_await engine::nextFrame();
}

void DarozurAI::RefreshWayPointMemory() { lastPointsVisited = {}; }

int DarozurAI::NextWaypoint() {
    const std::vector<Ref<Transform>>* points = groupPoints(Waypoints);
    const int count = points != nullptr ? static_cast<int>(points->size()) : 0;
    waypoint = waypoint + 1 >= count ? 0 : waypoint + 1;
    return waypoint;
}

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
