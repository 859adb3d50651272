// Her knock-downs and her feint: pushing the player down, the gut kick, the drop kick, the bunny hop
// and the sweet persona's fake stab, each a starter with the branch of its state.
#include <algorithm>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "game/antagonist/controller/darozur_controller_util.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/health_manager.hpp"
#include "game/presentation/language_manager_game.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/key_name_tag.hpp"

using namespace darozur;

namespace {

/// The message of the hint when she takes the key the player dropped.
constexpr int kTookYourKeyMessage = 4;

// The countdowns in the branches below move by this fixed step, so their lengths in seconds hold
// when a branch runs once per fixed step.
float knockdownsStep() { return engine::Time::fixedDeltaTime(); }

// Missing game data counts as not Hard, so the drop kick then takes its shorter time and its
// non-Hard ending.
bool onHard() {
    const GameData* data = GameData::instance.get();
    return data != nullptr && data->difficultyChosen == DifficultyChosen::Hard;
}

// A missing or disabled agent is passed over without a stop; the stopping distance below is set
// even on a disabled agent.
void knockdownsStopAgent(DarozurController& her) {
    if (engine::NavMeshAgent* agent = her.playerAgent.get(); agent != nullptr && agent->enabled()) agent->setIsStopped(true);
}

void knockdownsSetStoppingDistance(DarozurController& her, float distance) {
    if (engine::NavMeshAgent* agent = her.playerAgent.get()) agent->setStoppingDistance(distance);
}

// With no target this gives her own position. RotateTowardsObject sees a zero direction then and
// keeps her facing, so callers need no null check before turning.
engine::Vector3 knockdownsTargetPosition(DarozurController& her) {
    const NPCDetectionTag* target = her.currentTarget.get();
    return target != nullptr ? target->transform().position() : her.transform().position();
}

/// The player behind her target; null for an NPC target.
PlayerController* knockdownsTargetPlayer(DarozurController& her) {
    const NPCDetectionTag* target = her.currentTarget.get();
    return target != nullptr ? target->playerController.get() : nullptr;
}

// Reads a marker object's position; the fallback keeps the caller with a usable point when the
// marker is gone.
engine::Vector3 knockdownsPositionOf(const engine::Ref<engine::GameObject>& object, const engine::Vector3& fallback) {
    const engine::GameObject* o = object.get();
    return o != nullptr ? o->transform().position() : fallback;
}

void fullLaugh(DarozurController& her) {
    if (DarozurFacialControl* face = her.facial.get()) face->PlayFullLaugh(true);
}

/// The knock-down clip on her upper body plays out, and at least `seconds` pass, before the move ends.
/// Returns true while the move still runs.
bool knockDownRuns(DarozurController& her, const char* trigger, const char* clip, float seconds) {
    // Runs on every call, the last one too, so she keeps facing a target that moves during the
    // clip.
    her.RotateTowardsObject(knockdownsTargetPosition(her));
    // isInteracting marks that the move has begun. The starters clear it, so the first call of the
    // branch fires the trigger once and later calls fall through to the wait.
    if (!her.isInteracting) {
        her.ShakeCamera();
        her.isInteracting = true;
        knockdownsStopAgent(her);
        setTrigger(her, trigger);
        // The door cool-down doubles as the minimum time of the move. Both calling branches set it
        // back to 0 when the move is over, because it may have run below zero by then.
        her.doorOpenCoolDown = seconds;
        return true;
    }
    // The timer bridges the gap between setting the trigger and the clip showing up on the upper
    // body; the clip test holds on when the clip is longer. With 0.35 s and a 0.02 s step, the
    // timer is used up after 18 further calls (0.35 - 0.36 = -0.01), and from then on the clip
    // alone decides.
    if (her.topStateInfo.isName(clip) || her.doorOpenCoolDown > 0.0f) {
        her.doorOpenCoolDown -= knockdownsStep();
        return true;
    }
    her.isInteracting = false;
    return false;
}

}  // namespace

// ---- pushing the player down ----

void DarozurController::PushPlayerDown(bool forcedStealKey) {
    NPCDetectionTag* target = currentTarget.get();
    // A target already on the ground is left alone before any state, count or agent setting
    // changes.
    if (target != nullptr && target->FellDown()) return;
    knockdownsSetStoppingDistance(*this, 0.0f);
    // Must be false before the branch first runs, or knockDownRuns would take the move as already
    // begun and skip its trigger.
    isInteracting = false;
    knockdownsStopAgent(*this);
    setState(*this, AIState::PushPlayerDown);
    DarozurMoodController* feelings = mood.get();
    if (feelings != nullptr) feelings->numberOfTimePushedDown += 1;
    // An NPC target has no stairs to be dropped from and no player body to fall.
    PlayerController* player = knockdownsTargetPlayer(*this);
    // Stairs win over theft: with forcedStealKey true and canDropFromStairs true the result is
    // StairDrop. Stealing needs the mood's consent, no stairs and a senpai target, all three. The
    // choice is stored because branchPushPlayerDown reads it after the clip has ended.
    const bool stairs = player != nullptr && player->canDropFromStairs;
    const bool senpai = target != nullptr && target->IsSenpai();
    if (feelings != nullptr && feelings->CanStealKey(forcedStealKey) && !stairs && senpai) slowDownType = SlowDownType::StealKey;
    else if (stairs) slowDownType = SlowDownType::StairDrop;
    else slowDownType = SlowDownType::Normal;
    if (player != nullptr) player->StartFallDown(myDetectionTag);
}

// Returns false while the knock-down plays. After that it sets a default ending, the talk followed
// by FindingSpot, and then lets the key theft, the new knife or the mood replace parts of it, so
// the order of these blocks matters.
bool DarozurController::branchPushPlayerDown() {
    if (knockDownRuns(*this, "Push", "Push", 0.35f)) return false;
    DarozurAI* mind = aI.get();
    if (mind != nullptr) mind->stateBeforeDialogue = AIState::FindingSpot;
    setState(*this, AIState::Dialogue);
    doorOpenCoolDown = 0.0f;
    // Holds off the next attack; branchFakeAttack, for one, does not pursue while this is above
    // zero.
    timeBeforeNextAttack = 5.0f;
    if (nightmare && !turnedInvisible) DisapearHerSelf();

    NPCDetectionTag* target = currentTarget.get();
    PlayerController* player = playerOf(*this);
    DarozurFacialControl* face = facial.get();
    // Looked up after the fall instead of in the starter. If StealKey was chosen but no dropped
    // key is there, the code goes on to the plain endings below.
    engine::GameObject* dropped = player != nullptr ? player->lastDroppedKey.get() : nullptr;
    if (slowDownType == SlowDownType::StealKey && dropped != nullptr) {
        if (ZEMT_GameManager* hub = ZEMT_GameManager::instance.get()) {
            LanguageManagerGame* language = LanguageManagerGame::instance.get();
            hub->ShowHint(language != nullptr ? language->GetMessageAtIndex(kTookYourKeyMessage) : std::string());
        }
        if (face != nullptr) face->PlayRandomLaughForce();
        // The key object is hidden, not destroyed, and kept in stolenKey. branchMoveToLocation
        // later places that same object at a spawn point of the hiding room and shows it again.
        stolenKey = dropped;
        const KeyNameTag* tag = dropped->getComponent<KeyNameTag>();
        // A key without a name tag is recorded with id 0.
        stolenKeyId = tag != nullptr ? tag->keyId : 0;
        dropped->setActive(false);
        if (engine::GameObject* shown = keyObj.get()) shown->setActive(true);
        // Cleared because the key is now hers; branchKickOnTheGuts would otherwise take it for a
        // key still lying about and start a pick-up check.
        player->lastDroppedKey = nullptr;
        setTrigger(*this, "YourKey");
        if (face != nullptr) {
            // The upper bound is excluded, so the draw is 0 or 1 and picks one of two voice lines.
            if (engine::Random::range(0, 2) == 0) face->PlayIntroVoice(17);
            else face->PlayVoiceNumber(8);
        }
        // Walks to the player's threaten point, or to the player when that point is missing. The
        // state is set afterwards and replaces the Dialogue set as default above.
        PatrolToDestination(knockdownsPositionOf(player->threatenPoint, player->transform().position()));
        setState(*this, AIState::YourKey);
        return true;
    }
    // Reached for an NPC or a lost target: no talk follows, she goes for a new knife. Without a
    // key manager helpingRoom keeps its earlier value.
    if (target == nullptr || !target->IsSenpai()) {
        if (face != nullptr) face->PlayDarozurVoiceNumber(14);
        if (DoorAndKeyManager* keys = DoorAndKeyManager::instance.get()) helpingRoom = keys->GetSpecificRoom("Cooking");
        GoTakeNewKnife();
        return true;
    }
    const DarozurMoodController* feelings = mood.get();
    // While the hostile time is above zero she just laughs and the default FindingSpot stands.
    // Otherwise the talk leads back to FoundYou, with a spoken line when no key was dropped.
    if (feelings != nullptr && feelings->timeSinceTurnedYangire > 0.0f) {
        fullLaugh(*this);
    } else {
        if (mind != nullptr) mind->stateBeforeDialogue = AIState::FoundYou;
        if (dropped == nullptr) {
            setState(*this, AIState::Dialogue);
            if (face != nullptr) face->PlayIWontAllowNumber(0);
        }
    }
    // The starter brought this down to 0 for the push; the talk needs her to stop 1 unit short
    // again.
    knockdownsSetStoppingDistance(*this, 1.0f);
    return true;
}

// ---- the kick in the guts ----

void DarozurController::KickPlayerInGuts(bool forcefront) {
    DarozurMoodController* feelings = mood.get();
    // A kick made with no token left (the interrupted calm-down kicks regardless) spends nothing more:
    // the count stays at 0, where she counts as out of mercy.
    if (feelings != nullptr) feelings->mercyTokens = std::max(0, feelings->mercyTokens - 1);
    // Zero stopping distance lets her walk right up to the kick spot. PathCompleted then accepts
    // her within 0 + 0.5 units of the agent's destination.
    engine::NavMeshAgent* agent = playerAgent.get();
    if (agent != nullptr) {
        agent->setUpdateRotation(true);
        agent->setStoppingDistance(0.0f);
    }
    PlayerController* player = playerOf(*this);
    CameraMotionController* rig = player != nullptr ? player->cameraMotionController.get() : nullptr;
    if (rig != nullptr) rig->forceFrontKick = forcefront;
    // Restarts the 1 s approach timer that branchKickOnTheGuts runs on this field.
    delayBetweenNextInteract = 0.0f;
    DarozurAI* mind = aI.get();
    // One decision drives both halves of the kick: facing turns the player's camera to her and
    // uses the front spot, while a player looking away is frozen and kicked from the closer back
    // spot.
    const bool facing = forcefront || (mind != nullptr && mind->playerLookingAt());
    if (rig != nullptr) {
        if (facing) rig->RotatePlayerToFaceEnemy(true, &transform());
        else rig->FreezeMovement();
    }
    const engine::Vector3 playerAt = player != nullptr ? player->transform().position() : knockdownsTargetPosition(*this);
    RotateTowardsObject(playerAt);
    // Saved before the state changes, because branchKickOnTheGuts asks after the kick whether she
    // had been in WaitForPlayerToComeInside.
    if (mind != nullptr) mind->prevState = mind->currentState;
    setState(*this, AIState::KickOnTheGuts);
    const engine::Vector3 spot =
        player != nullptr ? knockdownsPositionOf(facing ? player->frontSpot : player->backSpotCloser, playerAt) : playerAt;
    PatrolToDestination(spot);
    // The agent reports the reachable end of its path: a spot she cannot get near marks the kick.
    const engine::Vector3 destination = agent != nullptr && agent->enabled() && agent->hasPath() ? agent->destination() : spot;
    // If the path ends more than 3 units from the player, say 3.5, she keeps the KickOnTheGuts
    // state but the rest is skipped: key and book stay in the player's hands and the hostile time
    // is not cut. The overwritten prevState also rules out the DropKey ending later.
    if (engine::Vector3::distance(destination, playerAt) > 3.0f) {
        if (mind != nullptr) mind->prevState = AIState::KickOnTheGuts;
        return;
    }
    if (player != nullptr) {
        if (player->hasKeyInHand) player->DropKey(player->currentKeyIdInHand);
        player->DropBook();
    }
    // Takes 20 off with no floor, so 15 becomes -5; branchPushPlayerDown tests for above zero and
    // reads that as not hostile.
    if (feelings != nullptr && feelings->nareiState == NareiState::Yangire) feelings->timeSinceTurnedYangire -= 20.0f;
}

namespace {

/// After the kick: back to talk while mercy remains, else the rock-paper-scissors game.
void afterKickMercyOrGame(DarozurController& her) {
    // KickPlayerInGuts has already spent a token by now. Starting from 2, 1 is left and she talks;
    // starting from 1, 0 is left and the game begins. A missing mood also leads to the game.
    const DarozurMoodController* feelings = her.mood.get();
    if (feelings != nullptr && feelings->mercyTokens > 0) {
        fullLaugh(her);
        if (DarozurAI* mind = her.aI.get()) {
            mind->helpingType = HelpType::None;
            mind->stateBeforeDialogue = AIState::FoundYou;
        }
        setState(her, AIState::Dialogue);
        return;
    }
    her.LetsPlayRPS();
}

}  // namespace

// Works in two phases told apart by the target's InAction. Until it is set she walks to the spot
// and starts the kick, returning false; once it is set the branch waits out the stun and then
// picks what follows, returning true.
bool DarozurController::branchKickOnTheGuts() {
    NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr) return false;
    if (target->InAction()) {
        if (target->ISSTUNNED()) return true;
        // Cleared first so that the next call does not run the aftermath a second time.
        target->InAction(false);
        if (engine::NavMeshAgent* agent = playerAgent.get()) agent->setUpdateRotation(true);
        const AIRoomManager* rooms = AIRoomManager::instance.get();
        const engine::Ref<AIRoom> room = target->GetCurrentRoom();
        // Both rooms must exist before they are compared, or a missing room and a missing
        // infirmary would count as the same place.
        const bool inInfirmary = rooms != nullptr && room.get() != nullptr && room.get() == rooms->infirmaryRoom.get();
        // Without a stolen key she heads for the safe place unless she already stands in the
        // infirmary, the room that errand ends in.
        if (stolenKey.get() == nullptr) {
            if (!inInfirmary && HasReasonToGoToSafePlace()) GoToSafePlace();
            else afterKickMercyOrGame(*this);
        } else {
            const PlayerController* player = playerOf(*this);
            const DarozurAI* mind = aI.get();
            if (player != nullptr && player->lastDroppedKey.get() != nullptr) {
                DoKeyAndItemPickupInVicinityCheck();
                return true;
            }
            // She gives the key back where the kick interrupted her waiting for the player to come
            // inside; this relies on the prevState saved by KickPlayerInGuts.
            if (room.get() != nullptr && mind != nullptr && mind->prevState == AIState::WaitForPlayerToComeInside) DropKey();
            else if (HasReasonToGoToSafePlace()) GoToSafePlace();
            else afterKickMercyOrGame(*this);
        }
        // Rearms the latch that lets the next kick play its animation.
        animationStarted = false;
        return true;
    }
    engine::NavMeshAgent* agent = playerAgent.get();
    // True at the kick spot, and also after the time-out below: that makes her own position the
    // destination, so a following call finds the path complete and the kick plays where she is.
    if (PathCompleted()) {
        // The branch keeps being called while she stands here; the latch starts the camera's kick
        // once.
        if (!animationStarted) {
            animationStarted = true;
            PlayerController* player = playerOf(*this);
            if (CameraMotionController* rig = player != nullptr ? player->cameraMotionController.get() : nullptr)
                rig->PlayKickOnGuts();
        }
        knockdownsStopAgent(*this);
        RotateTowardsObject(target->transform().position());
        return false;
    }
    // Deliberate: an approach spot she cannot reach ends after 1 s with the kick where she stands.
    if (delayBetweenNextInteract <= 1.0f) delayBetweenNextInteract += knockdownsStep();
    else if (agent != nullptr && agent->enabled()) agent->setDestination(transform().position());
    return false;
}

// ---- the drop kick ----

void DarozurController::DropKickPlayerDown(bool) {
    knockdownsSetStoppingDistance(*this, 0.0f);
    // Cleared so that the first call of branchDropKick fires the trigger.
    isInteracting = false;
    knockdownsStopAgent(*this);
    setState(*this, AIState::DropKick);
    if (DarozurMoodController* feelings = mood.get()) feelings->numberOfTimePushedDown += 1;
    // Replaces a kind left by an earlier push, so no old StealKey or StairDrop errand hangs on to
    // this kick.
    slowDownType = SlowDownType::Normal;
    if (PlayerController* player = knockdownsTargetPlayer(*this)) player->GetDropKicked();
}

bool DarozurController::branchDropKick() {
    // On Hard the move lasts at least 1.8 s, otherwise at least 0.8 s, and longer if the clip
    // does.
    if (knockDownRuns(*this, "DropKick", "DropKick", onHard() ? 1.8f : 0.8f)) return false;
    // Below Hard this branch sets no state of its own and hands over to GetsPushedDown. On Hard
    // she goes to the talk, holds off attacks for 3 s and looks for a spot afterwards.
    if (!onHard()) {
        GetsPushedDown(true);
    } else {
        if (DarozurAI* mind = aI.get()) mind->stateBeforeDialogue = AIState::FindingSpot;
        setState(*this, AIState::Dialogue);
        timeBeforeNextAttack = 3.0f;
        fullLaugh(*this);
    }
    doorOpenCoolDown = 0.0f;
    return true;
}

// The hit is separate from branchDropKick, so the damage falls when this is called and not when
// the branch ends. Without a mood the damage is 0, yet sound and shake still play.
void DarozurController::DropKickedPlayerAttack() {
    if (DarozurFacialControl* face = facial.get()) face->PlayRandomLaugh();
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayDoorSlam();
    const DarozurMoodController* feelings = mood.get();
    if (PlayerController* player = playerOf(*this))
        if (HealthManager* health = player->hm.get()) health->ApplyDamage(feelings != nullptr ? feelings->damagePerSwing : 0.0f, true);
    ShakeCamera();
    shortenHostileSpellAfterHit();
}

// ---- the bunny hop ----

void DarozurController::JumpOnPlayer() {
    // delayBunnyHop sets the flag before its first wait, so a second call during the hop starts
    // nothing.
    if (!isBunnyHoped) startSequence("delayBunnyHop", delayBunnyHop());
}

void DarozurController::JumpOnPlayerOnGround() {
    // Must come before the bunnyhop trigger is set, or it would wipe that one too.
    ResetAllTriggers();
    // Zero means no get-up is under way; branchBunnyHop tests for exactly this value.
    delayBetweenGettingUp = 0.0f;
    isBunnyHoped = true;
    knockdownsSetStoppingDistance(*this, 0.0f);
    // The leap uses ten times the run speed: a runSpeed of 5 gives 50.
    if (engine::NavMeshAgent* agent = playerAgent.get()) agent->setSpeed(runSpeed * 10.0f);
    setTrigger(*this, "bunnyhop");
    setState(*this, AIState::BunnyHop);
    RotateTowardsObject(knockdownsTargetPosition(*this));
    // Aims at the player's seat point when there is one, else at his position, so that she comes
    // down on top of him.
    if (const PlayerController* player = playerOf(*this)) {
        const engine::Transform* seat = player->playerSitOnPos.get();
        SetNewDestination(seat != nullptr ? seat->position() : player->transform().position());
    }
    SetAnimatorState(ActionState::Moving, true);
    if (DarozurFacialControl* face = facial.get()) face->PlayVoiceNumber(27);
}

namespace {

/// Lands on the player when he is within `reach` and still his own master.
void jumpOnWithin(DarozurController& her, float reach) {
    PlayerController* player = playerOf(her);
    // The controllable test keeps the landing to one: the first success clears the flag, and later
    // calls return here until the player has control again.
    if (player == nullptr || !player->controllable || her.GetDistanceBetweenPlayer() >= reach) return;
    player->controllable = false;
    her.RotateTowardsObject(knockdownsTargetPosition(her));
    // SetDestinationOnly sets the stopping distance to 1, so the 0 has to follow it; the other way
    // round she would halt a unit short.
    her.SetDestinationOnly(knockdownsTargetPosition(her));
    knockdownsSetStoppingDistance(her, 0.0f);
    player->GetJumpedOn();
}

}  // namespace

// Runs the hop from flight to landing to getting up. isBunnyHoped marks that the landing has not
// been judged yet, and delayBetweenGettingUp times the get-up after a miss or once the player is
// free again.
bool DarozurController::branchBunnyHop() {
    PlayerController* player = playerOf(*this);
    if (!PathCompleted()) {
        knockdownsSetStoppingDistance(*this, 0.0f);
        // In flight she catches him from up to 4 units; at the end of the path the reach shrinks
        // to 2.
        jumpOnWithin(*this, 4.0f);
        return false;
    }
    if (isBunnyHoped) {
        jumpOnWithin(*this, 2.0f);
        isBunnyHoped = false;
        // Control still with the player means she missed: the loop clip is ended and a get-up of 1
        // s is set, which the next calls count down.
        if (player == nullptr || player->controllable) {
            if (stateInfo.isName("BUnnyHopLoop")) setTrigger(*this, "bunnyhopend");
            delayBetweenGettingUp = 1.0f;
            return false;
        }
        NPCDetectionTag* target = currentTarget.get();
        // After a hit the branch reports true unless the target has fallen down.
        return target == nullptr || !target->FellDown();
    }
    // Covers the time after a hit: the timer is still 0 then, so when the player regains control
    // she gets up. After a miss the timer is already running and this is skipped.
    if ((player == nullptr || player->controllable) && delayBetweenGettingUp == 0.0f) {
        FixAllAnimation();
        setTrigger(*this, "getUpFromDown");
        delayBetweenGettingUp = 1.0f;
    }
    if (delayBetweenGettingUp > 0.0f) {
        delayBetweenGettingUp -= knockdownsStep();
        // The timer starts at 1 and she is released below 0.5, so getting up takes about half a
        // second. The rest is left in the field, which is why both hop starters set it back to 0.
        if (delayBetweenGettingUp < 0.5f) {
            knockdownsSetStoppingDistance(*this, 0.0f);
            timeBeforeNextAttack = 5.0f;
            if (DarozurFacialControl* face = facial.get()) face->PlayRandomLaughForce();
            setState(*this, AIState::FoundYou);
            RotateTowardsObject(knockdownsTargetPosition(*this));
            PatrolToDestination(knockdownsTargetPosition(*this));
            return true;
        }
    }
    return false;
}

// ---- the sweet persona's feint ----

void DarozurController::FakeAttack() {
    const DarozurMoodController* feelings = mood.get();
    // Works for the Rovedov persona alone; with another persona or no mood the state is left
    // untouched.
    if (feelings == nullptr || feelings->nareiState != NareiState::Rovedov) return;
    if (DarozurAI* mind = aI.get()) mind->chosenStalkPoint = nullptr;
    setState(*this, AIState::FakeAttack);
    NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr) return;
    // OnAnimatorMove and others work on the engaged object, so it is set together with the run.
    attackTarget = &target->gameObject();
    RunToDestination(target->transform().position());
}

// Looks at nearness first, then at the attack pause, then at the chase. The target in sight within
// 3 units gets the feint even while timeBeforeNextAttack is still running; the pause holds back
// the pursuit and the scare.
bool DarozurController::branchFakeAttack() {
    NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr) return false;
    const float distance = GetDistanceBetweenPlayer();
    const bool inSight = IsInViewRange(currentTarget);
    if (distance < 3.0f && inSight) {
        if (nightmare) ShowsHerSelf();
        FakeAttackingPlayer();
        return false;
    }
    if (timeBeforeNextAttack > 0.0f) return false;
    if (engine::NavMeshAgent* agent = playerAgent.get()) agent->setSpeed(runSpeed);
    SetDestinationOnly(target->transform().position());
    // A target in a locker ends the pursuit, and she goes back to looking for a spot.
    if (target->IsInLocker()) {
        setState(*this, AIState::FindingSpot);
        return true;
    }
    DarozurAI* mind = aI.get();
    // Since nearer targets in sight were handled above, this covers 3 up to 8 units: at 5 units,
    // in sight and with the player looking elsewhere, she scares him instead.
    if (distance < 8.0f && inSight && mind != nullptr && !mind->playerLookingAt()) {
        ScarePlayer();
        return true;
    }
    return false;
}

// Called again and again by branchFakeAttack. The first call starts the stab; later ones wait
// until the target is no longer marked as attacked and then end it with a laugh and the talk.
void DarozurController::FakeAttackingPlayer() {
    engine::NavMeshAgent* agent = playerAgent.get();
    if (agent != nullptr && agent->isOnOffMeshLink()) return;
    if (isAttacking) {
        // From the second call on the stopStabbing sequence is cancelled, and the target's
        // IsAttacked mark decides when the feint ends.
        stopSequence("stopStabbing");
        NPCDetectionTag* target = currentTarget.get();
        // fakeStabbing clears the mark after 0.2 + 1.0 = 1.2 s. A target that is gone counts as
        // finished.
        if (target != nullptr && target->IsAttacked()) return;
        isAttacking = false;
        knockdownsStopAgent(*this);
        if (DarozurAI* mind = aI.get()) mind->stateBeforeDialogue = AIState::FindingSpot;
        setState(*this, AIState::Dialogue);
        timeBeforeNextAttack = 5.0f;
        fullLaugh(*this);
        return;
    }
    isAttacking = true;
    knockdownsStopAgent(*this);
    if (DarozurAI* mind = aI.get()) mind->chosenStalkPoint = nullptr;
    startSequence("fakeStabbing", fakeStabbing());
    startSequence("stopStabbing", stopStabbing());
}

engine::Sequence DarozurController::fakeStabbing() {
    // Held as a copy so that the mark is taken off the same target even if currentTarget changes
    // during the waits.
    const engine::Ref<NPCDetectionTag> target = currentTarget;
    // The hold gets the same clean-up as the last lines of the sequence. Doing it twice changes
    // nothing, as both merely set flags to false.
    const SceneHold hold(*this, [this, target] {
        if (NPCDetectionTag* held = target.get()) held->IsAttacked(false);
        if (nightmare) hasKnife = false;
    });
    if (PlayerController* player = playerOf(*this)) player->BeingFakeAttacked();
    // The player's reaction begins 0.2 s before her stab trigger; in the nightmare the fear rises
    // and the knife appears right after this wait.
    co_await engine::seconds(0.2f);
    if (nightmare) {
        if (ZEMT_GameManager* hub = ZEMT_GameManager::instance.get()) hub->IncreaseFearLevel(40);
        hasKnife = true;
    }
    setTrigger(*this, "FakeStab");
    co_await engine::seconds(1.0f);
    if (NPCDetectionTag* held = target.get()) held->IsAttacked(false);
    if (nightmare) hasKnife = false;
}

// The sequences are started and stopped by these strings, such as "fakeStabbing" and
// "stopStabbing" above, so a rename has to be made in both places.
void DarozurController::describeKnockdowns(engine::TypeInfo<DarozurController>& t) {
    t.field("notYetAttacked", &DarozurController::notYetAttacked);
    t.method("PushPlayerDown", &DarozurController::PushPlayerDown);
    t.method("KickPlayerInGuts", &DarozurController::KickPlayerInGuts);
    t.method("DropKickPlayerDown", &DarozurController::DropKickPlayerDown);
    t.method("JumpOnPlayer", &DarozurController::JumpOnPlayer);
    t.method("FakeAttack", &DarozurController::FakeAttack);
    t.method("FakeAttackingPlayer", &DarozurController::FakeAttackingPlayer);
    t.sequence("fakeStabbing", &DarozurController::fakeStabbing);
    t.method("DropKey", &DarozurController::DropKey);
    t.method("HasReasonToGoToSafePlace", &DarozurController::HasReasonToGoToSafePlace);
    t.method("LetsPlayRPS", &DarozurController::LetsPlayRPS);
    t.sequence("stopStabbing", &DarozurController::stopStabbing);
}
