// Her movement: destination starters, arrival tests, reachability, turns, probes, link crossings and three moving states.
#include <cmath>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "game/antagonist/controller/darozur_controller_util.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/levels/random_spawner.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/key_name_tag.hpp"
#include "game/world/room_mesh_link.hpp"

using namespace darozur;

namespace {

// Needs both stage 3 and the mood's weakenedSpeed; without a mood she counts as not weakened.
bool weakened(const DarozurController& her) {
    const DarozurMoodController* feelings = her.mood.get();
    return her.weakenStateIndex == 3 && feelings != nullptr && feelings->weakenedSpeed;
}

void movementSetAgentSpeed(DarozurController& her, float value) {
    if (engine::NavMeshAgent* agent = her.playerAgent.get()) agent->setSpeed(value);
}

// A missing point gives a default vector instead of an error, so a caller that must tell the two
// apart has to check the reference itself.
engine::Vector3 movementPositionOf(const engine::Ref<engine::Transform>& ref) {
    const engine::Transform* point = ref.get();
    return point != nullptr ? point->position() : engine::Vector3{};
}

}  // namespace

// ---- destination starters ----

void DarozurController::PatrolToDestination(engine::Vector3 destination) {
    const DarozurMoodController* feelings = mood.get();
    // Hostile speed asks for the Yangire persona in earnest; while she is acting she moves like
    // the others.
    const bool hostile = feelings != nullptr && feelings->nareiState == NareiState::Yangire && !feelings->isActing;
    const NPCDetectionTag* target = currentTarget.get();
    // The two tests are not const methods, hence the casts on the const target.
    const bool targetHoldsSomething =
        target != nullptr && (const_cast<NPCDetectionTag*>(target)->HasKeyInHand() || const_cast<NPCDetectionTag*>(target)->HasBookInHand());
    // The first match wins. With a chaseSpeed of 4, a hostile and unweakened her moves at 4 even
    // if the target holds a key, while a calm her goes after the holder at 6. With neither she
    // uses patrolSpeed.
    if (hostile && !weakened(*this)) movementSetAgentSpeed(*this, chaseSpeed);
    else if (targetHoldsSomething) movementSetAgentSpeed(*this, chaseSpeed + 2.0f);
    else movementSetAgentSpeed(*this, patrolSpeed);
    SetNewDestination(destination);
    SetAnimatorState(ActionState::Moving, true);
}

void DarozurController::RunToDestination(engine::Vector3 destination) {
    // When weakened, running drops to chaseSpeed.
    movementSetAgentSpeed(*this, weakened(*this) ? chaseSpeed : runSpeed);
    SetNewDestination(destination);
    SetAnimatorState(ActionState::Moving, true);
}

void DarozurController::ChaseToDestination(engine::Vector3 destination) {
    // The fastest chase, 2 above chaseSpeed, with no check for weakness.
    movementSetAgentSpeed(*this, chaseSpeed + 2.0f);
    SetNewDestination(destination);
    SetAnimatorState(ActionState::Moving, true);
}

void DarozurController::WalkToDestination(engine::Vector3 destination) {
    SetNewDestination(destination);
    movementSetAgentSpeed(*this, walkSpeed);
    SetAnimatorState(ActionState::Moving, true);
}

// The common end of the four starters above, which add speed and the moving animation. With a
// missing or disabled agent nothing is stored either, so wayPointChosenLocation keeps the last
// goal that was passed on.
void DarozurController::SetNewDestination(engine::Vector3 destination) {
    engine::NavMeshAgent* agent = playerAgent.get();
    if (agent == nullptr || !agent->enabled()) return;
    // During an attack the goal is set but the stop stays in force, so a new destination does not
    // make her walk out of the stab.
    if (!isAttacking) agent->setIsStopped(false);
    agent->setUpdateRotation(true);
    wayPointChosenLocation = destination;
    // An exact match with the target's position means she is going for the target itself, and she
    // halts 1 unit off. Any other goal keeps the stopping distance already set. A caller that
    // wants 0 for the target has to set it after this call, as delayBunnyHop does.
    if (const NPCDetectionTag* target = currentTarget.get(); target != nullptr && destination == target->transform().position())
        agent->setStoppingDistance(1.0f);
    engine::log::info("setting destination");
    agent->setDestination(destination);
}

// Changes the goal while leaving the stop, the speed and the animation as they are. The stopping
// distance becomes 1 for every goal here, so jumpOnWithin sets its 0 afterwards.
void DarozurController::SetDestinationOnly(engine::Vector3 destination) {
    engine::NavMeshAgent* agent = playerAgent.get();
    if (agent == nullptr) return;
    agent->setUpdateRotation(true);
    wayPointChosenLocation = destination;
    agent->setStoppingDistance(1.0f);
    engine::log::info("setting destination");
    agent->setDestination(destination);
}

void DarozurController::MoveToCertainLocation(engine::Vector3 location) {
    isInteracting = false;
    // Stays on for the whole errand; branchMoveToLocation turns it off on arrival or when she
    // breaks off for the player.
    dontLookForced = true;
    engine::NavMeshAgent* agent = playerAgent.get();
    // SetNewDestination ignores a disabled agent, so without this the errand would have a state
    // but no path.
    if (agent != nullptr && !agent->enabled()) UnSync();
    if (agent != nullptr && agent->enabled()) agent->setIsStopped(false);
    // From here branchMoveToLocation takes over, and slowDownType tells it what to do at the goal.
    setState(*this, AIState::MoveToLocation);
    wayPointChosenLocation = location;
    // Kept apart from wayPointChosenLocation, which other destination calls overwrite on the way.
    // PathCompletedFinal measures against this value, and MoveAcrossNavMeshLink picks the errand
    // up again from it.
    finalMoveLocation = location;
    engine::log::info("Final move locations : " + location.toString());
    RunToDestination(location);
}

// Gives her body back to navigation: the agent is enabled before its stop is lifted, and the body
// capsule is switched on even when there is no agent.
void DarozurController::UnSync() {
    if (engine::NavMeshAgent* agent = playerAgent.get()) {
        agent->setEnabled(true);
        agent->setIsStopped(false);
    }
    setBodyCapsuleEnabled(true);
}

void DarozurController::StopAgent(bool stop) {
    engine::NavMeshAgent* agent = playerAgent.get();
    if (agent == nullptr) return;
    if (stop) {
        // Each call takes off a share of the speed, so the braking needs repeated calls. With a
        // 0.02 s frame and smoothStopAgent at 1 the share is 0.02 * 1 * 10 = 0.2, a fifth per
        // call.
        const float t = engine::Time::deltaTime() * smoothStopAgent * 10.0f;
        agent->setVelocity(engine::Vector3::lerp(agent->velocity(), engine::Vector3{}, t));
    }
    if (agent->enabled()) agent->setIsStopped(stop);
    // Applies to both directions: releasing the agent also drops pending animations and sets speed
    // to 0.
    DisablePendingAnimations();
    speed = 0.0f;
}

// ---- arrival and path tests ----

bool DarozurController::arrived(engine::Vector3 point, float extra, float squaredVelocityBound) {
    // The distance is a straight line from the agent to the point and may be up to the stopping
    // distance plus the extra: 1.0 + 0.5 accepts her at 1.5 units. The velocity bound is squared,
    // so 0.05 stands for about 0.22 units per second and 0.01 for 0.1.
    const engine::NavMeshAgent* agent = playerAgent.get();
    if (agent == nullptr) return false;
    const float distance = engine::Vector3::distance(agent->transform().position(), point);
    if (distance > agent->stoppingDistance() + extra) return false;
    // The velocity bound only matters while a path is still being worked out.
    if (agent->hasPath() && agent->pathPending() && agent->velocity().sqrMagnitude() > squaredVelocityBound) return false;
    // A positive answer also zeroes speed, so this test and the three built on it are not free of
    // side effects.
    speed = 0.0f;
    return true;
}

// Measures against the agent's present destination, so it also turns true at the end of a detour.
bool DarozurController::PathCompleted() {
    const engine::NavMeshAgent* agent = playerAgent.get();
    return agent != nullptr && arrived(agent->destination(), 0.5f, 0.05f);
}

// Measures against the errand's own goal, so a door detour or a link crossing on the way does not
// count as arrival.
bool DarozurController::PathCompletedFinal() { return arrived(finalMoveLocation, 0.5f, 0.05f); }

// The strict form: 0.1 units beyond the stopping distance instead of 0.5, and a lower velocity
// bound.
bool DarozurController::PathCompletedAccurate() {
    const engine::NavMeshAgent* agent = playerAgent.get();
    return agent != nullptr && arrived(agent->destination(), 0.1f, 0.01f);
}

// Compares with a tolerance of 0.1 because the agent may hold a slightly shifted destination.
bool DarozurController::CheckToSeeIfCurrentPathMatch(engine::Vector3 pointToReach) {
    const engine::NavMeshAgent* agent = playerAgent.get();
    return agent != nullptr && engine::Vector3::distance(agent->destination(), pointToReach) <= 0.1f;
}

// Asks a second agent, kept on its own object, so that her real path is not disturbed by the
// question.
bool DarozurController::CanReachPath(engine::Vector3 Target) {
    engine::NavMeshAgent* tester = pathTester.get();
    if (tester == nullptr) return false;
    engine::GameObject& testerObject = tester->gameObject();
    // Switched on before the agent is asked for its enabled state and given the goal, and off
    // again after either outcome.
    testerObject.setActive(true);
    bool reached = false;
    if (tester->enabled() && tester->setDestination(Target)) {
        // The destination read back can differ from the one asked for. A gap under 0.3 counts as
        // reachable, so a goal that ends up 0.5 away is refused.
        const float gap = engine::Vector3::distance(tester->destination(), Target);
        engine::log::info("Final destination target : " + std::to_string(gap));
        reached = gap < 0.3f;
    } else {
        engine::log::info("Final destination target : unreachable");
    }
    testerObject.setActive(false);
    return reached;
}

float DarozurController::DistanceTo(engine::Vector3 target) { return engine::Vector3::distance(transform().position(), target); }

// ---- turning ----

void DarozurController::faceYaw(const engine::Quaternion& rotation, bool bookkeeping) {
    // Yaw only: keep y and w, then normalise so the written rotation is a true rotation.
    const engine::Quaternion yaw = engine::Quaternion(0.0f, rotation.y, 0.0f, rotation.w).normalized();
    // Direct turns pass true; the turning away and the eased turning in OnAnimatorMove pass false,
    // so they leave the last recorded turn as it was.
    if (bookkeeping) {
        // The turn bookkeeping keeps the y of the rotation as it was built, before normalising.
        if (prevRotY != 0.0f) prevRotationAngle = prevRotY - rotation.y;
        // The recorded value is the quaternion's y, not degrees, and 0 means no earlier turn. On
        // level ground, going from 90 degrees (y about 0.707) to 60 degrees (y = 0.5) leaves a
        // prevRotationAngle of about 0.207.
        prevRotY = rotation.y;
    }
    transform().setRotation(yaw);
}

void DarozurController::RotateTowardsObject(engine::Vector3 position) {
    // On an off-mesh link her facing belongs to the crossing, so this turn and the two below do
    // nothing there.
    if (const engine::NavMeshAgent* agent = playerAgent.get(); agent != nullptr && agent->isOnOffMeshLink()) return;
    const engine::Vector3 direction = position - transform().position();
    // Her own position gives no direction: she keeps her facing.
    if (direction.sqrMagnitude() <= 0.0f) return;
    faceYaw(engine::Quaternion::lookRotation(direction), true);
}

// The forward is negated, so she ends up face to face with whatever looks along it: (0, 0, 1)
// turns her towards (0, 0, -1).
void DarozurController::RotateTowardsObjectForward(engine::Vector3 forward) {
    if (const engine::NavMeshAgent* agent = playerAgent.get(); agent != nullptr && agent->isOnOffMeshLink()) return;
    if (forward.sqrMagnitude() <= 0.0f) return;
    faceYaw(engine::Quaternion::lookRotation(-forward), true);
}

void DarozurController::RotateAwayObject(engine::Vector3 position) {
    if (const engine::NavMeshAgent* agent = playerAgent.get(); agent != nullptr && agent->isOnOffMeshLink()) return;
    // The difference is taken the other way round than in RotateTowardsObject, which puts her back
    // to the position.
    const engine::Vector3 direction = transform().position() - position;
    if (direction.sqrMagnitude() <= 0.0f) return;
    faceYaw(engine::Quaternion::lookRotation(direction), false);
}

// In her local space x is to the right and z ahead, so atan2(x, z) is the signed angle from her
// facing, turned into whole degrees by 57.29578. A target at local (1, 0, 1) gives 45, one at (-1,
// 0, 0) gives -90.
void DarozurController::StartTurn(engine::Vector3 target) {
    const engine::Vector3 local = transform().inverseTransformPoint(target);
    const float angle = std::round(std::atan2(local.x, local.z) * 57.29578f);
    startSequence("TurnAngle", angle);
}

engine::Sequence DarozurController::TurnAngle(float angle) {
    // A turn already under way is not triggered again.
    if (!isTurning) {
        turn = true;
        // The agent would otherwise steer her facing against the turn clip. This sequence does not
        // switch it back on; the next SetNewDestination or SetDestinationOnly does.
        if (engine::NavMeshAgent* agent = playerAgent.get()) agent->setUpdateRotation(false);
        DisablePendingAnimations();
        setFloat(*this, "Angle", angle);
        setTrigger(*this, "Turn");
        isTurning = true;
    }
    // Turns of at least 45 degrees to either side wait for the current clip less the cut time: 1.2
    // s with a cut of 0.2 waits 1.0 s. At 44 degrees there is no wait and the flags drop at once.
    if (angle >= 45.0f || angle <= -45.0f) co_await engine::seconds(stateInfo.length - turnStateCutTime);
    turn = false;
    isTurning = false;
    co_await engine::nextFrame();
}

// Eases her facing in two groups of states: at a stalk point while stalking or hiding, and towards
// the engaged object while attacking, having found the player or chasing through rooms. In other
// states she is not turned here.
void DarozurController::OnAnimatorMove() {
    const DarozurAI* mind = aI.get();
    const AIState current = state(*this);
    engine::Quaternion goal;
    if (const StalkPoint* point = mind != nullptr ? mind->chosenStalkPoint.get() : nullptr;
        point != nullptr && (current == AIState::Stalking || current == AIState::Hiding)) {
        const engine::Transform* pointer = point->pointer.get();
        // rotateTowards merely says whether this point prescribes a facing; the direction itself
        // comes from the pointer's forward.
        if (point->rotateTowards.get() == nullptr || pointer == nullptr) return;
        goal = engine::Quaternion::lookRotation(pointer->forward());
    } else if (current == AIState::Attacking || current == AIState::FoundYou || current == AIState::RoomChase) {
        const engine::GameObject* engaged = attackTarget.get();
        const engine::NavMeshAgent* agent = playerAgent.get();
        // Without an engaged object there is nothing to face, and during a link crossing the
        // facing is left alone.
        if (engaged == nullptr || (agent != nullptr && agent->isOnOffMeshLink())) return;
        const engine::Vector3 direction = engaged->transform().position() - transform().position();
        if (direction.sqrMagnitude() <= 0.0f) return;
        goal = engine::Quaternion::lookRotation(direction);
    } else {
        return;
    }
    // Covers a share of the remaining turn per call: a 0.02 s frame with smoothLookAt at 5 gives
    // 0.1, a tenth. The turn is quick at first and slows towards the goal.
    const engine::Quaternion eased =
        engine::Quaternion::slerp(transform().rotation(), goal, engine::Time::deltaTime() * smoothLookAt);
    faceYaw(eased, false);
}

// ---- obstacle probes ----

bool DarozurController::CheckObjectInPath() {
    const engine::Transform* origin = checkObjectsInPath.get();
    if (origin == nullptr) return false;
    engine::RaycastHit hit;
    // The ray reports the first hit within 1.2 units, so something else on detectMask standing
    // before the player hides him and the answer is false.
    if (!engine::Physics::raycast(origin->position(), transform().forward(), hit, 1.2f, detectMask)) return false;
    const engine::GameObject* object = hit.gameObject();
    return object != nullptr && object->tag() == "Player";
}

bool DarozurController::CheckObjectInPathForActions() {
    const engine::Transform* origin = checkObjectsInPath.get();
    if (origin == nullptr) return false;
    engine::RaycastHit hit;
    // Any hit within 0.7 units counts here, whatever its tag.
    if (!engine::Physics::raycast(origin->position(), transform().forward(), hit, 0.7f, objectDetectionOnly)) return false;
    if (const engine::GameObject* object = hit.gameObject()) engine::log::info(object->name());
    return true;
}

// The answer is turned round compared with the two probes above: true means nothing lies within 2
// units behind her. A missing probe origin counts as free.
bool DarozurController::CheckBackInPath() {
    const engine::Transform* origin = checkObjectsInPath.get();
    if (origin == nullptr) return true;
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(origin->position(), -transform().forward(), hit, 2.0f, backPathMask)) return true;
    const engine::GameObject* object = hit.gameObject();
    engine::log::info("back in path " + (object != nullptr ? object->name() : std::string()));
    return false;
}

// As with the back probe, true means free: no collider of the mask within 0.5 units of the tester
// point, or no tester point at all.
bool DarozurController::CheckObjectInPathForPushTester() {
    const engine::Transform* centre = PushWallTester.get();
    if (centre == nullptr) return true;
    const std::vector<engine::Collider*> found = engine::Physics::overlapSphere(centre->position(), 0.5f, pushTesterMask);
    if (found.empty()) return true;
    engine::log::info(found.front()->gameObject().name() + "detected by wall tester");
    return false;
}

bool DarozurController::CheckObstacleStuckTimer() {
    // Adds up fixed steps and compares positions once more than 5 s have gathered. Between samples
    // the answer is false, so a caller has to react on the very call that returns true.
    checkDistanceTimer += engine::Time::fixedDeltaTime();
    if (checkDistanceTimer <= 5.0f) return false;
    checkDistanceTimer = 0.0f;
    const float moved = engine::Vector3::distance(transform().position(), lastPosition);
    engine::log::info("stuck timer delay called " + std::to_string(moved));
    // Becomes the start of the next sample. The distance is a straight line, so walking a loop
    // back to the same place counts as stuck just as 0.4 units of progress does, while 3 units do
    // not.
    lastPosition = transform().position();
    return moved < 1.0f;
}

// ---- patrol and the walk-off after a capture ----

void DarozurController::WaypointSequence() {
    // Meant to be called repeatedly: it does nothing on the way and hands out the next waypoint on
    // arrival.
    if (!PathCompleted()) return;
    if (DarozurAI* mind = aI.get()) RunToDestination(mind->GetNextWaypointPosition());
}

void DarozurController::GoAndResetPosition() {
    SetNormalTexture();
    dontLookForced = false;
    hasTopAnimationForced = false;
    // Both calls are looked up by the names registered below and run after 2 s and 12 s, without
    // asking whether she has arrived by then.
    callLater("DelayNormalMusic", 2.0f);
    callLater("DelayScreamEcho", 12.0f);
    setBool(*this, "LookingDownBroke", false);
    setBool(*this, "LookingDown", false);
    setState(*this, AIState::GoAndResetPosition);
    // The state is set first and the walk follows; branchGoAndResetPosition finishes the job when
    // the path is complete.
    PatrolToDestination(movementPositionOf(goAndResetPoint));
}

void DarozurController::DelayNormalMusic() {
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayNormalBackground();
}

void DarozurController::DelayScreamEcho() {
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayScreamEcho();
    if (const PlayerController* player = playerOf(*this)) {
        if (const CameraMotionController* camera = player->cameraMotionController.get()) {
            // Ends the NormalIntro state of the eye-blink overlay together with the scream; a
            // missing link in the chain leaves the overlay as it is.
            if (engine::Animator* overlay = camera->eyeBlinkAnim.get()) overlay->setBool("NormalIntro", false);
        }
    }
}

// ---- off-mesh link crossing and the bunny-hop run-up ----

engine::Sequence DarozurController::MoveAcrossNavMeshLink() {
    // The crossing runs over many frames, so the reference is kept and asked again after each wait
    // instead of trusting the raw pointer.
    engine::Ref<engine::NavMeshAgent> agentRef = playerAgent;
    engine::NavMeshAgent* agent = agentRef.get();
    if (agent == nullptr) {
        // Cleared on this exit and at the end of the crossing, so the flag does not stay up after
        // the sequence has finished.
        MoveAcrossNavMeshesStarted = false;
        co_return;
    }
    // Takes the upper-body layer out so that it does not cover the jump clip; the layer count is
    // checked because index 1 needs at least two layers.
    if (engine::Animator* animator = anim.get(); animator != nullptr && animator->layerCount() > 1) animator->setLayerWeight(1, 0.0f);
    if (DarozurMoodController* feelings = mood.get()) feelings->canSlideAttack = false;
    jumpCooldown = 5.0f;
    const engine::OffMeshLinkData data = agent->currentOffMeshLinkData();
    // The RoomMeshLink on the link's object is what makes this a window. Without one the crossing
    // is a plain jump.
    engine::Ref<RoomMeshLink> window;
    if (const engine::OffMeshLink* link = data.offMeshLink.get()) window = link->gameObject().getComponent<RoomMeshLink>();
    const char* animationName = "Jump";
    // Both numbers are shares of the way across: where the run-up ends, and from where on the
    // animation flag is taken down.
    float startAnimPos = 0.25f;
    float endingNum = 0.9f;
    if (RoomMeshLink* pane = window.get()) {
        startAnimPos = 0.15f;
        endingNum = 0.8f;
        animationName = "BreakIn";
        // A pane broken earlier needs no break-in clip, so she jumps through, but with the
        // window's shares of 0.15 and 0.8.
        if (pane->windowBroke) {
            animationName = "Jump";
            agent->setUpdateRotation(false);
            setBool(*this, "Jump", true);
        } else if (!getBool(*this, "BreakIn")) {
            agent->setUpdateRotation(false);
            setBool(*this, "BreakIn", true);
        }
    } else {
        agent->setUpdateRotation(false);
        setBool(*this, "Jump", true);
    }
    const engine::Vector3 start = agent->transform().position();
    // The link's end lies on the ground; adding the base offset puts her transform at the height
    // the agent keeps it.
    const engine::Vector3 end = data.endPos + engine::Vector3::up() * agent->baseOffset();
    // The lower limit keeps the division below valid when start and end coincide.
    const float span = std::max(engine::Vector3::distance(start, end), 1e-4f);
    float t = 0.0f;
    // Two phases: the run-up until the pane is reached, then the crossing at a faster rate.
    for (int phase = 0; phase < 2; ++phase) {
        agent = agentRef.get();
        // With a speed of 4 and a span of 2, the run-up advances 4 * 0.7 / 2 = 1.4 per second and
        // reaches 0.25 in about 0.18 s. The crossing advances 4 * 2.5 / 2 = 5 per second and
        // covers the other 0.75 in 0.15 s.
        const float rate = (agent != nullptr ? agent->speed() : 0.0f) * (phase == 0 ? 0.7f : 2.5f);
        const float until = phase == 0 ? startAnimPos : 1.0f;
        const float tStep = rate / span;
        // With no speed or no agent t would not grow and the loop would not end, so the phase is
        // skipped to its end.
        if (tStep <= 0.0f) t = until;
        while (t < until) {
            transform().setPosition(engine::Vector3::lerp(start, end, t));
            // Her own position is given to the agent as goal each frame, so it does not pull her
            // elsewhere while she is moved by hand. The price is that the earlier destination is
            // lost and has to be given again below.
            if (engine::NavMeshAgent* live = agentRef.get()) live->setDestination(transform().position());
            t += tStep * engine::Time::deltaTime();
            if (t > endingNum) setBool(*this, animationName, false);
            co_await engine::nextFrame();
        }
        // Comes between the phases, so the glass breaks as she reaches it and before the faster
        // part carries her through.
        if (phase == 0)
            if (RoomMeshLink* pane = window.get(); pane != nullptr && !pane->windowBroke) pane->BreakWindow();
    }
    // Repeated because the loop may end without passing endingNum, after a long frame or when a
    // phase was skipped.
    setBool(*this, animationName, false);
    // The last interpolated step stops short of 1, so the exact end is written before the agent is
    // told that the link is done.
    transform().setPosition(end);
    agent = agentRef.get();
    if (agent != nullptr) {
        agent->completeOffMeshLink();
        agent->setUpdateRotation(true);
    }
    MoveAcrossNavMeshesStarted = false;
    // A window crossing raises the cost of that area and sets a new pause of 60 for windows; plain
    // jumps leave both alone.
    if (window.get() != nullptr) {
        if (agent != nullptr) agent->setAreaCost(4, 5.0f);
        if (DarozurMoodController* feelings = mood.get()) feelings->canEnterThroughWindows = 60.0f;
    }
    // Gives back the errand's goal, which the loop has overwritten. Without this
    // PathCompletedFinal would wait for a place she is no longer walking to.
    if (state(*this) == AIState::MoveToLocation) RunToDestination(finalMoveLocation);
    // Back at her waiting place she faces the player, taken from the game manager and not from her
    // current target.
    if (state(*this) == AIState::WaitingIdle) {
        const ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
        if (const PlayerController* player = hub != nullptr ? hub->playerController.get() : nullptr)
            RotateTowardsObject(player->transform().position());
    }
}

// The running form of the hop, started by JumpOnPlayer; JumpOnPlayerOnGround does nearly the same
// without the wait.
engine::Sequence DarozurController::delayBunnyHop() {
    ResetAllTriggers();
    delayBetweenGettingUp = 0.0f;
    // Set before the first wait, which is what lets JumpOnPlayer turn down a second hop.
    isBunnyHoped = true;
    if (engine::NavMeshAgent* agent = playerAgent.get()) {
        agent->setStoppingDistance(2.0f);
        agent->setSpeed(runSpeed * 10.0f);
    }
    setTrigger(*this, "bunnyhop");
    setState(*this, AIState::BunnyHop);
    if (NPCDetectionTag* target = currentTarget.get()) {
        RotateTowardsObject(target->transform().position());
        SetNewDestination(target->transform().position());
        // Has to follow SetNewDestination, which sets the stopping distance to 1 for the target's
        // own position. A target on the ground needs 0, so that she lands on him.
        if (target->FellDown())
            if (engine::NavMeshAgent* agent = playerAgent.get()) agent->setStoppingDistance(0.0f);
    }
    SetAnimatorState(ActionState::Moving, true);
    // SetNewDestination may have lifted the stop, so it is put back here. She stands for 0.1 s
    // while the clip begins, and then the leap starts.
    if (engine::NavMeshAgent* agent = playerAgent.get(); agent != nullptr && agent->enabled()) agent->setIsStopped(true);
    co_await engine::seconds(0.1f);
    if (DarozurFacialControl* face = facial.get()) face->PlayVoiceNumber(27);
    if (engine::NavMeshAgent* agent = playerAgent.get(); agent != nullptr && agent->enabled()) agent->setIsStopped(false);
}

// ---- the moving states ----

bool DarozurController::branchMoving() {
    // The walk to a stalk point. In order of weight: a missing point sends her to investigate,
    // arrival starts the stalking, a door to deal with comes before noticing the player, and a
    // stale point sends her looking for another.
    if (DarozurMoodController* feelings = mood.get()) feelings->SetTrappingInBetweenDelay();
    CheckIfPlayerInLocker();
    DarozurAI* mind = aI.get();
    // Without a point there is no goal, so she checks the place where the player was last.
    if (mind == nullptr || mind->chosenStalkPoint.get() == nullptr) {
        setState(*this, AIState::Investigating);
        PatrolToDestination(lastPlayerPos);
        return false;
    }
    if (PathCompleted()) {
        setState(*this, AIState::Stalking);
        return false;
    }
    playerInteractedDoor = mind->DetectDoor(false);
    if (IsDoorCanBeInteracted(playerInteractedDoor)) {
        RunDoorCheckUp(playerInteractedDoor);
    } else if (NPCDetectionTag* target = currentTarget.get();
               target != nullptr && mind->DistanceReachedPlayerAndAI(8.0f) && mind->PlayerCanDetectAI(currentTarget)) {
        // Within 8 units and able to be noticed by the player, she acts on his gaze: if he looks
        // at her she goes for him openly, if not she drops the stalk point and runs to the spot
        // behind him, with 20 on the scare timer.
        if (mind->playerLookingAt()) {
            setState(*this, AIState::FoundYou);
            attackTarget = &target->gameObject();
            PatrolToDestination(target->transform().position());
        } else {
            mind->chosenStalkPoint = nullptr;
            setState(*this, AIState::ScarePlayer);
            scareTimer = 20.0f;
            RunToDestination(movementPositionOf(target->BackSpot()));
        }
        return true;
    }
    // Deliberately also after a door check-up started above: a point gone stale wins over the door.
    if (!mind->CheckIfChosenPointIsStillValid()) {
        mind->chosenStalkPoint = nullptr;
        setState(*this, AIState::FindingSpot);
    }
    return false;
}

bool DarozurController::branchMoveToLocation() {
    NPCDetectionTag* target = currentTarget.get();
    NPCDetectionTag* own = myDetectionTag.get();
    // An armed her gives up the errand when she finds a target still on its feet. The detection
    // comes last and runs if the other tests pass. RunOutOfSchool cannot be broken off this way.
    // Resetting slowDownType drops what was planned at the goal.
    if (target != nullptr && !target->FellDown() && own != nullptr && own->HasWeapon() &&
        slowDownType != SlowDownType::RunOutOfSchool && PlayerFoundDetection()) {
        slowDownType = SlowDownType::Normal;
        dontLookForced = false;
        return true;
    }
    engine::log::info("moving to location");
    // Set again on every call, because other movement calls on the way, such as
    // PatrolToDestination, change speed and may change the stopping distance.
    if (engine::NavMeshAgent* agent = playerAgent.get()) {
        agent->setSpeed(runSpeed);
        agent->setStoppingDistance(0.0f);
    }
    // Uses the stored goal, so reaching a door on the way does not end the errand. Until arrival
    // each call looks for such a door.
    if (!PathCompletedFinal()) {
        if (DarozurAI* mind = aI.get()) playerInteractedDoor = mind->DetectDoor(false);
        if (IsDoorCanBeInteracted(playerInteractedDoor)) {
            engine::log::info("Narei running to door check");
            RunDoorCheckUp(playerInteractedDoor);
        }
        return false;
    }
    engine::log::info("moving to location complete");
    dontLookForced = false;
    const AIRoomManager* rooms = AIRoomManager::instance.get();
    // Here the errand's kind decides what happens at the goal; most kinds set the next state
    // themselves or call the method that starts it.
    switch (slowDownType) {
    case SlowDownType::PowerShutDown: {
        engine::log::info("shutting down power");
        const DoorAndKeyManager* keys = DoorAndKeyManager::instance.get();
        // The power can be cut from the storage room alone; hideRoom is checked for null so that
        // two missing rooms do not match. Any other room leads to a search.
        if (keys != nullptr && hideRoom.get() != nullptr && hideRoom.get() == keys->storageRoom.get()) {
            setState(*this, engine::Random::range(0, 2) == 0 ? AIState::WaitInsideRoom : AIState::HideInsideLocker);
            slowDownType = SlowDownType::Normal;
            RunPowerShutDown(keys->powerSwitch);
        } else {
            setState(*this, AIState::Searching);
        }
        break;
    }
    case SlowDownType::StealKey: {
        AIRoom* room = hideRoom.get();
        engine::GameObject* key = stolenKey.get();
        // Without a room there is nowhere to put the key, so she keeps it and searches.
        if (room == nullptr) {
            setState(*this, AIState::Searching);
            break;
        }
        // Places the key stolen in branchPushPlayerDown. It was made inactive there, so it has to
        // be shown again after it has been moved.
        if (key != nullptr && !room->keySpawnPoints.empty()) {
            // The upper bound is excluded, which keeps the pick a valid index: with 3 points it is
            // 0, 1 or 2. An empty list is ruled out by the condition above.
            const int pick = engine::Random::range(0, static_cast<int>(room->keySpawnPoints.size()));
            if (const engine::Transform* spot = room->keySpawnPoints[static_cast<std::size_t>(pick)].get())
                key->transform().setPosition(spot->position());
            key->setActive(true);
            // The key passes from stolen to guarded before stolenKey is cleared.
            // branchKickOnTheGuts then no longer treats her as carrying one.
            guardKey = key;
            stolenKey = nullptr;
            const KeyNameTag* name = key->getComponent<KeyNameTag>();
            // A key without a tag keeps the id noted at the theft, which the two calls below need.
            stolenKeyId = name != nullptr ? name->keyId : stolenKeyId;
            RemoveKeyFromVicinity(stolenKeyId);
            slowDownType = SlowDownType::Normal;
            room->AddKeyToTheRoom(stolenKeyId);
        } else {
            logMissingOnce(key == nullptr ? "stolenKey" : "hideRoom.keySpawnPoints");
            slowDownType = SlowDownType::Normal;
        }
        // An ambush needs the draw and at least one waiting point in the room; otherwise she hides
        // in a locker. This follows whether or not a key was placed.
        if (engine::Random::range(0, 2) == 0 && !room->pointsForWaitingInside.empty()) WaitForAmbushInsideRoom();
        else HideInsideLockerCurrentRoom();
        break;
    }
    // These four kinds have no follow-up here, so the state is left as it is.
    case SlowDownType::HideAndSeek:
    case SlowDownType::StairDrop:
    case SlowDownType::Normal:
    case SlowDownType::StealGun: break;
    case SlowDownType::TakeNewKnife:
        // She may have got a weapon on the way, in which case the trip to the knife is pointless.
        // Without a room manager the walk is aimed at her own position.
        if (own != nullptr && own->HasWeapon()) {
            setState(*this, AIState::Searching);
        } else {
            setState(*this, AIState::TakeNewKnife);
            PatrolToDestination(rooms != nullptr ? movementPositionOf(rooms->takeNewKnifeLocation) : transform().position());
        }
        break;
    case SlowDownType::GoToSafePlace: {
        helpingRoom = nullptr;
        const engine::Ref<AIRoom> infirmary = rooms != nullptr ? rooms->infirmaryRoom : engine::Ref<AIRoom>{};
        // Tried in this order: hang up the key if the infirmary has a free hanger for it, else
        // rest if she may, else search.
        if (HasAvailableHangerForKey(infirmary)) HangKeyOnTheAvailableHanger(infirmary);
        else if (CanTakeRest()) GoTakeRest();
        else setState(*this, AIState::Searching);
        break;
    }
    case SlowDownType::GoToOfficeRoom: {
        isInteracting = false;
        // The new state is set before the run to the chair; without an office she still takes the
        // state, but no new run begins.
        setState(*this, AIState::GoToOfficeToWait);
        const AIRoom* office = rooms != nullptr ? rooms->officeRoom.get() : nullptr;
        if (office != nullptr) RunToDestination(movementPositionOf(office->chairSittingPos));
        break;
    }
    case SlowDownType::RunOutOfSchool:
        isInteracting = false;
        setState(*this, AIState::DropKeyAndRunAWay);
        break;
    // Ends her task and returns her to waiting; a link crossing that finishes in this state turns
    // her to the player.
    case SlowDownType::GoBackToOrignalWaitingSpot:
        hasTask = false;
        isInteracting = false;
        setState(*this, AIState::WaitingIdle);
        break;
    }
    return false;
}

bool DarozurController::branchGoAndResetPosition() {
    // Until she reaches the reset point nothing else happens. On arrival the player is let out of
    // the chair, she is made inactive and stopped, and the spawner brings in the next enemy.
    if (!PathCompleted()) return false;
    if (DarozurAI* mind = aI.get()) mind->forcedEyeLit = false;
    if (PlayerController* player = playerOf(*this))
        if (CameraMotionController* camera = player->cameraMotionController.get()) camera->EscapeChair();
    isActive = false;
    if (engine::NavMeshAgent* agent = playerAgent.get(); agent != nullptr && agent->enabled()) agent->setIsStopped(true);
    const ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
    if (RandomSpawner* spawner = hub != nullptr ? hub->spawner.get() : nullptr) spawner->SpawnEnemy();
    setState(*this, AIState::Searching);
    return false;
}

// TurnAngle, delayBunnyHop and the two delayed calls of GoAndResetPosition are started by the
// strings given here, so a rename must be made at both ends.
void DarozurController::describeMovement(engine::TypeInfo<DarozurController>& t) {
    t.field("wayPointChosenLocation", &DarozurController::wayPointChosenLocation);
    t.field("finalMoveLocation", &DarozurController::finalMoveLocation);
    t.field("turnStateCutTime", &DarozurController::turnStateCutTime);
    t.field("isTurning", &DarozurController::isTurning);
    t.field("turn", &DarozurController::turn);
    t.field("MoveAcrossNavMeshesStarted", &DarozurController::MoveAcrossNavMeshesStarted);
    t.field("jumpCooldown", &DarozurController::jumpCooldown);
    t.field("lastPosition", &DarozurController::lastPosition);
    t.field("checkDistanceTimer", &DarozurController::checkDistanceTimer);
    t.field("isBunnyHoped", &DarozurController::isBunnyHoped);
    t.method("PatrolToDestination", &DarozurController::PatrolToDestination);
    t.method("RunToDestination", &DarozurController::RunToDestination);
    t.method("ChaseToDestination", &DarozurController::ChaseToDestination);
    t.method("WalkToDestination", &DarozurController::WalkToDestination);
    t.method("SetNewDestination", &DarozurController::SetNewDestination);
    t.method("SetDestinationOnly", &DarozurController::SetDestinationOnly);
    t.method("MoveToCertainLocation", &DarozurController::MoveToCertainLocation);
    t.method("UnSync", &DarozurController::UnSync);
    t.method("StopAgent", &DarozurController::StopAgent);
    t.method("PathCompleted", &DarozurController::PathCompleted);
    t.method("PathCompletedFinal", &DarozurController::PathCompletedFinal);
    t.method("PathCompletedAccurate", &DarozurController::PathCompletedAccurate);
    t.method("CheckToSeeIfCurrentPathMatch", &DarozurController::CheckToSeeIfCurrentPathMatch);
    t.method("CanReachPath", &DarozurController::CanReachPath);
    t.method("DistanceTo", &DarozurController::DistanceTo);
    t.method("OnAnimatorMove", &DarozurController::OnAnimatorMove);
    t.method("RotateTowardsObject", &DarozurController::RotateTowardsObject);
    t.method("RotateTowardsObjectForward", &DarozurController::RotateTowardsObjectForward);
    t.method("RotateAwayObject", &DarozurController::RotateAwayObject);
    t.method("StartTurn", &DarozurController::StartTurn);
    t.sequence("TurnAngle", &DarozurController::TurnAngle);
    t.method("CheckObjectInPath", &DarozurController::CheckObjectInPath);
    t.method("CheckObjectInPathForActions", &DarozurController::CheckObjectInPathForActions);
    t.method("CheckBackInPath", &DarozurController::CheckBackInPath);
    t.method("CheckObjectInPathForPushTester", &DarozurController::CheckObjectInPathForPushTester);
    t.method("CheckObstacleStuckTimer", &DarozurController::CheckObstacleStuckTimer);
    t.method("WaypointSequence", &DarozurController::WaypointSequence);
    t.method("GoAndResetPosition", &DarozurController::GoAndResetPosition);
    t.method("DelayNormalMusic", &DarozurController::DelayNormalMusic);
    t.method("DelayScreamEcho", &DarozurController::DelayScreamEcho);
    t.sequence("MoveAcrossNavMeshLink", &DarozurController::MoveAcrossNavMeshLink);
    t.sequence("delayBunnyHop", &DarozurController::delayBunnyHop);
}
