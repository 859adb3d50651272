// Her choice of a stalk point from which to peek at her target, and the re-checks while she stalks.
#include <utility>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/antagonist/mind/nav_queries.hpp"
#include "game/antagonist/mind/sense_rules.hpp"
#include "game/antagonist/mind/stalk_point.hpp"
#include "game/antagonist/mind/stalk_point_group.hpp"

using engine::Ref;
using engine::Vector3;

namespace {

/// Her stalk searches: how far from the target a point may lie, and how near it may not.
constexpr float kStalkReach = 25.0f;
// Both bounds are strict in the search, so a point exactly 8 or exactly 25 from the target is
// refused.
constexpr float kStalkNearest = 8.0f;
constexpr float kTeaseReach = 19.0f;
constexpr float kTeaseNearest = 6.0f;
/// The bound the retreat search starts from; every available point beats it.
constexpr float kRetreatBound = 100.0f;

Vector3 aiStalkPositionOf(const NPCDetectionTag& who) { return who.transform().position(); }

}  // namespace

// The null test comes first because peeksFrom takes the target by reference. The re-checks below
// lean on this, so a missing target reads as "no longer peeking".
bool DarozurAI::peeksAt(const StalkPoint& point, const Ref<NPCDetectionTag>& npc) {
    const NPCDetectionTag* who = npc.get();
    return who != nullptr && sense::peeksFrom(point, *who, mask);
}

// -- searches -----------------------------------------------------------------------------------

void DarozurAI::SearchForStalkPoints() {
    // Raised before the sequence starts, so the search already reads as running when this call
    // returns; the sequence lowers the flag as its last act.
    searchingForStalkPoints = true;
    startSequence("searchForStalkPoints");
}

engine::Sequence DarozurAI::searchForStalkPoints() { return searchStalkPoints(kStalkReach, kStalkNearest); }

void DarozurAI::SearchForStalkPointsForTease() {
    searchingForStalkPoints = true;
    startSequence("searchForStalkPointsForTease");
}

engine::Sequence DarozurAI::searchForStalkPointsForTease() { return searchStalkPoints(kTeaseReach, kTeaseNearest); }

// Works in two stages. The first spreads the tests of the nearby points over several frames and
// gathers those that pass; the second runs without a pause and picks the passing point farthest
// from the target. If none passed, it takes the point nearest the target and chooses at random
// among that point's hide-back points instead.
engine::Sequence DarozurAI::searchStalkPoints(float reach, float nearest) {
    prevStakPoint = chosenStalkPoint;
    // The list is taken once, but the target can move during the frames that follow, which is why
    // the distance to each point is measured again below.
    const std::vector<Ref<StalkPoint>> available = GetClosestStalkPointsWithInRangeFromPlayer(reach);
    std::vector<Ref<StalkPoint>> valid;

    for (const Ref<StalkPoint>& candidate : available) {
        StalkPoint* point = candidate.get();
        // Fetched afresh for each candidate, since the loop gives up a frame between them and a
        // pointer kept from an earlier pass could be stale.
        NPCDetectionTag* who = target();
        const engine::Transform* head = who != nullptr ? who->npcHead.get() : nullptr;
        const engine::Transform* mid = point != nullptr ? point->midPoint.get() : nullptr;
        // The null tests must stay ahead of the ray, which dereferences mid and head. The angle
        // test also comes before it, so points facing elsewhere cost no ray.
        if (point == nullptr || head == nullptr || mid == nullptr || !stalkPointFacing(candidate) ||
            !RayCastToAndFrom(mid->position(), head->position(), who)) {
            co_await engine::nextFrame();
            continue;
        }
        const Vector3 at = point->transform().position();
        const float targetToPoint = Vector3::distance(aiStalkPositionOf(*who), at);
        // The ray from midPoint had to succeed, and the same ray from stalkMid must fail. The
        // distances then narrow the choice: in the normal search with GetPlayerDistance() at 20, a
        // point 12 from the target passes, one at 8 is too near, and one at 22 is refused although
        // it is within reach.
        const bool good = !RayCastToAndFrom(point->stalkMid, head->position(), who) &&
                          !IsAIFurthestFromPointFromPlayer(candidate) && AIDistanceLessThenPlayer(at) &&
                          targetToPoint > nearest && targetToPoint < reach && targetToPoint < GetPlayerDistance();
        if (good) valid.push_back(candidate);
        // A fully tested point costs two frames, one dropped early costs one. Ten candidates with
        // four dropped early take 4 + 12 = 16 frames.
        co_await engine::nextFrame();
        co_await engine::nextFrame();
    }

    // Read again after the loop's pauses. No frame is given up until the choice is made, so the
    // pointer and the lambda that captures it stay within one step.
    const NPCDetectionTag* who = target();
    auto targetDistance = [&](const StalkPoint& p) {
        return who != nullptr ? Vector3::distance(aiStalkPositionOf(*who), p.transform().position()) : 0.0f;
    };
    Ref<StalkPoint> best;
    // Starting below zero lets a distance of 0 win. If the target is gone, all distances are 0 and
    // the first valid point is taken, because later ones do not beat it.
    float bestDistance = -1.0f;
    for (const Ref<StalkPoint>& p : valid) {
        if (p.get() == nullptr) continue;
        const float d = targetDistance(*p);
        if (d > bestDistance) { best = p; bestDistance = d; }
    }
    if (best.get() != nullptr) {
        chosenStalkPoint = best;
    } else {
        float bound = kRetreatBound;
        for (const Ref<StalkPoint>& p : available) {
            if (p.get() == nullptr) continue;
            const float d = targetDistance(*p);
            if (d < bound) { chosenStalkPoint = p; bound = d; }
        }
        // With no points in range the loop above changes nothing, so the retreat starts from the
        // point chosen before this search, if there was one.
        if (StalkPoint* from = chosenStalkPoint.get()) {
            std::vector<Ref<StalkPoint>> backs;
            for (const Ref<StalkPoint>& b : from->hideBackStalkPoint)
                if (b.get() != nullptr) backs.push_back(b);
            if (backs.empty()) {
                // The exchange sets the flag and returns its old value, so repeated searches do
                // not fill the log with the same warning.
                if (!std::exchange(saidNoHideBack_, true))
                    engine::log::warning("stalk search: the point to retreat from has no hide-back point");
                // The near point is dropped rather than used itself; the re-checks below all
                // return false on a null choice.
                chosenStalkPoint = nullptr;
            } else {
                // The index must stay below backs.size(), so this relies on the integer range
                // leaving out its upper bound.
                chosenStalkPoint = backs[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(backs.size())))];
            }
        }
    }
    co_await engine::nextFrame();
    // Lowered last, once chosenStalkPoint is settled, so whoever waits on the flag does not read a
    // half-made choice.
    searchingForStalkPoints = false;
}

// Distances are straight lines from the target, not from her. Null entries are left out, which
// lets callers use the results directly; a missing target or group gives an empty list.
std::vector<Ref<StalkPoint>> DarozurAI::GetClosestStalkPointsWithInRangeFromPlayer(float range) {
    std::vector<Ref<StalkPoint>> near;
    const NPCDetectionTag* who = target();
    const StalkPointGroup* group = stalkPoints.get();
    if (who == nullptr || group == nullptr) return near;
    for (const Ref<StalkPoint>& p : group->StalkPoints) {
        const StalkPoint* point = p.get();
        if (point != nullptr && Vector3::distance(point->transform().position(), aiStalkPositionOf(*who)) < range)
            near.push_back(p);
    }
    return near;
}

// -- tests of one point -------------------------------------------------------------------------

bool DarozurAI::stalkPointFacing(Ref<StalkPoint> point) {
    const StalkPoint* p = point.get();
    const NPCDetectionTag* who = target();
    if (p == nullptr || who == nullptr) return false;
    // A point without its own pointer is judged by its own transform, so both position and forward
    // direction come from the same place.
    const engine::Transform& pointer = p->pointer.get() != nullptr ? *p->pointer.get() : p->transform();
    // The target must lie less than 45 degrees off the forward axis, a cone 90 degrees wide in
    // all.
    return Vector3::angle(pointer.forward(), aiStalkPositionOf(*who) - pointer.position()) < 45.0f;
}

bool DarozurAI::AIDistanceLessThenPlayer(Vector3 point) {
    const NPCDetectionTag* who = target();
    if (who == nullptr) return false;
    // A straight-line comparison, where the next test compares path lengths. The search asks for
    // both, and equal distances fail here.
    return Vector3::distance(transform().position(), point) < Vector3::distance(aiStalkPositionOf(*who), point);
}

// A point she has no path to counts as infinitely far for her, so she never takes it.
bool DarozurAI::IsAIFurthestFromPointFromPlayer(Ref<StalkPoint> point) {
    const StalkPoint* p = point.get();
    const NPCDetectionTag* who = target();
    // False also covers a missing point or target, so a caller that negates the result, as the
    // search does, must make sure of both first.
    if (p == nullptr || who == nullptr) return false;
    return nav::otherNearerByPath(transform().position(), aiStalkPositionOf(*who), p->transform().position());
}

bool DarozurAI::CheckIfStalkPointIsStillValid(Ref<StalkPoint> point) {
    const StalkPoint* p = point.get();
    return p != nullptr && peeksAt(*p, target());
}

// -- re-checks of the chosen point --------------------------------------------------------------

bool DarozurAI::CheckIfChosenPointIsStillValid() {
    const StalkPoint* p = chosenStalkPoint.get();
    // The limit is on GetPlayerDistance(), not on the point's distance from the target, and it
    // sits 1 above the search reach of 25.
    return p != nullptr && peeksAt(*p, target()) && target() != nullptr && GetPlayerDistance() < 26.0f;
}

bool DarozurAI::CheckIfChosenPointIsStillValidForTease() {
    const StalkPoint* p = chosenStalkPoint.get();
    return p != nullptr && peeksAt(*p, target()) && target() != nullptr && GetPlayerDistance() < 20.0f;
}

bool DarozurAI::CheckIfChosenPointIsStillValidForHidding(Ref<NPCDetectionTag> npc) {
    const StalkPoint* p = chosenStalkPoint.get();
    const NPCDetectionTag* who = target();
    // The peek is tested against the given npc, but the distance is measured from the current
    // target, and the two may differ. It runs to stalkMid, not to the point's transform.
    return p != nullptr && who != nullptr && peeksAt(*p, npc) && Vector3::distance(aiStalkPositionOf(*who), p->stalkMid) > 6.0f;
}

bool DarozurAI::CheckIfNewStalkBecomeValid() {
    const StalkPoint* p = chosenStalkPoint.get();
    // Unlike the checks above, this sets no distance limit.
    return p != nullptr && peeksAt(*p, target());
}

bool DarozurAI::CanSeePlayerFromStalk() {
    const StalkPoint* p = chosenStalkPoint.get();
    NPCDetectionTag* who = target();
    const engine::Transform* mid = p != nullptr ? p->midPoint.get() : nullptr;
    const engine::Transform* head = who != nullptr ? who->npcHead.get() : nullptr;
    return mid != nullptr && head != nullptr && RayCastToAndFrom(mid->position(), head->position(), who);
}

bool DarozurAI::IfStalkingPlayer() { return CanSeePlayerFromStalk(); }

bool DarozurAI::CheckDistanceBetweenAllHideBackPoints(float minDist) {
    const StalkPoint* p = chosenStalkPoint.get();
    const NPCDetectionTag* who = target();
    if (p == nullptr || who == nullptr) return false;
    // One hide-back point closer than minDist is enough for true; a point with none gives false.
    for (const Ref<StalkPoint>& b : p->hideBackStalkPoint)
        if (b.get() != nullptr && Vector3::distance(b->transform().position(), aiStalkPositionOf(*who)) < minDist) return true;
    return false;
}

// -- other tests --------------------------------------------------------------------------------

bool DarozurAI::DetectPlayerFromAllNearbyStalkPoints(float range) {
    NPCDetectionTag* who = target();
    const engine::Transform* head = who != nullptr ? who->npcHead.get() : nullptr;
    if (head == nullptr) return false;
    for (const Ref<StalkPoint>& p : GetClosestStalkPointsWithInRangeFromPlayer(range)) {
        if (p->isDoorStalkPoint) continue;
        // The ray starts at the point's own position rather than its midPoint, and the first
        // success ends the loop.
        if (RayCastToAndFrom(p->transform().position(), head->position(), who)) return true;
    }
    return false;
}

bool DarozurAI::CheckIfSpookPointIsValid() {
    NPCDetectionTag* who = target();
    if (who == nullptr) return false;
    const engine::Transform* behind = who->BackSpotDetector().get();
    const engine::Transform* head = who->npcHead.get();
    // The ray runs between two spots on the target itself, from its back spot to its head, so her
    // own position plays no part.
    return behind != nullptr && head != nullptr && RayCastToAndFrom(behind->position(), head->position(), who);
}
