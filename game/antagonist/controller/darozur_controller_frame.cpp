// Her physics step: guards, the prelude of shared duties, the dispatch over her states and the closing duties.
#include <algorithm>
#include <cmath>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "game/antagonist/controller/darozur_controller_util.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/characters/npc_controller.hpp"

using namespace darozur;

namespace {

// Every countdown in this code subtracts this fixed step, so durations are measured in physics
// time and do not depend on how often frames are drawn. With a step of 0.02, a timer set to 2
// takes about 100 calls to run out.
float frameStep() { return engine::Time::fixedDeltaTime(); }

// Calls setActive only when the prop's state really differs, so callers can ask for the same
// result on each physics step. A null reference is ignored.
void showProp(const engine::Ref<engine::GameObject>& ref, bool shown) {
    if (engine::GameObject* prop = ref.get(); prop != nullptr && prop->activeSelf() != shown) prop->setActive(shown);
}

// Counts a missing mood controller as not hostile. It looks at nareiState alone, so she still
// counts as hostile while isActing is set, unlike the "sweet" test in the prelude, which lets
// acting hide the Yangire state.
bool hostilePersona(const DarozurController& her) {
    const DarozurMoodController* feelings = her.mood.get();
    return feelings != nullptr && feelings->nareiState == NareiState::Yangire;
}

}  // namespace

// Each stage can end the step: a true result from the prelude skips both dispatch and closing
// duties, and a true result from a state branch skips the closing duties. Timers that live in a
// skipped stage stand still for that step, so where a countdown is placed decides when it runs.
void DarozurController::onPhysicsStep() {
    const PlayerController* player = playerChar.get();
    const NPCDetectionTag* own = myDetectionTag.get();
    // When one of these guards fails nothing below runs, so timers, stamina and animator values
    // all keep what they had until she is active again with a living player.
    if (player == nullptr || const_cast<PlayerController*>(player)->IsDead() || !isActive || own == nullptr || !own->isActive)
        return;
    // Placed before the prelude because the prelude can end the step early, and this call has to
    // happen on those steps too.
    releaseUnfinishedKick();
    if (runPrelude()) return;
    // The state is read here, after the prelude, so a change made by the shared duties, such as
    // the switch to CombatMode, is dispatched in the same step.
    if (dispatchState(state(*this))) return;
    runClosingDuties();
}

// Returns true to end the whole step. Code after section 3 relies on mind and feelings being
// present and on a target having been found, and runSharedDuties uses mind and feelings without
// checking them again.
bool DarozurController::runPrelude() {
    DarozurAI* mind = aI.get();
    DarozurMoodController* feelings = mood.get();
    if (mind == nullptr || feelings == nullptr) return true;
    // 1. A paired action holds her aligned with her partner, except while she kills or is killed.
    if (inAction && !stateIn(*this, AIState::GetsKilled, AIState::KillFromFront, AIState::KillFromBehind)) {
        // The direction depends on whether the target's body view covers her: if so she is given
        // the target's forward vector, otherwise its reverse.
        if (NPCDetectionTag* target = currentTarget.get()) {
            const engine::Vector3 forward = target->transform().forward();
            if (target->isInNpcBodyFOV(myDetectionTag)) RotateTowardsObjectForward(forward);
            else RotateTowardsObjectForward(-forward);
        }
        // Ends the step even when there is no target to align with. During a paired action no
        // target refresh, stamina change, state branch or closing duty takes place.
        return true;
    }
    // 2. Target refresh.
    if (!inAction && !stateIn(*this, AIState::MortalAttack, AIState::KillFromFront, AIState::KillFromBehind,
                              AIState::RideOnTheBack, AIState::GetOffFromBack, AIState::Haunt, AIState::StopHaunting)) {
        // The exact comparison with zero works because the countdown below is clamped to exactly
        // 0. With 0.01 left and a step of 0.02 the timer becomes -0.01, is set to 0, and the
        // refresh happens on the next step. While it is above zero the current target is held.
        if (agressionTimer == 0.0f) {
            // The old target must be saved before it is overwritten. If npcsDetectedInViews finds
            // nobody, section 3 puts the saved one back, so she keeps her last target through
            // steps where nothing is in view.
            prevTarget = currentTarget;
            currentTarget = npcsDetectedInViews();
            const NPCDetectionTag* fresh = currentTarget.get();
            // Filled only while empty and only from a target of type NPC, so a later target does
            // not replace a victim already chosen, and the player is not picked here.
            if (targetToKill.get() == nullptr && fresh != nullptr && fresh->type == NPCType::NPC) targetToKill = fresh->npcController;
        } else {
            agressionTimer -= frameStep();
            if (agressionTimer <= 0.0f) agressionTimer = 0.0f;
        }
    }
    // 3. Target fallback.
    if (currentTarget.get() == nullptr) {
        // With target A out of view, the refresh leaves prevTarget as A and currentTarget null;
        // this line makes A current again. The next refresh starts from A, so the same exchange
        // can repeat for as long as A exists.
        if (prevTarget.get() != nullptr) currentTarget = prevTarget;
        NPCDetectionTag* fallback = currentTarget.get();
        NPCDetectionTag* self = myDetectionTag.get();
        // A target that is neither ally nor hostile to her is entered as hostile. Asking IsHostile
        // first means one she already regards as hostile is not added a second time.
        if (fallback != nullptr && self != nullptr && !self->IsAlly(currentTarget) && !self->IsHostile(currentTarget))
            self->hostile.push_back(fallback->npcCharacter);
        // Neither a current nor a previous target exists, so the step ends here. The sections
        // below and the state branches run only with a target.
        if (fallback == nullptr) return true;
    }
    // 4. Intro.
    if (canPlayIntro && !feelings->passiveNarei && !hasCountedDown) {
        // The flag is set before StartIntro is called, so this block cannot start the intro again
        // on a later step.
        hasCountedDown = true;
        StartIntro();
    }
    // 5. Turning animation and speeds.
    engine::NavMeshAgent* agent = playerAgent.get();
    // Without an agent the velocity is taken as zero, so the animator values below settle to
    // standing still instead of keeping old movement.
    const engine::Vector3 velocity = agent != nullptr ? agent->velocity() : engine::Vector3{};
    // Turning adds time in proportion to the angle, up to 0.3, and the block below drains it at
    // twice real time. A full 0.3 therefore lasts about 0.15 seconds after the turning stops,
    // which keeps the animation from flickering between small corrections.
    if (prevRotationAngle != 0.0f) animationTime = std::min(animationTime + std::fabs(prevRotationAngle) * rotationTimerAngleScale, 0.3f);
    isRunning = agent != nullptr && agent->speed() >= runSpeed;
    // Taken from the actual velocity, so moving at 5 units per second gives 1. isRunning above
    // compares the agent's speed setting instead, so the two can disagree while she is
    // accelerating or blocked.
    speed = velocity.magnitude() / 5.0f;
    const engine::Vector3 localVelocity = transform().inverseTransformDirection(velocity);
    // The sign comes from the last turn and the size from the time left. If the angle has gone
    // back to 0 while time remains, neither setFloat runs and the parameter holds its last value
    // until the time is used up and the else branch writes 0.
    if (animationTime > 0.0f) {
        if (prevRotationAngle < 0.0f) setFloat(*this, "rotation", -animationTime);
        else if (prevRotationAngle > 0.0f) setFloat(*this, "rotation", animationTime);
        animationTime -= 2.0f * frameStep();
    } else {
        setFloat(*this, "rotation", 0.0f);
        animationTime = 0.0f;
        engine::log::info("rotation animation set to zero");
    }
    const float rotation = getFloat(*this, "rotation");
    // True only when she is nearly standing, the turn value is beyond 0.1 either way and time is
    // left. applyUpperLayerWeight reads this flag to fade out the upper body layer during a turn
    // on the spot.
    isTurningAround = localVelocity.magnitude() < 0.1f && (rotation < -0.1f || rotation > 0.1f) && animationTime > 0.0f;
    // 6. Strike speed.
    if (attackSpeed > 1.5f) {
        // Loses 0.2 per second and stops at 1.5, so a raised value of 2.5 is back to 1.5 after
        // about five seconds. A value already below 1.5 is left alone.
        attackSpeed -= frameStep() / 5.0f;
        if (attackSpeed < 1.5f) attackSpeed = 1.5f;
    }
    // 7. Locomotion floats.
    const bool sweet = feelings->isActing || feelings->nareiState != NareiState::Yangire;
    // Three fixed values: 2 in CombatMode whatever her mood, 0 while she is acting or in a state
    // other than Yangire, and 1 for an open Yangire.
    setFloat(*this, "Yangire", state(*this) == AIState::CombatMode ? 2.0f : (sweet ? 0.0f : 1.0f));
    setFloat(*this, "speedMagnitude", localVelocity.magnitude());
    // This parameter carries local x with a dead zone, so 0.4 is written as 0 while 0.6 passes
    // unchanged. Local z goes to "turn" without a dead zone. Swapping the two axes would play the
    // wrong movement blend.
    setFloat(*this, "speed", (localVelocity.x < -0.5f || localVelocity.x > 0.5f) ? localVelocity.x : 0.0f);
    setFloat(*this, "turn", localVelocity.z);
    // 8.
    doorToCheck = nullptr;
    lockerToCheck = nullptr;
    // 9.
    showWeaponProps();
    // 10.
    CheckFloorTile();
    NPCDetectionTag* target = currentTarget.get();
    // 11. Stopping near the target.
    if (agent != nullptr && agent->enabled() &&
        stateIn(*this, AIState::Attacking, AIState::FoundYou, AIState::Kill, AIState::RoomChase, AIState::PassiveMode,
                AIState::TalkToPlayer, AIState::Investigating, AIState::LookAround)) {
        // CheckObjectInPath is asked only once the distance test has passed. The result is written
        // whether true or false, so in these states a stop set elsewhere is overridden on the next
        // prelude, while in other states the flag is left as it was.
        const bool stop = isAttacking || (mind->DistanceReachedPlayerAndAI(5.0f) && CheckObjectInPath());
        agent->setIsStopped(stop);
    }
    // 12. Window-check cooldown.
    if (target != nullptr && target->type == NPCType::Player) {
        const CustomTag* theirs = target->GetFloorTag().get();
        const CustomTag* mine = lastFloorTag.get();
        if (theirs != nullptr && mine != nullptr) {
            // Equal outSideOfRoom references, including two null ones, refill an expired cooldown
            // to 1. When they differ and the target is in no room the cooldown is cleared, and
            // when they differ and the target is inside a room it stays unchanged.
            if (theirs->outSideOfRoom.get() == mine->outSideOfRoom.get()) {
                if (feelings->CheckWindowsCoolDown <= 0.0f) feelings->CheckWindowsCoolDown = 1.0f;
            } else if (target->GetCurrentRoom().get() == nullptr) {
                feelings->CheckWindowsCoolDown = 0.0f;
            }
        }
    }
    // 13. Jumping links are free only when she may leap at a close target.
    if (agent != nullptr && agent->enabled()) {
        // The jumpCooldown test needs exactly zero, which section 15 restores one step late. With
        // 0.01 left and a step of 0.02, this step leaves -0.01, the next still fails here and then
        // writes 0, and the one after may leap.
        const bool leap = mind->DistanceReachedPlayerAndAI(4.0f) &&
                          (feelings->IsHardMode() || feelings->numberOfKeysUnlocked >= 3 || feelings->canSlideAttack) &&
                          jumpCooldown == 0.0f && stateIn(*this, AIState::Attacking, AIState::FoundYou, AIState::RoomChase);
        // The cost steers path planning: at 0 routes over area 2 become attractive, and at 3 she
        // prefers a way round unless it is much longer. It is rewritten each step, so the
        // permission ends as soon as one condition fails.
        agent->setAreaCost(2, leap ? 0.0f : 3.0f);
    }
    // 14. Off-mesh crossing.
    if (agent != nullptr && agent->isOnOffMeshLink() && !MoveAcrossNavMeshesStarted) {
        if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayTableSlide();
        // Set before the sequence starts, so the following steps spent on the same link do not
        // start a second crossing or repeat the sound.
        MoveAcrossNavMeshesStarted = true;
        startSequence("MoveAcrossNavMeshLink");
    }
    // 15.
    if (jumpCooldown > 0.0f) jumpCooldown -= frameStep();
    else jumpCooldown = 0.0f;
    // 16. Pocket key.
    showProp(exitKeyOnPocket, state(*this) != AIState::RideOnTheBack);
    // 17. Stamina.
    const bool chaseState = stateIn(*this, AIState::FoundYou, AIState::Investigating, AIState::ScarePlayer, AIState::Searching,
                                    AIState::Attacking, AIState::RoomChase, AIState::Kill, AIState::TeasePlayerWithKey);
    // CombatMode drains stamina even when she stands still. A chase state drains it only while the
    // agent has a path, is not stopped and is set to at least chaseSpeed, and the bunny form is
    // exempt there but not in CombatMode.
    const bool draining = state(*this) == AIState::CombatMode ||
                          (chaseState && !yangirebunny && agent != nullptr && agent->speed() >= chaseSpeed &&
                           !agent->isStopped() && agent->hasPath());
    if (draining) {
        nareiStamina -= frameStep();
        // The limit is 1, not 0: starting from 10 she tires after about nine seconds of draining.
        // A missed attack or CombatMode selects the attack form of tiredness, otherwise the
        // running form is used. The call repeats on each draining step that ends at or below 1.
        if (nareiStamina <= 1.0f) {
            if (numberOfTimeAttackMissed >= 1 || state(*this) == AIState::CombatMode) NareiAttackTired();
            else NareiRunningTired();
        }
    } else {
        // Recovers at the same rate of 1 per second as it drains, and is held at
        // nareiTotalStamina.
        nareiStamina = std::min(nareiStamina + frameStep(), nareiTotalStamina);
    }
    engine::log::info("Narei stamina : " + std::to_string(nareiStamina));
    return runSharedDuties();
}

// Second half of the prelude, with the same meaning of the result: true ends the step before the
// dispatch. It depends on runPrelude having already checked the AI and the mood controller.
bool DarozurController::runSharedDuties() {
    DarozurAI* mind = aI.get();
    DarozurMoodController* feelings = mood.get();
    NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr) return true;
    // Left null when the target is not the player, so the later null tests on player also serve as
    // the test for a player target.
    PlayerController* player = targetIsPlayer(*this) ? target->playerController.get() : nullptr;
    const CustomTag* mine = lastFloorTag.get();
    // 18. Duties outside the key pick-ups.
    if (!stateIn(*this, AIState::PickUpKey, AIState::PickUpItem)) {
        const CameraMotionController* camera = player != nullptr ? player->cameraMotionController.get() : nullptr;
        // The drag starts only if she sees the target within 30 and the player still has more than
        // 1 left before getting up. Success stuns the target and sets that time to 0, so the same
        // conditions fail on the next step and the drag is not started twice.
        if (player != nullptr && player->triggeredTrap &&
            stateIn(*this, AIState::TeasePlayerWithKey, AIState::ScarePlayer, AIState::WaitForPlayerToComeInside,
                    AIState::FoundYou, AIState::Investigating, AIState::Searching) &&
            isInNpcFOV(currentTarget) && isInSeeDistance(currentTarget, 30.0f) && mind->PlayerCanDetectAI(currentTarget) &&
            !target->ISSTUNNED() && camera != nullptr && camera->timeBeforeGetUp > 1.0f) {
            const CustomTag* theirs = target->GetFloorTag().get();
            engine::Ref<AIRoom> room = target->GetCurrentRoom();
            // Each fallback is tried only while no room is known: the target's room, then the room
            // of her own tile, then the room outside her tile, and last the one outside the
            // target's tile. The order decides where the player is dragged.
            if (room.get() == nullptr && mine != nullptr) room = mine->room;
            if (room.get() == nullptr && mine != nullptr) room = mine->outSideOfRoom;
            if (room.get() == nullptr && theirs != nullptr) room = theirs->outSideOfRoom;
            if (AIRoom* dragRoom = room.get()) {
                draggingRoom = room;
                // A room without a first door counts as locked: she has no way to drag the player in.
                const AIInteractibleObject* firstDoor = at(dragRoom->door, 0, "draggingRoom.door").get();
                const DynamicObject* leaf = firstDoor != nullptr ? firstDoor->dynamicObj.get() : nullptr;
                if (leaf == nullptr || leaf->isLocked) {
                    // Clearing the room undoes the assignment made above. The player's stun and
                    // get-up time are untouched, so the attempt is repeated on later steps while
                    // the conditions hold.
                    draggingRoom = nullptr;
                } else {
                    // The stun and the cleared get-up time come before the drag starts, so the
                    // player is already held when the dragging begins.
                    target->ISSTUNNED(true);
                    player->cameraMotionController.get()->timeBeforeGetUp = 0.0f;
                    StartDragginToRoomAfterTriggeredTrap();
                }
            }
        }
        if (stolenKey.get() != nullptr && stateIn(*this, AIState::Searching, AIState::Investigating, AIState::LookAround))
            GoToSafePlace();
        // Without a stolen key the key prop is hidden again, except in the two states that keep it
        // on show. This code only hides it.
        if (stolenKey.get() == nullptr && !stateIn(*this, AIState::TeasePlayerWithKey, AIState::WaitForPlayerToComeInside))
            showProp(keyObj, false);
        if (feelings->canPickUpKey) DoKeyAndItemPickupInVicinityCheck();
    }
    // 19. Switch to combat.
    NPCDetectionTag* own = myDetectionTag.get();
    // Both sides must be armed, within 5, facing each other and not allied, and neither combat
    // fatigue in the target nor fear in her may apply. The cheap state and distance tests come
    // first, so the later checks run only when she is close.
    if (stateIn(*this, AIState::FoundYou, AIState::Attacking) && mind->DistanceReachedPlayerAndAI(5.0f) && target->HasWeapon() &&
        own != nullptr && own->HasWeapon() && IsInViewRange(currentTarget) && target->isInNpcBodyFOV(myDetectionTag) &&
        !target->IsTiredWithCombatFatigue() && !own->IsAlly(currentTarget) && !CanBeScared() && IsPlayerAThreat()) {
        mind->prevState = mind->currentState;
        mind->currentState = AIState::CombatMode;
        if (engine::NavMeshAgent* agent = playerAgent.get(); agent != nullptr && agent->enabled()) {
            // Section 11 may have stopped the agent in this very step, and CombatMode is not in
            // its list of states, so the prelude would not release that stop later. It has to be
            // lifted here, or she would enter combat unable to move.
            agent->setIsStopped(false);
            agent->setStoppingDistance(0.0f);
        }
    }
    // 20. Engaged and searching duties.
    const bool searching = stateIn(*this, AIState::Investigating, AIState::Searching, AIState::LookAround);
    if (searching || state(*this) == AIState::FoundYou) {
        if (IsInViewRange(currentTarget)) {
            bool frightened = false;
            if (player == nullptr) {
                // For a target that is not the player, CanBeScared alone decides. A player must
                // also be looking at her with a clear view, and the distance check against 3 keeps
                // her from fleeing when they are already close.
                frightened = CanBeScared();
            } else {
                frightened = mind->playerLookingAt(currentTarget) && mind->PlayerCanDetectAI(currentTarget) && CanBeScared() &&
                             mind->IsDistanceBetweenTwoPointsGreater(target->transform().position(), transform().position(), 3.0f);
            }
            if (frightened) {
                if (DarozurFacialControl* face = facial.get()) face->PlayVoiceNumber(6);
                // The old escape search and chosen point are cleared together with the state
                // change, so the escape starts with a new search. Returning true keeps the checks
                // below from replacing the state, and its branch first runs on the next step.
                mind->isSearchingForWayPointsToRun = false;
                mind->currentState = AIState::LookingToEscape;
                mind->chosenPoint = nullptr;
                return true;
            }
        }
        const AIRoomManager* rooms = AIRoomManager::instance.get();
        // Needs an expired office wait, a mood other than Yangire and a target who is not Senpai.
        // The slow-down type is set before the movement starts, and a room without a roomPoint is
        // approached at its own position.
        if (searching && !feelings->IsYangire() && feelings->CanGoToOfficeAndWait() && feelings->canGoToOfficeRoomForWait <= 0.0f &&
            !target->IsSenpai() && rooms != nullptr && rooms->officeRoom.get() != nullptr) {
            slowDownType = SlowDownType::GoToOfficeRoom;
            const Waypoint* point = rooms->officeRoom.get()->roomPoint.get();
            MoveToCertainLocation(point != nullptr ? point->transform().position() : rooms->officeRoom.get()->transform().position());
        }
        const CustomTag* theirs = target->GetFloorTag().get();
        // Applies only while the target stands on a Hall tile. Off an ambush tile she must be more
        // than 15 from the player and have a matching hall tile within 15 of herself. Already on
        // an ambush tile, she needs to see the target and be more than 15 away, and then passes no
        // tile.
        if (!feelings->IsDarozur() && theirs != nullptr && theirs->aiFloorType == AIFloor::Hall && mine != nullptr) {
            if (!mine->HallWayAmbush) {
                const AIRoom* hall = rooms != nullptr ? rooms->mainHallRoom.get() : nullptr;
                if (mind->PlayerAttactAI() && mind->GetPlayerDistance() > 15.0f && mine->aiFloorType == AIFloor::Normal && hall != nullptr) {
                    engine::Ref<CustomTag> end = const_cast<AIRoom*>(hall)->GetHallwayTile(theirs->Tag);
                    if (const CustomTag* tile = end.get(); tile != nullptr && DistanceTo(tile->transform().position()) < 15.0f)
                        GoDoHallwayAmbush(end);
                }
            } else if (isInNpcFOV(currentTarget) && isInSeeDistance(currentTarget, 30.0f) && mind->PlayerCanDetectAI(currentTarget) &&
                       mind->GetPlayerDistance() > 15.0f) {
                GoDoHallwayAmbush();
            }
        }
        // Unarmed chasing builds up to 20 seconds and pauses while the target is stunned. With 5
        // seconds collected she goes for a knife at once if the target gets stunned, because 2 are
        // enough then; otherwise she needs the full 20 and a distance above 10.
        if (state(*this) == AIState::FoundYou && !feelings->IsDarozur() && own != nullptr && !own->HasWeapon() && !isAttacking) {
            const bool stunned = target->ISSTUNNED();
            if (!stunned && chasingWithOutKnife < 20.0f) chasingWithOutKnife = std::min(chasingWithOutKnife + frameStep(), 20.0f);
            const bool ready = stunned ? chasingWithOutKnife >= 2.0f : chasingWithOutKnife >= 20.0f;
            if (ready && (stunned || mind->GetPlayerDistance() > 10.0f)) {
                if (DarozurFacialControl* face = facial.get()) face->PlayVoiceNumber(36);
                GoTakeNewKnife();
            }
        }
        const AIRoom* infirmary = rooms != nullptr ? rooms->infirmaryRoom.get() : nullptr;
        // Her tile must lie in the infirmary or border it while the target is somewhere else. She
        // goes out to close it only if the first door exists, is open and is not locked.
        if (searching && mine != nullptr && infirmary != nullptr && (mine->room.get() != nullptr || mine->outSideOfRoom.get() != nullptr) &&
            target->GetCurrentRoom().get() != infirmary && (mine->room.get() == infirmary || mine->outSideOfRoom.get() == infirmary)) {
            const AIInteractibleObject* firstDoor = at(infirmary->door, 0, "infirmaryRoom.door").get();
            const DynamicObject* leaf = firstDoor != nullptr ? firstDoor->dynamicObj.get() : nullptr;
            if (leaf != nullptr && leaf->isOpened && !leaf->isLocked) GoOutAndCloseTheSafeRoom();
        }
    }
    // 21. Office visit while she has never seen the player.
    if (state(*this) == AIState::Searching && !hasBeenToOffice && isFirstTimeSaw) {
        const AIRoomManager* rooms = AIRoomManager::instance.get();
        // The timer is refilled before the office is looked up, so a level without an office or
        // room point also waits 30 seconds before the next try. It counts down only while she is
        // Searching.
        if (timeSinceNotBeenToOffice <= 0.0f) {
            timeSinceNotBeenToOffice = 30.0f;
            engine::log::info("going to office");
            const AIRoom* office = rooms != nullptr ? rooms->officeRoom.get() : nullptr;
            const Waypoint* point = office != nullptr ? office->roomPoint.get() : nullptr;
            if (point != nullptr) {
                lastPlayerPos = point->transform().position();
                mind->currentState = AIState::Investigating;
                PatrolToDestination(lastPlayerPos);
            }
        } else {
            timeSinceNotBeenToOffice -= frameStep();
        }
    }
    // 22. Nightmare presence.
    if (nightmare && stateIn(*this, AIState::FoundYou, AIState::Kill, AIState::Attacking)) {
        if (hostilePersona(*this) && !turnedInvisible) ShowsHerSelf();
        else if (!hostilePersona(*this) && turnedInvisible) DisapearHerSelf();
    }
    // 23. The bunny form and the player's protection.
    if (yangirebunny) {
        // The default colour stands in when the list is empty, because front() on an empty vector
        // is undefined behaviour.
        const engine::Color firstCrack = crackColors.empty() ? engine::Color{} : crackColors.front();
        if (player != nullptr && (player->protectedByWardTime > 0.0f || player->hasMirtMask) &&
            stateIn(*this, AIState::FoundYou, AIState::Kill, AIState::Attacking, AIState::TeasePlayerWithKey) &&
            mind->DistanceReachedPlayerAndAI(6.0f) && mind->PlayerCanDetectAIHead() && mind->playerLookingAt()) {
            if (crackMat) crackMat->setColor(firstCrack);
            // The scare can interrupt TeasePlayerWithKey, so its animator flag is dropped here
            // before the state changes. When the player has both ward time and the mask, the mask
            // decides and the state becomes ScaredByMask.
            if (getBool(*this, "TeasingKey")) setBool(*this, "TeasingKey", false);
            mind->prevState = mind->currentState;
            mind->currentState = player->hasMirtMask ? AIState::ScaredByMask : AIState::Scared;
            if (DarozurFacialControl* face = facial.get()) {
                face->PlayScaredLines(engine::Random::range(0, 3));
                face->delayBetweenNextVoice = 3.0f;
            }
        }
        // Each step puts the first crack colour back, so a colour set elsewhere lasts beyond the
        // next step only while she is Scared or running out of the school.
        if (state(*this) != AIState::Scared && slowDownType != SlowDownType::RunOutOfSchool && crackMat)
            crackMat->setColor(firstCrack);
    }
    // 24. First sighting, in the office.
    if (isFirstTimeSaw && isInNpcFOV(currentTarget) && isInSeeDistance(currentTarget) && mind->PlayerCanDetectAI(currentTarget)) {
        const AIRoomManager* rooms = AIRoomManager::instance.get();
        AIRoom* office = rooms != nullptr ? rooms->officeRoom.get() : nullptr;
        if (office != nullptr && target->GetCurrentRoom().get() == office) {
            isFirstTimeSaw = false;
            firstTimeSayingFound = false;
            feelings->timeSinceTurnedDarozur = 60.0f;
            feelings->timeSinceTurnedYangire = 0.0f;
            feelings->numberOfTimeSwitchedToDarozur += 1;
            // The mood controller and the eyes are switched as a pair. Changing only one would
            // leave her look out of step with her mood.
            feelings->SwitchNareiState(NareiState::Rovedov);
            mind->SwitchNareiEye(NareiState::Rovedov);
            office->timeSincePlayerInRoom = 0.0f;
            unlockAchievement(21);
        }
    }
    // 25.
    if (stateIn(*this, AIState::FoundYou, AIState::Attacking, AIState::Investigating, AIState::LookAround, AIState::Searching))
        hasTask = false;
    // 26. Nightmare body.
    if (nightmare) {
        const ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
        canPaintFeetBlood = (hub != nullptr && hub->fearLevel > 75.0f) || hostilePersona(*this);
        if (targetToKill.get() != nullptr) {
            // The first call comes as soon as a victim is set and the timer has run out, then
            // about every 2 seconds. Without a victim the timer is paused, not reset.
            if (timeBeforeNightmareInduce <= 0.0f) {
                InduceNightmareAroundNarei();
                timeBeforeNightmareInduce = 2.0f;
            } else {
                timeBeforeNightmareInduce -= frameStep();
            }
        }
    }
    // 27.
    CalculateDarozurHealthState();
    // 28.
    engine::log::info("Narei : " + std::string(engine::enumName(mind->prevState)) + " " + std::string(engine::enumName(mind->currentState)));
    return false;
}

// Uses one prop set, knifes or scissors according to hasKnife, and shows one of its three entries
// depending on state and animation. It runs in the prelude, so the props are also updated on steps
// where a state branch skips the closing duties.
void DarozurController::showWeaponProps() {
    const std::vector<engine::Ref<engine::GameObject>>& props = hasKnife ? knifes : scissors;
    NPCDetectionTag* own = myDetectionTag.get();
    const bool seatedOrGame = stateIn(*this, AIState::SitOnOfficeTable, AIState::WaitForPlayerToCloseCloseToExit,
                                      AIState::SittingInExtremeMode, AIState::LetsPlayRPS, AIState::LetsPlayRPSKey,
                                      AIState::LetsPlayRPSKeyExtreme, AIState::PlayRPS, AIState::AtemptAtKidnap,
                                      AIState::StranglePlayer);
    if (own != nullptr && own->HasWeapon() && !yangirebunny && !seatedOrGame) {
        // Despite the name this is only the choice between entry 1 (false) and entries 0 or 2
        // (true). Slicing, FoundYou and the listed poses give false, but wasStabbing cancels the
        // first two reasons and not the animation names or the other states.
        const bool inHand = (currentAttackState != AttackState::Slice || wasStabbing) &&
                            !topStateInfo.isName("Threat1") && !topStateInfo.isName("AttackingNewIdle") &&
                            !topStateInfo.isName("NewAttackSlice1") && !topStateInfo.isName("NewAttackSlice2") &&
                            !topStateInfo.isName("DarozurHoldPos") && !stateInfo.isName("StabsNeck") &&
                            !stateInfo.isName("BackStabbed") &&
                            !stateIn(*this, AIState::HallwayAmbush, AIState::Intro, AIState::HideInsideLocker,
                                     AIState::KillFromBehind, AIState::CombatMode, AIState::KickOnTheGuts, AIState::BadEnding,
                                     AIState::BunnyHop, AIState::BadEndingDarozur) &&
                            (state(*this) != AIState::FoundYou || wasStabbing);
        const std::size_t shown = !inHand ? 1 : (topStateInfo.isName("ThrowKnifePose") ? 2 : 0);
        // One pass over all three entries shows the chosen one and hides its two neighbours, so a
        // change of pose cannot leave two copies of the weapon visible.
        for (std::size_t i = 0; i < 3; ++i) showProp(at(props, i, hasKnife ? "knifes" : "scissors"), i == shown);
        return;
    }
    // Reached when she is unarmed, in a seated or game state, or in the bunny form. Both ordinary
    // sets are hidden, and only the bunny form touches yangireWeapons, which it hides again in the
    // seated and game states.
    for (const auto& prop : knifes) showProp(prop, false);
    for (const auto& prop : scissors) showProp(prop, false);
    if (yangirebunny)
        for (const auto& prop : yangireWeapons) showProp(prop, !seatedOrGame);
}

// ---- closing duties ----

void DarozurController::easeAttackingTypeToZero() {
    // The animator value decides the direction, but the member attackingType is what moves.
    // CombatMode writes 2 to the animator alone, so the first easing step afterwards continues
    // from the member and can drop well below 2 at once.
    const float current = getFloat(*this, "AttackingType");
    // The clamp at 0 stops the value from crossing to the other side. With 0.01 left and a step of
    // 0.02 the result is 0, not -0.01, so it cannot swing back and forth around zero.
    if (current > 0.0f) attackingType = std::max(attackingType - frameStep(), 0.0f);
    else if (current < 0.0f) attackingType = std::min(attackingType + frameStep(), 0.0f);
    else {
        setFloat(*this, "AttackingType", 0.0f);
        return;
    }
    setFloat(*this, "AttackingType", attackingType);
}

// The cases are tested in order of priority and each returns: out of stance or cooling down,
// acting or Rovedov, combat, no knife or starting Yangire, ComeHere, FakeAttack, and last the
// current attack state. Moving a case changes which pose wins when several apply.
void DarozurController::applyAttackStance() {
    DarozurMoodController* feelings = mood.get();
    NPCDetectionTag* own = myDetectionTag.get();
    // Writes all five pose flags together, so a case that uses it cannot leave a pose switched on
    // from an earlier step.
    const auto poses = [this](bool knifeBack, bool throwPose, bool holdPos, bool passive, bool book) {
        setBool(*this, "KnifeBack", knifeBack);
        setBool(*this, "ThrowKnifePose", throwPose);
        setBool(*this, "DarozurHoldPos", holdPos);
        setBool(*this, "PassiveMode", passive);
        setBool(*this, "HoldingBook", book);
    };
    const bool stance = stateIn(*this, AIState::CombatMode, AIState::ComeHere, AIState::PassiveMode, AIState::TellPlayerCode,
                                AIState::GiveSpace, AIState::Attacking, AIState::FakeAttack, AIState::RoomChase, AIState::FoundYou);
    // While the attack cooldown runs she is treated as out of stance, whatever her state: the
    // blend eases to 0 and the poses are cleared. The countdown sits in this branch, so it
    // advances only on steps that reach the closing duties.
    if (!stance || timeBeforeNextAttack > 0.0f || feelings == nullptr) {
        easeAttackingTypeToZero();
        poses(false, false, false, false, false);
        if (timeBeforeNextAttack > 0.0f) timeBeforeNextAttack -= frameStep();
        else timeBeforeNextAttack = 0.0f;
        return;
    }
    if (feelings->isActing || feelings->nareiState == NareiState::Rovedov) {
        easeAttackingTypeToZero();
        setBool(*this, "KnifeBack", false);
        setBool(*this, "ThrowKnifePose", false);
        // When she is armed, HoldingBook and DarozurHoldPos are exact opposites: the book wins if
        // she has one, otherwise the hold pose is used.
        if (own != nullptr && own->HasWeapon()) {
            setBool(*this, "PassiveMode", false);
            setBool(*this, "HoldingBook", haveBook);
            setBool(*this, "DarozurHoldPos", !haveBook);
        } else {
            setBool(*this, "DarozurHoldPos", false);
            if (feelings->passiveNarei && isPassiveStop) {
                // Two or more pushes end the passive pose. Below that the book still has priority,
                // and PassiveMode is set only when she does not carry it.
                if (numberOfTimesPushed >= 2) {
                    setBool(*this, "PassiveMode", false);
                    setBool(*this, "HoldingBook", haveBook);
                } else {
                    setBool(*this, "HoldingBook", haveBook);
                    setBool(*this, "PassiveMode", !haveBook);
                }
            } else {
                setBool(*this, "HoldingBook", haveBook);
            }
        }
        return;
    }
    if (state(*this) == AIState::CombatMode) {
        // Raises the parameter to 2 in one write, without easing and without changing
        // attackingType.
        if (getFloat(*this, "AttackingType") < 2.0f) setFloat(*this, "AttackingType", 2.0f);
        poses(false, false, false, false, false);
        return;
    }
    // Without a knife, or when Yangire is about to start, no knife pose may show, so the book is
    // the one pose that can stay on.
    if (!hasKnife || feelings->CheckIfStartYangire()) {
        easeAttackingTypeToZero();
        poses(false, false, false, false, haveBook);
        return;
    }
    if (state(*this) == AIState::ComeHere) {
        easeAttackingTypeToZero();
        if (!getBool(*this, "KnifeBack")) setBool(*this, "KnifeBack", true);
        setBool(*this, "ThrowKnifePose", false);
        setBool(*this, "DarozurHoldPos", false);
        setBool(*this, "PassiveMode", false);
        setBool(*this, "HoldingBook", false);
        return;
    }
    // The bound is tested before the subtraction, so the value can pass -1 by up to one increment
    // and is corrected on the next call. With a step of 0.02, -0.98 becomes -1.02 and the
    // parameter is then written as -1.
    const auto fallTowardsMinusOne = [this] {
        if (getFloat(*this, "AttackingType") > -1.0f) {
            attackingType -= 2.0f * frameStep();
            setFloat(*this, "AttackingType", attackingType);
        } else {
            setFloat(*this, "AttackingType", -1.0f);
        }
    };
    if (state(*this) == AIState::FakeAttack) {
        fallTowardsMinusOne();
        poses(false, false, false, false, false);
        return;
    }
    setBool(*this, "PassiveMode", false);
    setBool(*this, "HoldingBook", false);
    // The attack state picks both the blend value and the pose: Slice moves towards 1, Stabbing
    // towards -1, and Surprise and Throw ease to 0 and differ only by KnifeBack or ThrowKnifePose.
    // Each case writes all three flags, so a change of attack clears the old pose.
    switch (currentAttackState) {
    case AttackState::Slice:
        // Deliberately written before it is capped: the value may pass 1 by one step's increment.
        if (getFloat(*this, "AttackingType") <= 1.0f) {
            attackingType += 2.0f * frameStep();
            setFloat(*this, "AttackingType", attackingType);
        } else {
            setFloat(*this, "AttackingType", 1.0f);
        }
        setBool(*this, "KnifeBack", false);
        setBool(*this, "ThrowKnifePose", false);
        setBool(*this, "DarozurHoldPos", false);
        break;
    case AttackState::Stabbing:
        fallTowardsMinusOne();
        setBool(*this, "KnifeBack", false);
        setBool(*this, "ThrowKnifePose", false);
        setBool(*this, "DarozurHoldPos", false);
        break;
    case AttackState::Surprise:
        easeAttackingTypeToZero();
        setBool(*this, "KnifeBack", true);
        setBool(*this, "ThrowKnifePose", false);
        setBool(*this, "DarozurHoldPos", false);
        break;
    case AttackState::Throw:
        easeAttackingTypeToZero();
        setBool(*this, "KnifeBack", false);
        setBool(*this, "ThrowKnifePose", true);
        setBool(*this, "DarozurHoldPos", false);
        break;
    }
}

void DarozurController::applyLookAt() {
    engine::LookAtIK* solver = lookAtIK.get();
    if (solver == nullptr) return;
    // The solver is switched off completely here instead of being given another target. The first
    // step outside this case enables it again below.
    if (state(*this) == AIState::LookAtCamera || dontLookForced) {
        if (solver->enabled()) solver->setEnabled(false);
        return;
    }
    if (!solver->enabled()) solver->setEnabled(true);
    // The listed states face the target even when she has lost track of it. enemyKnows is updated
    // later in the same step by keepSightingMemory, so this test sees the value from an earlier
    // update.
    const bool unaware =
        !enemyKnows && !stateIn(*this, AIState::KillFromFront, AIState::PushPlayerDown, AIState::WaitingForPlayerToWakeUp,
                                AIState::GoToOfficeToWait, AIState::WaitForPlayer, AIState::BunnyHop, AIState::SlamTheDoor,
                                AIState::FoundYou, AIState::YourKey, AIState::HideBehindDesk, AIState::Intro, AIState::AskToOpenDoor,
                                AIState::HoldTheDoor, AIState::PassiveMode, AIState::TakeToRoom, AIState::LookInsideLocker);
    if (unaware) {
        // With no knowledge of the target she looks at the idle look object, so her head does not
        // give away or follow a position she should not know.
        if (engine::GameObject* idle = lookAtAnim.get()) solver->target = &idle->transform();
        return;
    }
    const NPCDetectionTag* target = currentTarget.get();
    engine::Ref<engine::Transform> head = target != nullptr ? target->npcHead : engine::Ref<engine::Transform>{};
    // Written only on a change. Without a target the head reference is null, so the solver's
    // target is cleared instead of staying on the last head.
    if (solver->target.get() != head.get()) solver->target = head;
}

void DarozurController::applyUpperLayerWeight() {
    engine::Animator* animator = anim.get();
    // Layer 1 is the second layer, so an animator with fewer than two layers has nothing to set.
    if (animator == nullptr || animator->layerCount() < 2) return;
    // A forced top animation wins over everything below, including the full-body states and
    // turning.
    if (hasTopAnimationForced) {
        animator->setLayerWeight(1, 1.0f);
        return;
    }
    NPCDetectionTag* target = currentTarget.get();
    const engine::NavMeshAgent* agent = playerAgent.get();
    const bool comboStrike = isComboAttack && isAttacking &&
                             (currentAttackState == AttackState::Slice || currentAttackState == AttackState::Stabbing);
    // In these states layer 1 gets no weight, so the base layer drives the whole body. The two
    // stateIn calls form one list; a new state whose animation needs the whole body belongs in
    // either of them.
    const bool fullBody =
        stateIn(*this, AIState::RunAway, AIState::GetsMortalWounded, AIState::PickUpItem, AIState::MortalAttack,
                AIState::LookingToEscape, AIState::Stalking, AIState::SlamTheDoor, AIState::LookInsideLocker, AIState::CountingTen,
                AIState::KillFromFront, AIState::FindingSpot, AIState::Moving, AIState::GetsKilled, AIState::LookThroughWindows,
                AIState::YourKey, AIState::HideBehindDesk, AIState::Intro, AIState::RideOnTheBack, AIState::ChokePlayer,
                AIState::LockRoomAndCount, AIState::DragPlayerToRoom, AIState::BadEnding, AIState::HideInsideLocker,
                AIState::AskToOpenDoor, AIState::BreakTheDoor, AIState::GetsPushedDown, AIState::HoldTheDoor,
                AIState::StranglePlayer, AIState::DropKick, AIState::BunnyHop, AIState::BadEndingYangire) ||
        stateIn(*this, AIState::SitOnOfficeTable, AIState::AtemptAtKidnap, AIState::TalkInPlace, AIState::FoundBodyInLocker,
                AIState::GiveKeyToPlayer, AIState::BadEndingDarozur, AIState::DarozurModeIntro, AIState::WaitingIdle,
                AIState::KickOnTheGuts, AIState::StealKeyFromHand, AIState::TiredNarei, AIState::GetsCalmDown, AIState::Haunt,
                AIState::CombatMode, AIState::KillFromBehind, AIState::SittingInExtremeMode, AIState::WaitingForPlayerToWakeUp,
                AIState::GetBookFromPlayer, AIState::TakeRest, AIState::GoToOfficeToWait, AIState::SetTrapHallway,
                AIState::StandingChoking, AIState::HallwayAmbush, AIState::PickUpKey, AIState::StandingAction,
                AIState::SetStringTrap);
    // Writes 0 directly and leaves turningWeight alone. If that was 1 when a dodge began, the
    // upper layer comes back at nearly full weight on the first step after the dodge, without a
    // fade.
    if (comboStrike || fullBody || (target != nullptr && target->CheckHealth() < 1.0f) || isDodging ||
        (agent != nullptr && agent->isOnOffMeshLink())) {
        animator->setLayerWeight(1, 0.0f);
        return;
    }
    // Fades at 1 per second within 0 to 1, so a full change takes one second and a short turn
    // lowers the weight only a little.
    if (isTurningAround) turningWeight = std::max(turningWeight - frameStep(), 0.0f);
    else turningWeight = std::min(turningWeight + frameStep(), 1.0f);
    animator->setLayerWeight(1, turningWeight);
}

void DarozurController::keepSightingMemory() {
    // Outside these pursuit states the time since the last sighting neither grows nor resets.
    if (!stateIn(*this, AIState::Stalking, AIState::ScarePlayer, AIState::FoundYou, AIState::Attacking, AIState::WaitForPlayer,
                 AIState::Harrass, AIState::SlamTheDoor, AIState::KillFromFront, AIState::PushPlayerDown, AIState::RoomChase,
                 AIState::PassiveMode, AIState::TeasePlayerWithKey, AIState::Kill, AIState::OffersKeyBack))
        return;
    DarozurAI* mind = aI.get();
    NPCDetectionTag* target = currentTarget.get();
    if (mind == nullptr || target == nullptr) return;
    if ((mind->PlayerCanDetectAI(currentTarget) && isInSeeDistance(currentTarget)) || mind->CanSeePlayerFromStalk()) {
        lastTimeDetected = 0.0f;
        enemyKnows = true;
    }
    // For shortPrediction seconds after losing sight, the stored position still follows the
    // target's real one, so she heads where it went and not where it vanished. After that the last
    // value stays.
    if (lastTimeDetected <= shortPrediction) lastPlayerPos = target->transform().position();
    // The time does not advance while Run() is true for the target, so a running target is not
    // forgotten.
    if (!target->Run()) lastTimeDetected += frameStep();
    // After one second without a sighting she stops facing the target in most states, through the
    // unaware test in applyLookAt, although the chase itself goes on until maxTimeBeforeLoseSight.
    if (lastTimeDetected > 1.0f) enemyKnows = false;
    if (lastTimeDetected >= maxTimeBeforeLoseSight) {
        if (getBool(*this, "TeasingKey")) setBool(*this, "TeasingKey", false);
        engine::log::info("memory refreshed");
        mind->RefreshWayPointMemory();
        enemyKnows = false;
        inChase = false;
        // Investigating is not among the states tested at the top, so giving up happens once and
        // not on each following step. The search starts from lastPlayerPos, the last position the
        // prediction allowed.
        mind->currentState = AIState::Investigating;
        wayPointChosenLocation = lastPlayerPos;
        PatrolToDestination(lastPlayerPos);
        if (DarozurFacialControl* face = facial.get()) face->SetFoundYouTimer();
    }
}

// The sighting memory comes last because it can change the state. The stance, flags, look target
// and layer weight of this step then all belong to one state, and the new state takes effect on
// the next step.
void DarozurController::runClosingDuties() {
    applyAttackStance();
    if (stateIn(*this, AIState::Searching, AIState::Investigating, AIState::LookAround, AIState::LookAtCamera)) {
        setBool(*this, "LookingLocker", false);
        setBool(*this, "LookThroughToilet", false);
        setBool(*this, "Searching", true);
    } else {
        setBool(*this, "Searching", false);
        // Attacking and FoundYou clear the locker and toilet flags so that a search pose cannot
        // carry on into a chase. Other states leave both flags as they are.
        if (stateIn(*this, AIState::Attacking, AIState::FoundYou)) {
            setBool(*this, "LookingLocker", false);
            setBool(*this, "LookThroughToilet", false);
        }
    }
    applyLookAt();
    applyUpperLayerWeight();
    keepSightingMemory();
}

// ---- dispatch ----

bool DarozurController::dispatchState(AIState value) {
    // The value was copied when the call was made, so a branch that changes her state does not
    // cause a second branch to run in the same step. There is no default label, which lets
    // compilers that warn about unhandled enumerators point out a newly added state.
    switch (value) {
    case AIState::FindingSpot: return branchFindingSpot();
    case AIState::Stalking: return branchStalking();
    case AIState::Attacking: return branchAttacking();
    case AIState::Moving: return branchMoving();
    case AIState::Hiding: return branchHiding();
    case AIState::InteractingWithDoor: return branchInteractingWithDoor();
    case AIState::InteractingWithSwitch: return branchInteractingWithSwitch();
    case AIState::Searching: return branchSearching();
    case AIState::Investigating: return branchInvestigating();
    case AIState::Dialogue: return branchDialogue();
    case AIState::FoundYou: return branchFoundYou();
    case AIState::LockerCheckUp: return branchLockerCheckUp();
    case AIState::ScarePlayer: return branchScarePlayer();
    case AIState::PushPlayerDown: return branchPushPlayerDown();
    case AIState::Kill: return branchKill();
    case AIState::Harrass: return branchHarrass();
    case AIState::WaitForPlayer: return branchWaitForPlayer();
    case AIState::SlamTheDoor: return branchSlamTheDoor();
    case AIState::RoomChase: return branchRoomChase();
    case AIState::AroundLocker: return branchAroundLocker();
    case AIState::LookInsideLocker: return branchLookInsideLocker();
    case AIState::Ambushing: return branchAmbushing();
    case AIState::MoveToLocation: return branchMoveToLocation();
    case AIState::ShutDownPower: return branchShutDownPower();
    case AIState::WaitInsideRoom: return branchWaitInsideRoom();
    case AIState::HideTheKey: return branchHideTheKey();
    case AIState::HideInsideLocker: return branchHideInsideLocker();
    case AIState::CountingTen: return branchCountingTen();
    case AIState::LookAround: return branchLookAround();
    case AIState::LookThroughWindows: return branchLookThroughWindows();
    case AIState::KillFromFront: return branchKillFromFront();
    case AIState::BreakGlass: return branchBreakGlass();
    case AIState::LookAtCamera: return branchLookAtCamera();
    case AIState::YourKey: return branchYourKey();
    case AIState::HideBehindDesk: return branchHideBehindDesk();
    case AIState::ComeHere: return branchComeHere();
    case AIState::GiveSpace: return branchGiveSpace();
    case AIState::Intro: return branchIntro();
    case AIState::GoAndResetPosition: return branchGoAndResetPosition();
    case AIState::RideOnTheBack: return branchRideOnTheBack();
    case AIState::ChokePlayer: return branchChokePlayer();
    case AIState::DragPlayerToRoom: return branchDragPlayerToRoom();
    case AIState::LockRoomAndCount: return branchLockRoomAndCount();
    case AIState::GetOffFromBack: return branchGetOffFromBack();
    case AIState::GiveMeKey: return branchGiveMeKey();
    case AIState::PositionForDrag: return branchPositionForDrag();
    case AIState::FakeAttack: return branchFakeAttack();
    case AIState::SwitchNareiState: return branchSwitchNareiState();
    case AIState::WaitOutSide: return branchWaitOutSide();
    case AIState::LookingAroundCrazy: return branchLookingAroundCrazy();
    case AIState::GiveSenpaiGift: return branchGiveSenpaiGift();
    case AIState::KidnapSenpai: return branchKidnapSenpai();
    case AIState::BadEnding: return branchBadEnding();
    case AIState::GoodEnding: return branchGoodEnding();
    case AIState::AtemptAtKidnap: return branchAtemptAtKidnap();
    case AIState::AskToOpenDoor: return branchAskToOpenDoor();
    case AIState::BreakTheDoor: return branchBreakTheDoor();
    case AIState::GetsPushedDown: return branchGetsPushedDown();
    case AIState::HoldTheDoor: return branchHoldTheDoor();
    case AIState::StranglePlayer: return branchStranglePlayer();
    case AIState::TakeNewKnife: return branchTakeNewKnife();
    case AIState::DropKick: return branchDropKick();
    case AIState::PassiveMode: return branchPassiveMode();
    case AIState::FollowAndPoint: return branchFollowAndPoint();
    case AIState::DarozurCookingEvent: return branchDarozurCookingEvent();
    case AIState::BunnyHop: return branchBunnyHop();
    case AIState::BadEndingYangire: return branchBadEndingYangire();
    case AIState::GoOutsideSchool: return branchGoOutsideSchool();
    case AIState::TellPlayerCode: return branchTellPlayerCode();
    case AIState::SitOnOfficeTable: return branchSitOnOfficeTable();
    case AIState::TalkInPlace: return branchTalkInPlace();
    case AIState::TakeToRoom: return branchTakeToRoom();
    case AIState::TrySwitchingOnPower: return branchTrySwitchingOnPower();
    case AIState::TalkToPlayer: return branchTalkToPlayer();
    case AIState::WaitingForPlayer: return branchWaitingForPlayer();
    case AIState::GoToAndTalk: return branchGoToAndTalk();
    case AIState::TryOpeningBreakerShield: return branchTryOpeningBreakerShield();
    case AIState::GiveKeyToPlayer: return branchGiveKeyToPlayer();
    case AIState::SearchInsideTheRoom: return branchSearchInsideTheRoom();
    case AIState::GoOutAndLockTheDoor: return branchGoOutAndLockTheDoor();
    case AIState::BadEndingDarozur: return branchBadEndingDarozur();
    case AIState::DarozurModeIntro: return branchDarozurModeIntro();
    case AIState::LookForPlayerInRoom: return branchLookForPlayerInRoom();
    case AIState::CloseDoorFromInside: return branchCloseDoorFromInside();
    case AIState::JamDoorFromInside: return branchJamDoorFromInside();
    case AIState::WaitingIdle: return branchWaitingIdle();
    case AIState::TeasePlayerWithKey: return branchTeasePlayerWithKey();
    case AIState::TeaseHidePosition: return branchTeaseHidePosition();
    case AIState::WaitForPlayerToComeInside: return branchWaitForPlayerToComeInside();
    case AIState::StealKeyFromHand: return branchStealKeyFromHand();
    case AIState::TiredNarei: return branchTiredNarei();
    case AIState::GetsCalmDown: return branchGetsCalmDown();
    case AIState::KillFromBehind: return branchKillFromBehind();
    case AIState::OffersKeyBack: return branchOffersKeyBack();
    case AIState::StandingChoking: return branchStandingChoking();
    case AIState::KickOnTheGuts: return branchKickOnTheGuts();
    case AIState::TakeRest: return branchTakeRest();
    case AIState::HangTheKey: return branchHangTheKey();
    case AIState::GoOutAndCloseTheSafeRoom: return branchGoOutAndCloseTheSafeRoom();
    case AIState::StandingAction: return branchStandingAction();
    case AIState::SetStringTrap: return branchSetStringTrap();
    case AIState::PickUpKey: return branchPickUpKey();
    case AIState::HallwayAmbush: return branchHallwayAmbush();
    case AIState::SetTrapHallway: return branchSetTrapHallway();
    case AIState::PlayerStillInOffice: return branchPlayerStillInOffice();
    case AIState::GoToOfficeToWait: return branchGoToOfficeToWait();
    case AIState::WaitForPlayerToCloseCloseToExit: return branchWaitForPlayerToCloseCloseToExit();
    case AIState::WaitingForPlayerToWakeUp: return branchWaitingForPlayerToWakeUp();
    case AIState::LockTheDoorFromInside: return branchLockTheDoorFromInside();
    case AIState::GetBookFromPlayer: return branchGetBookFromPlayer();
    case AIState::GiveMeDiary: return branchGiveMeDiary();
    case AIState::OpenTheDoorForPlayer: return branchOpenTheDoorForPlayer();
    case AIState::PlayRPS: return branchPlayRPS();
    case AIState::LetsPlayRPS: return branchLetsPlayRPS();
    case AIState::PostRPS: return branchPostRPS();
    case AIState::LetsPlayRPSKey: return branchLetsPlayRPSKey();
    case AIState::FakeOfferKey: return branchFakeOfferKey();
    case AIState::FoundBodyInLocker: return branchFoundBodyInLocker();
    case AIState::Scared: return branchScared();
    case AIState::ScaredByMask: return branchScaredByMask();
    case AIState::DropKeyAndRunAWay: return branchDropKeyAndRunAWay();
    case AIState::SittingInExtremeMode: return branchSittingInExtremeMode();
    case AIState::StandingNearOfficeDoor: return branchStandingNearOfficeDoor();
    case AIState::LetsPlayRPSKeyExtreme: return branchLetsPlayRPSKeyExtreme();
    case AIState::GetStunned: return branchGetStunned();
    case AIState::GetsKilled: return branchGetsKilled();
    case AIState::Haunt: return branchHaunt();
    case AIState::StopHaunting: return branchStopHaunting();
    case AIState::CombatMode: return branchCombatMode();
    case AIState::LookingToEscape: return branchLookingToEscape();
    case AIState::RunAway: return branchRunAway();
    case AIState::AmbushOnCorner: return branchAmbushOnCorner();
    case AIState::MortalAttack: return branchMortalAttack();
    case AIState::GetsMortalWounded: return branchGetsMortalWounded();
    case AIState::PickUpItem: return branchPickUpItem();
    // States without work of their own go straight to the closing duties.
    case AIState::Idle:
    case AIState::Chasing:
    case AIState::Waiting:
    case AIState::KnockedOut:
    case AIState::CaptureMC:
    case AIState::SwitchPowerButton:
    case AIState::ChasePlayer:
    case AIState::CloseTheSafeRoomFromInside:
    case AIState::FallFaceDown: return false;
    }
    // A value outside the enumeration (a bad save or scene) runs only the closing duties.
    return false;
}

// Registers two counters with the type information: the unarmed chase time from the shared duties
// and the attack cooldown from the stance code. The names are plain strings, so renaming a member
// does not rename its registered field.
void DarozurController::describeFrame(engine::TypeInfo<DarozurController>& t) {
    t.field("chasingWithOutKnife", &DarozurController::chasingWithOutKnife);
    t.field("timeBeforeNextAttack", &DarozurController::timeBeforeNextAttack);
}
