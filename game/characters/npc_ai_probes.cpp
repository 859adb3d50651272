// An NPC brain's short-range probes: doors, lockers and characters in front of it, walls around it,
// dynamic objects within reach, and the free ways of its dodges and side steps.
#include <optional>
#include <string>

#include "engine/core/log.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/debug_draw.hpp"
#include "game/antagonist/mind/probe_rules.hpp"
#include "game/antagonist/mind/sight_rules.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/world/ai_interactible_object.hpp"

using engine::Vector3;

namespace {

/// Doors, lockers and characters in the way are looked for this close.
constexpr float kDoorReach = 2.0f;
/// The reach of the short dodge rays, of the long back ray and of a side-step ray.
constexpr float kDodgeReach = 2.5f;
constexpr float kLongReach = 100.0f;
constexpr float kSideStepReach = 3.0f;
/// Below this many degrees from its side, a door faces the NPC.
constexpr float kFacingAngle = 45.0f;

// These are directions in the NPC's own space. DetectObjectWithName turns the given direction with
// transformDirection for its debug ray, so kRight means the NPC's right hand whichever way it
// faces in the world.
const Vector3 kForward{0.0f, 0.0f, 1.0f};
const Vector3 kRight{1.0f, 0.0f, 0.0f};
const Vector3 kLeft{-1.0f, 0.0f, 0.0f};

/// The first hit of a list that is not of `own`'s object, as the engine reports them.
engine::GameObject* firstOther(const std::vector<engine::RaycastHit>& hits, const engine::GameObject& own) {
    // Only the NPC's own object is passed over, since a probe that starts at the NPC may report
    // the NPC itself. The list is read in the order it came and is not sorted by distance here.
    for (const engine::RaycastHit& hit : hits) {
        engine::GameObject* object = hit.gameObject();
        if (object != nullptr && object != &own) return object;
    }
    return nullptr;
}

// Accepts null so that it can wrap firstOther directly. Only that one object is asked for its tag:
// if it has none, objects later in the list are not tried.
engine::Ref<NPCDetectionTag> tagOf(engine::GameObject* object) {
    return object != nullptr ? object->getComponent<NPCDetectionTag>() : nullptr;
}

}  // namespace

// -- objects and characters ------------------------------------------------------------------------

engine::Ref<AIInteractibleObject> NPCAI::DetectObjectWithName(std::string_view name, float range) {
    // Only the first thing the ray meets is judged. A wall or another object of this mask standing
    // before a door therefore hides the door, and the answer is null.
    engine::GameObject* first = probe::firstHit(transform(), range, kForward, mask);
    if (first == nullptr) return nullptr;
    // Drawn on any hit, before the name is compared, so a magenta ray shows that something was met
    // and not that it was the object sought.
    engine::Debug::drawRay(probe::origin(transform()), transform().forward() * range, engine::Color::magenta());
    if (first->name() != name) return nullptr;
    engine::log::info(first->name());
    return probe::spotOf(first);
}

// The same probe along a direction in the NPC's own space. It writes no name to the log, which
// keeps DetectDoorAllSide quiet although it may probe three times per call.
engine::Ref<AIInteractibleObject> NPCAI::DetectObjectWithName(std::string_view name, float range, Vector3 direction) {
    engine::GameObject* first = probe::firstHit(transform(), range, direction, mask);
    if (first == nullptr) return nullptr;
    engine::Debug::drawRay(probe::origin(transform()), transform().transformDirection(direction).normalized() * range,
                           engine::Color::magenta());
    return first->name() == name ? probe::spotOf(first) : nullptr;
}

// The flag is unnamed and has no effect on the probe.
engine::Ref<AIInteractibleObject> NPCAI::DetectDoor(bool) { return DetectObjectWithName("door", kDoorReach); }

engine::Ref<AIInteractibleObject> NPCAI::DetectLocker() { return DetectObjectWithName("locker", kDoorReach); }

engine::Ref<AIInteractibleObject> NPCAI::DetectDoorAllSide() {
    // The order decides between several doors: with one ahead and one on the right, the door ahead
    // is returned and the right is not probed. The space behind the NPC is not looked at.
    for (const Vector3& side : {kForward, kRight, kLeft}) {
        if (engine::Ref<AIInteractibleObject> door = DetectObjectWithName("door", kDoorReach, side); door.get() != nullptr)
            return door;
    }
    return nullptr;
}

engine::Ref<NPCDetectionTag> NPCAI::DetectAnotherNPCDetectionTag(float range) {
    // This ray uses characterMask rather than the mask of the object probes, so whether a wall
    // stops it depends on that mask alone.
    const std::vector<engine::RaycastHit> hits =
        engine::Physics::raycastAll(probe::origin(transform()), transform().forward(), range, characterMask);
    return tagOf(firstOther(hits, gameObject()));
}

engine::Ref<NPCDetectionTag> NPCAI::DetectCharacter() { return DetectAnotherNPCDetectionTag(kDoorReach); }

// The range has no effect: the sphere sweeps up over its own radius.
engine::Ref<NPCDetectionTag> NPCAI::DetectAnotherNPCDetectionTagWithSphereCast(float) {
    const std::vector<engine::RaycastHit> hits = engine::Physics::sphereCastAll(
        probe::origin(transform()), sphereCastRange, Vector3(0.0f, 1.0f, 0.0f), sphereCastRange, characterMask);
    return tagOf(firstOther(hits, gameObject()));
}

bool NPCAI::DetectSolid(float range, Vector3 direction) {
    return probe::firstHit(transform(), range, direction, mask) != nullptr;
}

bool NPCAI::DetectSolidObjectsAround() { return probe::boxedIn(transform(), mask); }

engine::Ref<AIInteractibleObject> NPCAI::CheckDynamicObjectAround(std::string_view name) {
    return probe::spotNamedAround(transform(), name, dynamicMask);
}

// Starts from its own ray point instead of probe::origin, and answers false while that point is
// not set. The debug ray takes the direction as a world one, without the transformDirection used
// in DetectObjectWithName.
bool NPCAI::DetectDoorInFront(float range, Vector3 direction) {
    const engine::Transform* origin = doorDetectRayCastPoint.get();
    if (origin == nullptr) return false;
    // A zero direction has no normal to draw along. Only the drawing is skipped; the door query
    // below still runs.
    if (direction.sqrMagnitude() > 0.0f)
        engine::Debug::drawRay(origin->position(), direction.normalized() * range, engine::Color::white());
    engine::Ref<AIInteractibleObject> node = probe::closedDoorAhead(origin->position(), direction, range, doorDetectMask);
    return node.get() != nullptr && GetTargetFacingAngle(node);
}

// Answers yes or no, not the angle itself: 44 degrees gives true, exactly 45 gives false. A
// missing door, or one for which no angle can be told, counts as not facing.
bool NPCAI::GetTargetFacingAngle(engine::Ref<AIInteractibleObject> doorNode) {
    const AIInteractibleObject* spot = doorNode.get();
    if (spot == nullptr) return false;
    const std::optional<float> angle = probe::doorSideAngle(*spot, transform());
    if (!angle) return false;
    engine::log::info("angle between Points : " + std::to_string(*angle));
    return *angle < kFacingAngle;
}

// -- dodges and side steps -------------------------------------------------------------------------

bool NPCAI::dodgeWayFree(std::size_t towards, float reach) {
    // Entry 0 of dodgeRayCast is the common start and the other entries are ends, picked by index:
    // 1 and 4 for back, 2 for left, 3 for right. A size above `towards` also proves that entry 0
    // exists, so one test covers both reads.
    const engine::Transform* origin = dodgeRayCast.size() > towards ? dodgeRayCast[0].get() : nullptr;
    const engine::Transform* end = dodgeRayCast.size() > towards ? dodgeRayCast[towards].get() : nullptr;
    // Without its ray points the way counts as blocked: the NPC does not dodge blind.
    if (origin == nullptr || end == nullptr) return false;
    return sight::firstHit(origin->position(), end->position(), dodgeMask, reach) == nullptr;
}

// The two indices differ by one because dodgeRayCast begins with the common start and dodgePoints
// does not: ray 1 belongs to landing 0, ray 3 to landing 2. The ray is tested first, so a blocked
// way costs no path query. A missing landing point or controller refuses the dodge.
bool NPCAI::canDodgeTo(std::size_t ray, std::size_t landing) {
    if (!dodgeWayFree(ray, kDodgeReach)) return false;
    const engine::Transform* point = dodgePoints.size() > landing ? dodgePoints[landing].get() : nullptr;
    NPCController* body = controller.get();
    return point != nullptr && body != nullptr && body->CanReachPath(point->position());
}

// The three move checks test the ray only. Unlike the dodge checks they ask for no landing point
// and no path.
bool NPCAI::CheckRightToMove() { return dodgeWayFree(3, kDodgeReach); }
bool NPCAI::CheckLeftToMove() { return dodgeWayFree(2, kDodgeReach); }
bool NPCAI::CheckBackToMove() { return dodgeWayFree(4, kLongReach); }
bool NPCAI::CheckIfCanDodgeBack() { return canDodgeTo(1, 0); }
bool NPCAI::CheckIfCanDodgeLeft() { return canDodgeTo(2, 1); }
bool NPCAI::CheckIfCanDodgeRight() { return canDodgeTo(3, 2); }

// Left and right run the same test; the side lies wholly in the points the caller passes.
bool NPCAI::CheckIfCanSideLeft(Vector3 sidePointCast, Vector3 sidePoint) { return sideStepFree(sidePointCast, sidePoint); }

bool NPCAI::CheckIfCanSideRight(Vector3 sidePointCast, Vector3 sidePoint) { return sideStepFree(sidePointCast, sidePoint); }

// The two points serve different tests: the ray runs towards sidePoint, while the controller is
// asked for a path to sidePointCast. Both must succeed. Swapping the arguments would compile
// without a word and change the answer.
bool NPCAI::sideStepFree(const Vector3& sidePointCast, const Vector3& sidePoint) {
    const engine::Transform* origin = !dodgeRayCast.empty() ? dodgeRayCast[0].get() : nullptr;
    NPCController* body = controller.get();
    if (origin == nullptr || body == nullptr) return false;
    if (sight::firstHit(origin->position(), sidePoint, dodgeMask, kSideStepReach) != nullptr) return false;
    engine::log::info("raycast dodge ok ");
    if (!body->CanReachPathNew(sidePointCast)) return false;
    engine::log::info("can reach dodge ok ");
    return true;
}

// Returns the landing position, or the zero vector when there is no target, no controller or no
// path, so callers must compare with zero before moving. The length asked for is counted from the
// NPC: with the target 5 away and distanceAhead 3 it is 8, which lies 3 beyond the target.
Vector3 NPCAI::CheckIfCanYangireFlip(engine::Ref<NPCDetectionTag> target, float distanceAhead) {
    const NPCDetectionTag* who = target.get();
    NPCController* body = controller.get();
    if (who == nullptr || body == nullptr) return Vector3::zero();
    const Vector3 from = transform().position();
    const Vector3 to = who->transform().position();
    const Vector3 landing = body->PointAlongDirection(from, to - from, Vector3::distance(from, to) + distanceAhead);
    engine::log::info("raycast dodge ok ");
    if (!body->CanReachPathNew(landing)) return Vector3::zero();
    engine::log::info("can reach dodge ok ");
    return landing;
}
