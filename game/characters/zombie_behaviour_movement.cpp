// How the zombie walks its route, pauses, turns and goes to patrol points.
#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "game/antagonist/mind/waypoint_group.hpp"
#include "game/characters/npc_health.hpp"
#include "game/characters/zombie_behaviour.hpp"

namespace {

// Moves the zombie between places by setting the agent and the animator together. WaypointSequence
// acts once PathCompleted holds: it walks to NextWaypoint or starts a PatrolPause. The walk and
// run methods choose whether animation or agent places the body, set speed and destination, and
// switch on one animator bool. Turns run as TurnSequence, which shares the turn and isTurning
// flags with the code that waits for it.
constexpr const char* kZombieStateBools[] = {"Patrol", "isWalking", "isRunning", "isAttacking"};
// The enum values index the names, so both must keep the same order. The assert compares only the
// count with Attack, the last value; it cannot notice two names that are swapped.
static_assert(std::size(kZombieStateBools) == static_cast<std::size_t>(ZombieBehaviour::npcStates::Attack) + 1);

}  // namespace

bool ZombieBehaviour::PathCompleted() const {
    const engine::NavMeshAgent* agent = _agent.get();
    if (agent == nullptr) return false;
    const float distance = engine::Vector3::distance(agent->destination(), agent->transform().position());
    // Half a metre of slack on top of the agent's own stopping distance: with 0.6 the walk can
    // count as finished from 1.1 on. The distance is a straight line, not the length of the path.
    if (distance > agent->stoppingDistance() + 0.5f) return false;
    return !agent->hasPath() || !agent->pathPending() || agent->velocity().sqrMagnitude() <= 0.05f;
}

void ZombieBehaviour::SetNewDestination(engine::Vector3 destination) {
    engine::NavMeshAgent* agent = _agent.get();
    if (agent == nullptr || !agent->isActiveAndEnabled()) return;
    agent->setIsStopped(false);
    // TurnSequence switches the agent's rotation off and does not switch it back on; the next
    // destination does that here.
    agent->setUpdateRotation(true);
    agent->setDestination(destination);
}

void ZombieBehaviour::WalkToDestination(engine::Vector3 destination) {
    // Unless walking in place, the walk animation carries the body, while a run leaves that to the
    // agent.
    rootPosition = !walkInPlace;
    SetNewDestination(destination);
    if (engine::NavMeshAgent* agent = _agent.get()) agent->setSpeed(walkSpeed);
    SetAnimatorState(npcStates::Walk, true, true);
}

void ZombieBehaviour::RunToDestination(engine::Vector3 destination) {
    rootPosition = false;
    if (engine::NavMeshAgent* agent = _agent.get()) agent->setSpeed(runSpeed);
    SetNewDestination(destination);
    SetAnimatorState(npcStates::Run, true, true);
}

void ZombieBehaviour::StopAgent(bool stop) {
    engine::NavMeshAgent* agent = _agent.get();
    if (agent == nullptr || !agent->isActiveAndEnabled()) return;
    if (stop) {
        // Each call brakes by one step, so the slowdown needs repeated calls. With smoothStopAgent
        // at 2, a frame of 1/60 s gives t = 0.33 and takes a third off the velocity; a frame of
        // 0.05 s gives t = 1, a full stop.
        const float t = engine::Time::deltaTime() * smoothStopAgent * 10.0f;
        agent->setVelocity(engine::Vector3::lerp(agent->velocity(), engine::Vector3::zero(), t));
    }
    agent->setIsStopped(stop);
}

void ZombieBehaviour::SetAnimatorState(npcStates npcState, bool state, bool disableOthers) {
    engine::Animator* animator = _Animator.get();
    if (animator == nullptr) return;
    const auto chosen = static_cast<std::size_t>(npcState);
    for (std::size_t i = 0; i < std::size(kZombieStateBools); ++i) {
        // The state argument reaches only the chosen bool. With disableOthers false the rest keep
        // their values, so two can be on together.
        if (i == chosen) animator->setBool(kZombieStateBools[i], state);
        else if (disableOthers) animator->setBool(kZombieStateBools[i], false);
    }
}

void ZombieBehaviour::DisablePendingAnimations() {
    if (engine::Animator* animator = _Animator.get())
        for (const char* name : kZombieStateBools) animator->setBool(name, false);
}

int ZombieBehaviour::RandomAngle(int from, int to) {
    if (engine::Random::range(0, 2) == 0) return engine::Random::range(from, to);
    // The bounds swap when negated to stay in ascending order: for 90 and 180 this side gives -180
    // to -91, the other 90 to 179.
    return engine::Random::range(-to, -from);
}

void ZombieBehaviour::WaypointSequence() {
    if (!PathCompleted()) return;
    if (waypointPatrol) {
        // With waypointPatrol on, arrivals alternate. A walk leaves patrolPending true, so the
        // next arrival starts a pause, and the end of PatrolPause clears the flag for the next
        // walk. An empty route returns before the flag is set, so no pause follows a walk that
        // never began.
        if (patrolPending) {
            // Whole seconds only: a draw of 1.4 pauses for 1 second, one of 1.6 for 2.
            const float seconds = std::round(engine::Random::range(patrolTime.x, patrolTime.y));
            startSequence("PatrolPause", engine::Value(seconds));
        } else {
            const WaypointGroup* group = Waypoints.get();
            if (group == nullptr || group->Waypoints.empty()) return;
            WalkToDestination(NextWaypoint());
        }
        patrolPending = true;
    } else {
        const WaypointGroup* group = Waypoints.get();
        if (group == nullptr || group->Waypoints.empty()) return;
        WalkToDestination(NextWaypoint());
    }
}

engine::Vector3 ZombieBehaviour::NextWaypoint() {
    const WaypointGroup* group = Waypoints.get();
    if (group == nullptr || group->Waypoints.empty()) return transform().position();
    const int count = static_cast<int>(group->Waypoints.size());
    if (randomPatrol && count >= 2) waypoint = rand.Range(0, count);
    else waypoint = waypoint + 1 < count && waypoint >= 0 ? waypoint + 1 : 0;
    const engine::Transform* point = group->Waypoints[static_cast<std::size_t>(waypoint)].get();
    return point != nullptr ? point->position() : transform().position();
}

void ZombieBehaviour::StartTurn(engine::Vector3 target) {
    const engine::Vector3 local = transform().inverseTransformPoint(target);
    // In local space x points right and z ahead, so a target at x = 1, z = 0 gives 90 and one at x
    // = -1, z = 1 gives -45.
    const float angle = std::round(std::atan2(local.x, local.z) * 57.29578f);
    startSequence("TurnSequence", engine::Value(angle));
}

float ZombieBehaviour::turnStateLength() const {
    const engine::Animator* animator = _Animator.get();
    if (animator == nullptr) return stateInfo.length;
    // During a transition the current state is still the one being left, so the length comes from
    // the state being entered.
    if (animator->isInTransition(0)) return animator->getNextAnimatorStateInfo(0).length;
    return animator->getCurrentAnimatorStateInfo(0).length;
}

engine::Sequence ZombieBehaviour::TurnSequence(float angle) {
    // A turn started while another is marked as running sets no second trigger or angle; it only
    // waits and then clears the flags.
    if (!isTurning) {
        turn = true;
        if (engine::NavMeshAgent* agent = _agent.get()) agent->setUpdateRotation(false);
        DisablePendingAnimations();
        if (engine::Animator* animator = _Animator.get()) {
            animator->setFloat("Angle", angle);
            animator->setTrigger("Turn");
        }
        isTurning = true;
    }
    co_await engine::nextFrame();
    // The trigger is taken on the animator's next advance: only then is the turn state's length known.
    if (angle >= 45.0f || angle <= -45.0f) co_await engine::seconds(turnStateLength() - turnStateCutTime);
    turn = false;
    isTurning = false;
}

void ZombieBehaviour::AttractZombie(engine::Vector3 target) {
    StartTurn(target);
    if (NPCHealth* health = npcHealth.get()) health->damageTaken = false;
}

engine::Sequence ZombieBehaviour::PatrolPause(float seconds) {
    SetAnimatorState(npcStates::Patrol, true, true);
    patrol = true;
    co_await engine::seconds(seconds);
    patrolPending = false;
    patrol = false;
    isAttracted = false;
}

engine::Sequence ZombieBehaviour::PatrolPointSequence() {
    SetAnimatorState(npcStates::Patrol, true, true);
    co_await engine::seconds(3.0f);
    // The position is read after the three-second wait, so a change made meanwhile counts. The
    // walk must start before the wait on PathCompleted, which measures to the agent's latest
    // destination.
    WalkToDestination(patrolPointPos);
    co_await engine::until([this] { return PathCompleted(); });
    SetAnimatorState(npcStates::Patrol, true, true);
    co_await engine::seconds(patrolPointTime);
    patrol = false;
    patrolPointPos = engine::Vector3::zero();
}
