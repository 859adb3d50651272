// Her kills: the kill test and chooser, the kill starters and states, the paired kills of the player and of NPCs,
// the stabbing of a fallen player, the sweet talk, and the receivers of her kill clips' events.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/render/camera.hpp"
#include "game/antagonist/controller/darozur_controller_kill_helpers.hpp"
#include "game/antagonist/controller/darozur_controller_util.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/headless_drop_sound.hpp"
#include "game/items/pickable_item.hpp"
#include "game/levels/level_changer.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/health_manager.hpp"
#include "game/player/mouse_look.hpp"
#include "game/player/player_voice_box.hpp"
#include "game/presentation/darozur_graphic_quality_manager.hpp"
#include "game/presentation/sound_manager.hpp"

using namespace darozur;

// ---- may she kill, and which kill ----

bool DarozurController::CanDirectlyKillPlayer() {
    // There are two separate grounds for a kill. A weaken state of 2 or more with no mercy tokens
    // left allows it on any difficulty. Otherwise the damage counter must have reached the mood's
    // limit, and Easy blocks that second ground. Without a mood the answer is no, while missing
    // game data counts as not Easy.
    const DarozurMoodController* feelings = mood.get();
    if (feelings == nullptr) return false;
    if (weakenStateIndex >= 2 && feelings->mercyTokens == 0) return true;
    const GameData* data = GameData::instance.get();
    const bool easy = data != nullptr && data->difficultyChosen == DifficultyChosen::Easy;
    return damageDealthSoFar >= feelings->damageDealthBeforeDecidingToTakeRest && !easy;
}

// Tests the situation in a fixed order: a target already in an action, the nightmare, an NPC, then
// the player. For a real kill it sets up only the approach; the clip starts later, in
// branchKillFromFront or branchKillFromBehind, once she has arrived. The mortal slashes differ, as
// they start their sequence from here.
void DarozurController::InstaKillPlayer() {
    NPCDetectionTag* target = currentTarget.get();
    DarozurAI* mind = aI.get();
    if (target == nullptr || mind == nullptr) return;
    // A target already tied up in an action must not be pulled into a second one, so this block
    // returns whatever it finds. If the target is killing or being killed and her face is free,
    // she laughs and enters Dialogue with FoundYou stored as the state before it. With no face
    // control the dialogue still starts, just without the laugh.
    if (target->InAction()) {
        DarozurFacialControl* face = facial.get();
        if ((target->IsGettingKilled() || target->IsKilling()) && (face == nullptr || !face->IsPlaying())) {
            if (face != nullptr) face->PlayFullLaugh(true);
            mind->stateBeforeDialogue = AIState::FoundYou;
            setState(*this, AIState::Dialogue);
        }
        return;
    }
    PlayerController* player = target->playerController.get();
    // The nightmare overrides weapon, view and mercy: the player gets the heart-out kill from the
    // front. It returns for an NPC target without doing anything, so this test has to stay ahead
    // of the NPC branch.
    if (nightmare) {
        if (target->type != NPCType::Player || player == nullptr) return;
        KillPlayerFromFront(KillType::HeartOut, kills::positionOf(player->frontSpotClosest, target->transform().position()), true, true);
        return;
    }
    NPCDetectionTag* own = myDetectionTag.get();
    if (target->type == NPCType::NPC) {
        NPCController* npc = target->npcController.get();
        if (own == nullptr || npc == nullptr || !own->HasWeapon()) return;
        // A victim that can dodge and is itself targeting her gets a combo attack instead of a
        // kill. One that can dodge but is busy with somebody else falls through to the kill below.
        if (target->CanDodgeAttack() && target->GetCurrentTarget().get() == own) {
            ComboAttack(false);
            return;
        }
        npc->hasTopAnimationForced = false;
        if (NPCFacialController* face = npc->facial.get())
            if (engine::LipSync* mouth = face->lipSync.get()) mouth->stop();
        // The victim's view picks the side and CanKillTarget picks the outcome. For example, a
        // victim that does not have her in view and fails CanKillTarget gets the back slash, which
        // leaves it wounded but active; if it passes, it gets the neck stab from behind.
        if (!target->isInNpcBodyFOV(myDetectionTag)) {
            engine::log::info("back kill chance on " + target->gameObject().name());
            if (!target->CanKillTarget()) MortalSlashsOnBackNPC();
            else KillPlayerFromBehind(KillType::StabNeck, kills::positionOf(npc->backSpotNew, target->transform().position()), true);
        } else {
            engine::log::info("front kill chance on " + target->gameObject().name());
            if (!target->CanKillTarget()) MortalSlashsOnFrontNPC();
            else KillPlayerFromFront(KillType::StabNeck, kills::positionOf(npc->frontKillPoint, target->transform().position()), true, true);
        }
        return;
    }
    if (target->type != NPCType::Player || player == nullptr) return;
    // Unarmed, she chokes the player; armed, the choice depends on whether the player is looking
    // at her. The choke and the back stab pass false for bypassMercy, so SparedByMercy can still
    // call them off, but the armed stab from the front skips that test.
    if (own == nullptr || !own->HasWeapon()) {
        KillPlayerFromFront(KillType::StrangleChoke, false, false);
    } else if (mind->playerLookingAt()) {
        KillPlayerFromFront(KillType::StabNeck, kills::positionOf(player->frontSpotcloser, target->transform().position()), true, true);
    } else {
        KillPlayerFromBehind(KillType::StabBack, kills::positionOf(player->backSpotCloser, target->transform().position()), false);
    }
}

// ---- the kill starters ----

void DarozurController::KillPlayerFromFront(KillType killType, bool bypassMercy, bool forceFront) {
    // Fills in the kill spot for callers that have none: the player's frontSpotnew, else the
    // target's position, else her own. In the last case there is no target, so the full overload
    // returns before it uses the position.
    const NPCDetectionTag* target = currentTarget.get();
    const PlayerController* player = target != nullptr ? target->playerController.get() : nullptr;
    const engine::Vector3 fallback = target != nullptr ? target->transform().position() : transform().position();
    KillPlayerFromFront(killType, player != nullptr ? kills::positionOf(player->frontSpotnew, fallback) : fallback, bypassMercy, forceFront);
}

void DarozurController::KillPlayerFromFront(KillType killType, engine::Vector3 killPos, bool bypassMercy, bool forceFront) {
    NPCDetectionTag* target = currentTarget.get();
    DarozurAI* mind = aI.get();
    if (target == nullptr || mind == nullptr) return;
    // Mercy is tested before this method touches her agent, kill type or state, so a spared target
    // leaves the current behaviour running as it was.
    if (!bypassMercy && SparedByMercy(kMercyAnyHarm, forceFront)) return;
    engine::NavMeshAgent* agent = playerAgent.get();
    if (agent != nullptr) {
        agent->setUpdateRotation(true);
        // With no stopping distance she can walk right onto the kill spot. A larger one would end
        // the path short of it, and the clip would start from there.
        agent->setStoppingDistance(0.0f);
    }
    currentKillType = killType;
    kills::agentMoving(*this, true);
    // Restarts the timer that walkToKillSpot counts. A value above 1 left from earlier use would
    // cut the approach short on its first step.
    delayBetweenNextInteract = 0.0f;
    PlayerController* player = target->playerController.get();
    if (player != nullptr) {
        if (CameraMotionController* rig = kills::rigOf(player)) rig->RotatePlayerToFaceEnemy(true, &transform());
    } else if (NPCController* npc = target->npcController.get()) {
        if (NPCAI* brain = npc->npcAI.get()) brain->currentState = NPCAIState::Idle;
        npc->RotateTowardsObject(transform().position());
    }
    RotateTowardsObject(target->transform().position());
    // Must be read before setState replaces the current state. The distance test below may
    // overwrite it again.
    mind->prevState = mind->currentState;
    setState(*this, AIState::KillFromFront);
    PatrolToDestination(killPos);
    // Read back from the agent after PatrolToDestination, so the test uses where she is actually
    // heading rather than the requested spot. If that point is 3.5 units from the target,
    // prevState becomes the kill state itself and the player keeps key and book; at 2 units
    // prevState stays and the player drops both.
    const engine::Vector3 destination = agent != nullptr && agent->enabled() ? agent->destination() : killPos;
    if (engine::Vector3::distance(destination, target->transform().position()) > 3.0f) {
        mind->prevState = AIState::KillFromFront;
    } else if (player != nullptr) {
        player->DropKey(player->currentKeyIdInHand);
        player->DropBook();
    }
}

// Follows the same order as the front version, with three differences: a disabled agent is not
// switched on, the player's camera is turned away from her instead of towards her, and an NPC
// victim is set to Idle without being turned.
void DarozurController::KillPlayerFromBehind(KillType killType, engine::Vector3 killPos, bool bypassMercy) {
    NPCDetectionTag* target = currentTarget.get();
    DarozurAI* mind = aI.get();
    if (target == nullptr || mind == nullptr) return;
    if (!bypassMercy && SparedByMercy(kMercyAnyHarm, false)) return;
    engine::NavMeshAgent* agent = playerAgent.get();
    if (agent != nullptr) {
        agent->setUpdateRotation(true);
        agent->setStoppingDistance(0.0f);
    }
    currentKillType = killType;
    kills::agentMoving(*this, false);
    delayBetweenNextInteract = 0.0f;
    PlayerController* player = target->playerController.get();
    if (player != nullptr) {
        if (CameraMotionController* rig = kills::rigOf(player)) rig->RotatePlayerToAwayEnemy(true, &transform());
    } else if (NPCController* npc = target->npcController.get()) {
        if (NPCAI* brain = npc->npcAI.get()) brain->currentState = NPCAIState::Idle;
    }
    RotateTowardsObject(target->transform().position());
    mind->prevState = mind->currentState;
    setState(*this, AIState::KillFromBehind);
    PatrolToDestination(killPos);
    const engine::Vector3 destination = agent != nullptr && agent->enabled() ? agent->destination() : killPos;
    if (engine::Vector3::distance(destination, target->transform().position()) > 3.0f) {
        mind->prevState = AIState::KillFromBehind;
    } else if (player != nullptr) {
        player->DropKey(player->currentKeyIdInHand);
        player->DropBook();
    }
}

// ---- the kill states ----

bool DarozurController::branchKill() {
    // Brings her into range and then hands over to a kill starter. It returns false only on the
    // steps where she keeps running at the target; a missing mind or target, a locker or door that
    // needs handling, and being in range all return true.
    DarozurAI* mind = aI.get();
    NPCDetectionTag* target = currentTarget.get();
    if (mind == nullptr || target == nullptr) return true;
    CheckIfPlayerInLocker();
    if (lockerOrDoorCheckUp(*this)) return true;
    // Closeness alone is not enough: a target 2.5 units away that cannot detect her is still run
    // at. While isAttacking is set, this returns true without starting another kill, so an attack
    // in progress is not interrupted.
    if (mind->GetPlayerDistance() < 3.0f && mind->PlayerCanDetectAI(currentTarget)) {
        if (!isAttacking) {
            if (yangirebunny) InstaKillPlayer();
            else KillPlayerFromFront(KillType::NeckBreak, true, true);
        }
        return true;
    }
    if (engine::NavMeshAgent* agent = playerAgent.get()) agent->setSpeed(runSpeed);
    SetDestinationOnly(target->transform().position());
    return false;
}

/// Not arrived: at most about a second of walking, then the kill starts where she stands.
void DarozurController::walkToKillSpot() {
    // Counts fixed steps, so with a step of 0.02 she gets roughly fifty calls to arrive. The timer
    // is not reset here; the kill starters set it to zero.
    if (delayBetweenNextInteract <= 1.0f) {
        delayBetweenNextInteract += kills::step();
        return;
    }
    // Aiming the agent at her own position leaves no path to walk, which lets the callers'
    // PathCompleted test succeed. Without it a blocked spot could hold her in the kill state.
    if (engine::NavMeshAgent* agent = playerAgent.get(); agent != nullptr && agent->enabled())
        agent->setDestination(transform().position());
}

bool DarozurController::branchKillFromFront() {
    // Runs repeatedly while the state lasts: first it waits for arrival, then it starts one clip,
    // then it holds her in place. It returns true only when the target is gone.
    NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr) return true;
    if (!PathCompleted()) {
        walkToKillSpot();
        return false;
    }
    // The rig is looked up only for a real player, so the cases that play through it are skipped
    // for an NPC. StabNeck is the case with its own NPC form.
    const bool player = target->type == NPCType::Player && target->playerController.get() != nullptr;
    CameraMotionController* rig = player ? kills::rigOf(target->playerController.get()) : nullptr;
    if (!animationStarted) {
        // Set before the switch so that later calls pass over it; otherwise the clip or sequence
        // would be started again on each step.
        animationStarted = true;
        switch (currentKillType) {
        case KillType::StabNeck:
            if (yangirebunny) {
                if (rig != nullptr) rig->PlayHackToDeathAnimation();
            } else if (player) {
                // The neck stab and the heart-out run as a paired sequence on this class, while
                // the other clips here are handed to the player's camera rig.
                NeckStab();
            } else {
                NeckStabNPC();
            }
            break;
        case KillType::NeckBreak:
            if (rig != nullptr) rig->PlayNewNeckBreakAnimation();
            break;
        case KillType::StrangleChoke:
            if (rig != nullptr) rig->PlayStrangleChokeAnimation();
            break;
        case KillType::StabbingToDeath:
            if (rig != nullptr) {
                if (yangirebunny) rig->PlayHackToDeathAnimation();
                else rig->PlayStabToDeathAnimation();
            }
            break;
        case KillType::HeartOut:
            HeartOutKill();
            break;
        case KillType::StabBack:
            // The back stab has no front form: she gives up the kill and goes on with the chase.
            kills::setStoppingDistance(*this, 1.0f);
            setState(*this, AIState::FoundYou);
            // Leaving here skips the stopAgent call below, which would halt her just as the chase
            // resumes.
            return false;
        }
    }
    kills::stopAgent(*this);
    RotateTowardsObjectForward(target->transform().forward());
    return false;
}

bool DarozurController::branchKillFromBehind() {
    // Works like the front state, but chooses the clip from yangirebunny and the victim's type and
    // does not read currentKillType. StabNeck on an NPC and StabBack on the player therefore part
    // ways here by victim, not by kill type.
    NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr) return true;
    if (!PathCompleted()) {
        walkToKillSpot();
        return false;
    }
    if (!animationStarted) {
        animationStarted = true;
        CameraMotionController* rig = kills::rigOf(target->playerController.get());
        if (yangirebunny) {
            if (rig != nullptr) rig->PlayHackToDeathBackAnimation();
        } else if (target->type == NPCType::Player) {
            if (rig != nullptr) rig->PlayBackStabAnimation();
        } else {
            NeckStabBackNPC();
        }
    }
    kills::stopAgent(*this);
    RotateTowardsObject(target->transform().position());
    return false;
}

bool DarozurController::branchMortalAttack() {
    // The wounding itself is run by playNPCCombineAction, which startMortalAttack launched. This
    // state only limits the walk, so that the sequence waiting on PathCompleted can go on.
    if (!PathCompleted()) walkToKillSpot();
    return false;
}

// ---- paired kills of the player ----

void DarozurController::startPlayerPairedKill(const char* hers, const char* his, const engine::Ref<engine::GameObject>& spot,
                                              AIState pairedState) {
    // The sequence is started by name and takes no arguments, so clip names, spot and closing
    // pause are handed over in fields. They have to be filled in before startSequence. The spot is
    // saved as a position, so later movement of the player does not shift it.
    NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr) return;
    combineActionName = hers;
    combinePlayerActionName = his;
    actionPosition = kills::positionOf(spot, target->transform().position());
    combinedActionAIState = pairedState;
    waitingAfterCombinedAction = 2.0f;
    kills::sound([](SoundManager& s) { s.PlayFear(); });
    startSequence("playCombineAction");
}

void DarozurController::NeckStab() {
    PlayerController* player = playerOf(*this);
    if (player == nullptr) return;
    // A trigger left over from an earlier heart-out would otherwise fire on the player's eyes
    // during this stab.
    eyeBlinkAnimationTrigger.clear();
    // A neck stab always kills: an earlier heart-out or mortal attack must not turn it into the nightmare level.
    isDeadForSure = true;
    startPlayerPairedKill("StabsNeck", "GetsNeckStabbed", player->frontSpotnew3, AIState::KillFromFront);
}

void DarozurController::NeckStabBack() {
    PlayerController* player = playerOf(*this);
    if (player == nullptr) return;
    eyeBlinkAnimationTrigger.clear();
    isDeadForSure = true;
    startPlayerPairedKill("StabsNeckBack", "GetsNeckStabbedBack", player->backSpotNew, AIState::KillFromBehind);
}

void DarozurController::HeartOutKill() {
    PlayerController* player = playerOf(*this);
    if (player == nullptr) return;
    ShowsHerSelf();
    if (PlayerVoiceBox* voice = player->voiceBox.get()) voice->PlayScreaming();
    // Selects the other ending of playCombineAction: the nightmare level is loaded instead of the
    // player being set dead and the dead panel shown. It must be set before the sequence starts,
    // as the neck stabs set the same flag to true.
    isDeadForSure = false;
    eyeBlinkAnimationTrigger = "HeartOut";
    startPlayerPairedKill("HeartOutKill", "HeartOutKill", player->frontSpotClosest, AIState::KillFromFront);
}

// Undoes the setup of playCombineAction when a watchdog ends it early: the action flags, the
// fallen flag, the head-following camera, the agent and the capsule. Anything new that is switched
// off during that setup needs its counterpart here. It accepts a null player and still frees her.
void DarozurController::releasePlayerPair(PlayerController* player) {
    if (NPCDetectionTag* own = myDetectionTag.get()) own->InAction(false);
    if (player != nullptr) {
        if (NPCDetectionTag* his = player->npcDetect.get()) {
            his->InAction(false);
            his->FellDown(false);
        }
        if (CameraMotionController* rig = kills::rigOf(player)) rig->isFollowingPlayerHead = false;
        player->controllable = true;
    }
    kills::agentMoving(*this, true);
    setBodyCapsuleEnabled(true);
    // Comes last, so she resumes the chase with agent and capsule already working.
    setState(*this, AIState::FoundYou);
}

engine::Sequence DarozurController::playCombineAction() {
    // The sequence is suspended many times and the player can disappear in between. Only the
    // reference is kept across a wait; the raw pointer is fetched and tested again after each one.
    engine::Ref<PlayerController> playerRef = playerOf(*this);
    PlayerController* player = playerRef.get();
    if (player == nullptr) co_return;
    if (NPCDetectionTag* his = player->npcDetect.get()) {
        // These flags are what InstaKillPlayer checks through InAction, so setting them before the
        // first wait keeps a second kill from starting on the same player.
        his->InAction(true);
        his->FellDown(true);
    }
    if (NPCDetectionTag* own = myDetectionTag.get()) own->InAction(true);
    RotateTowardsObjectForward(player->transform().forward());
    // stopAgent ignores a disabled agent, so it has to come before the switch-off on the next
    // line. With agent and capsule off, she can be placed on the exact spot later without either
    // of them interfering.
    kills::stopAgent(*this);
    if (engine::NavMeshAgent* agent = playerAgent.get()) agent->setEnabled(false);
    setBodyCapsuleEnabled(false);
    ResetAllTriggers();
    if (engine::Animator* animator = anim.get()) animator->play(combineActionName, 0, 0.0f);
    if (CameraMotionController* rig = kills::rigOf(player)) rig->isFollowingPlayerHead = true;
    player->ActionFOV();

    // A clip that never starts, or never ends, must not leave both of them frozen.
    float waited = 0.0f;
    // Nothing in this loop updates stateInfo; it relies on being refreshed elsewhere between
    // frames. The wait is needed because the loop below ends as soon as the name does not match,
    // and would otherwise be over before the clip began.
    while (!stateInfo.isName(combineActionName)) {
        co_await engine::nextFrame();
        waited += engine::Time::deltaTime();
        if (waited > kills::kPairedWatchdog) {
            engine::log::error("paired action \"" + combineActionName + "\" never started: both are released");
            releasePlayerPair(playerRef.get());
            co_return;
        }
    }
    player = playerRef.get();
    if (player == nullptr) co_return;
    if (CameraMotionController* rig = kills::rigOf(player); rig != nullptr && !eyeBlinkAnimationTrigger.empty())
        if (engine::Animator* eyes = rig->eyeBlinkAnim.get()) eyes->setTrigger(eyeBlinkAnimationTrigger);
    // She is moved only once her clip is running, so the jump onto the spot falls together with
    // the start of the action.
    transform().setPosition(actionPosition);
    RotateTowardsObjectForward(player->transform().forward());
    while (stateInfo.isName(combineActionName)) {
        player = playerRef.get();
        if (player == nullptr) co_return;
        // Turns the overrun into seconds. For a 3 second clip, a normalized time of 1.5 is 1.5
        // seconds over and still allowed, while 1.7 is 2.1 seconds over and releases both. Before
        // the clip's end the value is negative, so the test cannot fire.
        if ((stateInfo.normalizedTime - 1.0f) * stateInfo.length > kills::kPairedWatchdog) {
            engine::log::error("paired action \"" + combineActionName + "\" held past its clip: both are released");
            releasePlayerPair(player);
            co_return;
        }
        // The player's clip does not run on its own clock: each frame it is placed at the same
        // fraction as hers, plus frameOffset. At 1.25 on her side, his is set to 0.25 plus the
        // offset. This keeps the two bodies in step even when frames are uneven.
        if (engine::Animator* body = player->playerAnimModel.get())
            body->play(combinePlayerActionName, 0, kills::fraction(stateInfo.normalizedTime) + frameOffset);
        co_await engine::endOfFrame();
    }
    co_await engine::seconds(waitingAfterCombinedAction);
    player = playerRef.get();
    if (player == nullptr) co_return;
    // The death ending leaves the pair as it is, with the action flags set and her agent and
    // capsule off. The nightmare ending frees her again but keeps the player without control until
    // the level takes over.
    if (isDeadForSure) {
        player->SetDead();
        if (ZEMT_GameManager* hub = ZEMT_GameManager::instance.get()) hub->ShowDeadPanel();
    } else {
        if (NPCDetectionTag* his = player->npcDetect.get()) his->InAction(false);
        if (NPCDetectionTag* own = myDetectionTag.get()) own->InAction(false);
        kills::agentMoving(*this, true);
        setBodyCapsuleEnabled(true);
        if (CameraMotionController* rig = kills::rigOf(player))
            if (MouseLook* look = rig->mouseLook.get()) look->setEnabled(false);
        // His action view would hand control back once the pair is released; the nightmare level takes him over instead.
        player->stopSequence("actionFOV");
        player->controllable = false;
        if (engine::CharacterController* body = player->controller.get()) body->setEnabled(false);
        if (LevelChanger* changer = LevelChanger::instance.get()) changer->SpawnApartmentAndLoadNightmareWithoutIntro();
    }
    agressionTimer = 0.0f;
}

// ---- paired actions on an NPC ----

void DarozurController::startNPCPairedAction(const std::string& hers, const std::string& theirs,
                                             const engine::Ref<engine::Transform>& spot, AIState pairedState, float after) {
    // The NPC counterpart of startPlayerPairedKill, handing over through the same fields. The
    // caller also chooses the closing pause, and the state she is in when the sequence begins
    // decides between execution and wounding.
    NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr || target->npcController.get() == nullptr) return;
    combineActionName = hers;
    combinePlayerActionName = theirs;
    actionPosition = kills::positionOf(spot, target->transform().position());
    combinedActionAIState = pairedState;
    waitingAfterCombinedAction = after;
    startSequence("playNPCCombineAction");
}

void DarozurController::NeckStabNPC() {
    const NPCDetectionTag* target = currentTarget.get();
    NPCController* npc = target != nullptr ? target->npcController.get() : nullptr;
    if (npc == nullptr) return;
    startNPCPairedAction("StabsNeck", "GetsNeckStabbed", npc->frontKillPoint, AIState::KillFromFront, 2.0f);
}

void DarozurController::NeckStabBackNPC() {
    const NPCDetectionTag* target = currentTarget.get();
    NPCController* npc = target != nullptr ? target->npcController.get() : nullptr;
    if (npc == nullptr) return;
    kills::sound([](SoundManager& s) { s.PlayFear(); });
    startNPCPairedAction("StabsNeckBack", "GetsNeckStabbedBack", npc->backSpotNew, AIState::KillFromBehind, 2.0f);
}

void DarozurController::startMortalAttack(const std::string& hers, const std::string& theirs,
                                          const engine::Ref<engine::Transform>& spot, float after) {
    // Freezes the victim first, stopping its agent and its coroutines, so that it does not walk
    // away from the spot while she approaches. MortalAttack has to be set before the sequence
    // starts, because playNPCCombineAction reads the state once at its beginning to tell a wound
    // from an execution.
    const NPCDetectionTag* target = currentTarget.get();
    NPCController* npc = target != nullptr ? target->npcController.get() : nullptr;
    if (npc == nullptr) return;
    if (engine::NavMeshAgent* theirAgent = npc->playerAgent.get(); theirAgent != nullptr && theirAgent->enabled())
        theirAgent->setIsStopped(true);
    npc->StopAllCoroutine();
    // Deliberately leaves isDeadForSure alone: wounding an NPC must not spare the player's next paired kill.
    setState(*this, AIState::MortalAttack);
    const engine::Vector3 where = kills::positionOf(spot, target->transform().position());
    PatrolToDestination(where);
    startNPCPairedAction(hers, theirs, spot, AIState::MortalAttack, after);
}

void DarozurController::MortalSlashsOnBackNPC() {
    const NPCDetectionTag* target = currentTarget.get();
    NPCController* npc = target != nullptr ? target->npcController.get() : nullptr;
    if (npc == nullptr) return;
    startMortalAttack("NareiHittingBack", "MortallyWoundFromBackDuz", npc->backSpotNewCloser, 1.0f);
}

void DarozurController::MortalSlashsOnFrontNPC() {
    const NPCDetectionTag* target = currentTarget.get();
    NPCController* npc = target != nullptr ? target->npcController.get() : nullptr;
    if (npc == nullptr) return;
    // Both clip pairs use the same spot and the same short pause, so the draw changes the
    // animation and not the outcome.
    if (engine::Random::range(0, 2) == 0)
        startMortalAttack("MortallyWounded", "MortallyWoundFromFrontDuz", npc->frontKillPoint, 0.1f);
    else
        startMortalAttack("NareiSlashTwice", "MortallyWoundFromFrontNarei", npc->frontKillPoint, 0.1f);
}

void DarozurController::MortalKickInGutsStunNPC() {
    const NPCDetectionTag* target = currentTarget.get();
    NPCController* npc = target != nullptr ? target->npcController.get() : nullptr;
    if (npc == nullptr) return;
    // The victim's clip name is more than an animation here: the end of playNPCCombineAction
    // compares it with "KickedInGuts" to choose a stun instead of an injury. Renaming it in one
    // place would turn the kick into an ordinary wound.
    startMortalAttack("KickInGutOfNpc", "KickedInGuts", npc->frontKillPoint, 0.1f);
}

engine::Sequence DarozurController::playNPCCombineAction() {
    // Victim and controller are held by reference from the start, because currentTarget may point
    // to someone else before the sequence ends.
    engine::Ref<NPCDetectionTag> victimRef = currentTarget;
    NPCDetectionTag* victim = victimRef.get();
    engine::Ref<NPCController> npcRef = victim != nullptr ? victim->npcController : engine::Ref<NPCController>{};
    NPCController* npc = npcRef.get();
    if (npc == nullptr) co_return;
    // Remembered once, as her state can change during the waits below while the ending must still
    // match the way the action began.
    const bool mortal = state(*this) == AIState::MortalAttack;
    const engine::Vector3 spot = actionPosition;
    if (mortal) {
        if (DarozurFacialControl* face = facial.get()) face->PlayRandomSurpriseForce();
        npc->MortallyWoundedByNPC();
    } else {
        npc->ExecutedByNPC();
    }
    victim->InAction(true);
    if (NPCDetectionTag* own = myDetectionTag.get()) own->InAction(true);
    npc->SetTopWeight();
    SetTopWeight();
    failedTimer = 0.0f;
    // An execution is launched after branchKillFromFront or branchKillFromBehind has seen her
    // arrive. A mortal attack starts at a distance, so she still has to be sent to the spot, at
    // walking pace.
    if (mortal) {
        SetDestinationOnly(spot);
        if (engine::NavMeshAgent* agent = playerAgent.get()) agent->setSpeed(patrolSpeed);
    }
    kills::agentMoving(*this, false);
    kills::setStoppingDistance(*this, 0.0f);

    while (!PathCompleted()) {
        co_await engine::nextFrame();
        failedTimer += kills::step();
        // Giving up returns both to the hunt: flags cleared, her state FoundYou, the victim's
        // FoundPlayer and its agent moving again. No injury is applied. stopAllSequences also
        // covers this sequence, so nothing may follow it but the return.
        if (failedTimer > 2.0f) {
            if (NPCDetectionTag* theirs = victimRef.get()) theirs->InAction(false);
            if (NPCDetectionTag* own = myDetectionTag.get()) own->InAction(false);
            setState(*this, AIState::FoundYou);
            if (NPCController* them = npcRef.get()) {
                them->SetNewNPCState(NPCAIState::FoundPlayer);
                if (engine::NavMeshAgent* theirAgent = them->playerAgent.get(); theirAgent != nullptr && theirAgent->enabled())
                    theirAgent->setIsStopped(false);
            }
            engine::log::info("paired action given up: she could not reach the spot");
            stopAllSequences();
            co_return;
        }
    }
    npc = npcRef.get();
    victim = victimRef.get();
    if (npc == nullptr || victim == nullptr) co_return;
    transform().setPosition(spot);
    kills::stopAgent(*this);
    // One sequence serves front and back clips. The victim's forward direction is passed on as it
    // is when the victim has her in view, and reversed when it does not.
    if (victim->isInNpcBodyFOV(myDetectionTag)) RotateTowardsObjectForward(victim->transform().forward());
    else RotateTowardsObjectForward(-victim->transform().forward());
    npc->ResetAllTriggers();
    ResetAllTriggers();
    if (engine::Animator* animator = anim.get()) {
        animator->play(combineActionName, 0, 0.0f);
        animator->setFloat("speed", 0.0f);
        animator->setFloat("turn", 0.0f);
    }
    if (engine::Animator* theirs = npc->anim.get()) {
        theirs->setFloat("speed", 0.0f);
        theirs->setFloat("turn", 0.0f);
    }
    float waited = 0.0f;
    while (!stateInfo.isName(combineActionName)) {
        co_await engine::nextFrame();
        waited += engine::Time::deltaTime();
        if (waited > kills::kPairedWatchdog) {
            engine::log::error("paired action \"" + combineActionName + "\" never started");
            // Leaving the loop instead of the sequence makes the next loop end at once and lets
            // the normal ending run, so both are still freed.
            break;
        }
    }
    // Stops just short of the end on purpose. At 0.98 the victim is still near its last pose, but
    // at 1.0 the fraction wraps to 0 and would throw it back to the start of its clip.
    while (stateInfo.isName(combineActionName) && stateInfo.normalizedTime <= 0.98f) {
        npc = npcRef.get();
        if (npc == nullptr) co_return;
        if (engine::Animator* theirs = npc->anim.get())
            theirs->play(combinePlayerActionName, 0, kills::fraction(stateInfo.normalizedTime) + frameOffset);
        co_await engine::endOfFrame();
    }
    co_await engine::seconds(waitingAfterCombinedAction);
    npc = npcRef.get();
    victim = victimRef.get();
    if (npc == nullptr || victim == nullptr) co_return;

    kills::agentMoving(*this, true);
    setBodyCapsuleEnabled(true);
    timeBeforeNextAttack = 5.0f;
    NPCDetectionTag* own = myDetectionTag.get();
    const bool armed = own != nullptr && own->HasWeapon();
    // There are three ways on. After an execution she searches. After wounding while armed she
    // laughs in Dialogue, with Searching stored as the state before it. After wounding unarmed she
    // first looks for something to pick up nearby and searches only if that finds nothing.
    if (!mortal) {
        setState(*this, AIState::Searching);
    } else if (armed) {
        if (DarozurFacialControl* face = facial.get()) face->PlayFullLaugh(true);
        if (DarozurAI* mind = aI.get()) mind->stateBeforeDialogue = AIState::Searching;
        setState(*this, AIState::Dialogue);
    } else {
        kills::setStoppingDistance(*this, 1.0f);
        dontLookForced = false;
        animationStarted = false;
        if (!DoKeyAndItemPickupInVicinityCheck()) setState(*this, AIState::Searching);
    }
    if (engine::NavMeshAgent* agent = playerAgent.get()) agent->setUpdateRotation(true);
    // Switched off for both outcomes here. An executed victim stays inactive because of the early
    // return below, while a wounded one is made active again at the end.
    victim->isActive = false;
    // With a pickup waiting, the zero stopping distance and the animation flag from the attack are
    // replaced, so that she approaches the item in a fresh state.
    if (currentItemPickUpTarget.get() != nullptr) {
        kills::setStoppingDistance(*this, 1.0f);
        dontLookForced = false;
        animationStarted = false;
    }
    const bool kicked = combinePlayerActionName == "KickedInGuts";
    if (kicked) {
        npc->stunTimer = 3.0f;
        if (engine::Animator* theirs = npc->anim.get()) theirs->setBool("Stunned", true);
    }
    victim->InAction(false);
    if (own != nullptr) own->InAction(false);
    agressionTimer = 0.0f;
    // From here on only a wounded victim is handled.
    if (!mortal) co_return;
    // A kicked victim is stunned rather than injured, so its health state is left alone, as is
    // that of EvilZuzid.
    if (victim->npcCharacter != NPCCharacter::EvilZuzid && !kicked) npc->healthState = HealthState::Injured;
    npc->currentTarget = myDetectionTag;
    // A kicked victim is not sent after her, since it has just been stunned for 3 seconds. Any
    // other wounded victim turns to the hunt with her as its target.
    if (!kicked) npc->SetNewNPCState(NPCAIState::FoundPlayer);
    npc->RotateTowardsObject(transform().position());
    npc->ToggleCollision(true);
    victim->isActive = true;
    if (engine::NavMeshAgent* theirAgent = npc->playerAgent.get()) theirAgent->setEnabled(true);
}

// ---- her type table: the kills area ----

void DarozurController::describeKills(engine::TypeInfo<DarozurController>& t) {
    // Entries are found by their text, not by the member's name. Renaming a member leaves its
    // entry working as before, while changing the text cuts off whatever looks it up by the old
    // one.
    t.field("currentKillType", &DarozurController::currentKillType);
    t.field("waitingAfterCombinedAction", &DarozurController::waitingAfterCombinedAction);
    t.field("combinedActionAIState", &DarozurController::combinedActionAIState);
    t.field("failedTimer", &DarozurController::failedTimer);
    t.field("delayBetweenNextDarozurTalk", &DarozurController::delayBetweenNextDarozurTalk);
    t.field("animationStarted", &DarozurController::animationStarted);
    t.field("delayBetweenNextInteract", &DarozurController::delayBetweenNextInteract);
    t.field("fallDownSound", &DarozurController::fallDownSound);
    t.field("currentItemPickUpTarget", &DarozurController::currentItemPickUpTarget);
    t.method("CanDirectlyKillPlayer", &DarozurController::CanDirectlyKillPlayer);
    t.method("NeckStab", &DarozurController::NeckStab);
    t.method("NeckStabBack", &DarozurController::NeckStabBack);
    t.method("HeartOutKill", &DarozurController::HeartOutKill);
    t.method("NeckStabNPC", &DarozurController::NeckStabNPC);
    t.method("NeckStabBackNPC", &DarozurController::NeckStabBackNPC);
    t.method("MortalSlashsOnBackNPC", &DarozurController::MortalSlashsOnBackNPC);
    t.method("MortalSlashsOnFrontNPC", &DarozurController::MortalSlashsOnFrontNPC);
    t.method("MortalKickInGutsStunNPC", &DarozurController::MortalKickInGutsStunNPC);
    t.method("GetStabbedOnTheGroundToDeath", &DarozurController::GetStabbedOnTheGroundToDeath);
    t.method("GetDistanceBetweenHeadThrow", &DarozurController::GetDistanceBetweenHeadThrow);
    t.method("PlayDarozurTalking", &DarozurController::PlayDarozurTalking);
    t.method("SetPlayerHeadless", &DarozurController::SetPlayerHeadless);
    t.method("CutHeadOnGround", &DarozurController::CutHeadOnGround);
    t.method("ReleaseHeadFromHands", &DarozurController::ReleaseHeadFromHands);
    t.method("GrabTheHeadFromGround", &DarozurController::GrabTheHeadFromGround);
    t.method("StopDecapitationTrail", &DarozurController::StopDecapitationTrail);
    t.method("PlayDecapitationSoundOne", &DarozurController::PlayDecapitationSoundOne);
    t.method("PlayDecapitationSoundTwo", &DarozurController::PlayDecapitationSoundTwo);
    t.method("PlayDecapitationSoundThree", &DarozurController::PlayDecapitationSoundThree);
    t.method("PlayHeadChopSound", &DarozurController::PlayHeadChopSound);
    t.method("PlayCuttingHeadSoundInTheBackGround", &DarozurController::PlayCuttingHeadSoundInTheBackGround);
    t.method("PlayerScreamAndGush", &DarozurController::PlayerScreamAndGush);
    t.method("DoPlayerBloodSpray", &DarozurController::DoPlayerBloodSpray);
    t.method("StabSound", &DarozurController::StabSound);
    t.method("FinalStabSound", &DarozurController::FinalStabSound);
    t.method("PullOutKnifeSound", &DarozurController::PullOutKnifeSound);
    t.method("NeckStabSound", &DarozurController::NeckStabSound);
    t.method("FallDownSound", &DarozurController::FallDownSound);
    t.method("PlayNeckSnapSound", &DarozurController::PlayNeckSnapSound);
    t.method("KickInGutsSound", &DarozurController::KickInGutsSound);
    t.method("PlaySurprise", &DarozurController::PlaySurprise);
    t.method("PlaySurprisedHappy", &DarozurController::PlaySurprisedHappy);
    t.method("PlayLaugh", &DarozurController::PlayLaugh);
    t.method("PlayIWontAllowThat", &DarozurController::PlayIWontAllowThat);
    t.method("HurtsSenpai", &DarozurController::HurtsSenpai);
    t.method("PlayBreathSad", &DarozurController::PlayBreathSad);
    t.method("Whydidyoudothat", &DarozurController::Whydidyoudothat);
    t.method("PlayYouDidCared", &DarozurController::PlayYouDidCared);
    t.method("PlayMayBeICanHelpYOu", &DarozurController::PlayMayBeICanHelpYOu);
    t.method("PlayFinalMurderAnimation", &DarozurController::PlayFinalMurderAnimation);
    t.method("PlayNeckBreakAnimation", &DarozurController::PlayNeckBreakAnimation);
    t.method("MakeTargetScream", &DarozurController::MakeTargetScream);
    t.method("MakeTargetDropWeapon", &DarozurController::MakeTargetDropWeapon);
    t.method("delayDropSound", &DarozurController::delayDropSound);
    // These two names must match the text passed to startSequence in startPlayerPairedKill and
    // startNPCPairedAction; the compiler cannot catch a mismatch.
    t.sequence("playCombineAction", &DarozurController::playCombineAction);
    t.sequence("playNPCCombineAction", &DarozurController::playNPCCombineAction);
    t.sequence("stabbedOnTheGround", &DarozurController::stabbedOnTheGround);
    t.sequence("switchBetweenDarozurPos", &DarozurController::switchBetweenDarozurPos);
    t.method("StayPushedDown", &DarozurController::StayPushedDown);
    t.method("EnableControllerAndAttachToPlayerBack", &DarozurController::EnableControllerAndAttachToPlayerBack);
    t.method("IfCanAskKey", &DarozurController::IfCanAskKey);
}
