// Her attacks: the Attacking state, slices, combos, the berserk flurry, stab cycles and combat mode.
#include <algorithm>
#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/controller/darozur_controller_util.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/player_voice_box.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/world/ai_room_manager.hpp"

using namespace darozur;

namespace {

// Counters that shrink by this amount keep real time only if their method is called once per fixed
// step. With a step of 0.02 s, a 0.25 s cool-down takes 13 calls.
float attacksStep() { return engine::Time::fixedDeltaTime(); }

// Without game data no difficulty matches, so both the Hard extras and the Easy leniency are
// skipped and the ordinary path is taken.
bool onDifficulty(DifficultyChosen difficulty) {
    const GameData* data = GameData::instance.get();
    return data != nullptr && data->difficultyChosen == difficulty;
}

// The field is tested as time still running: above 0 the spell is on, at 0 it is over. A missing
// mood counts as no spell.
bool hostileSpellRuns(const DarozurController& her) {
    const DarozurMoodController* feelings = her.mood.get();
    return feelings != nullptr && feelings->timeSinceTurnedYangire > 0.0f;
}

// With no target this reads as 0, which also passes the callers' "at most 10" tests.
float targetHealth(DarozurController& her) {
    NPCDetectionTag* target = her.currentTarget.get();
    return target != nullptr ? target->CheckHealth() : 0.0f;
}

// Falls back to her own position, so turning or walking towards a lost target leads nowhere
// instead of to the world origin.
engine::Vector3 attacksTargetPosition(DarozurController& her) {
    NPCDetectionTag* target = her.currentTarget.get();
    return target != nullptr ? target->transform().position() : her.transform().position();
}

// Without an AI the answer is false, so every "close enough" action that depends on it is skipped.
bool closerThan(DarozurController& her, float distance) {
    DarozurAI* mind = her.aI.get();
    return mind != nullptr && mind->DistanceReachedPlayerAndAI(distance);
}

void laugh(DarozurController& her) {
    if (DarozurFacialControl* face = her.facial.get()) face->PlayRandomLaugh();
}

void emit(const engine::Ref<engine::TrailRenderer>& trail) {
    if (engine::TrailRenderer* t = trail.get()) t->emitting = true;
}

void clearStalkPoint(DarozurController& her) {
    if (DarozurAI* mind = her.aI.get()) mind->chosenStalkPoint = nullptr;
}

// Records the state to resume and enters Dialogue in one go. Changing currentState alone would
// leave an older stateBeforeDialogue in place, and she would come out of the laugh into the wrong
// state.
void toDialogue(DarozurController& her, AIState after) {
    if (DarozurAI* mind = her.aI.get()) {
        mind->stateBeforeDialogue = after;
        mind->currentState = AIState::Dialogue;
    }
}

void attacksSetStoppingDistance(DarozurController& her, float distance) {
    if (engine::NavMeshAgent* agent = her.playerAgent.get()) agent->setStoppingDistance(distance);
}

void attacksSetAgentSpeed(DarozurController& her, float value) {
    if (engine::NavMeshAgent* agent = her.playerAgent.get()) agent->setSpeed(value);
}

// Returns an empty reference when the knife is missing, so callers that play a sound here must
// pass on a reference that may hold nothing.
engine::Ref<engine::Transform> knifePoint(DarozurController& her) {
    engine::GameObject* knife = her.at(her.knifes, 0, "knifes").get();
    return knife != nullptr ? engine::Ref<engine::Transform>(&knife->transform()) : engine::Ref<engine::Transform>{};
}

/// The player behind her target, or none when the target is an NPC or another body.
PlayerController* attacksTargetPlayer(DarozurController& her) {
    // The dereference relies on targetIsPlayer having ruled out a missing target. Many strikes use
    // this result to decide whether damage, blood and bleeding apply, so an NPC target gets none
    // of them through it.
    return targetIsPlayer(her) ? her.currentTarget->playerController.get() : nullptr;
}

/// A draw from `choices` other than `last`, or from all of them when `last` is not among them.
int drawWithout(std::initializer_list<int> choices, int last) {
    std::vector<int> pool;
    for (int c : choices)
        if (c != last) pool.push_back(c);
    // A full pool means `last` was not among the choices, and an empty one means it was the only
    // choice. From {0, 1, 3} a last value of 3 leaves {0, 1}, while a last value of 2 leaves all
    // three.
    if (pool.size() == choices.size() || pool.empty()) pool.assign(choices.begin(), choices.end());
    // Using the draw as an index depends on the integer range leaving out its upper bound. The "1
    // in 4" and "1 in 2" draws below count on the same rule.
    return pool[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(pool.size())))];
}

// Types 2 and 4 run longer than the others, so they get the longer cool-downs wherever a combo's
// end is scheduled.
bool isDoubleCombo(float type) {
    const int t = static_cast<int>(type);
    return t == 2 || t == 4;
}

}  // namespace

// ---- mercy ----

bool DarozurController::mercyHolds(float damage) {
    // Mercy applies only to a blow that would bring health to 0 or less. With one token and a
    // swing of 10, health 10 is spared because 10 - 10 = 0, while health 11 is struck as usual.
    const DarozurMoodController* feelings = mood.get();
    NPCDetectionTag* target = currentTarget.get();
    // Tokens above 0: the gut kick may drive the count below 0, and that is no mercy left.
    return feelings != nullptr && target != nullptr && feelings->mercyTokens > 0 && target->CheckHealth() - damage <= 0.0f;
}

// True means the blow has been replaced and the caller must not land it. Callers clear isAttacking
// or end their cycle around this call.
bool DarozurController::SparedByMercy(float damage, bool forceFront) {
    if (!mercyHolds(damage)) return false;
    // A target already on the ground is not kicked; she only waits 5 s. mercyHolds has just proved
    // that currentTarget exists, hence no further test here.
    if (currentTarget->FellDown()) timeBeforeNextAttack = 5.0f;
    else KickPlayerInGuts(forceFront);
    return true;
}

void DarozurController::reenableAgentStopped() {
    engine::NavMeshAgent* agent = playerAgent.get();
    if (agent == nullptr) return;
    // Enabling comes before the stop flag, so she ends up with a working agent that stands still.
    // Whatever moves her next has to lift the stop.
    if (!agent->enabled()) agent->setEnabled(true);
    agent->setIsStopped(true);
}

// ---- the Attacking state ----

bool DarozurController::branchAttacking() {
    // Runs one tick of the state. True means the tick is settled, by an action or because a needed
    // part is missing; false means she is only chasing or waiting out a cool-down. The order of
    // the checks is their priority.
    DarozurAI* mind = aI.get();
    DarozurMoodController* feelings = mood.get();
    NPCDetectionTag* target = currentTarget.get();
    if (mind == nullptr || feelings == nullptr || target == nullptr) return true;
    PlayerController* player = attacksTargetPlayer(*this);

    // The reference is kept for the whole tick, because the desk and door checks at the end use
    // the same room.
    engine::Ref<AIRoom> room = target->GetCurrentRoom();
    if (AIRoom* in = room.get()) {
        in->timeSincePlayerInRoom = 0.0f;
        const AIRoomManager* rooms = AIRoomManager::instance.get();
        // The first-sight flag survives only while the target stands in the office room. Any other
        // room, no room or no room manager clears it.
        if (rooms == nullptr || rooms->officeRoom.get() != in) isFirstTimeSaw = false;
    } else {
        isFirstTimeSaw = false;
    }
    feelings->SetTrappingInBetweenDelay();
    // Rage is handled before the knowledge and chase flags are set, so an enraged tick leaves
    // those three as they were.
    if (feelings->IsEnraged() && activeYangire) {
        EnrageDarozur();
        return true;
    }
    enemyKnows = inChase = playerKnows = true;
    // Kidnapping outranks every attack below, including the locker check.
    if (player != nullptr && player->canBeKidnapped && activeYangire) {
        setState(*this, AIState::KidnapSenpai);
        return true;
    }
    CheckIfPlayerInLocker();
    if (feelings->isActing) StopActingDarozur();

    const bool sweet = feelings->IsDarozur();
    if (!sweet) {
        // Taunts belong to the range within 5, throws to the band from 5 to 15. Neither returns,
        // so the same tick can still go on to the chase.
        if (closerThan(*this, 5.0f)) {
            DarozurFacialControl* face = facial.get();
            if (CanDirectlyKillPlayer() && face != nullptr && face->CheckIfCanSayKillYou()) {
                // The running line is cut before the new one starts, and the two 8 s delays keep
                // the threat from being repeated on the following ticks.
                if (engine::LipSync* lips = face->lipSync.get()) lips->stop();
                face->PlayVoiceNumber(16);
                face->delayBetweenNextVoice = 8.0f;
                face->delayBetweenNextKillYou = 8.0f;
            }
        } else if (timeBeforeNextAttack <= 0.0f && closerThan(*this, 15.0f) && currentAttackState == AttackState::Throw &&
                   seesTarget(*this)) {
            if (target->IsSenpai()) ThrowKnifeAtPlayer();
            else ThrowGasBottle();
        }
    }

    if (lockerOrDoorCheckUp(*this)) return true;

    // Every path inside this block returns true. Code below it therefore runs only when she is
    // farther than 2, still cooling down, or without sight of the target.
    if (closerThan(*this, 2.0f) && timeBeforeNextAttack <= 0.0f && seesTarget(*this)) {
        if (currentAttackState != AttackState::Surprise) {
            attacksSetStoppingDistance(*this, 0.0f);
            // The neck break comes first among the close attacks. It needs a player in an exposed
            // position, or her rage, and no attack already running.
            if (player != nullptr && (player->CheckPervertPosition() || feelings->IsEnraged()) && activeYangire && !isAttacking) {
                breakNeck = true;
                attacksSetStoppingDistance(*this, 1.25f);
                StopAgent(true);
                unlockAchievement(18);
                player->GetsNeckBroken();
                return true;
            }
            if (feelings->CanPushFromFront() && activeYangire) {
                PushPlayerDown(false);
                return true;
            }
            // Ends the tick without a blow when she is non-lethal or in another nareiState.
            // Everything after this line may take it that lethal attacks are allowed.
            if (feelings->nonLethal || feelings->nareiState != NareiState::Yangire) return true;
            // A door ahead turns the attack into a drop kick, but only against a standing player
            // and while she is not attacking.
            if (mind->DetectDoorInFront(mind->distanceToCheckRange, transform().forward()) && !sweet && !target->FellDown() &&
                closerThan(*this, 3.0f) && player != nullptr && !isAttacking) {
                DropKickPlayerDown(false);
                return true;
            }
            // && binds before ||, so isPermYangire is enough by itself, whereas weakenStateIndex 3
            // also needs the Slice state and activeYangire.
            if ((weakenStateIndex == 3 && currentAttackState == AttackState::Slice && activeYangire) || feelings->isPermYangire) {
                // The book leaves her hand before the kill starts; the jump further down is
                // likewise refused while she holds it.
                ReleaseBookFromHand();
                InstaKillPlayer();
                return true;
            }
            if (feelings->CanJumpOnPlayerClose() && !haveBook && !noMoreExtremeCapture) {
                JumpOnPlayer();
                return true;
            }
            AttackingPlayer();
            return true;
        }
        attacksSetStoppingDistance(*this, 1.25f);
        // Only the Surprise state gets here. Outside the sweet mood she just holds her distance of
        // 1.25 and the tick ends.
        if (!sweet) return true;
        engine::log::info("Pushed down from front");
        // Anyone but Senpai is at most pushed down, and the tick ends even if the push is not
        // allowed. The key theft and the step back are for Senpai alone.
        if (!target->IsSenpai()) {
            if (feelings->CanPushFromFront()) {
                attacksSetStoppingDistance(*this, 0.0f);
                PushPlayerDown(false);
            }
            return true;
        }
        if (CheckToSeeIfCanPerformActions() && target->HasKeyInHand() && feelings->canStealKeyFromHand) {
            engine::log::info("Keystealing");
            GoOnAndStealKey();
            return true;
        }
        GiveSpace();
        return true;
    }

    // While the cool-down runs, she gets no new destination or speed from this branch. The key
    // teasing, the chase and the hiding below all wait for it to reach 0.
    if (timeBeforeNextAttack > 0.0f) return false;
    if (stolenKey.get() != nullptr) {
        TeaseTheKeyForPlayer();
        return true;
    }
    // With 3 keys unlocked the chances given must still be below 3: 3 keys and 2 chances pass, 3
    // keys and 3 chances fail. Exactly 4 keys pass whatever the chances.
    const bool keysAllowSitting = (feelings->numberOfKeysUnlocked >= 3 && feelings->allowedToGiveChance < 3) ||
                                  feelings->numberOfKeysUnlocked == 4;
    const CustomTag* floor = target->GetFloorTag().get();
    if (!mind->playerLookingAt() && yangirebunny && keysAllowSitting && closerThan(*this, 4.0f) && activeYangire &&
        floor != nullptr && floor->Tag == "keycode") {
        GoSitOnTheTable();
        return true;
    }
    // The first matching case sets the pace, so the passive mood after two pushes wins over the
    // weakened one.
    if (feelings->passiveNarei && numberOfTimesPushed >= 2) {
        attacksSetAgentSpeed(*this, runSpeed);
    } else if (feelings->nareiState == NareiState::Rovedov || (weakenStateIndex == 3 && feelings->weakenedSpeed)) {
        // A slowed mood normally walks at patrol speed, but a target holding a key or a book
        // raises it to chaseSpeed + 2, faster than the ordinary chase.
        attacksSetAgentSpeed(*this, target->HasKeyInHand() || target->HasBookInHand() ? chaseSpeed + 2.0f : patrolSpeed);
    } else {
        attacksSetAgentSpeed(*this, chaseSpeed);
        // Until the first switch has been counted, tempAnger is put back to 10 on each chasing
        // tick that gets here.
        if (feelings->numberOfTimeSwitchedToYangire == 0) feelings->tempAnger = 10.0f;
    }
    SetDestinationOnly(attacksTargetPosition(*this));
    // The state changes without a return. The target is too far for the next block, but the desk
    // and door checks after it still run in this tick.
    if (mind->GetPlayerDistance() > 12.0f && activeYangire) setState(*this, AIState::FindingSpot);
    // The jump is tried before the scare, so when both are possible the jump wins.
    if (closerThan(*this, 6.0f)) {
        if (feelings->CanJumpOnPlayer() && !haveBook && !noMoreExtremeCapture) {
            JumpOnPlayer();
            return true;
        }
        if ((sweet || feelings->CanExitAtemptKidnap() || feelings->CanEndExtremeMode()) && !mind->playerLookingAt() && activeYangire) {
            ScarePlayer();
            return true;
        }
    }
    // A target in a locker is not ambushed. The desk is tried first, and the come-here position
    // needs the room's first door to be open.
    if (!target->IsInLocker() && room.get() != nullptr) {
        if (CheckIfCanHideBehindDesk(room) && activeYangire) {
            HideBehindDesk(room);
            return true;
        }
        AIInteractibleObject* mainDoor = at(room->door, 0, "room door").get();
        const DynamicObject* leaf = mainDoor != nullptr ? mainDoor->dynamicObj.get() : nullptr;
        if (leaf != nullptr && leaf->isOpened && CheckIfCanGoToComeHerePosition(room) && activeYangire) {
            GoToComeHerePosition(room);
            return true;
        }
    }
    return false;
}

// ---- the attack decision ----

void DarozurController::AttackingPlayer() {
    // Picks the kind of attack, from sudden kills down to slices and stabs. It is called again
    // while a stab cycle runs, and the last part then closes that cycle.
    NPCDetectionTag* target = currentTarget.get();
    DarozurMoodController* feelings = mood.get();
    if (target == nullptr || feelings == nullptr) return;
    // No attack starts while the agent is crossing an off-mesh link, since the attacks below would
    // stop it halfway.
    if (const engine::NavMeshAgent* agent = playerAgent.get(); agent != nullptr && agent->isOnOffMeshLink()) return;
    if (target->InAction()) {
        DarozurFacialControl* face = facial.get();
        // A target busy with another action is left alone. If that action is a killing, she laughs
        // about it, unless a voice line is already playing.
        if ((target->IsGettingKilled() || target->IsKilling()) && face != nullptr && !face->IsPlaying()) {
            face->PlayFullLaugh(true);
            toDialogue(*this, AIState::FoundYou);
        }
        return;
    }
    // In a nightmare, or against an NPC, there is no drawn-out fight: the slices and stabs below
    // are for the player only.
    if (nightmare || target->type == NPCType::NPC) {
        InstaKillPlayer();
        return;
    }
    const NPCDetectionTag* own = myDetectionTag.get();
    const bool armed = own != nullptr && const_cast<NPCDetectionTag*>(own)->HasWeapon();
    // Unarmed, or before her first counted switch, she strangles at weakenStateIndex 0 or 1 and
    // kills from 2 on. Past this block she is armed and has switched at least once.
    if (!armed || feelings->numberOfTimeSwitchedToDarozur <= 0) {
        if (weakenStateIndex <= 1) GoOnAndStrangleStanding();
        else InstaKillPlayer();
        return;
    }
    if (weakenStateIndex >= 2) {
        InstaKillPlayer();
        return;
    }
    // Once the dealt damage reaches the limit, she finishes the target instead of wearing it down.
    // On Easy it gets a kick, or a 5 s pause if it is already lying down.
    if (damageDealthSoFar >= feelings->damageDealthBeforeDecidingToTakeRest) {
        if (!onDifficulty(DifficultyChosen::Easy)) InstaKillPlayer();
        else if (target->FellDown()) timeBeforeNextAttack = 5.0f;
        else KickPlayerInGuts(false);
        return;
    }
    if (!isAttacking) {
        if (currentAttackState != AttackState::Stabbing) {
            SliceAtPlayer(true);
            return;
        }
        // The flag goes up before the sequences start, so the next tick takes the closing part
        // below instead of starting a second cycle.
        isAttacking = true;
        StopAgent(true);
        clearStalkPoint(*this);
        startSequence(yangirebunny ? "quickSlashes" : "stabbing");
        // This watcher waits until the target is no longer marked as attacked, then clears the
        // flags, however the stab cycle itself came to an end.
        startSequence("stopStabbing");
        return;
    }
    // An attack is running that did not raise wasStabbing, such as a slice, which has its own
    // delayed ending, or the quick slashes.
    if (!wasStabbing) return;
    stopSequence("stopStabbing");
    if (target->IsAttacked()) return;
    wasStabbing = false;
    isAttacking = false;
    // The closing laugh needs a living target and a running spell. Otherwise she returns to
    // FoundYou, except during SwitchNareiState, which must not be overwritten.
    if (feelings->timeSinceTurnedYangire > 0.0f && target->CheckHealth() >= 1.0f) {
        engine::log::info("Is laughing here");
        StopAgent(true);
        toDialogue(*this, AIState::FindingSpot);
        timeBeforeNextAttack = 5.0f;
        if (target->IsInLocker()) {
            if (PlayerController* player = attacksTargetPlayer(*this)) player->PushAway();
        } else if (DarozurFacialControl* face = facial.get()) {
            face->PlayFullLaugh(true);
        }
    } else if (state(*this) != AIState::SwitchNareiState) {
        setState(*this, AIState::FoundYou);
        attacksSetStoppingDistance(*this, 1.0f);
    }
}

// ---- slices ----

void DarozurController::SliceAtPlayer(bool isStopped) {
    // With isComboAttack set, the whole slice is handed over to the combo logic, including its
    // timers and delayed ending.
    if (isComboAttack) {
        ComboAttack(false);
        return;
    }
    NPCDetectionTag* target = currentTarget.get();
    DarozurMoodController* feelings = mood.get();
    if (target == nullptr || feelings == nullptr) return;
    RotateTowardsObject(attacksTargetPosition(*this));
    // Mercy is tested before the swing starts, because AttackPlayer further down applies the
    // damage without asking again.
    if (mercyHolds(feelings->damagePerSwing)) {
        isAttacking = false;
        SparedByMercy(feelings->damagePerSwing, false);
        return;
    }
    // Counts down a slice in progress for callers that come back each step. AttackingPlayer does
    // not call while isAttacking is set, so its slices are ended by the delayed StopSliceAttack.
    if (isAttacking) {
        attackCoolDownTimer -= attacksStep();
        // Both must hold: the timer has run out and the animator has left the clip. A clip that
        // still plays keeps the attack open.
        if (!topStateInfo.isName(animationPicked) && attackCoolDownTimer <= 0.0f) {
            // The slice is ending here, so the delayed ending is dropped; left pending, it could
            // cut short the next slice.
            cancelCall("StopSliceAttack");
            animationPicked.clear();
            if (isStopped) StopAgent(true);
            timeBeforeNextAttack = feelings->timeSinceNextAttack;
            if (hostileSpellRuns(*this)) laugh(*this);
            else setState(*this, AIState::Attacking);
            isAttacking = false;
            // Health of 10 or less during the spell goes straight to the kill instead of waiting
            // for another slice.
            if (targetHealth(*this) <= 10.0f && hostileSpellRuns(*this)) InstaKillPlayer();
        }
        return;
    }
    isAttacking = true;
    if (isStopped) StopAgent(true);
    bool doubleDamage = false;
    if (animationPicked.empty()) {
        const bool hard = onDifficulty(DifficultyChosen::Hard);
        // On Hard, one slice in four is a double slash with both trails and twice the damage.
        // Other slices pick a random angle between 0 and 2.1.
        if (hard && engine::Random::range(0, 4) == 0) {
            animationPicked = "DoubleSlash";
            emit(trail);
            emit(trail2);
            doubleDamage = true;
        } else {
            setFloat(*this, "HandSlashAngle", engine::Random::range(0.0f, 2.1f));
            animationPicked = "NewAttackSlice1";
            // The toggle flips on each ordinary slice but changes the look only on Hard, where
            // every second one draws trail2. The clip is the same either way.
            if (sliceAnimToPlay == 1) {
                sliceAnimToPlay = 0;
                emit(hard ? trail2 : trail);
            } else {
                sliceAnimToPlay = 1;
                emit(trail);
            }
        }
    }
    callLater("StopTrail", 1.0f);
    setTrigger(*this, animationPicked.c_str());
    // The strike lands at the swing's start: a target that steps out of reach afterwards is still hit.
    if (seesTarget(*this)) AttackPlayer(true, doubleDamage);
    clearStalkPoint(*this);
    attackCoolDownTimer = 0.25f;
    // Runs 0.01 s after the 0.25 s cool-down is due, so a caller that counts steps has the chance
    // to end the slice first.
    callLater("StopSliceAttack", 0.26f);
    if (PlayerController* player = attacksTargetPlayer(*this)) {
        player->SpawnBlood();
        if (feelings->canMakeBleed && engine::Random::range(0, 2) == 0) player->StartBleeding();
    }
}

void DarozurController::StopSliceAttack() {
    // If the slice has already been ended, the delayed call must do nothing, or it would set new
    // waits and states over the current ones.
    if (!isAttacking) return;
    isAttacking = false;
    animationPicked.clear();
    reenableAgentStopped();
    const DarozurMoodController* feelings = mood.get();
    // With angerLevel above 1 she may strike again after 0.5 s and keeps her state. Calmer, she
    // laughs in Dialogue and waits 2.5 s.
    if (feelings != nullptr && feelings->angerLevel > 1) {
        timeBeforeNextAttack = 0.5f;
    } else {
        toDialogue(*this, activeYangire ? AIState::FindingSpot : AIState::Attacking);
        timeBeforeNextAttack = 2.5f;
        laugh(*this);
    }
    if (targetHealth(*this) <= 10.0f && activeYangire) InstaKillPlayer();
}

void DarozurController::AttackPlayer(bool isSlice, bool isDoubleDamage) {
    DarozurMoodController* feelings = mood.get();
    if (feelings == nullptr) return;
    // With damagePerSwing at 10, a double hit deals 20.
    const float damage = isDoubleDamage ? 2.0f * feelings->damagePerSwing : feelings->damagePerSwing;
    // isSlice picks the laugh and the slice sound at the knife; without it the blow is silent
    // apart from a stab sound.
    if (isSlice) laugh(*this);
    SpawnBloodFx();
    if (SoundManager* sounds = SoundManager::instance.get()) {
        if (isSlice) sounds->PlaySlice(knifePoint(*this));
        else sounds->PlayRandomStab();
    }
    // Blood effect and sound come with every blow, but health is taken only from a player target
    // that has a health manager.
    if (PlayerController* player = attacksTargetPlayer(*this)) {
        if (HealthManager* health = player->hm.get()) health->ApplyDamage(damage, true);
    }
    ShakeCamera();
    shortenHostileSpellAfterHit();
}

// ---- combos ----

void DarozurController::ComboAttack(bool) {
    NPCDetectionTag* target = currentTarget.get();
    DarozurMoodController* feelings = mood.get();
    if (target == nullptr || feelings == nullptr) return;
    // A third miss in a row with stamina below 5 starts the flurry. The test stands before the
    // cool-down, so it can also break into a combo that is still running.
    if (nareiStamina < 5.0f && numberOfTimeAttackMissed > 2) {
        GoBerserk();
        return;
    }
    if (isAttacking) {
        attackCoolDownTimer -= attacksStep();
        // Until the cool-down is spent, nothing else happens; the code after it closes the combo
        // and leaves the next one to a later call.
        if (attackCoolDownTimer > 0.0f) return;
        if (numberOfTimeAttackMissed > 1 && feelings->tempAnger == 0.0f) PlaySurpriseForce();
        cancelCall("StopComboAttack");
        animationPicked.clear();
        StopAgent(false);
        if (!onDifficulty(DifficultyChosen::Hard)) {
            if (!hostileSpellRuns(*this)) setState(*this, AIState::Attacking);
            else if (numberOfTimeAttackMissed == 0) laugh(*this);
            // Too many misses send her back to Attacking outside Hard, even while the spell runs:
            // with a limit of 2, the third miss does it.
            if (numberOfTimesAttackBeforeGoesForStab < numberOfTimeAttackMissed) setState(*this, AIState::Attacking);
        } else if (hostileSpellRuns(*this)) {
            if (numberOfTimeAttackMissed == 0) laugh(*this);
        } else {
            setState(*this, AIState::Attacking);
        }
        isAttacking = false;
        return;
    }
    RotateTowardsObject(attacksTargetPosition(*this));
    isAttacking = true;
    StopAgent(true);
    if (animationPicked.empty()) emit(trail);
    callLater("StopTrail", 1.0f);
    setFloat(*this, "AttackSpeed", attackSpeed);
    int type = 0;
    // Up to two misses the type is 0, 1 or 3, never the same twice running: after 3 comes 0 or 1.
    // From the third miss on it is a double combo, 2 or 4.
    if (numberOfTimeAttackMissed < 3) {
        type = drawWithout({0, 1, 3}, static_cast<int>(lastComboAttack));
    } else {
        engine::log::info("Double attack");
        type = engine::Random::range(0, 2) == 0 ? 2 : 4;
    }
    lastComboAttack = static_cast<float>(type);
    setFloat(*this, "ComboType", lastComboAttack);
    setTrigger(*this, "ComboAttack");
    clearStalkPoint(*this);
    // These are upper limits for a combo whose outcome is not reported. ComboConnect normally
    // replaces them with much shorter times. The delayed ending again trails the timer by 0.01 s.
    if (isDoubleCombo(lastComboAttack)) {
        attackCoolDownTimer = 1.3f;
        callLater("StopComboAttack", 1.31f);
    } else {
        attackCoolDownTimer = 1.0f;
        callLater("StopComboAttack", 1.01f);
    }
    // The target gets its chance to dodge when the swing starts, before ComboConnect checks
    // whether the blade reaches it.
    if (!target->IsDodging()) target->DodgeAttack();
}

void DarozurController::ComboConnect() {
    DarozurMoodController* feelings = mood.get();
    PlayerController* player = attacksTargetPlayer(*this);
    // A hit needs a player target, a body within the blade's sphere and a clear view. Failing any
    // one of these counts as a full miss.
    if (feelings == nullptr || player == nullptr || !inAttackCollider() || !seesTarget(*this)) {
        ComboAttackMissed();
        return;
    }
    // Must come before ComboAttackSucceed, which sets the short ending only when wentBerserk is
    // down. Otherwise the stopped flurry would leave isAttacking up with nothing scheduled here to
    // clear it.
    StopBerserk();
    if (mercyHolds(feelings->damagePerSwing)) {
        isAttacking = false;
        SparedByMercy(feelings->damagePerSwing, false);
        return;
    }
    // The double hit is a 1 in 4 chance on Hard and has nothing to do with the double combo types,
    // which only affect timing.
    const bool doubleDamage = onDifficulty(DifficultyChosen::Hard) && engine::Random::range(0, 4) == 0;
    AttackPlayer(true, doubleDamage);
    player->SpawnBlood();
    ComboAttackSucceed();
    if (feelings->canMakeBleed && engine::Random::range(0, 2) == 0) player->StartBleeding();
    // Health is read after the damage, and the limit follows the blow: 20 after a double hit, 10
    // after a single one.
    if (targetHealth(*this) <= (doubleDamage ? 20.0f : 10.0f) && hostileSpellRuns(*this)) InstaKillPlayer();
}

bool DarozurController::inAttackCollider() {
    // An overlap where her blade is: a sweep along a fixed world diagonal would ignore where she faces.
    const engine::Transform* point = attackPoint.get();
    NPCDetectionTag* target = currentTarget.get();
    if (point == nullptr || target == nullptr) return false;
    const engine::Transform& body = target->transform();
    // attackColliderHeight serves as the radius of a sphere around attackPoint, so changing it
    // widens her reach in all directions.
    for (const engine::Collider* hit : engine::Physics::overlapSphere(point->position(), attackColliderHeight,
                                                                       engine::Physics::kDefaultRaycastLayers)) {
        // His own object or a collider of his body below it.
        if (hit != nullptr && (&hit->transform() == &body || hit->transform().isChildOf(body))) return true;
    }
    return false;
}

void DarozurController::ComboAttackSucceed() {
    // One hit wipes out the whole row of misses and with it the way to double combos and the
    // flurry.
    numberOfTimeAttackMissed = 0;
    // Each hit speeds up later swings until the cap: 1.45 becomes 1.5, not 1.55.
    attackSpeed = std::min(attackSpeed + 0.1f, 1.5f);
    // During the flurry the sequence keeps its own times, so neither a hit nor a miss may schedule
    // an ending for it.
    if (!wentBerserk) {
        SetStopComboAttack(isDoubleCombo(lastComboAttack) ? 0.45f : 0.25f);
        laugh(*this);
    }
    nareiStamina -= 1.0f;
}

void DarozurController::ComboAttackMissed() {
    DarozurMoodController* feelings = mood.get();
    numberOfTimeAttackMissed += 1;
    // A miss speeds her up twice as much as a hit, under the same cap of 1.5.
    attackSpeed = std::min(attackSpeed + 0.2f, 1.5f);
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayKnifeSweep(knifePoint(*this));
    if (!wentBerserk) {
        // A miss leaves her open 0.1 s longer than a hit: 0.35 s against 0.25 s for a single
        // combo, 0.55 s against 0.45 s for a double one.
        SetStopComboAttack(isDoubleCombo(lastComboAttack) ? 0.55f : 0.35f);
        // Higher anger lowers the number of misses she puts up with: with
        // numberOfMissedAttackConvert at 4 and angerLevel at 1, the third miss sets off the
        // temper.
        if (feelings != nullptr && numberOfTimeAttackMissed >= numberOfMissedAttackConvert - feelings->angerLevel) {
            feelings->tempAnger = 10.0f;
            if (DarozurFacialControl* face = facial.get()) face->PlayAngerVoice(4);
        }
    }
    // Stamina drops by 1 for a miss just as for a hit, so long fights lead towards the flurry
    // either way.
    nareiStamina -= 1.0f;
    if (PlayerController* player = attacksTargetPlayer(*this); player != nullptr && engine::Random::range(0, 4) == 0)
        if (PlayerVoiceBox* voice = player->voiceBox.get()) voice->PlayStopIT();
}

void DarozurController::SetStopComboAttack(float number) {
    timeBeforeNextAttack = number + 0.01f;
    // The earlier ending, set 1.01 s or 1.31 s after the swing, has to go first; it would
    // otherwise fire into the next combo. For 0.25 the new one comes after 0.26 s, as the next
    // attack becomes possible.
    cancelCall("StopComboAttack");
    attackCoolDownTimer = number;
    callLater("StopComboAttack", number + 0.01f);
}

void DarozurController::StopComboAttack() {
    // Does nothing if the stepped path in ComboAttack has already closed the combo.
    if (!isAttacking) return;
    isAttacking = false;
    animationPicked.clear();
    reenableAgentStopped();
    const DarozurMoodController* feelings = mood.get();
    if (feelings == nullptr) return;
    if (numberOfTimeAttackMissed > 1 && feelings->tempAnger == 0.0f) PlaySurpriseForce();
    // Only with angerLevel below 2 and at most one miss does she pause to gloat; otherwise she
    // stays in her state and can press on.
    if (feelings->angerLevel < 2 && numberOfTimeAttackMissed < 2)
        toDialogue(*this, activeYangire ? AIState::FindingSpot : AIState::Attacking);
}

// ---- the berserk flurry ----

void DarozurController::GoBerserk() {
    // ComboAttack may ask again on every step while the conditions hold; the flag lets just one
    // flurry start.
    if (wentBerserk) return;
    isAttacking = true;
    wentBerserk = true;
    StopAgent(true);
    startSequence("goBerserk");
}

engine::Sequence DarozurController::goBerserk() {
    // Both timers are set to 5 s so that they outlast the four swings, 4 x 0.65 = 2.6 s. They are
    // brought down once the loop is done.
    attackCoolDownTimer = 5.0f;
    isAttacking = true;
    timeBeforeNextAttack = 5.0f;
    emit(trail);
    clearStalkPoint(*this);
    PlayRandomLoudScream();
    RotateTowardsObject(attacksTargetPosition(*this));
    for (int swing = 0; swing < 4; ++swing) {
        // Set again for every swing, since a delayed StopComboAttack left over from an earlier
        // combo can clear the flag during the wait.
        isAttacking = true;
        StopAgent(true);
        setFloat(*this, "AttackSpeed", 1.2f);
        // Without the last type only one of the two remains, so the swings alternate, as in 0, 1,
        // 0, 1. Only the first is a free draw, and only if the previous combo was neither.
        lastComboAttack = static_cast<float>(drawWithout({0, 1}, static_cast<int>(lastComboAttack)));
        setFloat(*this, "ComboType", lastComboAttack);
        setTrigger(*this, "ComboAttack");
        co_await engine::seconds(0.65f);
    }
    // Reached only if no swing connected, because a hit stops the sequence. She then rests for 2
    // s.
    timeBeforeNextAttack = 2.0f;
    attackCoolDownTimer = 0.0f;
    isAttacking = false;
    animationPicked.clear();
    reenableAgentStopped();
    StopTrail();
    NareiAttackTired();
}

void DarozurController::StopBerserk() {
    // Stopping the sequence skips its closing lines, so the flag, the clip name and the agent are
    // put right here. isAttacking stays up for the combo's own ending.
    stopSequence("goBerserk");
    wentBerserk = false;
    animationPicked.clear();
    reenableAgentStopped();
    callLater("StopTrail", 0.25f);
}

// ---- stab and quick-slash cycles ----

void DarozurController::endStabCycleEarly() {
    // The mark has to be lifted before StopStabbing is called, since that returns at once while
    // the target still counts as attacked.
    if (NPCDetectionTag* target = currentTarget.get()) target->IsAttacked(false);
    if (ZEMT_GameManager* hub = ZEMT_GameManager::instance.get()) hub->StopQuickTimeEvents();
    timeBeforeNextAttack = 2.0f;
}

bool DarozurController::stabCycleGoesOn() {
    NPCDetectionTag* target = currentTarget.get();
    PlayerController* player = playerOf(*this);
    DarozurMoodController* feelings = mood.get();
    // As a loop condition this also does the closing work: it shows the last blood and lifts the
    // attacked mark, which lets the stopStabbing watcher finish.
    if (target == nullptr || player == nullptr || feelings == nullptr || !target->IsAttacked() || player->checkHealth() <= 0.0f) {
        if (player != nullptr) player->SpawnBigBlood();
        if (target != nullptr) target->IsAttacked(false);
        return false;
    }
    // Even with the target alive and held, the cycle ends here if the next blow would kill while
    // mercy lasts.
    return !spareStabCycle();
}

bool DarozurController::spareStabCycle() {
    const DarozurMoodController* feelings = mood.get();
    if (feelings == nullptr || !mercyHolds(feelings->damagePerSwing)) return false;
    // The order matters: this sets a 2 s wait, which the mercy pause or the laugh in StopStabbing
    // may then raise to 5 s. Run last, it would cut those short.
    endStabCycleEarly();
    SparedByMercy(feelings->damagePerSwing, false);
    StopStabbing();
    // The cycle ends with the kick: one more stab would land on the spared player.
    return true;
}

void DarozurController::afterStabCycleStrike() {
    DarozurMoodController* feelings = mood.get();
    if (feelings == nullptr) return;
    if (feelings->canMakeBleed && engine::Random::range(0, 2) == 0)
        if (PlayerController* bleeding = attacksTargetPlayer(*this)) bleeding->StartBleeding();
    // The spell can run out between two blows. The attacked mark is lifted here, so the next check
    // in the loop ends the cycle.
    if (feelings->timeSinceTurnedYangire <= 0.0f) {
        endStabCycleEarly();
        StopStabbing();
    }
}

engine::Sequence DarozurController::stabbing() {
    // Must be up before the first stab, because StabAttack deals no damage without it.
    wasStabbing = true;
    if (PlayerController* player = playerOf(*this)) {
        player->DropBook();
        player->BeingAttacked();
    }
    co_await engine::seconds(0.2f);
    while (stabCycleGoesOn()) {
        setFloat(*this, "HandSlashAngle", 0.0f);
        // The sequence only starts the clip and waits; the damage is dealt by StabAttack, not
        // here.
        setTrigger(*this, "Stab");
        co_await engine::seconds(0.35f);
        afterStabCycleStrike();
    }
}

engine::Sequence DarozurController::quickSlashes() {
    if (PlayerController* player = playerOf(*this)) {
        player->DropBook();
        player->BeingAttacked();
    }
    co_await engine::seconds(0.2f);
    while (stabCycleGoesOn()) {
        setFloat(*this, "HandSlashAngle", engine::Random::range(0.0f, 2.1f));
        // Clip and trail switch together, so slashes alternate between the two. The toggle is
        // shared with SliceAtPlayer, and the cycle begins wherever the last slice left it.
        if (sliceAnimToPlay == 0) {
            animationPicked = "NewAttackSlice1";
            sliceAnimToPlay = 1;
            emit(trail);
        } else {
            animationPicked = "NewAttackSlice2";
            sliceAnimToPlay = 0;
            emit(trail2);
        }
        callLater("StopTrail", 1.0f);
        setTrigger(*this, animationPicked.c_str());
        co_await engine::seconds(0.4f);
        // Mercy is tested again before its own strike: health may have fallen during the swing.
        if (spareStabCycle()) co_return;
        // Unlike stabbing, this cycle deals the blow itself, 0.4 s into the swing. With isSlice
        // false there is no laugh and a stab sound plays.
        AttackPlayer(false, false);
        afterStabCycleStrike();
    }
}

engine::Sequence DarozurController::untilTargetFree() {
    while (currentTarget.get() != nullptr && currentTarget->IsAttacked()) co_await engine::seconds(0.1f);
}

engine::Sequence DarozurController::stopStabbing() {
    // The wait looks ten times a second and reads currentTarget afresh each time, so losing the
    // target ends it as well.
    co_await untilTargetFree();
    StopStabbing();
}

void DarozurController::StopStabbing() {
    NPCDetectionTag* target = currentTarget.get();
    // Leaves everything as it is while the target is still held, so a call that comes too early
    // cannot break a running cycle.
    if (target != nullptr && target->IsAttacked()) return;
    wasStabbing = false;
    isAttacking = false;
    // The flags are already cleared by now, so she is free to act even if there is no laugh. The
    // laugh needs the spell and a target with at least 1 health.
    if (!hostileSpellRuns(*this) || target == nullptr || target->CheckHealth() < 1.0f) return;
    engine::log::info("Is laughing here");
    StopAgent(true);
    toDialogue(*this, AIState::FindingSpot);
    timeBeforeNextAttack = 5.0f;
    // A target in a locker is pushed away instead of being laughed at.
    if (target->IsInLocker()) {
        engine::log::info("stop stabbing push away");
        if (PlayerController* player = attacksTargetPlayer(*this)) player->PushAway();
    } else if (DarozurFacialControl* face = facial.get()) {
        face->PlayFullLaugh(true);
    }
}

// ---- small operations and clip events ----

void DarozurController::ShakeCamera() {
    // The player's rig plays "CameraShake" and returns to "CameraIdle" 0.3 s later.
    if (PlayerController* player = attacksTargetPlayer(*this)) player->ShakeCamera();
}

void DarozurController::PlaySurpriseForce() {
    engine::log::info("played surprise forced");
    if (DarozurFacialControl* face = facial.get()) face->PlayRandomSurpriseForce();
}

void DarozurController::PlayRandomLoudScream() {
    if (DarozurFacialControl* face = facial.get()) face->PlayRandomScreamFromDarozur();
}

void DarozurController::StartTrailEmitting() { emit(trail); }

void DarozurController::StopTrail() {
    const NPCDetectionTag* target = currentTarget.get();
    // While the target is in an action the trails stay on, and this call does not put itself off:
    // a later call has to switch them off.
    if (target != nullptr && const_cast<NPCDetectionTag*>(target)->InAction()) return;
    if (engine::TrailRenderer* t = trail.get()) t->emitting = false;
    if (engine::TrailRenderer* t = trail2.get()) t->emitting = false;
}

void DarozurController::StabAttack() {
    // Reset before the guard, so even a stab that deals nothing ends the row of misses.
    numberOfTimeAttackMissed = 0;
    // A stab clip still playing once its cycle has ended (mercy kicked him, spending perhaps the last
    // token, or he broke free) deals nothing, and neither does one that would kill while mercy lasts.
    if (!wasStabbing) return;
    if (const DarozurMoodController* feelings = mood.get(); feelings != nullptr && mercyHolds(feelings->damagePerSwing)) return;
    AttackPlayer(false, false);
}

void DarozurController::GroundStabAttack() { AttackPlayer(true, false); }

void DarozurController::OneShotAttackPlayer() {
    // Takes a flat 100 health, independent of damagePerSwing and of mercy tokens.
    StopAgent(true);
    laugh(*this);
    SpawnBloodFx();
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayRandomStab();
    if (PlayerController* player = attacksTargetPlayer(*this))
        if (HealthManager* health = player->hm.get()) health->ApplyDamage(100.0f, true);
    StopAgent(true);
}

void DarozurController::SliceSound() {
    // Sound and blood only; no health is taken here.
    SpawnBloodFx();
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlaySlice(knifePoint(*this));
}

void DarozurController::MakeAttackSound() { PlaySurpriseForce(); }

bool DarozurController::CheckIfCanAttack() { return timeBeforeNextAttack > 0.2f; }

bool DarozurController::CheckIfAttacking() { return isAttacking; }

void DarozurController::GetAngry() {
    // Drops the remaining wait when the target is within 5, so the next tick can attack; farther
    // away the cool-down runs on.
    if (closerThan(*this, 5.0f)) timeBeforeNextAttack = 0.0f;
}

void DarozurController::AttackPlayerFromWaitingStance() {}

// ---- combat mode: circling an armed opponent ----

bool DarozurController::branchCombatMode() {
    NPCDetectionTag* target = currentTarget.get();
    DarozurAI* mind = aI.get();
    engine::NavMeshAgent* agent = playerAgent.get();
    if (target == nullptr || mind == nullptr) return false;
    // A dodge controls the agent itself, so it is left alone meanwhile. Otherwise she stands still
    // during an attack or while the target taunts.
    if (!isDodging && agent != nullptr && agent->enabled())
        agent->setIsStopped(isAttacking || target->IsPlayingTauntAnimation());
    RotateTowardsObject(attacksTargetPosition(*this));
    if (isDodging) return false;

    // She circles at 2.0 and closes in to 1.5 once a counter or an overdue attack is near. The
    // same timers trigger the kill below.
    const float range = (targetAttackingTiming > 0.5f || notYetAttacked > 5.0f) ? 1.5f : 2.0f;
    const float distance = mind->GetPlayerDistance();
    // At range 2.0 she follows only when movedCloserBefore is 0; at 1.5 she closes in regardless.
    // Returning here means the attack timers advance only while she is in range.
    if ((distance > range && movedCloserBefore == 0.0f) || (range == 1.5f && distance > range)) {
        if (agent != nullptr) {
            agent->setSpeed(patrolSpeed);
            agent->setStoppingDistance(range);
            agent->setDestination(attacksTargetPosition(*this));
            agent->setUpdateRotation(true);
        }
        return false;
    }
    attacksSetStoppingDistance(*this, range);
    // The lower bound makes the value land on exactly 0, which the equality test above needs.
    movedCloserBefore = std::max(movedCloserBefore - attacksStep(), 0.0f);

    const NPCDetectionTag* own = myDetectionTag.get();
    const bool armed = own != nullptr && const_cast<NPCDetectionTag*>(own)->HasWeapon();
    if ((target->type == NPCType::NPC || target->type == NPCType::Player) && armed && !isAttacking) {
        const PlayerController* player = target->playerController.get();
        const NPCController* npc = target->npcController.get();
        const bool opponentAttacks = target->type == NPCType::Player ? player != nullptr && player->isAttackingKnife
                                                                     : npc != nullptr && npc->isAttacking;
        // Opponent attacks and quiet time are counted separately, and each resets the other. More
        // than 0.5 s of attacking draws her counter; more than rateOfCombatAttacks of quiet makes
        // her strike first.
        if (opponentAttacks) {
            notYetAttacked = 0.0f;
            if (targetAttackingTiming > 0.5f) {
                // Circling turns the agent's own rotation off, so it is given back before the kill
                // takes over.
                if (agent != nullptr) agent->setUpdateRotation(true);
                targetAttackingTiming = 0.0f;
                InstaKillPlayer();
                return true;
            }
            targetAttackingTiming += attacksStep();
        } else {
            targetAttackingTiming = 0.0f;
            if (notYetAttacked > rateOfCombatAttacks) {
                if (agent != nullptr) agent->setUpdateRotation(true);
                notYetAttacked = 0.0f;
                InstaKillPlayer();
                return true;
            }
            notYetAttacked += attacksStep();
        }
    }
    // At 5 or less she stands and recovers 5 per second instead of circling: from 0 it takes about
    // a second to get going again.
    if (nareiStamina <= 5.0f) {
        nareiStamina += 5.0f * attacksStep();
        if (nareiStamina > nareiTotalStamina) nareiStamina = nareiTotalStamina;
        return false;
    }
    if (nareiStamina > nareiTotalStamina) {
        nareiStamina = nareiTotalStamina;
        return false;
    }
    const bool right = combatMoveRight;
    // When the chosen side is blocked she only changes direction in this tick and tries the other
    // side in the next one.
    if (!(right ? mind->CheckRightToMove() : mind->CheckLeftToMove())) {
        combatMoveRight = !combatMoveRight;
        return false;
    }
    // Index 1 is the point on her right, index 0 the one on her left, so the order in
    // moveCombatPoints matters.
    const engine::Transform* point = at(moveCombatPoints, right ? 1 : 0, "moveCombatPoints").get();
    if (agent != nullptr && point != nullptr) {
        agent->setSpeed(patrolSpeed);
        // The agent must not turn her along the path: RotateTowardsObject above keeps her facing
        // the opponent while she moves sideways.
        agent->setUpdateRotation(false);
        agent->setStoppingDistance(0.0f);
        agent->setDestination(point->position());
    }
    return false;
}

void DarozurController::describeAttacks(engine::TypeInfo<DarozurController>& t) {
    // notYetAttacked and the stopStabbing sequence are registered with the knock-downs, which use them.
    t.field("attackCoolDownTimer", &DarozurController::attackCoolDownTimer);
    // Registers members under the text names by which they are looked up. Delayed calls and
    // sequences are started by such strings, so renaming a method like StopSliceAttack means
    // changing its string here and in every callLater and cancelCall.
    t.field("sliceAnimToPlay", &DarozurController::sliceAnimToPlay);
    t.field("lastComboAttack", &DarozurController::lastComboAttack);
    t.field("wentBerserk", &DarozurController::wentBerserk);
    t.field("moveCombatPoints", &DarozurController::moveCombatPoints);
    t.field("targetAttackingTiming", &DarozurController::targetAttackingTiming);
    t.field("movedCloserBefore", &DarozurController::movedCloserBefore);
    t.method("AttackingPlayer", &DarozurController::AttackingPlayer);
    t.method("SliceAtPlayer", &DarozurController::SliceAtPlayer);
    t.method("StopSliceAttack", &DarozurController::StopSliceAttack);
    t.method("StabAttack", &DarozurController::StabAttack);
    t.method("GroundStabAttack", &DarozurController::GroundStabAttack);
    t.method("OneShotAttackPlayer", &DarozurController::OneShotAttackPlayer);
    t.method("SliceSound", &DarozurController::SliceSound);
    t.method("ComboAttack", &DarozurController::ComboAttack);
    t.method("ComboConnect", &DarozurController::ComboConnect);
    t.method("inAttackCollider", &DarozurController::inAttackCollider);
    t.method("ComboAttackSucceed", &DarozurController::ComboAttackSucceed);
    t.method("ComboAttackMissed", &DarozurController::ComboAttackMissed);
    t.method("SetStopComboAttack", &DarozurController::SetStopComboAttack);
    t.method("StopComboAttack", &DarozurController::StopComboAttack);
    t.method("GoBerserk", &DarozurController::GoBerserk);
    t.method("StopBerserk", &DarozurController::StopBerserk);
    t.method("StartTrailEmitting", &DarozurController::StartTrailEmitting);
    t.method("StopStabbing", &DarozurController::StopStabbing);
    t.method("CheckIfAttacking", &DarozurController::CheckIfAttacking);
    t.method("GetAngry", &DarozurController::GetAngry);
    t.method("MakeAttackSound", &DarozurController::MakeAttackSound);
    t.method("AttackPlayerFromWaitingStance", &DarozurController::AttackPlayerFromWaitingStance);
    t.method("PlaySurpriseForce", &DarozurController::PlaySurpriseForce);
    t.method("PlayRandomLoudScream", &DarozurController::PlayRandomLoudScream);
    // These strings must match the ones given to startSequence and stopSequence, such as
    // "goBerserk", which StopBerserk uses to break off the flurry.
    t.sequence("stabbing", &DarozurController::stabbing);
    t.sequence("quickSlashes", &DarozurController::quickSlashes);
    t.sequence("goBerserk", &DarozurController::goBerserk);
}
