// Her short-range probes: doors in her way, lockers beside her, walls around her and the objects within reach.
#include <optional>

#include "engine/core/game_object.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/antagonist/mind/probe_rules.hpp"
#include "game/world/ai_interactible_object.hpp"

using engine::Vector3;

namespace {

/// A door in her way is looked for this close.
constexpr float kDoorReach = 2.0f;
// Swept upward by kSweepHeight, this sphere covers the space from 3 below the probe point to 6
// above it.
constexpr float kSweepRadius = 3.0f;
constexpr float kSweepHeight = 3.0f;
/// Below this many degrees from her side, a door faces her.
constexpr float kFacingAngle = 45.0f;

// Side directions in her own frame, not the world's, so they turn with her; firstProbeHit takes
// its direction in this form.
const Vector3 kForward{0.0f, 0.0f, 1.0f};
const Vector3 kRight{1.0f, 0.0f, 0.0f};
const Vector3 kLeft{-1.0f, 0.0f, 0.0f};

}  // namespace

Vector3 DarozurAI::probePoint() const { return probe::origin(transform()); }

Vector3 DarozurAI::worldDirection(const Vector3& local) const { return transform().transformDirection(local); }

engine::GameObject* DarozurAI::firstProbeHit(float range, const Vector3& localDirection) const {
    return probe::firstHit(transform(), range, localDirection, mask);
}

engine::Ref<AIInteractibleObject> DarozurAI::DetectObjectWithName(std::string name, float range) {
    return DetectObjectWithName(std::move(name), range, kForward);
}

engine::Ref<AIInteractibleObject> DarozurAI::DetectObjectWithName(std::string name, float range, Vector3 direction) {
    engine::GameObject* first = firstProbeHit(range, direction);
    // Just the first object hit is compared, by exact name, so a locker standing before a door
    // makes a search for "door" come back null.
    return first != nullptr && first->name() == name ? probe::spotOf(first) : nullptr;
}

// The flag says whether the player is around; the probes decide that themselves.
engine::Ref<AIInteractibleObject> DarozurAI::DetectDoor(bool) {
    const bool closeIn = currentState == AIState::Attacking || currentState == AIState::FoundYou || currentState == AIState::Kill;
    // In the three closing-in states, while PlayerCanDetectAI is false, the sides are probed too;
    // otherwise a door must lie straight ahead.
    if (closeIn && !PlayerCanDetectAI(target())) return DetectDoorAllSide();
    return DetectObjectWithName("door", kDoorReach);
}

engine::Ref<AIInteractibleObject> DarozurAI::DetectDoorAllSide() {
    // The order is a priority: ahead, then right, then left, and the first door found ends the
    // search. Nothing is probed behind her.
    for (const Vector3& side : {kForward, kRight, kLeft}) {
        if (engine::Ref<AIInteractibleObject> door = DetectObjectWithName("door", kDoorReach, side); door.get() != nullptr)
            return door;
    }
    return nullptr;
}

engine::Ref<AIInteractibleObject> DarozurAI::DetectLocker() { return DetectObjectWithName("locker", kDoorReach); }

// Anything the ray meets under the shared mask counts here, whatever its name.
bool DarozurAI::DetectSolid(float range, Vector3 direction) { return firstProbeHit(range, direction) != nullptr; }

bool DarozurAI::DetectSolidObjectsAround() { return probe::boxedIn(transform(), mask); }

engine::Ref<AIInteractibleObject> DarozurAI::CheckDynamicObjectAround(std::string name) {
    return probe::spotNamedAround(transform(), name, dynamicMask);
}

bool DarozurAI::DetectDoorInFront(float range, Vector3 direction) {
    const engine::Transform* origin = doorDetectRayCastPoint.get();
    if (origin == nullptr) return false;
    // This probe has its own origin and mask, apart from those of firstProbeHit, and its direction
    // is handed on without passing through worldDirection.
    engine::Ref<AIInteractibleObject> node = probe::closedDoorAhead(origin->position(), direction, range, doorDetectMask);
    // A door found is not enough: it must also pass the angle test below.
    return node.get() != nullptr && GetTargetFacingAngle(node);
}

bool DarozurAI::GetTargetFacingAngle(engine::Ref<AIInteractibleObject> doorNode) {
    const AIInteractibleObject* spot = doorNode.get();
    if (spot == nullptr) return false;
    const std::optional<float> angle = probe::doorSideAngle(*spot, transform());
    // An empty angle means no side could be measured and counts as not facing. The limit is
    // strict: 44 degrees passes, 45 does not.
    return angle.has_value() && *angle < kFacingAngle;
}

std::vector<engine::RaycastHit> DarozurAI::GetAllInteractableObjectsAround() {
    return engine::Physics::sphereCastAll(probePoint(), kSweepRadius, Vector3(0.0f, 1.0f, 0.0f), kSweepHeight,
                                          interactableObjects);
}
