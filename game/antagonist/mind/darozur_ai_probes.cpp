// Her short-range probes: doors in her way, lockers beside her, walls around her and the objects within reach.
#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/dynamic_node.hpp"
#include "game/world/dynamic_object.hpp"

using engine::Vector3;

namespace {

/// A door in her way is looked for this close.
constexpr float kDoorReach = 2.0f;
/// Walls this close on a side box her in.
constexpr float kWallReach = 1.0f;
constexpr float kDynamicRadius = 1.0f;
constexpr float kSweepRadius = 3.0f;
constexpr float kSweepHeight = 3.0f;
/// Below this many degrees from her side, a door faces her.
constexpr float kFacingAngle = 45.0f;

const Vector3 kForward{0.0f, 0.0f, 1.0f};
const Vector3 kBack{0.0f, 0.0f, -1.0f};
const Vector3 kRight{1.0f, 0.0f, 0.0f};
const Vector3 kLeft{-1.0f, 0.0f, 0.0f};

engine::Ref<AIInteractibleObject> aiProbesSpotOf(engine::GameObject* object) {
    return object != nullptr ? object->getComponent<AIInteractibleObject>() : nullptr;
}

}  // namespace

Vector3 DarozurAI::probePoint() const { return transform().position() + Vector3(0.0f, 1.0f, 0.0f); }

Vector3 DarozurAI::worldDirection(const Vector3& local) const { return transform().transformDirection(local); }

engine::GameObject* DarozurAI::firstProbeHit(float range, const Vector3& localDirection) const {
    const Vector3 direction = worldDirection(localDirection);
    if (direction.sqrMagnitude() <= 0.0f) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(probePoint(), direction.normalized(), hit, range, mask)) return nullptr;
    return hit.gameObject();
}

engine::Ref<AIInteractibleObject> DarozurAI::DetectObjectWithName(std::string name, float range) {
    return DetectObjectWithName(std::move(name), range, kForward);
}

engine::Ref<AIInteractibleObject> DarozurAI::DetectObjectWithName(std::string name, float range, Vector3 direction) {
    engine::GameObject* first = firstProbeHit(range, direction);
    return first != nullptr && first->name() == name ? aiProbesSpotOf(first) : nullptr;
}

// The flag says whether the player is around; the probes decide that themselves.
engine::Ref<AIInteractibleObject> DarozurAI::DetectDoor(bool) {
    const bool closeIn = currentState == AIState::Attacking || currentState == AIState::FoundYou || currentState == AIState::Kill;
    if (closeIn && !PlayerCanDetectAI(target())) return DetectDoorAllSide();
    return DetectObjectWithName("door", kDoorReach);
}

engine::Ref<AIInteractibleObject> DarozurAI::DetectDoorAllSide() {
    for (const Vector3& side : {kForward, kRight, kLeft}) {
        if (engine::Ref<AIInteractibleObject> door = DetectObjectWithName("door", kDoorReach, side); door.get() != nullptr)
            return door;
    }
    return nullptr;
}

engine::Ref<AIInteractibleObject> DarozurAI::DetectLocker() { return DetectObjectWithName("locker", kDoorReach); }

bool DarozurAI::DetectSolid(float range, Vector3 direction) { return firstProbeHit(range, direction) != nullptr; }

bool DarozurAI::DetectSolidObjectsAround() {
    int walled = 0;
    for (const Vector3& side : {kForward, kBack, kRight, kLeft}) {
        if (DetectSolid(kWallReach, side)) ++walled;
    }
    return walled > 2;
}

engine::Ref<AIInteractibleObject> DarozurAI::CheckDynamicObjectAround(std::string name) {
    for (engine::Collider* collider : engine::Physics::overlapSphere(probePoint(), kDynamicRadius, dynamicMask)) {
        if (collider != nullptr && collider->gameObject().name() == name) return aiProbesSpotOf(&collider->gameObject());
    }
    return nullptr;
}

bool DarozurAI::DetectDoorInFront(float range, Vector3 direction) {
    const engine::Transform* origin = doorDetectRayCastPoint.get();
    if (origin == nullptr || direction.sqrMagnitude() <= 0.0f) return false;
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(origin->position(), direction.normalized(), hit, range, doorDetectMask)) return false;
    engine::GameObject* first = hit.gameObject();
    if (first == nullptr || first->name() != "door") return false;
    engine::Ref<AIInteractibleObject> node = aiProbesSpotOf(first);
    const AIInteractibleObject* spot = node.get();
    if (spot == nullptr || spot->gameObject().getComponent<DynamicNode>() == nullptr) return false;
    const DynamicObject* door = spot->dynamicObj.get();
    if (door == nullptr || door->useType == Type_Use::Locked || !door->isReallyClosed) return false;
    return GetTargetFacingAngle(node);
}

bool DarozurAI::GetTargetFacingAngle(engine::Ref<AIInteractibleObject> doorNode) {
    const AIInteractibleObject* spot = doorNode.get();
    if (spot == nullptr || spot->pointsOfInteraction.empty()) return false;
    const engine::GameObject* point = spot->pointsOfInteraction[0].get();
    const DynamicNode* side = spot->gameObject().getComponent<DynamicNode>();
    if (point == nullptr || side == nullptr) return false;
    const Vector3 towardsPoint = point->transform().position() - spot->transform().position();
    const Vector3 herSide = side->isSide == side->isOpposite ? -transform().right() : transform().right();
    return Vector3::angle(towardsPoint, herSide) < kFacingAngle;
}

std::vector<engine::RaycastHit> DarozurAI::GetAllInteractableObjectsAround() {
    return engine::Physics::sphereCastAll(probePoint(), kSweepRadius, Vector3(0.0f, 1.0f, 0.0f), kSweepHeight,
                                          interactableObjects);
}
