// The NPC searching its area: going after a target it sees, pausing and looking around at each reached
// point, choosing the next point, and turning or walking to what it hears.
#include <array>

#include "engine/animation/look_at_ik.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/antagonist/mind/waypoint.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_controller_steps.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/world/ai_room.hpp"

using npc_steps::stepLength;

// Called once per step for as long as a sound is heard, so the attraction timer measures
// continuous hearing. Up to 0.2 seconds only the vicinity check and the timer react, which filters
// out brief noises; branchSearching sets the timer back to zero when the sound stops.
void NPCController::reactToHeardSound(engine::Vector3 sound) {
    isLookingAround = false;
    timeBeforeAIStartsToAttract += stepLength();
    HeardSoundInVicinity(sound);
    NPCDetectionTag* target = currentTarget.get();
    const bool playerInLocker = target != nullptr && target->type == NPCType::Player && target->IsInLocker();
    // More than 3 seconds of hearing turns the approach into a run, except when the target is a
    // player inside a locker.
    if (timeBeforeAIStartsToAttract > 3.0f && !playerInLocker) SetAgentSpeed(runSpeed);
    if (timeBeforeAIStartsToAttract <= 0.2f) return;
    engine::NavMeshAgent* agent = playerAgent.get();
    if (timeBeforeAIStartsToAttract < 1.0f) npc_steps::hold(agent, false);
    lastPositionToLook = sound;
    wayPointChosenLocation = sound;
    // Evil, eyeless or extremely hungry characters go to the sound; the others just turn to face
    // it.
    if (charType == CharacterType::Evil || hasNoEyes || currentHungerLevel == HungerLevel::ExtremeHunger) {
        if (agent != nullptr && agent->enabled() && agent->isOnNavMesh()) agent->setDestination(sound);
    } else {
        RotateTowardsObject(sound);
    }
    npc_steps::stoppingDistance(agent, 0.0f);
}

bool NPCController::branchSearching() {
    NPCAI* brain = npcAI.get();
    NPCDetectionTag* target = currentTarget.get();
    const float dt = stepLength();
    playerKnows = false;
    if (target != nullptr && IsInViewRange(currentTarget)) {
        isLookingAround = false;
        DisablePendingAnimations();
        const engine::Vector3 targetAt = target->transform().position();
        const float distance = (targetAt - transform().position()).magnitude();
        // Beyond 17 units the target is investigated from afar; nearer it counts as found. At 20
        // the NPC patrols to the spot, at 16 it calls FoundPlayer alone, and at 12 it also patrols
        // to the target.
        if (distance > 17.0f) {
            dontLookForced = false;
            lastPositionToLook = targetAt;
            lastTimeDetected = 0.0f;
            brain->currentState = NPCAIState::Investigating;
            PatrolToDestination(targetAt);
        } else {
            FoundPlayer();
            if (distance < 15.0f) PatrolToDestination(targetAt);
        }
    }
    engine::Vector3 sound;
    // While still walking, it only listens. The pause and the choice of a next point wait until
    // the path is complete.
    if (!PathCompleted()) {
        if (brain->PlayerAttactAI(sound)) reactToHeardSound(sound);
        else if (target != nullptr) timeBeforeAIStartsToAttract = 0.0f;
        isLookingAround = false;
        return false;
    }
    engine::Animator* animator = anim.get();
    // Zero means no pause is running, so one is drawn here: 0, 2 or 4 seconds, and 4 in a Room
    // point. A draw of 0 lets the NPC move on within this same call.
    if (nextWaypointMoveTimer == 0.0f) {
        static constexpr std::array<float, 3> kPauses{0.0f, 2.0f, 4.0f};
        nextWaypointMoveTimer = kPauses[static_cast<std::size_t>(engine::Random::range(0, 3))];
        // Null until a first point has been chosen, in which case it pauses without the thinking
        // animation or voice.
        if (Waypoint* point = prevWaypoint.get()) {
            if (point->type == WayPointType::Room) {
                if (AIRoom* room = point->room.get()) room->isVisitedRoom = true;
                point->pointVisitedBefore = true;
                nextWaypointMoveTimer = 4.0f;
            }
            if (NPCFacialController* face = facial.get()) face->PlaySearchingVoice(currentTarget);
            npc_steps::trigger(animator, "Thinking");
            if (animator != nullptr) animator->setFloat("ThinkingType", static_cast<float>(engine::Random::range(0, 3)));
            const NPCDetectionTag* own = myDetectionTag.get();
            if (own != nullptr && own->npcCharacter == NPCCharacter::Duz) {
                const PlayerController* player = playerChar.get();
                // The flag is cleared before hiding so that one kill leads to one retreat.
                // Otherwise a player more than 50 units away makes it hide near the player
                // instead.
                if (justKilledNPC) {
                    justKilledNPC = false;
                    GoHideBehindTreeAndWaitCloseBy();
                } else if (player != nullptr && (player->transform().position() - transform().position()).magnitude() > 50.0f) {
                    GoHideBehindTreeAndWaitCloseByWithOrigin(&playerChar->transform());
                }
            }
        }
    }
    if (nextWaypointMoveTimer > 0.0f) {
        if (engine::LookAtIK* look = lookAtIK.get()) look->setEnabled(true);
        // Allows at most one look around per pause. In a 4 second pause, a look at the start
        // resets the delay, and by the time it passes 2.5 again only about 1.5 seconds remain,
        // below the 2 required. A 2 second pause qualifies on its first step alone.
        if (nextWaypointMoveTimer >= 2.0f && delayBetweenLooking > 2.5f) {
            delayBetweenLooking = 0.0f;
            dontLookForced = true;
            npc_steps::trigger(animator, "LookingAround");
        }
        isLookingAround = false;
        delayBetweenLooking += dt;
        nextWaypointMoveTimer -= dt;
        // Clamped to exactly zero because the checks above and below compare with ==; a small
        // negative rest would match neither them nor the countdown, and the NPC would stop moving
        // on.
        if (nextWaypointMoveTimer <= 0.0f) nextWaypointMoveTimer = 0.0f;
    }
    if (nextWaypointMoveTimer == 0.0f) dontLookForced = false;
    if (brain->PlayerAttactAI(sound)) {
        reactToHeardSound(sound);
    } else {
        timeBeforeAIStartsToAttract = 0.0f;
        // Reached only when nothing is heard, so a sound takes precedence over walking on.
        if (nextWaypointMoveTimer == 0.0f) {
            isLookingAround = false;
            engine::log::info("walking to spot");
            // Choosing takes at least two passes: this one starts the sequence, and a later one
            // finds chosenPoint filled and walks there.
            if (!brain->isSearchingForWayPoints && brain->chosenPoint.get() == nullptr) {
                brain->isSearchingForWayPoints = true;
                brain->startSequence(brain->getNextPointToSearch());
            } else if (Waypoint* chosen = brain->chosenPoint.get()) {
                brain->isSearchingForWayPoints = false;
                // Remembered so that the arrival code knows which point was reached. Clearing
                // chosenPoint below lets the next arrival start a new choice.
                prevWaypoint = brain->chosenPoint;
                wayPointChosenLocation = chosen->transform().position();
                PatrolToDestination(wayPointChosenLocation);
                brain->chosenPoint.reset();
            } else {
                engine::log::info("null waypoints");
            }
        }
    }
    isLookingAround = false;
    return false;
}
