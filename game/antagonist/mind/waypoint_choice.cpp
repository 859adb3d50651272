/*
 * Picks the nearest usable waypoint of a group for a searching character, with the work spread
 * over frames. The walk hands each point to a callback, which measures the path and gathers
 * candidates; these are then sorted, stripped of recently used points and searched for the first
 * open one. The pick goes into a short memory that the next search leaves out. The sequences hold
 * references to the caller's group, memory and result, so those must outlive the run.
 */
#include "game/antagonist/mind/waypoint_choice.hpp"

#include <algorithm>

#include "game/antagonist/mind/nav_queries.hpp"
#include "game/world/ai_room.hpp"

using engine::Ref;
using engine::Transform;

namespace waypoint_choice {

namespace {

// Gives a pointer to the live list, or null once the group is gone, so it must not be kept across
// a wait.
const std::vector<Ref<Transform>>* groupPoints(const Ref<WaypointGroup>& group) {
    const WaypointGroup* g = group.get();
    return g != nullptr ? &g->Waypoints : nullptr;
}

}  // namespace

engine::Sequence walkGroup(engine::Behaviour&, const Ref<WaypointGroup>& group, std::function<bool(Waypoint&)> consider) {
    const std::vector<Ref<Transform>>* points = nullptr;
    // The list is fetched again on each pass because the group may change or vanish during the
    // waits; an index survives a regrown list where an iterator would not.
    for (std::size_t i = 0; (points = groupPoints(group)) != nullptr && i < points->size(); ++i) {
        Transform* place = (*points)[i].get();
        Waypoint* point = place != nullptr ? place->gameObject().getComponent<Waypoint>() : nullptr;
        const bool near = point != nullptr && consider(*point);
        co_await engine::nextFrame();
        // A point the callback calls near costs a second frame: ten points with three near take 13
        // frames.
        if (near) co_await engine::nextFrame();
    }
}

// `chosen` is written only on success, so a caller that must notice a failed search has to clear
// it beforehand.
engine::Sequence searchNearest(engine::Behaviour& searcher, const Ref<WaypointGroup>& group, float reach,
                               std::vector<Ref<Transform>>& remembered, int keep, Ref<Waypoint>& chosen) {
    std::vector<Ref<Waypoint>> candidates;
    co_await walkGroup(searcher, group, [&](Waypoint& point) {
        const engine::Vector3 from = searcher.transform().position();
        const engine::Vector3 at = point.transform().position();
        // A path is never shorter than the straight line, so this cheap test spares the path query
        // for points that are too far.
        if (engine::Vector3::distance(from, at) >= reach) return false;
        // A point without a complete path is no candidate: a length of 0 would otherwise sort it first.
        const float length = nav::reachableLength(from, at);
        if (length < reach) {
            point.wayPointDistanceWithPath = length;
            candidates.push_back(&point);
        }
        // True even when the path proved too long: the query was made, and the extra frame pays
        // for it.
        return true;
    });
    // Sorting comes first because it also drops points destroyed during the walk, which the open
    // test below would otherwise dereference.
    sortByPath(candidates);
    dropRemembered(candidates, remembered);
    // The list is in path order, so the first open point is the nearest one.
    auto taken = std::find_if(candidates.begin(), candidates.end(), [](const Ref<Waypoint>& c) { return open(*c); });
    if (taken != candidates.end()) {
        remember(remembered, (*taken)->transform(), keep);
        chosen = *taken;
    }
}

// Stricter than Waypoint::IsAccessible: a room point also needs the player in its room, and one
// with no room set is closed.
bool open(const Waypoint& point) {
    switch (point.type) {
    case WayPointType::Normal: return true;
    case WayPointType::Room: {
        const AIRoom* room = point.room.get();
        return room != nullptr && room->playerInRoom && !room->isLockedRoom;
    }
    }
    return false;
}

void sortByPath(std::vector<Ref<Waypoint>>& candidates) {
    // Dead references go first because the comparison reads through both sides.
    std::erase_if(candidates, [](const Ref<Waypoint>& c) { return c.get() == nullptr; });
    // A stable sort keeps points with equal path lengths in the group's order.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Ref<Waypoint>& a, const Ref<Waypoint>& b) {
        return a->wayPointDistanceWithPath < b->wayPointDistanceWithPath;
    });
}

void dropRemembered(std::vector<Ref<Waypoint>>& candidates, std::vector<Ref<Transform>>& remembered) {
    // Also shortens the caller's memory, so destroyed points stop taking up places in it.
    std::erase_if(remembered, [](const Ref<Transform>& t) { return t.get() == nullptr; });
    for (const Ref<Transform>& at : remembered) {
        auto it = std::find_if(candidates.begin(), candidates.end(), [&](const Ref<Waypoint>& c) {
            // The memory holds transforms and the candidates are waypoints, so they are matched by
            // the address of the transform.
            return c.get() != nullptr && &c->transform() == at.get();
        });
        if (it != candidates.end()) candidates.erase(it);
    }
}

// The oldest entries leave first: with `keep` 2, adding C to A and B leaves B and C. Zero or a
// negative number empties the memory, the new point included.
void remember(std::vector<Ref<Transform>>& remembered, Transform& point, int keep) {
    remembered.push_back(&point);
    while (static_cast<int>(remembered.size()) > std::max(keep, 0)) remembered.erase(remembered.begin());
}

}  // namespace waypoint_choice
