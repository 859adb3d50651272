// Her play with the player before an attack: the sneak-up behind the player and its reveal.
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "game/antagonist/controller/darozur_controller_util.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/framework/zemt_game_manager.hpp"

using namespace darozur;

namespace {

float fixedStep() { return engine::Time::fixedDeltaTime(); }

bool chance(int inHowMany, int hits) { return engine::Random::range(0, inHowMany) < hits; }

void showIfInvisible(DarozurController& her) {
    if (her.nightmare && her.turnedInvisible) her.ShowsHerSelf();
}

/// The stairs push: the player screams and is pushed down the stairs.
void stairsPush(DarozurController& her) {
    if (PlayerController* player = targetIsPlayer(her) ? her.currentTarget.get()->playerController.get() : nullptr) {
        player->PlayRandomScream();
        player->pushedDownFromStairs = true;
    }
    her.PushPlayerDown(false);
}

/// The reveal: a sweet look at a player in a locker from within 3, else she shows herself.
void reveal(DarozurController& her) {
    if (targetInLocker(her) && !hostile(her)) {
        if (within(her, 3.0f)) her.DetectPlayerWithCrazy(false);
        return;
    }
    her.DetectPlayer();
}

/// The unmasking: the act ends and she kills at once.
void unmask(DarozurController& her) {
    if (DarozurMoodController* feelings = her.mood.get()) feelings->isActing = false;
    resumeAgent(her);
    if (DarozurAI* mind = her.aI.get()) mind->SwitchNareiEye(NareiState::Yangire);
    her.playerKnows = true;
    her.enemyKnows = true;
    her.InstaKillPlayer();
}

bool hostileActing(DarozurController& her) {
    const DarozurMoodController* feelings = her.mood.get();
    return hostile(her) && feelings != nullptr && feelings->isActing;
}

}  // namespace

void DarozurController::ScarePlayer() {
    const DarozurMoodController* feelings = mood.get();
    if (feelings != nullptr && feelings->passiveNarei) return;
    setStopping(*this, 0.0f);
    playerKnows = false;
    if (DarozurAI* mind = aI.get()) mind->chosenStalkPoint = nullptr;
    setState(*this, AIState::ScarePlayer);
    scareTimer = 20.0f;
    const NPCDetectionTag* target = currentTarget.get();
    const engine::Transform* back = target != nullptr ? const_cast<NPCDetectionTag*>(target)->BackSpot().get() : nullptr;
    if (back != nullptr) RunToDestination(back->position());
}

bool DarozurController::branchScarePlayer() {
    DarozurAI* mind = aI.get();
    DarozurMoodController* feelings = mood.get();
    NPCDetectionTag* target = currentTarget.get();
    if (mind == nullptr || feelings == nullptr || target == nullptr) return true;
    PlayerController* player = targetIsPlayer(*this) ? target->playerController.get() : nullptr;
    // 1.
    feelings->SetTrappingInBetweenDelay();
    CheckIfPlayerInLocker();
    if (yangirebunny && player != nullptr && player->currentKeyIdInHand == 10) feelings->angerLevel = 100;
    if (feelings->IsEnraged()) {
        EnrageDarozur();
        return true;
    }
    if (player != nullptr && player->canBeKidnapped) {
        setState(*this, AIState::KidnapSenpai);
        return true;
    }
    // 2. Running is summed, not required to be continuous.
    if (target->Speed() > 6.0f) runningTimeAtBack += fixedStep();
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
            if (mind->DistanceReachedPlayerAndAI(4.0f) && sweetOrActing && target->HasBookInHand() && !cantAcceptBook &&
                feelings->canGetAngryIfHoldingBook) {
                setStopping(*this, 2.0f);
                GiveMeDiary();
                return true;
            }
            if (theirRoom != nullptr) {
                if (!sweetOrActing) {
                    const AIInteractibleObject* first = at(theirRoom->door, 0, "room.door").get();
                    const DynamicObject* leaf = first != nullptr ? first->dynamicObj.get() : nullptr;
                    if (CheckIfCanAmbush() && first != nullptr && leaf != nullptr &&
                        engine::Vector3::distance(target->transform().position(), first->transform().position()) < 8.0f &&
                        (leaf->isOpened || leaf->isBroken)) {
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
                if (theirRoom->lightSwitch.get() != nullptr && IsSwitchCanBeInteracted(theirRoom)) {
                    RunSwitchOffLights(theirRoom->lightSwitch);
                    return true;
                }
            }
        } else {
            NPCDetectionTag* own = myDetectionTag.get();
            if (own != nullptr && own->HasWeapon() && distance < 3.0f) {
                const NPCController* npc = target->npcController.get();
                const engine::Transform* spot = npc != nullptr ? npc->backSpotNew.get() : nullptr;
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
            if (chance(200, 1)) {
                showIfInvisible(*this);
                StandingAction(chance(2, 1) ? StandingActionType::RemoveGlassFeetFake : StandingActionType::RemoveGlassArmFake);
                return true;
            }
            if (chance(100, 1) && theirRoom != nullptr && herRoom(*this).get() != nullptr && TryBreakGlass()) return true;
        }
        // e. The grab.
        const bool grabOpen = (feelings->ridingCoolDown <= 0.0f && !target->IsFeelingSleepy() && !target->IsInLocker()) ||
                              feelings->CanExitAtemptKidnap() || feelings->CanEndExtremeMode();
        if (grabOpen) {
            if (back != nullptr && DistanceTo(back->position()) < 2.0f && !target->HasBackCollided() && target->State() != 1 &&
                !isAttacking && !target->FellDown()) {
                if (sweetOrActing || feelings->CanExitAtemptKidnap() || feelings->CanEndExtremeMode()) {
                    JumpAndGrab();
                    return true;
                }
                if (feelings->CanDoHideAndSeek()) {
                    engine::Ref<AIRoom> room = target->GetCurrentRoom();
                    if (room.get() == nullptr && player != nullptr) room = player->GetOutSideRoom();
                    const AIRoom* grabRoom = room.get();
                    const AIInteractibleObject* first = grabRoom != nullptr ? at(grabRoom->door, 0, "room.door").get() : nullptr;
                    const DynamicObject* leaf = first != nullptr ? first->dynamicObj.get() : nullptr;
                    if (leaf != nullptr && !leaf->isLocked && grabRoom->pointToDrag.get() != nullptr && !target->IsCornered()) {
                        JumpAndGrab();
                        return true;
                    }
                }
            }
        } else if (mind->DetectDoorInFront(mind->distanceToCheckRange, transform().forward()) && !sweetOrActing && distance < 3.0f &&
                   !isAttacking && player != nullptr) {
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
                scareTimer -= fixedStep();
                NPCDetectionTag* own = myDetectionTag.get();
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
            setBool(*this, "CrazyLook", true);
        }
        // g. Behind the target.
        if (back != nullptr && DistanceTo(back->position()) < 0.5f && mind->GetAngleBetweenAIandPlayer() > 120.0f) {
            if (!target->IsInLocker()) {
                RotateTowardsObject(target->transform().position());
                StopAgent(true);
                DarozurFacialControl* voice = facial.get();
                const int draw = engine::Random::range(0, 3);
                if (voice != nullptr) {
                    if (draw == 0 && !sweetOrActing && chance(200, 2)) voice->PlayRandomLaugh();
                    else if (draw != 0 && !hostile(*this) && chance(200, 2)) {
                        if (yangirebunny) voice->PlayHmmVoice();
                        else voice->PlayRandomSurprise();
                    }
                }
                if (feelings->CanPushFromBehindWithOutLooking()) {
                    PushPlayerDown(false);
                    return true;
                }
                if (feelings->CanPushDownStairsFromBehind()) {
                    stairsPush(*this);
                    return true;
                }
            }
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
            return false;
        }
        // h. The approach.
        if (mind->DistanceReachedPlayerAndAI(3.0f) && hostileActing(*this)) {
            unmask(*this);
            return true;
        }
        if (mind->CheckIfSpookPointIsValid()) {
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
        StopAgent(true);
        if (feelings->CanPushFromBehind()) PushPlayerDown(false);
        else if (feelings->CanPushDownStairsFromBehind()) stairsPush(*this);
        else if (mind->playerLookingAt()) reveal(*this);
        return true;
    }
    // 4. Seen: the target faces her, or she cannot see it.
    if (target->IsInLocker()) {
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
        if (!hostile(*this)) {
            DetectPlayerWithCrazy(true);
            return true;
        }
        if (DarozurFacialControl* voice = facial.get()) voice->FoundYou(false);
    }
    // Faced from within 2 she keeps the scare for 0.75 s (1 down to 0.25) before giving up.
    if (timeBeforeScarePlayerExpires <= 0.25f || !close) {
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
        timeBeforeScarePlayerExpires -= fixedStep();
    }
    return false;
}

void DarozurController::describeStalking(engine::TypeInfo<DarozurController>& t) {
    t.field("runningTimeAtBack", &DarozurController::runningTimeAtBack);
    t.field("cantAcceptBook", &DarozurController::cantAcceptBook);
}
