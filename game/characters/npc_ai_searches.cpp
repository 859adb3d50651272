// An NPC brain's point searches, spread over frames: a waypoint to search, a waypoint to run to, a stalk
// point and a forest tree; and its tests of stalk points.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"
#include "game/levels/forest_tile_manager.hpp"
#include "game/levels/forest_tree.hpp"
#include "game/levels/hallway_generator.hpp"
#include "game/levels/level_changer.hpp"
#include "game/antagonist/mind/nav_queries.hpp"
#include "game/antagonist/mind/sense_rules.hpp"
#include "game/antagonist/mind/waypoint_choice.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"

using engine::Ref;
using engine::Transform;
using engine::Vector3;

namespace {

/// A run-to candidate may lie this much farther by path than by the straight bound.
constexpr float kRunToPathSlack = 40.0f;
/// The run-to search keeps this many latest choices.
constexpr int kRunToMemory = 2;
/// Stalk points are looked for within this range of the target, and none nearer to it than the hiding bound.
constexpr float kStalkSearchRange = 50.0f;
constexpr float kStalkNearest = 6.0f;
/// The chosen stalk point holds while the NPC is within these of its target.
constexpr float kStalkHoldReach = 26.0f;
constexpr float kTeaseHoldReach = 20.0f;
/// Below this many degrees from the pointer's facing a stalk point faces the target.
constexpr float kStalkFacingAngle = 45.0f;

/// The tree queries of the forest generator; none while no forest generator or manager is set.
ForestTileManager* forestManager() {
    // Any link of this chain may be unset, for instance in a level without a forest, so callers
    // must test the result before use.
    const LevelChanger* changer = LevelChanger::instance.get();
    const HallwayGenerator* forest = changer != nullptr ? changer->forestLevelGenerator.get() : nullptr;
    return forest != nullptr ? forest->forestTileManager.get() : nullptr;
}

}  // namespace

// Read afresh from the controller on each call. The target can change or vanish between two
// frames, so the searches ask again after a wait instead of keeping the pointer.
NPCDetectionTag* NPCAI::target() const {
    const NPCController* own = controller.get();
    return own != nullptr ? own->currentTarget.get() : nullptr;
}

// -- a waypoint to search --------------------------------------------------------------------------

// Waypoints without a complete path from the NPC are no candidates: with a length of 0 they would sort
// first, and the NPC would walk towards a place it cannot reach.
engine::Sequence NPCAI::getNextPointToSearch() {
    // Cleared first, so that a point left from an earlier search cannot pass for the result of
    // this one.
    chosenPoint = nullptr;
    isSearchingForWayPoints = true;
    co_await waypoint_choice::searchNearest(*this, Waypoints, maxDistanceToMoveForSearch, lastPointsVisited,
                                            numberOflastPoints, chosenPoint);
    co_await engine::nextFrame();
    // A fruitless search lets the searching code start another; a found point keeps the flag set
    // until the controller takes it.
    if (chosenPoint.get() == nullptr) isSearchingForWayPoints = false;
}

// -- a waypoint to run to --------------------------------------------------------------------------

// A place the NPC reaches by a shorter path than its target does, as far from the NPC as possible.
engine::Sequence NPCAI::getNextPointToRunTo() {
    // Example: a point 30 from the NPC by path and 45 from its target is kept, and one at 30 and
    // 25 is not. Of those kept, the longest own path wins. When none is kept, chosenPoint stays
    // null.
    chosenPoint = nullptr;
    // Lowered at the end whatever the outcome, unlike the flag of the search above, so here a
    // lowered flag does not tell whether a point was found; chosenPoint does.
    isSearchingForWayPointsToRun = true;
    std::vector<Ref<Waypoint>> candidates;
    // The result does not mean "accepted". It is false for a point dropped by the straight bound,
    // before a path is asked for, and true once a path has been measured, even if the point is
    // then refused. The lambda refers to locals of this sequence, so the walk has to be awaited
    // here and not started on its own.
    co_await waypoint_choice::walkGroup(*this, Waypoints, [&](Waypoint& point) {
        const Vector3 from = transform().position();
        const Vector3 at = point.transform().position();
        // A path is never shorter than the straight line, so this cheap test spares a path query
        // for points that are too far anyway. The path itself gets the slack: with a bound of 60,
        // a point 59 away in a straight line may still have a path just under 100.
        if (Vector3::distance(from, at) >= maxDistanceToMoveForRunTo) return false;
        const NPCDetectionTag* chaser = target();
        const float own = nav::reachableLength(from, at);
        if (chaser == nullptr || own >= maxDistanceToMoveForRunTo + kRunToPathSlack) return true;
        const float theirs = nav::pathLength(chaser->transform().position(), at);
        // A tie is refused: the NPC has to be strictly nearer by path than its target.
        if (own < theirs && point.type == WayPointType::Normal && point.canRunTo) {
            // Both lengths are kept on the shared waypoint itself and the next search that keeps
            // this point overwrites them. Despite its name, distanceBetweenTarget holds the
            // target's path length to this waypoint.
            point.distanceBetweenTarget = theirs;
            point.wayPointDistanceWithPath = own;
            candidates.push_back(&point);
        }
        return true;
    });

    // The steps depend on their order: the remembered points must be gone before the last
    // candidate is taken, or the NPC could run back to a place it has just left. Dropping them can
    // empty the list, hence the test that follows.
    waypoint_choice::sortByPath(candidates);
    waypoint_choice::dropRemembered(candidates, lastPointsVisited);
    if (!candidates.empty()) {
        // The list lastPointsVisited is shared with getNextPointToSearch, so a place chosen here
        // also counts as visited there.
        waypoint_choice::remember(lastPointsVisited, candidates.back()->transform(), kRunToMemory);
        chosenPoint = candidates.back();
    }
    co_await engine::nextFrame();
    isSearchingForWayPointsToRun = false;
}

// -- a stalk point ---------------------------------------------------------------------------------

void NPCAI::SearchForStalkPoints() {
    // Raised before the sequence starts, so a caller that polls the flag sees the search as
    // running at once. The flag is not tested here; a caller that wants a single search at a time
    // has to look at it first.
    searchingForStalkPoints = true;
    startSequence(searchForStalkPoints());
}

engine::Sequence NPCAI::searchForStalkPoints() {
    // Kept for comparison with the new choice. If the search finds nothing, chosenStalkPoint is
    // not touched and both name the same point afterwards.
    prevStakPoint = chosenStalkPoint;
    std::vector<Ref<StalkPoint>> valid;
    // The candidates are gathered once, but weighing them takes one or two frames each: ten points
    // that all pass the first gate take twenty frames. The target moves on meanwhile, so its
    // position is read again for every candidate.
    const std::vector<Ref<StalkPoint>> available = GetClosestStalkPointsWithInRangeFromPlayer(kStalkSearchRange);
    for (const Ref<StalkPoint>& candidate : available) {
        StalkPoint* point = candidate.get();
        NPCDetectionTag* who = target();
        const Transform* head = who != nullptr ? who->npcHead.get() : nullptr;
        const Transform* mid = point != nullptr ? point->midPoint.get() : nullptr;
        // First gate: the point must face the target and RayCastToAndFrom must succeed from its
        // midPoint to the target's head. The null tests stand first because the ray test
        // dereferences mid and head.
        if (point == nullptr || head == nullptr || mid == nullptr || !stalkPointFacing(candidate) ||
            !RayCastToAndFrom(mid->position(), head->position(), who)) {
            co_await engine::nextFrame();
            continue;
        }
        const Vector3 at = point->transform().position();
        const Vector3 self = transform().position();
        const float toTarget = Vector3::distance(at, who->transform().position());
        // The same ray test must now fail from stalkMid, the place where the NPC stands: midPoint
        // has a view of the target while stalkMid has none. The last comparison keeps the NPC from
        // crossing its target's way: with the target 30 from the NPC, a point 15 from the NPC
        // passes and one at 35 does not.
        const bool good = !RayCastToAndFrom(point->stalkMid, head->position(), who) &&
                          !IsAIFurthestFromPointFromPlayer(candidate) && AIDistanceLessThenPlayer(at) &&
                          toTarget > kStalkNearest && point->canUseToHide &&
                          Vector3::distance(who->transform().position(), self) > Vector3::distance(at, self);
        if (good) {
            point->distance = toTarget;
            engine::log::info("success stalk point away added");
            valid.push_back(candidate);
        }
        co_await engine::nextFrame();
        co_await engine::nextFrame();
    }

    // A point may have been destroyed during the frames waited. It has to leave the list before
    // the sort, whose comparison dereferences both sides.
    std::erase_if(valid, [](const Ref<StalkPoint>& p) { return p.get() == nullptr; });
    std::stable_sort(valid.begin(), valid.end(),
                     [](const Ref<StalkPoint>& a, const Ref<StalkPoint>& b) { return a->distance < b->distance; });
    engine::log::info("number of valid points for ambush : " + std::to_string(valid.size()));
    if (!valid.empty()) {
        for (const Ref<StalkPoint>& p : valid) engine::log::info("chosen point distance" + std::to_string(p->distance));
        // The list rises by distance to the target, so the last is the farthest: of 8, 14 and 22
        // the point at 22 is taken. The distances date from the frame in which each point was
        // weighed.
        chosenStalkPoint = valid.back();
    }
    co_await engine::nextFrame();
    // Lowered last, so whoever waits for the flag finds the final choice in place.
    searchingForStalkPoints = false;
}

// -- a forest tree ---------------------------------------------------------------------------------

void NPCAI::SearchForTreeStalkPoints(Ref<NPCDetectionTag> ntag) {
    // The flag is shared with the stalk-point search, so it tells that one of the two is running
    // but not which.
    searchingForStalkPoints = true;
    startSequence(searchForTreeStalkPoints(ntag));
}

// Every tree is weighed in the same step; only the end waits a frame, as the stalk-point search does.
engine::Sequence NPCAI::searchForTreeStalkPoints(Ref<NPCDetectionTag> ntag) {
    prevTreePoint = chosenTreePoint;
    const ForestTileManager* manager = forestManager();
    std::vector<Ref<ForestTree>> trees;
    if (manager != nullptr) {
        for (const Ref<ForestTree>& tree : manager->nstalkables)
            if (tree.get() != nullptr) trees.push_back(tree);
    }
    if (trees.empty()) {
        engine::log::warning("tree search: the forest has no stalkable trees, the chosen tree stays");
    } else {
        // The earlier tree, or the first of the forest when there was none. With it a forest that
        // has trees always leaves chosenTreePoint set, even if no tree fits or no target was
        // given.
        const Ref<ForestTree> fallback = chosenTreePoint.get() != nullptr ? chosenTreePoint : trees.front();
        std::vector<Ref<ForestTree>> valid;
        if (const NPCDetectionTag* who = ntag.get()) {
            const Vector3 self = transform().position();
            const Vector3 at = who->transform().position();
            const float m = Vector3::distance(self, at);
            for (const Ref<ForestTree>& tree : trees) {
                const Transform* spot = tree->npcPointToStalk.get();
                // The spot beside the tree where the NPC would stand counts; a tree without one is
                // measured from its own position.
                const Vector3 s = spot != nullptr ? spot->position() : tree->transform().position();
                const float p = Vector3::distance(at, s);
                const float n = Vector3::distance(self, s);
                // In the triangle of NPC, target and tree, the side from NPC to tree must be the
                // longest, which puts the tree on the far side of the target. With the target 20
                // from the NPC and 15 from the tree, a tree 30 from the NPC fits and one 18 away
                // does not. The bound distanceToGetClose then limits how far from the target it
                // may lie.
                if (n > m && n > p && p < distanceToGetClose) {
                    tree->distance = p;
                    valid.push_back(tree);
                }
            }
        }
        if (valid.empty()) {
            chosenTreePoint = fallback;
        } else {
            std::stable_sort(valid.begin(), valid.end(),
                             [](const Ref<ForestTree>& a, const Ref<ForestTree>& b) { return a->distance < b->distance; });
            std::string found = "points that are found with in range to be used as stalk points with distance : ";
            for (const Ref<ForestTree>& tree : valid) found += std::to_string(tree->distance) + " ";
            engine::log::info(found);
            // The farthest from the target among the fitting trees, since the list rises by that
            // distance.
            chosenTreePoint = valid.back();
        }
    }
    co_await engine::nextFrame();
    searchingForStalkPoints = false;
}

// Measured from the tree itself and not from its npcPointToStalk, with the bound included. The
// distance is compared first, so the manager is not asked about sight for a tree that is too far.
bool NPCAI::IsCurrentStalkTreePointValidWithDistance(float dist) {
    ForestTree* tree = chosenTreePoint.get();
    NPCDetectionTag* who = target();
    ForestTileManager* manager = forestManager();
    if (tree == nullptr || who == nullptr || manager == nullptr) return false;
    return Vector3::distance(tree->transform().position(), who->transform().position()) <= dist &&
           manager->DoesTreeCanSeeTarget(tree, who);
}

std::vector<Ref<StalkPoint>> NPCAI::GetClosestStalkPointsWithInRangeFromPlayer(float range) {
    return GetClosestStalkPointsWithInRangeFromPlayer(range, target());
}

// Gives the points in the order of the group, unsorted, with the range itself excluded. A missing
// target or group gives an empty list, which the search treats like a range without points.
std::vector<Ref<StalkPoint>> NPCAI::GetClosestStalkPointsWithInRangeFromPlayer(float range, Ref<NPCDetectionTag> npc) {
    std::vector<Ref<StalkPoint>> near;
    const NPCDetectionTag* who = npc.get();
    const StalkPointGroup* group = stalkPoints.get();
    if (who == nullptr || group == nullptr) return near;
    for (const Ref<StalkPoint>& p : group->StalkPoints) {
        const StalkPoint* point = p.get();
        if (point != nullptr && Vector3::distance(point->transform().position(), who->transform().position()) < range)
            near.push_back(p);
    }
    return near;
}

// -- tests of stalk points -------------------------------------------------------------------------

bool NPCAI::peeksAt(const StalkPoint* point, const NPCDetectionTag* npc) const {
    // A true result also proves that both pointers are set.
    // CheckIfChosenPointIsStillValidForHidding relies on this when it reads the point after this
    // call, so the call must stay first in its condition.
    return point != nullptr && npc != nullptr && sense::peeksFrom(*point, *npc, mask);
}

bool NPCAI::CheckIfChosenPointIsStillValid() { return CheckIfChosenPointIsStillValid(target()); }

bool NPCAI::CheckIfChosenPointIsStillValid(Ref<NPCDetectionTag> npc) {
    // Two characters can be involved: the view is tested against npc, while the presence test
    // looks at the controller's current target.
    return peeksAt(chosenStalkPoint.get(), npc.get()) && target() != nullptr && GetPlayerDistance() < kStalkHoldReach;
}

// The same test with the shorter reach: at a distance of 23 a stalk still holds but a tease does
// not.
bool NPCAI::CheckIfChosenPointIsStillValidForTease(Ref<NPCDetectionTag> npc) {
    return peeksAt(chosenStalkPoint.get(), npc.get()) && target() != nullptr && GetPlayerDistance() < kTeaseHoldReach;
}

// Has a lower bound in place of the upper one: the point stays good for hiding however far the
// target is, and is given up once the target comes within 6 of stalkMid.
bool NPCAI::CheckIfChosenPointIsStillValidForHidding(Ref<NPCDetectionTag> npc) {
    const StalkPoint* point = chosenStalkPoint.get();
    const NPCDetectionTag* who = target();
    return peeksAt(point, npc.get()) && who != nullptr &&
           Vector3::distance(who->transform().position(), point->stalkMid) > kStalkNearest;
}

bool NPCAI::CheckIfStalkPointIsStillValid(Ref<StalkPoint> point, Ref<NPCDetectionTag> npc) {
    return peeksAt(point.get(), npc.get());
}

bool NPCAI::CheckIfNewStalkBecomeValid(Ref<NPCDetectionTag> npc) { return peeksAt(chosenStalkPoint.get(), npc.get()); }

// Checks the line from the chosen point's midPoint to the head, without the rules of peeksAt and
// without any distance. No chosen point means not stalking.
bool NPCAI::IfStalkingPlayer(Ref<NPCDetectionTag> npc) {
    const StalkPoint* point = chosenStalkPoint.get();
    NPCDetectionTag* who = npc.get();
    const Transform* mid = point != nullptr ? point->midPoint.get() : nullptr;
    const Transform* head = who != nullptr ? who->npcHead.get() : nullptr;
    return mid != nullptr && head != nullptr && RayCastToAndFrom(mid->position(), head->position(), npc);
}

bool NPCAI::CheckIfSpookPointIsValid(Ref<NPCDetectionTag> npc) {
    NPCDetectionTag* who = npc.get();
    if (who == nullptr) return false;
    const Transform* behind = who->BackSpotDetector().get();
    const Transform* head = who->npcHead.get();
    return behind != nullptr && head != nullptr && RayCastToAndFrom(behind->position(), head->position(), npc);
}

// One point is enough: true as soon as a single hide-back point lies nearer to npc than minDist.
// With no points, or with all of them farther away, the answer is false.
bool NPCAI::CheckDistanceBetweenAllHideBackPoints(float minDist, Ref<NPCDetectionTag> npc) {
    const StalkPoint* point = chosenStalkPoint.get();
    const NPCDetectionTag* who = npc.get();
    if (point == nullptr || who == nullptr) return false;
    for (const Ref<StalkPoint>& back : point->hideBackStalkPoint) {
        if (back.get() != nullptr && Vector3::distance(back->transform().position(), who->transform().position()) < minDist)
            return true;
    }
    return false;
}

bool NPCAI::stalkPointFacing(Ref<StalkPoint> point) {
    const StalkPoint* p = point.get();
    const NPCDetectionTag* who = target();
    if (p == nullptr || who == nullptr) return false;
    // A point without a pointer is judged by its own facing.
    const Transform& pointer = p->pointer.get() != nullptr ? *p->pointer.get() : p->transform();
    return sense::facingAngle(pointer, who->transform().position()) < kStalkFacingAngle;
}

// False also stands for "cannot tell". The stalk-point search negates this result, so a missing
// target would count in the point's favour there; its first gate has ruled that out beforehand.
bool NPCAI::IsAIFurthestFromPointFromPlayer(Ref<StalkPoint> point) {
    const StalkPoint* p = point.get();
    const NPCDetectionTag* who = target();
    if (p == nullptr || who == nullptr) return false;
    return nav::otherNearerByPath(transform().position(), who->transform().position(), p->transform().position());
}
