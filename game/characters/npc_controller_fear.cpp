// The fear chain of an NPC that cannot fight: backing off and looking for a way out, the run to an escape
// point, and the ambush at a corner an injured NPC prefers.
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "game/antagonist/mind/stalk_point.hpp"
#include "game/antagonist/mind/waypoint.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_controller_steps.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/framework/game_data.hpp"
#include "game/world/ai_interactible_object.hpp"

using npc_steps::stepLength;

namespace {

// This is the straight-line distance, not the length of the path. The target comes in by
// reference, so the branches below test currentTarget for null before they call it.
float distanceTo(const NPCController& npc, const NPCDetectionTag& target) {
    return (target.transform().position() - npc.transform().position()).magnitude();
}

// With no GameData instance the answer is false, so the extra hiding step at the end of
// branchLookingToEscape is skipped.
bool onHalloween() {
    const GameData* data = GameData::instance.get();
    return data != nullptr && data->difficultyChosen == DifficultyChosen::Halloween;
}

}  // namespace

// Picks one voice number by target type, injury and whether the NPC is backing away. The -1 start
// value means silence and stays for target types that are neither Player nor Rovedov. Both callers
// set a new voice delay right after this call.
void NPCController::sayFearLine(bool backingOff) {
    const NPCDetectionTag* target = currentTarget.get();
    NPCFacialController* face = facial.get();
    if (target == nullptr || face == nullptr) return;
    const bool injured = healthState == HealthState::Injured;
    int line = -1;
    if (target->type == NPCType::Player) {
        const PlayerController* player = playerChar.get();
        // A ridden player or a running scaredTimer outranks the other choices, so injury and
        // backingOff change nothing in that case.
        if ((player != nullptr && player->beingRide) || scaredTimer > 0.0f) line = engine::Random::range(29, 31);
        else if (backingOff) line = injured ? engine::Random::range(22, 25) : engine::Random::range(15, 19);
        else line = injured ? engine::Random::range(19, 22) : engine::Random::range(11, 15);
    } else if (target->type == NPCType::Rovedov) {
        line = injured ? engine::Random::range(22, 25) : engine::Random::range(29, 31);
    }
    if (line >= 0) face->PlayVoiceNumber(line, false);
}

// Covers two phases: still running, and arrived at the end of the run. True comes back when
// another behaviour takes over or the run is cut short. False means that the NPC carries on,
// waits, or had no target.
bool NPCController::branchRunAway() {
    playerKnows = false;
    NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr) {
        meetTargetOrSearch();
        return false;
    }
    NPCAI* brain = npcAI.get();
    const float dt = stepLength();
    const float distance = distanceTo(*this, *target);
    const bool inView = IsInViewRange(currentTarget);
    if (inView && distance < 20.0f) {
        // A visible target nearer than 20 that is not looking gets confronted even by an NPC that
        // can be scared. A looking target is confronted only below 10 and only if the NPC cannot
        // be scared. At 15 and looking the run goes on; at 8 and looking, CanBeScared() decides.
        if (!brain->playerLookingAt(currentTarget) || (distance < 10.0f && !CanBeScared())) {
            confront();
            return true;
        }
    }
    if (PathCompletedFinal()) {
        ToggleLookingAroundScared(true);
        // Every condition must hold before a new escape starts: the target is in view or
        // PlayerAttactAI reports it, it is nearer than 35, it can detect the NPC, and the NPC can
        // be scared. Otherwise the NPC stays and calms down.
        if ((inView || brain->PlayerAttactAI(currentTarget)) && distance < 35.0f && brain->PlayerCanDetectAI(currentTarget) &&
            CanBeScared()) {
            engine::log::info("looking to escape");
            if (NPCFacialController* face = facial.get()) face->PlayVoiceNumber(6, false);
            startFleeing();
            return true;
        }
        // Running steps refill this timer to 10 further down, so the wait normally starts full on
        // arrival. While time is left the NPC keeps looking around; when it runs out the scared
        // look ends and Searching begins.
        if (timeBeforeNPCRelaxes > 0.0f) timeBeforeNPCRelaxes -= dt;
        if (timeBeforeNPCRelaxes > 0.0f) return false;
        ToggleLookingAroundScared(false);
        SetNewNPCState(NPCAIState::Searching);
        return true;
    }
    sayFearLine(false);
    if (NPCFacialController* face = facial.get()) face->SetVoiceDelay(engine::Random::range(4.0f, 7.0f));
    // When an injured NPC gets an ambush point, the step ends here, before the catch-up timer and
    // the door check.
    if (healthState == HealthState::Injured && SearchingForAmbushPoint()) return true;
    if (timeBeforeNpcFindsPlayerWhileRunning > 0.0f) timeBeforeNpcFindsPlayerWhileRunning -= dt;
    if (timeBeforeNpcFindsPlayerWhileRunning < 0.0f) timeBeforeNpcFindsPlayerWhileRunning = 0.0f;
    // Running into a visible target nearer than 6 halts the NPC. The timer is refilled to 2
    // seconds first, so the halt cannot repeat on each step while the two are still close.
    if (timeBeforeNpcFindsPlayerWhileRunning <= 0.0f && distance < 6.0f && inView) {
        timeBeforeNpcFindsPlayerWhileRunning = 2.0f;
        engine::NavMeshAgent* agent = playerAgent.get();
        npc_steps::hold(agent, true);
        if (agent != nullptr && agent->enabled()) agent->resetPath();
        // The goal of the run becomes the spot where the NPC stands, replacing the escape point
        // whose path was just dropped.
        finalMoveLocation = transform().position();
        return true;
    }
    timeBeforeNPCRelaxes = 10.0f;
    playerInteractedDoor = brain->DetectDoor();
    if (const AIInteractibleObject* door = playerInteractedDoor.get()) engine::log::info(door->gameObject().name());
    if (IsDoorCanBeInteracted(playerInteractedDoor)) {
        // With this flag cleared, branchLookingToEscape may start a new waypoint search, which it
        // refuses to do while the flag is set.
        brain->isSearchingForWayPointsToRun = false;
        RunDoorCheckUp(playerInteractedDoor);
    }
    return false;
}

// Each step first settles the posture, backing off from a near visible target or looking around,
// and then polls brain->chosenPoint. The search for that point runs as a sequence beside these
// steps, so the branch returns false until a point turns up.
bool NPCController::branchLookingToEscape() {
    timeBeforeNPCRelaxes = 10.0f;
    NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr) {
        meetTargetOrSearch();
        return false;
    }
    NPCAI* brain = npcAI.get();
    engine::NavMeshAgent* agent = playerAgent.get();
    engine::Animator* animator = anim.get();
    const float distance = distanceTo(*this, *target);
    if (IsInViewRange(currentTarget) && distance < 20.0f) {
        // Stricter than the test in branchRunAway: an NPC that can be scared does not confront
        // here, even when the target is looking away.
        if (!CanBeScared() && (!brain->playerLookingAt(currentTarget) || distance < 10.0f)) {
            confront();
            return true;
        }
        ToggleLookingAroundScared(false);
        if (charType == CharacterType::Good && !npc_steps::getBool(animator, "DontHurt"))
            npc_steps::setBool(animator, "DontHurt", true);
        sayFearLine(true);
        if (NPCFacialController* face = facial.get()) face->SetVoiceDelay(engine::Random::range(3.0f, 4.0f));
        RotateTowardsObject(target->transform().position());
        npc_steps::hold(agent, false);
        // The NPC has to face the target while it walks to the point behind it, so the agent must
        // not turn it along the path. The else branch gives the turning back to the agent.
        if (agent != nullptr) agent->setUpdateRotation(false);
        npc_steps::stoppingDistance(agent, 0.0f);
        SetAgentSpeed(patrolSpeed);
        // Filled by samplePosition, which searches up to 4 units around the back point. The NPC
        // walks to the sampled mesh position and not to the raw back point.
        engine::NavMeshHit hit;
        const engine::Transform* back = backPoint.get();
        // A back point with no mesh near it gives no new destination: it keeps the one it has.
        if (back != nullptr && agent != nullptr && agent->enabled() && agent->isOnNavMesh() &&
            engine::NavMesh::samplePosition(back->position(), hit, 4.0f, engine::NavMesh::AllAreas) && hit.hit)
            agent->setDestination(hit.position);
    } else {
        if (agent != nullptr) agent->setUpdateRotation(true);
        ToggleLookingAroundScared(true);
        if (healthState == HealthState::Injured && SearchingForAmbushPoint()) return true;
    }
    Waypoint* escape = brain->chosenPoint.get();
    if (escape == nullptr) {
        // The flag lets one search run at a time. Without it a new sequence would start on each
        // step until chosenPoint is set.
        if (!brain->isSearchingForWayPointsToRun) {
            brain->isSearchingForWayPointsToRun = true;
            brain->startSequence(brain->getNextPointToRunTo());
        }
        return false;
    }
    if (npc_steps::getBool(animator, "DontHurt")) npc_steps::setBool(animator, "DontHurt", false);
    ToggleLookingAroundScared(false);
    brain->isSearchingForWayPointsToRun = false;
    // Both the waypoint and its position are saved before chosenPoint is reset below. The reset
    // makes the next escape search again instead of reusing this point.
    prevWaypoint = brain->chosenPoint;
    wayPointChosenLocation = escape->transform().position();
    SetNewNPCState(NPCAIState::RunAway);
    finalMoveLocation = wayPointChosenLocation;
    RunToDestination(wayPointChosenLocation);
    brain->chosenPoint.reset();
    if (onHalloween()) GoHideBehindTreeAndWait();
    return true;
}

bool NPCController::branchFindingAmbushSpot() {
    NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr) {
        meetTargetOrSearch();
        return false;
    }
    // While the target is on the room floor nothing below runs, so no search starts and the
    // failure timer stands still.
    if (IsTargetOnRoomFloor(currentTarget)) return false;
    NPCAI* brain = npcAI.get();
    if (!brain->searchingForStalkPoints) {
        brain->searchingForStalkPoints = true;
        brain->startSequence(brain->searchForStalkPoints());
    }
    // A point counts only if it can be reached. It stays in chosenStalkPoint after the state
    // change, because branchAmbushOnCorner reads it from there.
    const StalkPoint* point = brain->chosenStalkPoint.get();
    if (point != nullptr && CanReachPath(point->transform().position())) {
        engine::NavMeshAgent* agent = playerAgent.get();
        npc_steps::hold(agent, false);
        RunToDestination(point->transform().position());
        brain->currentState = NPCAIState::AmbushOnCorner;
        npc_steps::stoppingDistance(agent, 0.0f);
        return false;
    }
    // Without a usable point, hiding is given up when the target is nearer than 8 or out of view.
    if (distanceTo(*this, *target) < 8.0f || !IsInViewRange(currentTarget)) {
        FoundPlayer();
        return true;
    }
    // Reached only with a visible target at 8 or more. Once such steps add up to more than 2
    // seconds, the NPC flees instead.
    timeBeforeFindSpotFails += stepLength();
    if (timeBeforeFindSpotFails > 2.0f) {
        timeBeforeFindSpotFails = 0.0f;
        startFleeing();
    }
    return false;
}

bool NPCController::branchAmbushOnCorner() {
    // Set on each step of the ambush, so each exit that leaves the ambush has to clear it again.
    dontLookForced = true;
    NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr) {
        dontLookForced = false;
        meetTargetOrSearch();
        return false;
    }
    NPCAI* brain = npcAI.get();
    engine::NavMeshAgent* agent = playerAgent.get();
    const StalkPoint* point = brain->chosenStalkPoint.get();
    // A false result from this check opens the ways out of the ambush. If none of them fits, for
    // example with the target out of view at 12, the NPC stays in the ambush.
    if (point != nullptr && !brain->CheckIfChosenPointIsStillValidForHidding(currentTarget)) {
        const float distance = distanceTo(*this, *target);
        const bool looked = brain->playerLookingAt(currentTarget);
        if (IsInViewRange(currentTarget)) {
            DisablePendingAnimations();
            timeBeforeFindingPlaceToAmbush = 2.0f;
            dontLookForced = false;
            brain->chosenStalkPoint.reset();
            // Being seen at 2 or more means flight: looked at from 5 it flees, looked at from 1.5
            // it attacks. A visible target that is not looking is attacked at either distance.
            if (looked && distance >= 2.0f) {
                startFleeing();
            } else {
                npc_steps::hold(agent, false);
                FoundPlayer();
            }
            return true;
        }
        if (!looked && distance < 10.0f) {
            DisablePendingAnimations();
            timeBeforeFindingPlaceToAmbush = 2.0f;
            dontLookForced = false;
            npc_steps::hold(agent, false);
            FoundPlayer();
            return true;
        }
    }
    speed = 0.0f;
    // Turning to the corner and taking the stance wait until the walk to the point is over.
    if (!PathCompleted()) return false;
    if (point != nullptr)
        if (const engine::Transform* turn = point->rotateTowards.get()) RotateTowardsObject(turn->position());
    // The stance is taken once. After that one of the two flags is set, and later steps skip this
    // block.
    if (!IsAmbushLeft && !IsAmbushRight && point != nullptr) {
        timeBeforeFindingPlaceToAmbush = 2.0f;
        npc_steps::hold(agent, true);
        // Kept as the scenes expect it: left takes the point's right flag as it is.
        IsAmbushLeft = point->isStalkingRight;
        IsAmbushRight = !point->isStalkingRight;
        SetAnimatorState(ActionState::Stalking, true);
    }
    return false;
}
