// Her hub once she has found the target: the ordered decisions between taunts, check-ups, strikes,
// throws, room tactics, closing in and the sweet offers.
#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "game/antagonist/controller/darozur_controller_util.hpp"
#include "game/world/ai_room_manager.hpp"

using namespace darozur;

namespace {

float foundYouFixedStep() { return engine::Time::fixedDeltaTime(); }

// Each call makes a fresh draw, so two checks in a row are independent. With hits = 5 the draws 0
// to 4 pass; with hits = 0 none does.
bool foundYouChance(int inHowMany, int hits) { return engine::Random::range(0, inHowMany) < hits; }

// Null covers three cases at once: no room, no usable first entry in the room's door list, and a
// door without a dynamicObj. A non-null result therefore also proves that door[0] exists, which
// branchFoundYou relies on when it indexes the list directly.
DynamicObject* firstDoorOf(const DarozurController& her, const AIRoom* room) {
    if (room == nullptr) return nullptr;
    const AIInteractibleObject* door = her.at(room->door, 0, "room.door").get();
    return door != nullptr ? door->dynamicObj.get() : nullptr;
}

/// Slowed for the taunts: a slowing effect runs, or health is exactly 1.
bool slowedTarget(NPCDetectionTag& target) { return target.TimeUntilSlowed() > 0.0f || target.CheckHealth() == 1.0f; }

/// Her taunts while the player knows she is there.
void taunt(DarozurController& her, NPCDetectionTag& target) {
    DarozurFacialControl* voice = her.facial.get();
    // The sweet case comes before the voice check because PlayDarozurTalking is called on her and
    // does not need the local voice pointer.
    if (actsSweet(her)) {
        her.PlayDarozurTalking();
        return;
    }
    if (voice == nullptr) return;
    if (slowedTarget(target)) {
        if (foundYouChance(100, 2) && !voice->IsPlaying() && target.IsSenpai()) voice->RunSenpaiRun();
    } else if (her.numberOfTimeAttackMissed == 0 && !her.aI.get()->DistanceReachedPlayerAndAI(8.0f)) {
        // The laugh is drawn first and may start over a line already playing. The run line gets
        // its own 1-in-100 draw only when the laugh draw fails, and then waits for silence.
        if (foundYouChance(100, 5)) voice->PlayRandomLaugh();
        else if (foundYouChance(100, 1) && !voice->IsPlaying()) voice->RunSenpaiRun();
    }
}

/// To throw: the knife at the senpai, the gas bottle at anyone else.
void throwAt(DarozurController& her, NPCDetectionTag& target) {
    if (target.IsSenpai()) her.ThrowKnifeAtPlayer();
    else her.ThrowGasBottle();
}

/// Within reach, by her attack kind; true when a starter took over and the step ends.
bool strikeWithinReach(DarozurController& her, NPCDetectionTag& target, PlayerController* player, AIRoom* theirRoom, float distance) {
    // Mood and mind are dereferenced without a check here and below. branchFoundYou has already
    // ended the step if either is null, so any other caller must make the same test first.
    DarozurMoodController& feelings = *her.mood.get();
    DarozurAI& mind = *her.aI.get();
    const bool sweetOrActing = feelings.IsDarozur();
    if (her.currentAttackState == AttackState::Surprise) {
        setStopping(her, 1.25f);
        if (!sweetOrActing) {
            // A target at 100 health or less gets the gift, provided she carries no book.
            // Otherwise the stopping distance set just above drops from 1.25 to 0 before the
            // laughing detection starts. Both ways end the step.
            if (target.CheckHealth() <= 100.0f && !her.haveBook) {
                her.GiveGiftToSenpai();
            } else {
                setStopping(her, 0.0f);
                her.DetectPlayerWithLaugh(true);
            }
            return true;
        }
        // Without mercy to give, a sweet surprise does nothing here. Returning false lets the step
        // run on to the sweet offers, skipping the chase code.
        if (!feelings.CanGiveMercy()) return false;
        // The theft during a sweet surprise needs an anger level of 2 or more, while the one
        // further down needs a level below 2. The two limits are separate and should not be
        // merged.
        if (feelings.angerLevel >= 2 && her.CheckToSeeIfCanPerformActions() && target.HasKeyInHand() && feelings.canStealKeyFromHand) {
            releaseBook(her);
            her.GoOnAndStealKey();
        } else {
            her.GiveSpace();
        }
        return true;
    }
    const DynamicObject* roomDoor = firstDoorOf(her, theirRoom);
    // Only the room's first door is examined, and it must be locked and unbroken. This test stands
    // ahead of the weapon and push checks, so a locked-in target in the Slice state is killed
    // whatever those would decide.
    if (roomDoor != nullptr && roomDoor->isLocked && !roomDoor->isBroken && feelings.IsDarozurMode() &&
        her.currentAttackState == AttackState::Slice) {
        her.InstaKillPlayer();
        unlockAchievement(13);
        return true;
    }
    if (feelings.isPermYangire) {
        releaseBook(her);
        her.InstaKillPlayer();
        return true;
    }
    // The player pointer is null when the target is someone else, so this finisher is for the
    // player alone. The isAttacking test keeps it from starting over an attack in progress.
    if (player != nullptr && (player->CheckPervertPosition() || feelings.IsEnraged()) && !her.isAttacking) {
        releaseBook(her);
        her.breakNeck = true;
        setStopping(her, 1.25f);
        haltAgent(her);
        unlockAchievement(18);
        player->GetsNeckBroken();
        return true;
    }
    NPCDetectionTag* own = her.myDetectionTag.get();
    // This block always leaves the function, by a push or by false. Everything below it can
    // therefore assume she is armed, lethal and not acting sweet.
    if (feelings.nonLethal || sweetOrActing || own == nullptr || !own->HasWeapon()) {
        if (!feelings.CanPushFromFront()) return false;
        releaseBook(her);
        her.PushPlayerDown(false);
        return true;
    }
    const bool kickThroughDoor = mind.DetectDoorInFront(mind.distanceToCheckRange, her.transform().forward()) && !target.FellDown() &&
                                 distance < 3.0f && !her.isAttacking;
    if (kickThroughDoor && player != nullptr) {
        her.DropKickPlayerDown(false);
        return true;
    }
    // Against anyone but the player the door kick falls through to the leap test.
    if (!kickThroughDoor && feelings.angerLevel < 2 && !her.isAttacking && her.CheckToSeeIfCanPerformActions() && target.HasKeyInHand() &&
        feelings.canStealKeyFromHand) {
        releaseBook(her);
        her.GoOnAndStealKey();
        return true;
    }
    // The leap is tried before the ordinary attack and is ruled out by a held book or by
    // noMoreExtremeCapture. When it is refused, AttackingPlayer runs and the result is false,
    // because no starter has claimed the step.
    if (feelings.CanJumpOnPlayerClose() && !her.haveBook && !her.noMoreExtremeCapture) {
        her.JumpOnPlayer();
        return true;
    }
    her.AttackingPlayer();
    return false;
}

}  // namespace

// The sections run in order of priority: whichever returns true first ends the step, so moving one
// changes which behaviour wins. Flags, timers and pace set by earlier sections stay in force even
// when a later one takes over. False means that no exclusive action was started, though a
// destination or a throw may still have been issued.
bool DarozurController::branchFoundYou() {
    DarozurAI* mind = aI.get();
    DarozurMoodController* feelings = mood.get();
    NPCDetectionTag* target = currentTarget.get();
    if (mind == nullptr || feelings == nullptr || target == nullptr) return true;
    const AIRoomManager* rooms = AIRoomManager::instance.get();
    AIRoom* theirRoom = target->GetCurrentRoom().get();
    // 1. Room bookkeeping.
    if (theirRoom != nullptr) {
        theirRoom->timeSincePlayerInRoom = 0.0f;
        // The first-sight flag survives only while the target stands in the office room. Any other
        // room, no room at all, or a missing room manager clears it.
        if (rooms == nullptr || theirRoom != rooms->officeRoom.get()) isFirstTimeSaw = false;
    } else {
        isFirstTimeSaw = false;
    }
    // 2.
    feelings->SetTrappingInBetweenDelay();
    // 3.
    if (engine::NavMeshAgent* agent = playerAgent.get(); agent != nullptr && agent->isOnOffMeshLink()) {
        // While she crosses an off-mesh link the step stops here, so no new destination, state or
        // attack can interrupt the crossing. The room bookkeeping and the trapping delay above
        // have still been updated.
        agent->setUpdateRotation(false);
        return true;
    }
    // 4.
    if (haveBook && !target->IsAttacked() && triggerSuperAnger) {
        if (DarozurFacialControl* voice = facial.get()) voice->PlayRandomScreamFromDarozur();
        TemperThrowBook();
    }
    // 5. Unreachable target.
    if (mind->SamplePointValid(target->transform().position(), 2.0f, -1)) {
        // The timer drains at the rate it fills and stops at 0, so brief gaps in reachability do
        // not wipe it. Three seconds out of reach followed by one second within reach leaves 2.
        feelings->deathTimer = std::max(feelings->deathTimer - foundYouFixedStep(), 0.0f);
    } else {
        feelings->deathTimer += foundYouFixedStep();
        // The throw needs more than 5 accumulated seconds, the detection check to pass and her
        // feet off a link. The knife flag is set before the call, and the 2-second cooldown after
        // it also shuts the strike and closing-in sections for the rest of this step.
        if (feelings->deathTimer > 5.0f && mind->PlayerCanDetectAI(currentTarget) && !onLink(*this)) {
            hasKnife = true;
            feelings->canThrowKnife = feelings->timeBetweenKnifeThrow;
            ThrowKnifeAtPlayer();
            timeBeforeNextAttack = 2.0f;
        }
    }
    // 6.
    PlayerController* player = targetIsPlayer(*this) ? target->playerController.get() : nullptr;
    // The anger is raised just before the enraged test, so that test already sees the new value in
    // this same step.
    if (yangirebunny && target->HasKeyInHand() && player != nullptr && player->currentKeyIdInHand == 10) feelings->angerLevel = 100;
    // 7.
    if (feelings->IsEnraged()) {
        releaseBook(*this);
        EnrageDarozur();
        return true;
    }
    // 8.
    enemyKnows = true;
    inChase = true;
    if (player != nullptr && player->canBeKidnapped) {
        releaseBook(*this);
        setState(*this, AIState::KidnapSenpai);
        return true;
    }
    // 9.
    if (hostile(*this) && feelings->CanDoActing()) StartActingDarozur();
    CheckIfPlayerInLocker();
    const float distance = mind->GetPlayerDistance();
    const bool sweetOrActing = feelings->IsDarozur();
    DarozurFacialControl* voice = facial.get();
    // 10. Hostile voice.
    if (!sweetOrActing) {
        engine::log::info("is yangire ");
        if (distance < 5.0f) {
            engine::log::info("is less distance ");
            if (CanDirectlyKillPlayer()) {
                engine::log::info("can directly kill ");
                // The kill line cuts off whatever her lips are doing, then sets both voice delays
                // to 8 seconds. The slowed-target line below is tried only when a direct kill is
                // not possible, waits for silence and sets just the general delay, to 5.
                if (voice != nullptr && voice->CheckIfCanSayKillYou()) {
                    if (engine::LipSync* lips = voice->lipSync.get()) lips->stop();
                    voice->PlayVoiceNumber(16);
                    voice->delayBetweenNextVoice = 8.0f;
                    voice->delayBetweenNextKillYou = 8.0f;
                }
            } else if (target->TimeUntilSlowed() > 0.0f && voice != nullptr && !voice->IsPlaying() && voice->CheckIfCanSayVoice()) {
                voice->PlayVoiceNumber(75);
                voice->delayBetweenNextVoice = 5.0f;
            }
        }
    }
    // 11. Taunts and the sneak-up.
    if (!target->IsInLocker()) {
        if (playerKnows) {
            taunt(*this, *target);
        } else {
            const bool switchRoom = player != nullptr && theirRoom != nullptr && theirRoom->lightSwitch.get() != nullptr &&
                                    IsSwitchCanBeInteracted(theirRoom);
            if (switchRoom) {
                // With a book in hand she neither goes for the lights nor starts the scare, since
                // the scare belongs to the other branch. The step simply carries on to the
                // check-ups.
                if (!haveBook) {
                    RunSwitchOffLights(theirRoom->lightSwitch);
                    return true;
                }
            } else if (!haveBook) {
                // The old stalk point is dropped before the scare state is entered. If the target
                // has no back spot, the state and the 20-second timer are still set, but no new
                // run is ordered.
                mind->chosenStalkPoint = nullptr;
                setState(*this, AIState::ScarePlayer);
                scareTimer = 20.0f;
                if (const engine::Transform* back = target->BackSpot().get()) RunToDestination(back->position());
                return true;
            }
        }
    }
    // 12. Check-ups.
    if (lockerOrDoorCheckUp(*this)) return true;
    // 13. Within reach.
    if (mind->PlayerCanDetectAI(currentTarget) && timeBeforeNextAttack <= 0.0f && mind->DistanceReachedPlayerAndAI(2.0f)) {
        if (strikeWithinReach(*this, *target, player, theirRoom, distance)) return true;
    } else {
        // 14. Not within reach.
        const CustomTag* theirTile = target->GetFloorTag().get();
        const bool inInfirmary = rooms != nullptr && theirRoom != nullptr && theirRoom == rooms->infirmaryRoom.get();
        // This section is entered when detection fails, when the attack cooldown is still running
        // or when the target is beyond 2. She can therefore be right beside the target here, and a
        // stolen key takes priority over every distance band.
        if (stolenKey.get() != nullptr) {
            releaseBook(*this);
            TeaseTheKeyForPlayer();
            return true;
        }
        if (!mind->playerLookingAt() && yangirebunny && feelings->numberOfKeysUnlocked >= 3 && mind->DistanceReachedPlayerAndAI(4.0f) &&
            theirTile != nullptr && theirTile->Tag == "keycode") {
            GoSitOnTheTable();
            return true;
        }
        if (distance > 15.0f) {
            isAttacking = false;
            // She searches for a spot only when neither of them is in a room. If either one is,
            // she runs straight for the target, with 2 added to her chase speed when fastChase
            // holds.
            if (theirRoom == nullptr && herRoom(*this).get() == nullptr) {
                setState(*this, AIState::FindingSpot);
            } else {
                setPace(*this, fastChase(*this) ? chaseSpeed + 2.0f : chaseSpeed);
                SetDestinationOnly(target->transform().position());
            }
        } else if (distance > 10.0f || (inInfirmary && distance >= 4.0f)) {
            // 15. Room tactics.
            AIRoom* mine = herRoom(*this).get();
            if (theirRoom != nullptr && mine != nullptr && !sweetOrActing) {
                DynamicObject* leaf = firstDoorOf(*this, theirRoom);
                const bool classRoom = theirRoom->roomType == RoomType::ClassRoom;
                // Closing and locking take separate steps: an open classroom door is closed first,
                // and a later step can lock it once it reads as really closed. Locking also needs
                // at least one earlier door slam in the face. Breaking glass is tried in any room
                // type when neither door action applies.
                if (leaf != nullptr && leaf->isOpened && !onLink(*this) && classRoom && !leaf->isBroken) {
                    RunDoorClose(theirRoom->door[0]);
                    return true;
                }
                if (leaf != nullptr && leaf->isReallyClosed && !leaf->isLocked && !onLink(*this) &&
                    feelings->numberOfTimesSlamedDoorOnFace >= 1 && classRoom && !leaf->isBroken) {
                    RunDoorLock(theirRoom->door[0], state(*this));
                    return true;
                }
                if (TryBreakGlass()) return true;
            }
            isAttacking = false;
            // A slow or acting chase stays in FoundYou at plain chase speed. A fast one moves to
            // Attacking with 2 added. Both then head for the target's current position.
            if (!fastChase(*this) || feelings->isActing) {
                setPace(*this, chaseSpeed);
                setState(*this, AIState::FoundYou);
            } else {
                setPace(*this, chaseSpeed + 2.0f);
                setState(*this, AIState::Attacking);
            }
            SetDestinationOnly(target->transform().position());
        } else if (timeBeforeNextAttack <= 0.0f) {
            // 15a. Closing in.
            if (!hostile(*this) || slowedByWounds(*this) || feelings->isActing) {
                // She walks at patrol speed when she is not hostile, is slowed by wounds or is
                // acting. This band runs only once the attack cooldown is over; until then she
                // keeps her earlier pace and destination.
                setPace(*this, patrolSpeed);
            } else {
                if (feelings->numberOfTimeSwitchedToYangire == 0) feelings->tempAnger = 10.0f;
                setPace(*this, fastChase(*this) ? chaseSpeed + 2.0f : chaseSpeed);
            }
            SetDestinationOnly(target->transform().position());
            engine::log::info("can attack ");
            const bool sees = mind->PlayerCanDetectAI(currentTarget);
            // In the infirmary this far case cannot occur: a distance of 7 there already went to
            // the room tactics, and only distances below 4 get this far. Elsewhere it covers
            // distances above 6 up to 10.
            if (distance > 6.0f) {
                engine::log::info("can far");
                const bool canThrow = !sweetOrActing && mind->DistanceReachedPlayerAndAI(15.0f) &&
                                      currentAttackState == AttackState::Throw && sees;
                if (theirRoom == nullptr) {
                    if (canThrow) {
                        engine::log::info("can detect and can shoot 2");
                        throwAt(*this, *target);
                    } else {
                        engine::log::info(std::string("failed to hit knife to player : ") + (sees ? "True" : "False"));
                    }
                } else if (!sweetOrActing) {
                    engine::log::info("can Throw 1");
                    // Inside a room, breaking glass comes before the throw and ends the step if it
                    // succeeds. A throw does not return, so the desk and come-here checks below
                    // still run after it.
                    if (TryBreakGlass()) return true;
                    if (canThrow) {
                        engine::log::info("can detect and can shoot 1");
                        throwAt(*this, *target);
                    }
                }
            } else if (feelings->CanJumpOnPlayer() && !haveBook && !noMoreExtremeCapture) {
                JumpOnPlayer();
                return true;
            } else if ((!hostile(*this) || feelings->CanExitAtemptKidnap() || feelings->CanEndExtremeMode()) &&
                       !mind->playerLookingAt() && !haveBook) {
                // She scares only while the player is not looking and her hands are free of the
                // book. The leap above has priority.
                ScarePlayer();
                return true;
            } else {
                engine::log::info("can jump");
            }
            if (theirRoom != nullptr && !target->IsInLocker()) {
                // Hiding behind the desk is tried before the come-here position, which also needs
                // the room's first door to be open. Only the come-here path releases the book.
                if (CheckIfCanHideBehindDesk(theirRoom)) {
                    HideBehindDesk(theirRoom);
                    return true;
                }
                const DynamicObject* leaf = firstDoorOf(*this, theirRoom);
                if (leaf != nullptr && leaf->isOpened && CheckIfCanGoToComeHerePosition(theirRoom)) {
                    releaseBook(*this);
                    GoToComeHerePosition(theirRoom);
                    return true;
                }
            }
        }
    }
    // 16. Sweet offers.
    if (distance <= 4.0f && sweetOrActing && voice != nullptr && !voice->IsPlaying() && player != nullptr) {
        // Both offers are withheld from a drugged player with under 5 left before sleep: 4 blocks
        // them, 6 does not.
        const bool blocked = player->isDrugged && player->timeBeforeSleep < 5.0f;
        if (!blocked) {
            // The code comes before the key game, so at most one offer is made per step. The key
            // game also requires that neither side holds a key and that she has no book. Neither
            // offer ends the step with true.
            if (feelings->CanTellCode() && !target->IsInLocker()) {
                TryTellingPlayerCode();
            } else if (feelings->CanGiveLockedRoomKey() && stolenKey.get() == nullptr && !target->HasKeyInHand() && !haveBook &&
                       !target->IsInLocker()) {
                LetsPlayRPSKey();
            }
        }
    }
    return false;
}

// Registers two flags and five methods under string names. The strings are independent of the C++
// identifiers, so renaming a member does not change its registered name.
void DarozurController::describeFoundYou(engine::TypeInfo<DarozurController>& t) {
    t.field("triggerSuperAnger", &DarozurController::triggerSuperAnger);
    t.field("noMoreExtremeCapture", &DarozurController::noMoreExtremeCapture);
    t.method("FoundPlayer", &DarozurController::FoundPlayer);
    t.method("DetectPlayer", &DarozurController::DetectPlayer);
    t.method("DetectPlayerWithLaugh", &DarozurController::DetectPlayerWithLaugh);
    t.method("DetectPlayerWithCrazy", &DarozurController::DetectPlayerWithCrazy);
    t.method("CanAlert", &DarozurController::CanAlert);
}
