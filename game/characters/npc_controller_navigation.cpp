// The NPC's agent speed, destinations, arrival tests, facing and floor probe.
#include <cmath>
#include <string>

#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/elevator_control.hpp"

namespace {

/// Arrived when within the stopping distance plus `margin`; the velocity limit applies only while a path
/// is both held and pending.
bool arrivedAt(const engine::NavMeshAgent& agent, const engine::Vector3& goal, float margin, float velocityLimit) {
    // Squares are compared to save the root. With a stopping distance of 1 and a margin of 0.5 the
    // reach is 1.5, so a distance of 1.4 counts as arrived, 1.96 against 2.25.
    const float reach = agent.stoppingDistance() + margin;
    if ((agent.transform().position() - goal).sqrMagnitude() > reach * reach) return false;
    // The limit is a squared speed: 0.05 stands for about 0.22, and 0.015 for about 0.12.
    if (agent.hasPath() && agent.pathPending() && agent.velocity().sqrMagnitude() > velocityLimit) return false;
    return true;
}

/// A failed mesh sample answers an infinite point; such a point never becomes a destination, and the
/// agent keeps the one it had.
bool unusableDestination(const engine::Vector3& point) {
    if (std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z)) return false;
    engine::log::warning("NPC destination ignored: no navigation-mesh point was found there");
    return true;
}

}  // namespace

// A footless NPC gets 3 whatever is asked for, and a nonzero prevSpeeding keeps the present speed.
// Extreme hunger overrides both, so a starving NPC gets exactly the speed requested.
void NPCController::SetAgentSpeed(float speedToSet) {
    engine::NavMeshAgent* agent = playerAgent.get();
    if (agent == nullptr) return;
    const bool starving = currentHungerLevel == HungerLevel::ExtremeHunger;
    if (hasNoFoot) agent->setSpeed(starving ? speedToSet : 3.0f);
    else if (prevSpeeding != 0.0f && !starving) return;
    else agent->setSpeed(speedToSet);
}

// A refused call changes nothing: the recorded way point, the stopping distance and the agent's
// destination stay as they were.
void NPCController::SetNewDestination(engine::Vector3 destination) {
    engine::NavMeshAgent* agent = playerAgent.get();
    if (agent == nullptr || !agent->enabled() || !agent->isOnNavMesh() || unusableDestination(destination)) return;
    agent->setUpdateRotation(true);
    wayPointChosenLocation = destination;
    if (const NPCDetectionTag* target = currentTarget.get()) {
        // The comparison is exact, so only the target's own unaltered position gets the distance
        // of 1. With a target set, another goal keeps the stopping distance the agent already had;
        // a caller that needs a certain one sets it afterwards.
        if (destination == target->transform().position()) agent->setStoppingDistance(1.0f);
    } else {
        agent->setStoppingDistance(0.0f);
    }
    agent->setDestination(destination);
}

void NPCController::SetDestinationOnly(engine::Vector3 destination, float stopDistance) {
    engine::NavMeshAgent* agent = playerAgent.get();
    if (agent == nullptr || unusableDestination(destination)) return;
    agent->setUpdateRotation(true);
    wayPointChosenLocation = destination;
    // Recording the goal here lets PathCompletedLastPos test the same point as the agent's
    // destination.
    lastPositionToLook = destination;
    agent->setStoppingDistance(stopDistance);
    agent->setDestination(destination);
}

void NPCController::SetDestinationOnly(engine::Vector3 destination) {
    engine::NavMeshAgent* agent = playerAgent.get();
    if (agent == nullptr || unusableDestination(destination)) return;
    agent->setUpdateRotation(true);
    wayPointChosenLocation = destination;
    lastPositionToLook = destination;
    // The goal is recorded before this test, so an agent that is off or away from the mesh still
    // leaves the NPC knowing where to look.
    if (!agent->enabled() || !agent->isOnNavMesh()) return;
    agent->setStoppingDistance(1.0f);
    agent->setDestination(destination);
}

// The speed is a request: SetAgentSpeed may keep the old one, and the Moving animation is set even
// if the destination was refused. The run and chase variants work the same way.
void NPCController::PatrolToDestination(engine::Vector3 destination) {
    SetAgentSpeed(patrolSpeed);
    SetNewDestination(destination);
    SetAnimatorState(ActionState::Moving, true);
}

void NPCController::RunToDestination(engine::Vector3 destination) {
    SetAgentSpeed(runSpeed);
    SetNewDestination(destination);
    SetAnimatorState(ActionState::Moving, true);
}

void NPCController::ChaseToDestination(engine::Vector3 destination) {
    SetAgentSpeed(chaseSpeed);
    SetNewDestination(destination);
    SetAnimatorState(ActionState::Moving, true);
}

void NPCController::WalkToDestination(engine::Vector3 destination) {
    SetNewDestination(destination);
    SetAgentSpeed(walkSpeed);
    SetAnimatorState(ActionState::Moving, true);
}

void NPCController::JumpToDestination(engine::Vector3 destination) {
    // The jump speed passes through the same rules as the others, so a footless NPC that is not
    // starving still moves at 3.
    SetAgentSpeed(20.0f);
    SetNewDestination(destination);
    SetAnimatorState(ActionState::Jumping, true);
}

// More than a question: on arrival it also sets the NPC's speed to 0. The other arrival tests do
// the same.
bool NPCController::PathCompleted() {
    const engine::NavMeshAgent* agent = playerAgent.get();
    if (agent == nullptr || !arrivedAt(*agent, agent->destination(), 0.5f, 0.05f)) return false;
    speed = 0.0f;
    return true;
}

// The margin comes on top of the stopping distance: with 1 the NPC has arrived at 1.15, with 0 at
// 0.15. Exact placing therefore needs a stopping distance of 0 as well.
bool NPCController::PathCompletedAccurate() {
    const engine::NavMeshAgent* agent = playerAgent.get();
    if (agent == nullptr || !arrivedAt(*agent, agent->destination(), 0.15f, 0.015f)) return false;
    speed = 0.0f;
    return true;
}

// Measures against the stored final location, not the agent's destination, so an intermediate stop
// does not count as the end of the move.
bool NPCController::PathCompletedFinal() {
    const engine::NavMeshAgent* agent = playerAgent.get();
    if (agent == nullptr || !arrivedAt(*agent, finalMoveLocation, 0.5f, 0.05f)) return false;
    speed = 0.0f;
    return true;
}

bool NPCController::PathCompletedLastPos() {
    const engine::NavMeshAgent* agent = playerAgent.get();
    if (agent == nullptr || !arrivedAt(*agent, lastPositionToLook, 0.5f, 0.05f)) return false;
    speed = 0.0f;
    return true;
}

// Dropping pitch and roll keeps the body upright when the point faced lies higher or lower than
// the NPC.
void NPCController::faceYaw(const engine::Quaternion& rotation) {
    // Yaw only: keep y and w, then normalise so the written rotation is a true rotation.
    transform().setRotation(engine::Quaternion(0.0f, rotation.y, 0.0f, rotation.w).normalized());
}

void NPCController::RotateTowardsObject(engine::Vector3 position) {
    // While the agent crosses an off-mesh link the facing is left alone, so that a turn does not
    // disturb the crossing.
    if (const engine::NavMeshAgent* agent = playerAgent.get(); agent != nullptr && agent->isOnOffMeshLink()) return;
    const engine::Vector3 direction = position - transform().position();
    // Its own position gives no direction: it keeps its facing.
    if (direction.sqrMagnitude() <= 0.0f) return;
    faceYaw(engine::Quaternion::lookRotation(direction));
}

// Looks against the given forward, not along it. A partner facing (0, 0, 1) makes the NPC face (0,
// 0, -1), so passing the partner's forward sets the two face to face and passing its negative
// shows the NPC the partner's back.
void NPCController::RotateTowardsObjectForward(engine::Vector3 forward) {
    if (const engine::NavMeshAgent* agent = playerAgent.get(); agent != nullptr && agent->isOnOffMeshLink()) return;
    if (forward.sqrMagnitude() <= 0.0f) return;
    faceYaw(engine::Quaternion::lookRotation(-forward));
}

void NPCController::RotateAwayObject(engine::Vector3 position) {
    if (const engine::NavMeshAgent* agent = playerAgent.get(); agent != nullptr && agent->isOnOffMeshLink()) return;
    engine::log::info("rotating away");
    const engine::Vector3 direction = transform().position() - position;
    if (direction.sqrMagnitude() <= 0.0f) return;
    faceYaw(engine::Quaternion::lookRotation(direction));
}

// The direction's length does not matter: from the origin along (0, 0, 5) with a distance of 2 the
// point is (0, 0, 2).
engine::Vector3 NPCController::PointAlongDirection(engine::Vector3 origin, engine::Vector3 direction, float distance) {
    return origin + direction.normalized() * distance;
}

// Finding no floor within 0.2 of the feet keeps the last one, so the tag outlives a moment in the
// air. A floor object without a CustomTag is passed over too.
void NPCController::CheckFloorTile() {
    const engine::Transform* feet = ground.get();
    if (feet == nullptr) return;
    for (engine::Collider* collider : engine::Physics::overlapSphere(feet->position(), 0.2f)) {
        const engine::GameObject& object = collider->gameObject();
        if (!object.compareTag("Floor")) continue;
        const CustomTag* known = lastFloorTag.get();
        if (known != nullptr && &known->gameObject() == &object) continue;
        if (CustomTag* marker = object.getComponent<CustomTag>()) lastFloorTag = marker;
    }
}

bool NPCController::CheckToSeeIfCanUseElevator(engine::Vector3 goal) {
    const CustomTag* floor = lastFloorTag.get();
    if (floor == nullptr || floor->eleControl.get() == nullptr) return false;
    // Level differences of up to 4 either way do not call for the elevator: from height 5 a goal
    // at 10 does, one at 9 does not.
    const float rise = goal.y - transform().position().y;
    return rise > 4.0f || rise < -4.0f;
}

ElevatorLocation NPCController::GetElevatorLocationBasedOnAILocation() {
    const AIRoomManager* area = activeRoomManager.get();
    if (area != nullptr && area->levelFlag == LevelFlag::Apartment) return ElevatorLocation::Apartment;
    if (area != nullptr && area->levelFlag == LevelFlag::Apartment2) return ElevatorLocation::NareiApartment;
    return ElevatorLocation::School;
}

// True for the same two flags that give an apartment in GetElevatorLocationBasedOnAILocation; its
// School answer also covers an NPC with no active area.
bool NPCController::CanUseElevator() {
    const AIRoomManager* area = activeRoomManager.get();
    return area != nullptr && (area->levelFlag == LevelFlag::Apartment || area->levelFlag == LevelFlag::Apartment2);
}
