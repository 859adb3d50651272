// The rules of choosing a waypoint that her mind and the NPCs' brains share: which points are open,
// the sort by path length and the memory of the latest choices.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/transform.hpp"
#include "game/antagonist/mind/waypoint.hpp"
#include "game/antagonist/mind/waypoint_group.hpp"

namespace waypoint_choice {

/// Walks the waypoints of `group` in order, re-reading the group after every wait, and hands each to
/// `consider`, which answers whether it passed the straight-distance test: such a waypoint costs two
/// frames of waiting, any other one frame. Runs as a part of a search of `searcher`.
engine::Sequence walkGroup(engine::Behaviour& searcher, const engine::Ref<WaypointGroup>& group,
                           std::function<bool(Waypoint&)> consider);

/// The search for a point to search, short of its last frame: the waypoints of `group` nearer than `reach`
/// in a straight line and by a complete path from `searcher` (re-measured as it walks) become candidates;
/// the nearest by path that is neither remembered nor closed becomes `chosen` and is remembered, the
/// memory keeping `keep` entries. `chosen` stays as it was when none is left.
engine::Sequence searchNearest(engine::Behaviour& searcher, const engine::Ref<WaypointGroup>& group, float reach,
                               std::vector<engine::Ref<engine::Transform>>& remembered, int keep,
                               engine::Ref<Waypoint>& chosen);
/// A Normal waypoint, or a Room waypoint while the player is inside its room and the room is not locked.
bool open(const Waypoint& point);
/// Drops candidates that are gone and sorts the rest by `wayPointDistanceWithPath`, shortest first.
void sortByPath(std::vector<engine::Ref<Waypoint>>& candidates);
/// Drops the memory's entries that are gone, then for each remembered point the first candidate at it.
void dropRemembered(std::vector<engine::Ref<Waypoint>>& candidates, std::vector<engine::Ref<engine::Transform>>& remembered);
/// Appends `point` to the memory and drops the oldest entries beyond `keep`.
void remember(std::vector<engine::Ref<engine::Transform>>& remembered, engine::Transform& point, int keep);

}  // namespace waypoint_choice
