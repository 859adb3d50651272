// Her play with the player before an attack: the sneak-up behind the player and its reveal.
#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/breakable_glass.hpp"
#include "game/antagonist/controller/darozur_controller_util.hpp"
#include "game/antagonist/mind/stalk_point.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/world/dynamic_node.hpp"

using namespace darozur;

namespace {

// Timers here move by this amount per call, so they measure seconds only while each branch runs
// once per fixed step.
float stalkingFixedStep() { return engine::Time::fixedDeltaTime(); }

// A draw below hits succeeds, so stalkingChance(200, 2) passes on draws 0 and 1. The branches draw
// afresh on each step, which makes the odds per step, not per second or per scare.
bool stalkingChance(int inHowMany, int hits) { return engine::Random::range(0, inHowMany) < hits; }

void showIfInvisible(DarozurController& her) {
    if (her.nightmare && her.turnedInvisible) her.ShowsHerSelf();
}

/// The stairs push: the player screams and is pushed down the stairs.
void stairsPush(DarozurController& her) {
    // A target that is not a player yields null here and skips the scream and the flag, but
    // PushPlayerDown below still runs.
    if (PlayerController* player = targetIsPlayer(her) ? her.currentTarget.get()->playerController.get() : nullptr) {
        player->PlayRandomScream();
        player->pushedDownFromStairs = true;
    }
    her.PushPlayerDown(false);
}

/// The reveal: a sweet look at a player in a locker from within 3, else she shows herself.
void reveal(DarozurController& her) {
    // For a sweet persona and a target in a locker, nothing happens beyond a distance of 3. A
    // hostile one goes on to DetectPlayer even when the target is in a locker.
    if (targetInLocker(her) && !hostile(her)) {
        if (within(her, 3.0f)) her.DetectPlayerWithCrazy(false);
        return;
    }
    her.DetectPlayer();
}

/// The unmasking: the act ends and she kills at once.
void unmask(DarozurController& her) {
    // Both callers first check hostileActing and a distance of 3, so this helper tests nothing
    // itself.
    endActShowingHostile(her);
    her.InstaKillPlayer();
}

// Without a mood component this is false, so she cannot be unmasked.
bool hostileActing(DarozurController& her) {
    const DarozurMoodController* feelings = her.mood.get();
    return hostile(her) && feelings != nullptr && feelings->isActing;
}

void hideIfNightmare(DarozurController& her) {
    if (her.nightmare) her.DisapearHerSelf();
}

/// To attack: the stalk point is dropped and she walks at her target. The caller ends the step.
void stalkingAttack(DarozurController& her) {
    // Without a target, attackTarget becomes null, yet the state still changes to Attacking and
    // the walk order is still given.
    if (DarozurAI* mind = her.aI.get()) mind->chosenStalkPoint = nullptr;
    setState(her, AIState::Attacking);
    NPCDetectionTag* target = her.currentTarget.get();
    her.attackTarget = target != nullptr ? &target->gameObject() : nullptr;
    her.PatrolToDestination(targetAt(her));
}

/// The kill-you line of the hostile persona when she may kill outright.
void killYouLine(DarozurController& her) {
    DarozurAI* mind = her.aI.get();
    DarozurFacialControl* voice = her.facial.get();
    if (actsSweet(her) || mind == nullptr || voice == nullptr) return;
    // branchRoomChase calls this on every step, so the voice's own check decides how often the
    // line may come. Both delays are set to 8 once it has been spoken.
    if (mind->GetPlayerDistance() < 5.0f && her.CanDirectlyKillPlayer() && voice->CheckIfCanSayKillYou()) {
        if (engine::LipSync* lips = voice->lipSync.get()) lips->stop();
        voice->PlayVoiceNumber(16);
        voice->delayBetweenNextVoice = 8.0f;
        voice->delayBetweenNextKillYou = 8.0f;
    }
}

/// The first door of the room she harasses, through the checked accessor.
AIInteractibleObject* harrassDoor(DarozurController& her) {
    // The result is null when no room is set, and callers must test for that before using the
    // door.
    AIRoom* room = her.harrassRoom.get();
    return room != nullptr ? her.at(room->door, 0, "harrassRoom.door").get() : nullptr;
}

// The index follows the harass method: HarrassPlayer goes to point 1 for the door slam and to
// point 0 for hide and seek.
engine::GameObject* doorPoint(const DarozurController& her, AIInteractibleObject& door, std::size_t index) {
    return her.at(door.pointsOfInteraction, index, "door.pointsOfInteraction").get();
}

}  // namespace

void DarozurController::ScarePlayer() {
    const DarozurMoodController* feelings = mood.get();
    // A passive mood refuses the scare and leaves state, timers and stalk point as they were.
    // Nothing is returned, so a caller that needs to know must look at the state.
    if (feelings != nullptr && feelings->passiveNarei) return;
    // The stopping distance has to be 0 because branchScarePlayer counts her as behind the target
    // only within 0.5 of the back spot.
    setStopping(*this, 0.0f);
    playerKnows = false;
    if (DarozurAI* mind = aI.get()) mind->chosenStalkPoint = nullptr;
    setState(*this, AIState::ScarePlayer);
    // This is a budget of 20 seconds that branchScarePlayer spends. When it is used up she gives
    // herself away with a laugh.
    scareTimer = 20.0f;
    const NPCDetectionTag* target = currentTarget.get();
    const engine::Transform* back = target != nullptr ? const_cast<NPCDetectionTag*>(target)->BackSpot().get() : nullptr;
    // Without a back spot she enters the state with no run order. branchScarePlayer sends her
    // there later if a spot turns up.
    if (back != nullptr) RunToDestination(back->position());
}

// Runs one step of the sneak-up. Part 3 handles a target that is unaware of her and part 4 one
// that has noticed her or is out of sight. Within part 3 the first check that fits usually ends
// the step by returning true, so the order of the checks is their priority.
bool DarozurController::branchScarePlayer() {
    DarozurAI* mind = aI.get();
    DarozurMoodController* feelings = mood.get();
    NPCDetectionTag* target = currentTarget.get();
    // With one of the three missing, the step ends with no change of state.
    if (mind == nullptr || feelings == nullptr || target == nullptr) return true;
    PlayerController* player = targetIsPlayer(*this) ? target->playerController.get() : nullptr;
    // 1.
    feelings->SetTrappingInBetweenDelay();
    CheckIfPlayerInLocker();
    // The anger is raised before the IsEnraged test so that it can count in this same step.
    if (yangirebunny && player != nullptr && player->currentKeyIdInHand == 10) feelings->angerLevel = 100;
    // Rage is tested before the kidnapping, so it wins when both apply.
    if (feelings->IsEnraged()) {
        EnrageDarozur();
        return true;
    }
    if (player != nullptr && player->canBeKidnapped) {
        setState(*this, AIState::KidnapSenpai);
        return true;
    }
    // 2. Running is summed, not required to be continuous.
    if (target->Speed() > 6.0f) runningTimeAtBack += stalkingFixedStep();
    // Both answers are taken once and decide which half of the method runs. The two later looks in
    // part 3 ask again.
    const bool faced = mind->playerLookingAt();
    const bool sees = mind->PlayerCanDetectAI(currentTarget);
    const bool sweetOrActing = feelings->IsDarozur();
    const engine::Transform* back = target->BackSpot().get();
    const float distance = mind->GetPlayerDistance();
    if (!faced && sees) {
        // 3. The unseen approach.
        timeBeforeScarePlayerExpires = 1.0f;
        AIRoom* theirRoom = target->GetCurrentRoom().get();
        if (player != nullptr) {
            // The diary scene needs all of these: a player within 4, a book in hand, the IsDarozur
            // persona, and neither flag standing against it. The stopping distance of 2 keeps her
            // from walking right up to the player.
            if (mind->DistanceReachedPlayerAndAI(4.0f) && sweetOrActing && target->HasBookInHand() && !cantAcceptBook &&
                feelings->canGetAngryIfHoldingBook) {
                setStopping(*this, 2.0f);
                GiveMeDiary();
                return true;
            }
            if (theirRoom != nullptr) {
                if (!sweetOrActing) {
                    // The door or its moving part may be missing, so both pointers are tested
                    // before the ambush looks at them.
                    const AIInteractibleObject* first = at(theirRoom->door, 0, "room.door").get();
                    const DynamicObject* leaf = first != nullptr ? first->dynamicObj.get() : nullptr;
                    if (CheckIfCanAmbush() && first != nullptr && leaf != nullptr &&
                        engine::Vector3::distance(target->transform().position(), first->transform().position()) < 8.0f &&
                        (leaf->isOpened || leaf->isBroken)) {
                        // The cooldown and the room are stored before the wait begins. harrassRoom
                        // is also what harrassDoor reads, so it must name the target's room by
                        // then.
                        feelings->SetCooldownForAmbush();
                        harrassRoom = theirRoom;
                        WaitForAmbush();
                        return true;
                    }
                    const CustomTag* theirTile = target->GetFloorTag().get();
                    if (theirTile != nullptr && theirTile->Tag == "keycode" && feelings->numberOfKeysUnlocked >= 3 &&
                        mind->DistanceReachedPlayerAndAI(4.0f) && yangirebunny) {
                        GoSitOnTheTable();
                        return true;
                    }
                }
                // This check lies outside the persona test above, so she may switch off the lights
                // in either persona.
                if (theirRoom->lightSwitch.get() != nullptr && IsSwitchCanBeInteracted(theirRoom)) {
                    RunSwitchOffLights(theirRoom->lightSwitch);
                    return true;
                }
            }
        } else {
            // A target that is not a player is killed from behind, but only when she holds a
            // weapon and is closer than 3.
            NPCDetectionTag* own = myDetectionTag.get();
            if (own != nullptr && own->HasWeapon() && distance < 3.0f) {
                const NPCController* npc = target->npcController.get();
                const engine::Transform* spot = npc != nullptr ? npc->backSpotNew.get() : nullptr;
                // The neck stab needs both a target that may be killed and a back spot to stand
                // on. If either is missing she slashes instead.
                if (target->CanKillTarget() && spot != nullptr) KillPlayerFromBehind(KillType::StabNeck, spot->position(), true);
                else MortalSlashsOnBackNPC();
                return true;
            }
        }
        if (nightmare) {
            const ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
            if (hub != nullptr && hub->fearLevel == 100.0f) {
                showIfInvisible(*this);
                SwitchNareiState();
                return true;
            }
            // The first draw decides whether she poses at all, about once in 200 steps, and a
            // second, separate draw picks the arm or the leg.
            if (stalkingChance(200, 1)) {
                showIfInvisible(*this);
                StandingAction(stalkingChance(2, 1) ? StandingActionType::RemoveGlassFeetFake : StandingActionType::RemoveGlassArmFake);
                return true;
            }
            // TryBreakGlass comes last in the condition, so it runs only after the draw has hit
            // and both rooms are known. If it returns false, the step simply carries on with the
            // grab.
            if (stalkingChance(100, 1) && theirRoom != nullptr && herRoom(*this).get() != nullptr && TryBreakGlass()) return true;
        }
        // e. The grab.
        const bool grabOpen = (feelings->ridingCoolDown <= 0.0f && !target->IsFeelingSleepy() && !target->IsInLocker()) ||
                              feelings->CanExitAtemptKidnap() || feelings->CanEndExtremeMode();
        // The cooldown, sleepiness and locker conditions belong only to the first way of opening
        // the grab. CanExitAtemptKidnap or CanEndExtremeMode opens it regardless of them.
        if (grabOpen) {
            if (back != nullptr && DistanceTo(back->position()) < 2.0f && !target->HasBackCollided() && target->State() != 1 &&
                !isAttacking && !target->FellDown()) {
                // These cases grab at once. A persona that is not IsDarozur must pass the
                // hide-and-seek checks below, because she needs a place to drag the target to.
                if (sweetOrActing || feelings->CanExitAtemptKidnap() || feelings->CanEndExtremeMode()) {
                    JumpAndGrab();
                    return true;
                }
                if (feelings->CanDoHideAndSeek()) {
                    engine::Ref<AIRoom> room = target->GetCurrentRoom();
                    // The outside room is only a fallback for a player who is in no room.
                    if (room.get() == nullptr && player != nullptr) room = player->GetOutSideRoom();
                    const AIRoom* grabRoom = room.get();
                    const AIInteractibleObject* first = grabRoom != nullptr ? at(grabRoom->door, 0, "room.door").get() : nullptr;
                    const DynamicObject* leaf = first != nullptr ? first->dynamicObj.get() : nullptr;
                    // Dragging needs an unlocked first door, a point to drag to and a target that
                    // is not cornered. Testing leaf also covers grabRoom, since leaf is null
                    // whenever the room is.
                    if (leaf != nullptr && !leaf->isLocked && grabRoom->pointToDrag.get() != nullptr && !target->IsCornered()) {
                        JumpAndGrab();
                        return true;
                    }
                }
            }
        } else if (mind->DetectDoorInFront(mind->distanceToCheckRange, transform().forward()) && !sweetOrActing && distance < 3.0f &&
                   !isAttacking && player != nullptr) {
            // The kick hangs on the else of grabOpen. It is tried only while the grab is closed,
            // not when an open grab failed because she stood too far away.
            DropKickPlayerDown(false);
            return true;
        }
        // f. Timers and the running slash.
        if (scareTimer <= 0.0f) {
            DetectPlayerWithLaugh(false);
            return true;
        }
        if (!target->IsInLocker()) {
            if (!sweetOrActing) {
                // The budget shrinks only here: target unaware, outside a locker, and IsDarozur
                // false. In the other persona the scare does not run out of time.
                scareTimer -= stalkingFixedStep();
                NPCDetectionTag* own = myDetectionTag.get();
                // The running seconds are a sum: 3 seconds of sprinting, a pause and 2.1 more give
                // 5.1, which passes the limit of 5. The slash then clears the sum, so the next one
                // has to be earned again.
                if (runningTimeAtBack > 5.0f && !feelings->nonLethal && own != nullptr && own->HasWeapon() &&
                    mind->DistanceReachedPlayerAndAI(3.5f) && sees) {
                    runningTimeAtBack = 0.0f;
                    SliceAtPlayer(false);
                    return true;
                }
            }
        } else if (hostile(*this)) {
            DetectPlayerWithLaugh(false);
        } else if (mind->DistanceReachedPlayerAndAI(3.0f) && !getBool(*this, "CrazyLook")) {
            // Testing the flag first means it is set once, not on every step she stands there.
            setBool(*this, "CrazyLook", true);
        }
        // g. Behind the target.
        if (back != nullptr && DistanceTo(back->position()) < 0.5f && mind->GetAngleBetweenAIandPlayer() > 120.0f) {
            // Being behind takes both tests: within 0.5 of the back spot and an angle above 120.
            // At 0.4 and 150 degrees she halts here, while at 0.4 and 90 degrees she goes on to
            // the approach below.
            if (!target->IsInLocker()) {
                RotateTowardsObject(target->transform().position());
                StopAgent(true);
                DarozurFacialControl* voice = facial.get();
                // One draw picks the kind of sound: 0 allows a laugh if IsDarozur is false, other
                // values allow a surprised sound if she is not hostile. A draw that does not suit
                // her persona leaves her silent.
                const int draw = engine::Random::range(0, 3);
                if (voice != nullptr) {
                    if (draw == 0 && !sweetOrActing && stalkingChance(200, 2)) voice->PlayRandomLaugh();
                    else if (draw != 0 && !hostile(*this) && stalkingChance(200, 2)) {
                        if (yangirebunny) voice->PlayHmmVoice();
                        else voice->PlayRandomSurprise();
                    }
                }
                // These two pushes do not wait for the target to turn round. The pair below is
                // tried only once it looks at her.
                if (feelings->CanPushFromBehindWithOutLooking()) {
                    PushPlayerDown(false);
                    return true;
                }
                if (feelings->CanPushDownStairsFromBehind()) {
                    stairsPush(*this);
                    return true;
                }
            }
            // faced is false throughout this half, so the look must be asked for again here to
            // catch a target that has turned.
            if (mind->playerLookingAt()) {
                if (feelings->CanPushFromBehind()) PushPlayerDown(false);
                else if (feelings->CanPushDownStairsFromBehind()) stairsPush(*this);
                else reveal(*this);
                return true;
            }
            if (mind->DistanceReachedPlayerAndAI(3.0f) && hostileActing(*this)) {
                unmask(*this);
                return true;
            }
            // She stays behind the target, and the next step tests everything again.
            return false;
        }
        // h. The approach.
        if (mind->DistanceReachedPlayerAndAI(3.0f) && hostileActing(*this)) {
            unmask(*this);
            return true;
        }
        if (mind->CheckIfSpookPointIsValid()) {
            // An earlier step behind the target may have stopped the agent, so it is resumed
            // before a new goal is set. The goal is renewed on each step because the back spot
            // moves with the target.
            resumeAgent(*this);
            setPace(*this, chaseSpeed);
            setStopping(*this, 0.0f);
            if (back != nullptr) setDestination(*this, back->position());
            if (feelings->CanPushDownStairsFromBehind()) {
                stairsPush(*this);
                return true;
            }
            return false;
        }
        // With no valid spook point she halts and tries a push, then the stairs, then the reveal.
        // If none applies, the step ends with the state unchanged.
        StopAgent(true);
        if (feelings->CanPushFromBehind()) PushPlayerDown(false);
        else if (feelings->CanPushDownStairsFromBehind()) stairsPush(*this);
        else if (mind->playerLookingAt()) reveal(*this);
        return true;
    }
    // 4. Seen: the target faces her, or she cannot see it.
    if (target->IsInLocker()) {
        // A sweet persona waits until she is within 3 of the locker. A hostile one reveals herself
        // from any distance.
        if (!hostile(*this)) {
            if (mind->DistanceReachedPlayerAndAI(3.0f)) DetectPlayerWithCrazy(false);
        } else {
            DetectPlayer();
        }
        return false;
    }
    if (feelings->CanPushFromBehind()) {
        PushPlayerDown(false);
        return true;
    }
    const bool close = mind->DistanceReachedPlayerAndAI(2.0f);
    if (close) {
        // A persona that is not hostile always leaves here at close range, so the short grace
        // period below concerns only a hostile one.
        if (!hostile(*this)) {
            DetectPlayerWithCrazy(true);
            return true;
        }
        if (DarozurFacialControl* voice = facial.get()) voice->FoundYou(false);
    }
    // Faced from within 2 she keeps the scare for 0.75 s (1 down to 0.25) before giving up.
    if (timeBeforeScarePlayerExpires <= 0.25f || !close) {
        // Being faced and losing sight of the target both end the scare, but only the first means
        // the player knows about her. Both clear the look that the locker case may have set.
        if (faced) {
            resumeAgent(*this);
            playerKnows = true;
            setBool(*this, "CrazyLook", false);
            if (DarozurFacialControl* voice = facial.get()) voice->FoundYou(false);
        } else {
            setBool(*this, "CrazyLook", false);
        }
        setPace(*this, patrolSpeed);
        setState(*this, AIState::FindingSpot);
    } else {
        // Each unaware step in part 3 sets this back to 1, so separate short glances do not add
        // up.
        timeBeforeScarePlayerExpires -= stalkingFixedStep();
    }
    return false;
}

// Runs one step at the stalk point. She waits there for a random time and then attacks, feigns an
// attack or sneaks up, but a target that comes near the point's midpoint ends the wait early.
bool DarozurController::branchStalking() {
    DarozurAI* mind = aI.get();
    DarozurMoodController* feelings = mood.get();
    NPCDetectionTag* target = currentTarget.get();
    if (mind == nullptr || feelings == nullptr || target == nullptr) return true;
    // 1.
    feelings->SetTrappingInBetweenDelay();
    const PlayerController* player = targetIsPlayer(*this) ? target->playerController.get() : nullptr;
    if (player != nullptr && player->canBeKidnapped) {
        setState(*this, AIState::KidnapSenpai);
        return true;
    }
    // 2.
    CheckIfPlayerInLocker();
    const bool faced = mind->playerLookingAt();
    // The flag makes the detection sound play once per discovery. It is set even while she is
    // invisible, so turning visible later does not bring the sound.
    if (faced && !playerKnows) {
        playerKnows = true;
        if (!(nightmare && turnedInvisible))
            if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayRandomAIDetectedSound();
    }
    if (playerKnows && !feelings->IsDarozur() && stalkingChance(100, 5))
        if (DarozurFacialControl* voice = facial.get()) voice->PlayRandomLaugh();
    // 3. A timer drawn in this step is also counted in it, so she never acts in the step that drew it.
    DisablePendingAnimations();
    speed = 0.0f;
    // Zero means that no delay has been drawn yet. Once below zero the timer is not redrawn. With
    // a draw of 3 seconds while timeBeforeNextAttack needs 4, it reaches about -1 and she acts as
    // soon as the other one is due.
    if (attackTimer == 0.0f) attackTimer = engine::Random::range(2.0f, 5.0f);
    attackTimer -= stalkingFixedStep();
    const StalkPoint* point = mind->chosenStalkPoint.get();
    // 4.
    if (point != nullptr && !stateInfo.isName("Stalk_R") && !stateInfo.isName("Stalk_L")) {
        // In nightmare she is shown before the pose begins. Testing both animation names keeps the
        // pose from being requested again while it plays.
        if (nightmare) ShowsHerSelf();
        SetAnimatorState(ActionState::Stalking, true);
    }
    // 5.
    if (!mind->CheckIfChosenPointIsStillValid()) {
        mind->chosenStalkPoint = nullptr;
        setState(*this, AIState::FindingSpot);
        return true;
    }
    // The point is read again after the validity check, so the code below works with what that
    // call left in place.
    point = mind->chosenStalkPoint.get();
    // 6. A glass door at her point is broken through first.
    if (!feelings->IsDarozur() && point != nullptr) {
        const AIInteractibleObject* glassDoor = point->glassDoor.get();
        const engine::BreakableGlass* pane = glassDoor != nullptr ? glassDoor->glassWindow.get() : nullptr;
        if (pane != nullptr && !pane->isBroken()) {
            hideIfNightmare(*this);
            // The door is taken from the point before the point is dropped. Afterwards she has to
            // choose a new one.
            RunBreakGlass(point->glassDoor);
            mind->chosenStalkPoint = nullptr;
            return true;
        }
    }
    const engine::Transform* mid = point != nullptr ? point->midPoint.get() : nullptr;
    // This is false without a midpoint, and part 8 relies on that when it reads mid without
    // another test.
    const bool nearMid = mid != nullptr && engine::Vector3::distance(target->transform().position(), mid->position()) < 8.0f;
    // 7.
    if (attackTimer <= 0.0f && timeBeforeNextAttack <= 0.0f) {
        // Writing zero asks for a fresh delay. If nothing below fits, for example a faced target
        // 15 away, she waits another 2 to 5 seconds.
        attackTimer = 0.0f;
        if (!faced) {
            engine::log::info("player not looking at");
            if (nearMid) {
                hideIfNightmare(*this);
                playerKnows = false;
                sendToScare(*this);
                return true;
            }
        }
        if (mind->DistanceReachedPlayerAndAI(12.0f)) {
            hideIfNightmare(*this);
            // Half of the time the attack is only feigned, so the player cannot tell from her
            // approach whether it is real.
            if (stalkingChance(2, 1)) stalkingAttack(*this);
            else FakeAttack();
            return true;
        }
        return false;
    }
    // 8.
    if (point == nullptr || !nearMid) return false;
    // From here both paths leave the state without waiting for the timer. A target that faces her
    // is met openly, one that does not is approached from behind.
    if (faced) {
        if (!feelings->IsDarozur()) {
            DarozurFacialControl* voice = facial.get();
            if (target->TimeUntilSlowed() > 0.0f || target->CheckHealth() == 1.0f) {
                if (stalkingChance(100, 2) && voice != nullptr && !voice->IsPlaying()) voice->RunSenpaiRun();
            } else if (numberOfTimeAttackMissed == 0 &&
                       engine::Vector3::distance(target->transform().position(), mid->position()) > 4.0f) {
                // The target is now between 4 and 8 from the midpoint and she has not missed an
                // attack. The laugh is drawn first, and the spoken line gets its own draw only if
                // the laugh fails.
                if (stalkingChance(100, 5)) {
                    if (voice != nullptr) voice->PlayRandomLaugh();
                } else if (stalkingChance(100, 1) && voice != nullptr && !voice->IsPlaying()) {
                    voice->RunSenpaiRun();
                }
            }
        }
        hideIfNightmare(*this);
        setState(*this, AIState::FoundYou);
        attackTarget = &target->gameObject();
        PatrolToDestination(target->transform().position());
        return true;
    }
    hideIfNightmare(*this);
    // Clearing the flag lets the next discovery play its sound again.
    playerKnows = false;
    sendToScare(*this);
    return true;
}

bool DarozurController::CheckIfCanHarrass() {
    DarozurMoodController* feelings = mood.get();
    if (feelings == nullptr || feelings->nareiState != NareiState::Rovedov) return false;
    const DarozurAI* mind = aI.get();
    const StalkPoint* point = mind != nullptr ? mind->chosenStalkPoint.get() : nullptr;
    // Her own room counts only when no stalk point is chosen. A point without a room gives null
    // and therefore no harassment.
    const AIRoom* room = point != nullptr ? point->roomStalkPoint.get() : herRoom(*this).get();
    // At least one waiting point is required because NowWaitOutSideRoom goes to the first of them.
    return room != nullptr && (feelings->CanHarrassPlayer() || feelings->CanSecondHarrassPlayer()) &&
           !room->pointsForWaitingPlayer.empty();
}

void DarozurController::HarrassPlayer(engine::Ref<AIRoom> roomRef) {
    AIRoom* room = roomRef.get();
    if (room == nullptr) return;
    engine::log::info("Harrassing room " + room->gameObject().name());
    isInteracting = false;
    timeBeforeHarrassExpires = 0.0f;
    // The room must be stored before harrassDoor is called below, since that helper reads it from
    // here.
    harrassRoom = roomRef;
    setState(*this, AIState::Harrass);
    DarozurMoodController* feelings = mood.get();
    DarozurAI* mind = aI.get();
    AIInteractibleObject* door = harrassDoor(*this);
    // The door slam has priority. The other path does not test CanSecondHarrassPlayer, so
    // CheckIfCanHarrass should be asked before calling this.
    if (feelings != nullptr && feelings->CanHarrassPlayer()) {
        if (mind != nullptr) mind->harrassMethodChosen = HarrassMethod::SlamPlayerWithDoor;
        if (const engine::GameObject* spot = door != nullptr ? doorPoint(*this, *door, 1) : nullptr)
            PatrolToDestination(spot->transform().position());
    } else {
        const engine::GameObject* spot = door != nullptr ? doorPoint(*this, *door, 0) : nullptr;
        if (mind != nullptr && spot != nullptr) {
            // The path length is only logged and does not influence the choice of method.
            const float length = mind->GetDistanceWithNavmeshPathFinding(transform().position(), spot->transform().position(), "enemy");
            engine::log::info("distance found " + std::to_string(length));
        }
        if (mind != nullptr) mind->harrassMethodChosen = HarrassMethod::HideAndSeek;
        if (spot != nullptr) RunToDestination(spot->transform().position());
    }
    doorInteractedForHarrass = false;
}

// Takes its place from harrassRoom, so that must be set first. Without a room or a waiting point
// she still enters the state but gets no walk order.
void DarozurController::NowWaitOutSideRoom() {
    waitToPointTimer = 0.0f;
    setState(*this, AIState::WaitForPlayer);
    const AIRoom* room = harrassRoom.get();
    const engine::Transform* spot = room != nullptr ? at(room->pointsForWaitingPlayer, 0, "harrassRoom.pointsForWaitingPlayer").get() : nullptr;
    if (spot != nullptr) PatrolToDestination(spot->position());
    setStopping(*this, 0.0f);
}

bool DarozurController::branchHarrass() {
    lastTimeDetected = 0.0f;
    AIInteractibleObject* door = harrassDoor(*this);
    playerInteractedDoor = door;
    if (door == nullptr) return false;
    DarozurAI* mind = aI.get();
    DarozurMoodController* feelings = mood.get();
    if (!PathCompleted()) {
        // The timer counts up from the 0 set by HarrassPlayer. If she has not reached the door
        // after more than 1 second, she gives up the plan and attacks.
        if (timeBeforeHarrassExpires > 1.0f) {
            isInteracting = false;
            timeBeforeHarrassExpires = 0.0f;
            stalkingAttack(*this);
            return true;
        }
        timeBeforeHarrassExpires += stalkingFixedStep();
        return false;
    }
    bool complete = false;
    // A missing mind also takes this path, which is why the code after the block can use mind
    // without a test.
    if (mind == nullptr || mind->harrassMethodChosen == HarrassMethod::SlamPlayerWithDoor) {
        // The cooldown starts on reaching the door, so a plan abandoned on the way does not use it
        // up. The slam costs 200, hide and seek 100.
        if (feelings != nullptr) feelings->HarrassPlayerCooldown = 200.0f;
        door->lastPointInteracted = 1;
        // The argument is the opposite of the point she stands at: 0 here for point 1, and 1 below
        // for point 0.
        WaitForDoorInteract(0, complete);
        isInteracting = false;
        NowWaitOutSideRoom();
        return true;
    }
    if (feelings != nullptr) feelings->HarrassPlayerSecondCooldown = 100.0f;
    door->lastPointInteracted = 0;
    WaitForDoorInteract(1, complete);
    isInteracting = false;
    RotateTowardsObject(targetAt(*this));
    mind->chosenStalkPoint = nullptr;
    setState(*this, AIState::RoomChase);
    NPCDetectionTag* target = currentTarget.get();
    // Hide and seek goes straight into the room chase, so the target is set here. The slam goes
    // through WaitForPlayer first.
    attackTarget = target != nullptr ? &target->gameObject() : nullptr;
    PatrolToDestination(targetAt(*this));
    return true;
}

bool DarozurController::branchWaitForPlayer() {
    AIInteractibleObject* door = harrassDoor(*this);
    if (PathCompleted()) {
        DarozurMoodController* feelings = mood.get();
        if (feelings != nullptr) {
            // Only time spent at the waiting point counts. After 60 seconds without the player
            // coming she is alerted to the player's position instead.
            feelings->waitingExpireTimer += stalkingFixedStep();
            if (feelings->waitingExpireTimer >= 60.0f) {
                feelings->waitingExpireTimer = 0.0f;
                AlertToPlayerPosition(true, false);
                return true;
            }
        }
        lastTimeDetected = 0.0f;
        StopAgent(true);
        RotateTowardsObject(targetAt(*this));
        if (door == nullptr) return false;
        const DynamicObject* leaf = door->dynamicObj.get();
        // An open door cannot be slammed into the player, so this is tested before the kick and
        // leads to a plain attack.
        if (leaf != nullptr && leaf->isOpened) {
            stalkingAttack(*this);
            return true;
        }
        // The kick waits for the player near the door, wherever she stands.
        if (engine::Vector3::distance(targetAt(*this), door->transform().position()) < 3.0f) {
            if (DynamicNode* node = at(door->childrenNodes, 0, "door.childrenNodes").get()) node->DarozurUseObject();
            setTrigger(*this, "Kick");
            if (DarozurFacialControl* voice = facial.get()) voice->PlayFullLaugh(true);
            setState(*this, AIState::SlamTheDoor);
            // branchSlamTheDoor counts this down, holding her in place for a quarter of a second
            // while the kick plays.
            kickingTime = 0.25f;
            return true;
        }
        return false;
    }
    // This applies only on the way to the waiting point: a target within 10 that faces her has
    // spoiled the surprise.
    if (within(*this, 10.0f) && targetFacesHer(*this)) {
        isInteracting = false;
        stalkingAttack(*this);
        return true;
    }
    if (door != nullptr) faceAlongDoorPoint(*this, *door, 0);
    return false;
}

bool DarozurController::branchSlamTheDoor() {
    // With a step of 0.02 seconds, 0.25 lasts for 13 calls, and the next call goes on to the
    // dialogue.
    if (kickingTime > 0.0f) {
        lastTimeDetected = 0.0f;
        kickingTime -= stalkingFixedStep();
        StopAgent(true);
        return false;
    }
    isAttacking = false;
    StopAgent(true);
    // Attacking is recorded as the earlier state instead of the door slam, and the attack delay is
    // cleared below to match.
    if (DarozurAI* mind = aI.get()) mind->stateBeforeDialogue = AIState::Attacking;
    setState(*this, AIState::Dialogue);
    timeBeforeNextAttack = 0.0f;
    if (DarozurFacialControl* voice = facial.get()) voice->PlayFullLaugh(true);
    return false;
}

bool DarozurController::branchRoomChase() {
    CheckIfPlayerInLocker();
    // These flags are set again on each step, so a change made elsewhere does not outlast the next
    // step of the chase.
    enemyKnows = true;
    inChase = true;
    playerKnows = true;
    killYouLine(*this);
    // The locker check comes before the kill, so a locker to search takes precedence over a target
    // within reach.
    if (IsLockerCanBeInteracted(lockerToCheck)) {
        RunLockUpCheckUp(lockerToCheck);
        return true;
    }
    if (within(*this, 2.0f) && seesTarget(*this)) {
        InstaKillPlayer();
        return true;
    }
    setPace(*this, patrolSpeed);
    // The goal is renewed on each step to follow a moving target. The chase ends once the target
    // is in no room.
    SetDestinationOnly(targetAt(*this));
    if (targetRoom(*this).get() == nullptr) setState(*this, AIState::FindingSpot);
    return false;
}

// Registers members under text names that repeat their spelling exactly. When a member is renamed,
// its pair here must be changed too, and whatever looks it up by the old text will no longer find
// it.
void DarozurController::describeStalking(engine::TypeInfo<DarozurController>& t) {
    t.field("runningTimeAtBack", &DarozurController::runningTimeAtBack);
    t.field("cantAcceptBook", &DarozurController::cantAcceptBook);
    t.field("attackTimer", &DarozurController::attackTimer);
    t.field("timeBeforeHarrassExpires", &DarozurController::timeBeforeHarrassExpires);
    t.field("doorInteractedForHarrass", &DarozurController::doorInteractedForHarrass);
    t.method("CheckIfCanHarrass", &DarozurController::CheckIfCanHarrass);
    t.method("HarrassPlayer", &DarozurController::HarrassPlayer);
}
