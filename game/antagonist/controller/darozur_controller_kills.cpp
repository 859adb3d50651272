// Her kills: the kill test and chooser, the kill starters and states, the paired kills of the player and of NPCs,
// the stabbing of a fallen player, the sweet talk, and the receivers of her kill clips' events.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/render/camera.hpp"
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

namespace {

float step() { return engine::Time::fixedDeltaTime(); }

/// Seconds a paired clip may take to start, and may be held past its length, before the pair is released.
constexpr float kPairedWatchdog = 2.0f;

engine::Vector3 positionOf(const engine::Ref<engine::GameObject>& spot, const engine::Vector3& fallback) {
    const engine::GameObject* g = spot.get();
    return g != nullptr ? g->transform().position() : fallback;
}

engine::Vector3 positionOf(const engine::Ref<engine::Transform>& spot, const engine::Vector3& fallback) {
    const engine::Transform* t = spot.get();
    return t != nullptr ? t->position() : fallback;
}

void setCapsule(DarozurController& her, bool enabled) {
    if (auto* capsule = her.gameObject().getComponent<engine::CapsuleCollider>()) capsule->setEnabled(enabled);
}

void agentMoving(DarozurController& her, bool enable) {
    engine::NavMeshAgent* agent = her.playerAgent.get();
    if (agent == nullptr) return;
    if (enable) agent->setEnabled(true);
    if (agent->enabled()) agent->setIsStopped(false);
}

void stopAgent(DarozurController& her) {
    if (engine::NavMeshAgent* agent = her.playerAgent.get(); agent != nullptr && agent->enabled()) agent->setIsStopped(true);
}

void setStoppingDistance(DarozurController& her, float distance) {
    if (engine::NavMeshAgent* agent = her.playerAgent.get()) agent->setStoppingDistance(distance);
}

CameraMotionController* rigOf(PlayerController* player) {
    return player != nullptr ? player->cameraMotionController.get() : nullptr;
}

float fraction(float normalizedTime) { return normalizedTime - std::floor(normalizedTime); }

void sound(const std::function<void(SoundManager&)>& play) {
    if (SoundManager* director = SoundManager::instance.get()) play(*director);
}

}  // namespace

// ---- may she kill, and which kill ----

bool DarozurController::CanDirectlyKillPlayer() {
    const DarozurMoodController* feelings = mood.get();
    if (feelings == nullptr) return false;
    if (weakenStateIndex >= 2 && feelings->mercyTokens == 0) return true;
    const GameData* data = GameData::instance.get();
    const bool easy = data != nullptr && data->difficultyChosen == DifficultyChosen::Easy;
    return damageDealthSoFar >= feelings->damageDealthBeforeDecidingToTakeRest && !easy;
}

void DarozurController::InstaKillPlayer() {
    NPCDetectionTag* target = currentTarget.get();
    DarozurAI* mind = aI.get();
    if (target == nullptr || mind == nullptr) return;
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
    if (nightmare) {
        if (target->type != NPCType::Player || player == nullptr) return;
        KillPlayerFromFront(KillType::HeartOut, positionOf(player->frontSpotClosest, target->transform().position()), true, true);
        return;
    }
    NPCDetectionTag* own = myDetectionTag.get();
    if (target->type == NPCType::NPC) {
        NPCController* npc = target->npcController.get();
        if (own == nullptr || npc == nullptr || !own->HasWeapon()) return;
        if (target->CanDodgeAttack() && target->GetCurrentTarget().get() == own) {
            ComboAttack(false);
            return;
        }
        npc->hasTopAnimationForced = false;
        if (NPCFacialController* face = npc->facial.get())
            if (engine::LipSync* mouth = face->lipSync.get()) mouth->stop();
        if (!target->isInNpcBodyFOV(myDetectionTag)) {
            engine::log::info("back kill chance on " + target->gameObject().name());
            if (!target->CanKillTarget()) MortalSlashsOnBackNPC();
            else KillPlayerFromBehind(KillType::StabNeck, positionOf(npc->backSpotNew, target->transform().position()), true);
        } else {
            engine::log::info("front kill chance on " + target->gameObject().name());
            if (!target->CanKillTarget()) MortalSlashsOnFrontNPC();
            else KillPlayerFromFront(KillType::StabNeck, positionOf(npc->frontKillPoint, target->transform().position()), true, true);
        }
        return;
    }
    if (target->type != NPCType::Player || player == nullptr) return;
    if (own == nullptr || !own->HasWeapon()) {
        KillPlayerFromFront(KillType::StrangleChoke, false, false);
    } else if (mind->playerLookingAt()) {
        KillPlayerFromFront(KillType::StabNeck, positionOf(player->frontSpotcloser, target->transform().position()), true, true);
    } else {
        KillPlayerFromBehind(KillType::StabBack, positionOf(player->backSpotCloser, target->transform().position()), false);
    }
}

// ---- the kill starters ----

void DarozurController::KillPlayerFromFront(KillType killType, bool bypassMercy, bool forceFront) {
    const NPCDetectionTag* target = currentTarget.get();
    const PlayerController* player = target != nullptr ? target->playerController.get() : nullptr;
    const engine::Vector3 fallback = target != nullptr ? target->transform().position() : transform().position();
    KillPlayerFromFront(killType, player != nullptr ? positionOf(player->frontSpotnew, fallback) : fallback, bypassMercy, forceFront);
}

void DarozurController::KillPlayerFromFront(KillType killType, engine::Vector3 killPos, bool bypassMercy, bool forceFront) {
    NPCDetectionTag* target = currentTarget.get();
    DarozurAI* mind = aI.get();
    if (target == nullptr || mind == nullptr) return;
    if (!bypassMercy && SparedByMercy(kMercyAnyHarm, forceFront)) return;
    engine::NavMeshAgent* agent = playerAgent.get();
    if (agent != nullptr) {
        agent->setUpdateRotation(true);
        agent->setStoppingDistance(0.0f);
    }
    currentKillType = killType;
    agentMoving(*this, true);
    delayBetweenNextInteract = 0.0f;
    PlayerController* player = target->playerController.get();
    if (player != nullptr) {
        if (CameraMotionController* rig = rigOf(player)) rig->RotatePlayerToFaceEnemy(true, &transform());
    } else if (NPCController* npc = target->npcController.get()) {
        if (NPCAI* brain = npc->npcAI.get()) brain->currentState = NPCAIState::Idle;
        npc->RotateTowardsObject(transform().position());
    }
    RotateTowardsObject(target->transform().position());
    mind->prevState = mind->currentState;
    setState(*this, AIState::KillFromFront);
    PatrolToDestination(killPos);
    const engine::Vector3 destination = agent != nullptr && agent->enabled() ? agent->destination() : killPos;
    if (engine::Vector3::distance(destination, target->transform().position()) > 3.0f) {
        mind->prevState = AIState::KillFromFront;
    } else if (player != nullptr) {
        player->DropKey(player->currentKeyIdInHand);
        player->DropBook();
    }
}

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
    agentMoving(*this, false);
    delayBetweenNextInteract = 0.0f;
    PlayerController* player = target->playerController.get();
    if (player != nullptr) {
        if (CameraMotionController* rig = rigOf(player)) rig->RotatePlayerToAwayEnemy(true, &transform());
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
    DarozurAI* mind = aI.get();
    NPCDetectionTag* target = currentTarget.get();
    if (mind == nullptr || target == nullptr) return true;
    CheckIfPlayerInLocker();
    playerInteractedDoor = mind->DetectDoor(false);
    if (IsLockerCanBeInteracted(lockerToCheck)) {
        RunLockUpCheckUp(lockerToCheck);
        return true;
    }
    if (IsDoorCanBeInteracted(playerInteractedDoor)) {
        RunDoorCheckUp(playerInteractedDoor);
        return true;
    }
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
    if (delayBetweenNextInteract <= 1.0f) {
        delayBetweenNextInteract += step();
        return;
    }
    if (engine::NavMeshAgent* agent = playerAgent.get(); agent != nullptr && agent->enabled())
        agent->setDestination(transform().position());
}

bool DarozurController::branchKillFromFront() {
    NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr) return true;
    if (!PathCompleted()) {
        walkToKillSpot();
        return false;
    }
    const bool player = target->type == NPCType::Player && target->playerController.get() != nullptr;
    CameraMotionController* rig = player ? rigOf(target->playerController.get()) : nullptr;
    if (!animationStarted) {
        animationStarted = true;
        switch (currentKillType) {
        case KillType::StabNeck:
            if (yangirebunny) {
                if (rig != nullptr) rig->PlayHackToDeathAnimation();
            } else if (player) {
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
            setStoppingDistance(*this, 1.0f);
            setState(*this, AIState::FoundYou);
            return false;
        }
    }
    stopAgent(*this);
    RotateTowardsObjectForward(target->transform().forward());
    return false;
}

bool DarozurController::branchKillFromBehind() {
    NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr) return true;
    if (!PathCompleted()) {
        walkToKillSpot();
        return false;
    }
    if (!animationStarted) {
        animationStarted = true;
        CameraMotionController* rig = rigOf(target->playerController.get());
        if (yangirebunny) {
            if (rig != nullptr) rig->PlayHackToDeathBackAnimation();
        } else if (target->type == NPCType::Player) {
            if (rig != nullptr) rig->PlayBackStabAnimation();
        } else {
            NeckStabBackNPC();
        }
    }
    stopAgent(*this);
    RotateTowardsObject(target->transform().position());
    return false;
}

bool DarozurController::branchMortalAttack() {
    if (!PathCompleted()) walkToKillSpot();
    return false;
}

// ---- paired kills of the player ----

void DarozurController::startPlayerPairedKill(const char* hers, const char* his, const engine::Ref<engine::GameObject>& spot,
                                              AIState pairedState) {
    NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr) return;
    combineActionName = hers;
    combinePlayerActionName = his;
    actionPosition = positionOf(spot, target->transform().position());
    combinedActionAIState = pairedState;
    waitingAfterCombinedAction = 2.0f;
    sound([](SoundManager& s) { s.PlayFear(); });
    startSequence("playCombineAction");
}

void DarozurController::NeckStab() {
    PlayerController* player = playerOf(*this);
    if (player == nullptr) return;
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
    isDeadForSure = false;
    eyeBlinkAnimationTrigger = "HeartOut";
    startPlayerPairedKill("HeartOutKill", "HeartOutKill", player->frontSpotClosest, AIState::KillFromFront);
}

void DarozurController::releasePlayerPair(PlayerController* player) {
    if (NPCDetectionTag* own = myDetectionTag.get()) own->InAction(false);
    if (player != nullptr) {
        if (NPCDetectionTag* his = player->npcDetect.get()) {
            his->InAction(false);
            his->FellDown(false);
        }
        if (CameraMotionController* rig = rigOf(player)) rig->isFollowingPlayerHead = false;
        player->controllable = true;
    }
    agentMoving(*this, true);
    setCapsule(*this, true);
    setState(*this, AIState::FoundYou);
}

engine::Sequence DarozurController::playCombineAction() {
    engine::Ref<PlayerController> playerRef = playerOf(*this);
    PlayerController* player = playerRef.get();
    if (player == nullptr) co_return;
    if (NPCDetectionTag* his = player->npcDetect.get()) {
        his->InAction(true);
        his->FellDown(true);
    }
    if (NPCDetectionTag* own = myDetectionTag.get()) own->InAction(true);
    RotateTowardsObjectForward(player->transform().forward());
    stopAgent(*this);
    if (engine::NavMeshAgent* agent = playerAgent.get()) agent->setEnabled(false);
    setCapsule(*this, false);
    ResetAllTriggers();
    if (engine::Animator* animator = anim.get()) animator->play(combineActionName, 0, 0.0f);
    if (CameraMotionController* rig = rigOf(player)) rig->isFollowingPlayerHead = true;
    player->ActionFOV();

    // A clip that never starts, or never ends, must not leave both of them frozen.
    float waited = 0.0f;
    while (!stateInfo.isName(combineActionName)) {
        co_await engine::nextFrame();
        waited += engine::Time::deltaTime();
        if (waited > kPairedWatchdog) {
            engine::log::error("paired action \"" + combineActionName + "\" never started: both are released");
            releasePlayerPair(playerRef.get());
            co_return;
        }
    }
    player = playerRef.get();
    if (player == nullptr) co_return;
    if (CameraMotionController* rig = rigOf(player); rig != nullptr && !eyeBlinkAnimationTrigger.empty())
        if (engine::Animator* eyes = rig->eyeBlinkAnim.get()) eyes->setTrigger(eyeBlinkAnimationTrigger);
    transform().setPosition(actionPosition);
    RotateTowardsObjectForward(player->transform().forward());
    while (stateInfo.isName(combineActionName)) {
        player = playerRef.get();
        if (player == nullptr) co_return;
        if ((stateInfo.normalizedTime - 1.0f) * stateInfo.length > kPairedWatchdog) {
            engine::log::error("paired action \"" + combineActionName + "\" held past its clip: both are released");
            releasePlayerPair(player);
            co_return;
        }
        if (engine::Animator* body = player->playerAnimModel.get())
            body->play(combinePlayerActionName, 0, fraction(stateInfo.normalizedTime) + frameOffset);
        co_await engine::endOfFrame();
    }
    co_await engine::seconds(waitingAfterCombinedAction);
    player = playerRef.get();
    if (player == nullptr) co_return;
    if (isDeadForSure) {
        player->SetDead();
        if (ZEMT_GameManager* hub = ZEMT_GameManager::instance.get()) hub->ShowDeadPanel();
    } else {
        if (NPCDetectionTag* his = player->npcDetect.get()) his->InAction(false);
        if (NPCDetectionTag* own = myDetectionTag.get()) own->InAction(false);
        agentMoving(*this, true);
        setCapsule(*this, true);
        if (CameraMotionController* rig = rigOf(player))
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
    NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr || target->npcController.get() == nullptr) return;
    combineActionName = hers;
    combinePlayerActionName = theirs;
    actionPosition = positionOf(spot, target->transform().position());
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
    sound([](SoundManager& s) { s.PlayFear(); });
    startNPCPairedAction("StabsNeckBack", "GetsNeckStabbedBack", npc->backSpotNew, AIState::KillFromBehind, 2.0f);
}

void DarozurController::startMortalAttack(const std::string& hers, const std::string& theirs,
                                          const engine::Ref<engine::Transform>& spot, float after) {
    const NPCDetectionTag* target = currentTarget.get();
    NPCController* npc = target != nullptr ? target->npcController.get() : nullptr;
    if (npc == nullptr) return;
    if (engine::NavMeshAgent* theirAgent = npc->playerAgent.get(); theirAgent != nullptr && theirAgent->enabled())
        theirAgent->setIsStopped(true);
    npc->StopAllCoroutine();
    // Deliberately leaves isDeadForSure alone: wounding an NPC must not spare the player's next paired kill.
    setState(*this, AIState::MortalAttack);
    const engine::Vector3 where = positionOf(spot, target->transform().position());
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
    if (engine::Random::range(0, 2) == 0)
        startMortalAttack("MortallyWounded", "MortallyWoundFromFrontDuz", npc->frontKillPoint, 0.1f);
    else
        startMortalAttack("NareiSlashTwice", "MortallyWoundFromFrontNarei", npc->frontKillPoint, 0.1f);
}

void DarozurController::MortalKickInGutsStunNPC() {
    const NPCDetectionTag* target = currentTarget.get();
    NPCController* npc = target != nullptr ? target->npcController.get() : nullptr;
    if (npc == nullptr) return;
    startMortalAttack("KickInGutOfNpc", "KickedInGuts", npc->frontKillPoint, 0.1f);
}

engine::Sequence DarozurController::playNPCCombineAction() {
    engine::Ref<NPCDetectionTag> victimRef = currentTarget;
    NPCDetectionTag* victim = victimRef.get();
    engine::Ref<NPCController> npcRef = victim != nullptr ? victim->npcController : engine::Ref<NPCController>{};
    NPCController* npc = npcRef.get();
    if (npc == nullptr) co_return;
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
    if (mortal) {
        SetDestinationOnly(spot);
        if (engine::NavMeshAgent* agent = playerAgent.get()) agent->setSpeed(patrolSpeed);
    }
    agentMoving(*this, false);
    setStoppingDistance(*this, 0.0f);

    while (!PathCompleted()) {
        co_await engine::nextFrame();
        failedTimer += step();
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
    stopAgent(*this);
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
        if (waited > kPairedWatchdog) {
            engine::log::error("paired action \"" + combineActionName + "\" never started");
            break;
        }
    }
    while (stateInfo.isName(combineActionName) && stateInfo.normalizedTime <= 0.98f) {
        npc = npcRef.get();
        if (npc == nullptr) co_return;
        if (engine::Animator* theirs = npc->anim.get())
            theirs->play(combinePlayerActionName, 0, fraction(stateInfo.normalizedTime) + frameOffset);
        co_await engine::endOfFrame();
    }
    co_await engine::seconds(waitingAfterCombinedAction);
    npc = npcRef.get();
    victim = victimRef.get();
    if (npc == nullptr || victim == nullptr) co_return;

    agentMoving(*this, true);
    setCapsule(*this, true);
    timeBeforeNextAttack = 5.0f;
    NPCDetectionTag* own = myDetectionTag.get();
    const bool armed = own != nullptr && own->HasWeapon();
    if (!mortal) {
        setState(*this, AIState::Searching);
    } else if (armed) {
        if (DarozurFacialControl* face = facial.get()) face->PlayFullLaugh(true);
        if (DarozurAI* mind = aI.get()) mind->stateBeforeDialogue = AIState::Searching;
        setState(*this, AIState::Dialogue);
    } else {
        setStoppingDistance(*this, 1.0f);
        dontLookForced = false;
        animationStarted = false;
        if (!DoKeyAndItemPickupInVicinityCheck()) setState(*this, AIState::Searching);
    }
    if (engine::NavMeshAgent* agent = playerAgent.get()) agent->setUpdateRotation(true);
    victim->isActive = false;
    if (currentItemPickUpTarget.get() != nullptr) {
        setStoppingDistance(*this, 1.0f);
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
    if (!mortal) co_return;
    if (victim->npcCharacter != NPCCharacter::EvilZuzid && !kicked) npc->healthState = HealthState::Injured;
    npc->currentTarget = myDetectionTag;
    if (!kicked) npc->SetNewNPCState(NPCAIState::FoundPlayer);
    npc->RotateTowardsObject(transform().position());
    npc->ToggleCollision(true);
    victim->isActive = true;
    if (engine::NavMeshAgent* theirAgent = npc->playerAgent.get()) theirAgent->setEnabled(true);
}

// ---- the fallen player stabbed on the ground ----

void DarozurController::StabbingOnTheGround() { startSequence("stabbedOnTheGround"); }

bool DarozurController::GetStabbedOnTheGroundToDeath() { return isStabbedOnTheGroundToDeath; }

engine::Sequence DarozurController::stabbedOnTheGround() {
    engine::Ref<PlayerController> playerRef = playerOf(*this);
    PlayerController* player = playerRef.get();
    if (player == nullptr) co_return;
    isStabbedOnTheGroundToDeath = true;
    stopAgent(*this);
    if (engine::NavMeshAgent* agent = playerAgent.get()) agent->setEnabled(false);
    setCapsule(*this, false);
    transform().setPosition(positionOf(player->playerRidePos, transform().position()));
    RotateTowardsObjectForward(player->transform().forward());
    float lerp = 0.0f;
    while (lerp < 1.0f) {
        co_await engine::physicsStep();
        player = playerRef.get();
        if (player == nullptr) co_return;
        lerp = std::min(lerp + step() * 6.0f, 1.0f);
        const engine::Vector3 from = positionOf(player->frontSpot, transform().position());
        transform().setPosition(engine::Vector3::lerp(from, positionOf(player->playerSitOnPos2, from), lerp));
    }
    setTrigger(*this, "bunnystabmode");
    co_await engine::seconds(1.0f);
    player = playerRef.get();
    if (player == nullptr) co_return;
    player->BeingHoldedDown(true);
    if (engine::Animator* body = player->playerAnimModel.get()) body->setTrigger("jumpedOn");
    CameraMotionController* rig = rigOf(player);
    if (rig != nullptr)
        if (engine::Animator* eyes = rig->eyeBlinkAnim.get()) eyes->setBool("strangled", true);
    if (engine::TrailRenderer* blade = trail.get()) blade->emitting = true;
    setTrigger(*this, "groundSlicing");
    for (;;) {
        player = playerRef.get();
        if (player == nullptr) co_return;
        NPCDetectionTag* his = player->npcDetect.get();
        if (his == nullptr || !his->IsAttacked() || player->IsDead()) break;
        co_await engine::seconds(0.01f);
    }
    if (engine::TrailRenderer* blade = trail.get()) blade->emitting = false;
    // A dead player keeps the hold: freeing him would let his fall-down treat the kill as an escape.
    if (player->IsDead()) co_return;
    if (NPCDetectionTag* his = player->npcDetect.get()) his->IsAttacked(false);
    setTrigger(*this, "kickedAway");
    if (engine::Animator* body = player->playerAnimModel.get()) body->setTrigger("strangledEnd");
    co_await engine::seconds(1.0f);
    player = playerRef.get();
    if (player == nullptr) co_return;
    rig = rigOf(player);
    if (rig != nullptr) rig->PlayPushNareiSound();
    lerp = 0.0f;
    while (lerp < 1.0f) {
        co_await engine::physicsStep();
        player = playerRef.get();
        if (player == nullptr) co_return;
        lerp = std::min(lerp + step() * 3.0f, 1.0f);
        const engine::Vector3 from = positionOf(player->playerSitOnPos, transform().position());
        transform().setPosition(engine::Vector3::lerp(from, positionOf(player->pushSpot, from), lerp));
    }
    rig = rigOf(player);
    if (rig != nullptr) {
        if (engine::Animator* eyes = rig->eyeBlinkAnim.get()) {
            eyes->setBool("DropDown", false);
            eyes->setBool("strangled", false);
        }
    }
    lerpingToPos = 0.0f;
    if (NPCDetectionTag* his = player->npcDetect.get()) his->BeingRide(false);
    if (engine::NavMeshAgent* agent = playerAgent.get()) agent->setEnabled(true);
    setCapsule(*this, true);
    StayPushedDown(true);
    player->beingHoldDown = false;
}

// ---- decapitation and the head ----

float DarozurController::GetDistanceBetweenHeadThrow() {
    const engine::Transform* point = headThrowPosition.get();
    return point != nullptr ? engine::Vector3::distance(point->position(), transform().position()) : 0.0f;
}

void DarozurController::SetPlayerHeadless() {
    if (PlayerController* player = playerOf(*this)) player->SetHeadlessBody();
}

void DarozurController::CutHeadOnGround() {
    PlayerController* player = playerOf(*this);
    if (player != nullptr) player->PlayBloodSpray(false);
    sound([](SoundManager& s) { s.PlayHeadChopSound(); });
    if (player != nullptr) player->SetHeadlessBody2();
}

void DarozurController::ReleaseHeadFromHands() {
    CameraMotionController* rig = rigOf(playerOf(*this));
    engine::Transform* head = rig != nullptr ? rig->headlessBodyHead.get() : nullptr;
    if (head == nullptr) return;
    if (auto* thrown = head->gameObject().getComponent<HeadlessDropSound>()) thrown->EnableGravityAndApplyForce();
}

void DarozurController::GrabTheHeadFromGround() {
    if (CameraMotionController* rig = rigOf(playerOf(*this))) rig->AttachToDecapitationCamOnGround();
    PlayDecapitationSoundThree();
}

void DarozurController::StartDecapitationTrail() {
    if (engine::TrailRenderer* blade = trail.get()) {
        blade->gameObject().setActive(true);
        blade->emitting = true;
    }
    callLater("StopDecapitationTrail", 2.0f);
}

void DarozurController::StopDecapitationTrail() {
    if (engine::TrailRenderer* blade = trail.get()) {
        blade->emitting = false;
        blade->gameObject().setActive(false);
    }
}

void DarozurController::PlayDecapitationSoundOne() {
    SpawnBloodFx();
    sound([](SoundManager& s) { s.PlayDecapitationSound(0); });
}

void DarozurController::PlayDecapitationSoundTwo() {
    SpawnBloodFx();
    sound([](SoundManager& s) { s.PlayDecapitationSound(1); });
}

void DarozurController::PlayDecapitationSoundThree() {
    sound([](SoundManager& s) { s.PlayDecapitationSound(2); });
}

void DarozurController::PlayHeadChopSound() {
    sound([](SoundManager& s) { s.PlayHeadChopSound(); });
}

void DarozurController::PlayCuttingHeadSoundInTheBackGround() {
    sound([](SoundManager& s) { s.PlayCuttingHeadSoundInTheBackGround(); });
}

void DarozurController::PlayerScreamAndGush() {
    sound([](SoundManager& s) { s.PlayAnimScream(); });
    if (PlayerController* player = playerOf(*this)) player->PlayBloodSpray(false);
}

void DarozurController::DoPlayerBloodSpray() {
    if (PlayerController* player = playerOf(*this)) player->PlayBloodSpray(false);
}

// ---- the sweet persona's talk ----

void DarozurController::PlayDarozurTalking() {
    DarozurMoodController* feelings = mood.get();
    DarozurFacialControl* face = facial.get();
    if (feelings == nullptr || face == nullptr || !feelings->IsDarozur() || nightmare) return;
    if (delayBetweenNextDarozurTalk > 0.0f) {
        delayBetweenNextDarozurTalk = std::max(delayBetweenNextDarozurTalk - step(), 0.0f);
        return;
    }
    if (face->IsPlaying()) return;
    NPCDetectionTag* target = currentTarget.get();
    if (target != nullptr && target->HasKeyInHand() && IfCanAskKey()) {
        delayBetweenNextDarozurTalk = engine::Random::range(4.0f, 8.0f);
        face->PlayVoiceNumber(engine::Random::range(0, 2) == 0 ? 10 : 11);
        return;
    }
    if (engine::Random::range(0, 2) == 0) {
        const bool holding = getFloat(*this, "darozurHoldType") != 0.0f;
        if (engine::Random::range(0, 2) == (holding ? 1 : 0)) startSequence("switchBetweenDarozurPos");
    }
    const float health = target != nullptr ? target->CheckHealth() : 100.0f;
    if (feelings->askToHelpPlayer <= 0.0f && health < 100.0f && feelings->delayBetweenNextGiveGift <= 0.0f) {
        face->PlayVoiceNumber(engine::Random::range(21, 24));
        feelings->askToHelpPlayer = 30.0f;
    } else if (feelings->CanTellCode() && engine::Random::range(0, 2) == 0) {
        delayBetweenNextDarozurTalk = engine::Random::range(8.0f, 10.0f);
        face->PlayVoiceNumber(60);
    } else {
        delayBetweenNextDarozurTalk = engine::Random::range(8.0f, 10.0f);
        face->PlayDarozurTalk();
    }
}

// ---- voice, sound and blood receivers ----

void DarozurController::PlayRandomLoudScream() {
    if (DarozurFacialControl* face = facial.get()) face->PlayRandomScreamFromDarozur();
}

void DarozurController::StabSound() {
    // Blood and pain belong to a player victim only; an NPC's neck stab plays the same clip.
    const bool player = targetIsPlayer(*this);
    if (player) SpawnBloodFx();
    ShakeCamera();
    sound([](SoundManager& s) { s.PlayRandomStab(); });
    if (PlayerController* victim = player ? playerOf(*this) : nullptr)
        if (HealthManager* health = victim->hm.get()) health->PlayPainSound(0);
}

void DarozurController::FinalStabSound() {
    const bool player = targetIsPlayer(*this);
    if (player) SpawnBloodFx();
    ShakeCamera();
    sound([](SoundManager& s) { s.PlayFinalStab(); });
    if (PlayerController* victim = player ? playerOf(*this) : nullptr)
        if (HealthManager* health = victim->hm.get()) health->PlayPainSound(1);
}

void DarozurController::PullOutKnifeSound() {
    if (targetIsPlayer(*this))
        if (PlayerController* victim = playerOf(*this)) victim->PlayBloodChestSpray();
    sound([](SoundManager& s) { s.PlayPullOutStab(); });
}

void DarozurController::NeckStabSound() {
    const engine::Vector3 here = transform().position();
    sound([&](SoundManager& s) { s.PlayNeckStab(here); });
}

void DarozurController::FallDownSound() {
    sound([](SoundManager& s) { s.PlayGotNeckStabbed(); });
}

void DarozurController::PlayNeckSnapSound() {
    if (CameraMotionController* rig = rigOf(playerOf(*this))) rig->PlayNeckSnapSound();
}

void DarozurController::KickInGutsSound() {
    if (DarozurFacialControl* face = facial.get()) face->PlayRandomSurpriseForce();
    const engine::Vector3 here = transform().position();
    sound([&](SoundManager& s) { s.PlayDoorSlamOnPoint(here); });
}

void DarozurController::AreYouOkSound() {
    if (DarozurFacialControl* face = facial.get()) face->PlayAreYouOk();
}

void DarozurController::PlaySurprise() {
    if (DarozurFacialControl* face = facial.get()) face->PlayRandomSurprise();
}

void DarozurController::PlaySurprisedHappy() {
    if (DarozurFacialControl* face = facial.get()) face->PlayerSurprisedHappy();
}

void DarozurController::PlayLaugh() {
    if (DarozurFacialControl* face = facial.get()) face->PlayFullLaugh(true);
    const GameData* data = GameData::instance.get();
    const DifficultyChosen difficulty = data != nullptr ? data->difficultyChosen : DifficultyChosen::Normal;
    if (difficulty != DifficultyChosen::Normal && difficulty != DifficultyChosen::Easy) return;
    const PlayerController* player = playerChar.get();
    DarozurController* linked = player != nullptr ? player->darozurController.get() : nullptr;
    if (linked == nullptr) return;
    if (auto* quality = linked->gameObject().getComponent<DarozurGraphicQualityManager>()) quality->PutBloodMaterials();
}

void DarozurController::PlayIWontAllowThat() {
    if (DarozurFacialControl* face = facial.get()) face->PlayIWontAllowNumber(0);
}

void DarozurController::HurtsSenpai() {
    if (DarozurMoodController* feelings = mood.get()) feelings->timeSinceTurnedDarozur = 0.0f;
    if (DarozurFacialControl* face = facial.get()) face->PlayItHurts(engine::Random::range(0, 2));
}

void DarozurController::PlayBreathSad() {
    if (DarozurFacialControl* face = facial.get()) face->PlayVoiceNumber(70);
}

void DarozurController::Whydidyoudothat() {
    if (DarozurFacialControl* face = facial.get()) face->PlayVoiceNumber(71);
}

void DarozurController::PlayYouDidCared() {
    if (DarozurFacialControl* face = facial.get()) face->PlayVoiceNumber(68);
}

void DarozurController::PlayMayBeICanHelpYOu() {
    if (DarozurFacialControl* face = facial.get()) face->PlayVoiceNumber(66);
}

void DarozurController::PlayFinalMurderAnimation() {
    if (DarozurFacialControl* face = facial.get()) face->PlayFinalKillingSound();
    if (engine::Camera* camera = engine::Camera::main()) camera->fieldOfView = 30.0f;
    SetTopWeight();
    setTrigger(*this, "FinalDeath");
}

void DarozurController::PlayNeckBreakAnimation() {
    if (engine::Camera* camera = engine::Camera::main()) camera->fieldOfView = 50.0f;
    SetTopWeight();
    setTrigger(*this, "NeckSnapQuick");
}

void DarozurController::MakeTargetScream() {
    if (NPCDetectionTag* target = currentTarget.get()) target->Scream();
}

void DarozurController::MakeTargetDropWeapon() {
    if (NPCDetectionTag* target = currentTarget.get()) target->DropCurrentWeapon();
}

void DarozurController::delayDropSound() {
    const DarozurMoodController* feelings = mood.get();
    DarozurFacialControl* face = facial.get();
    if (feelings != nullptr && face != nullptr) {
        if (feelings->nareiState == NareiState::Yangire) {
            face->PlayFullLaughYangire();
        } else {
            NPCDetectionTag* target = currentTarget.get();
            if (target != nullptr && target->IsSenpai()) {
                if (engine::Random::range(0, 2) == 0) face->PlayVoiceNumber(engine::Random::range(24, 26));
                else face->PlayVoiceNumber(28);
            } else {
                face->PlayDarozurVoiceNumber(13);
            }
        }
    }
    if (engine::AudioSource* speaker = source.get(); speaker != nullptr && fallDownSound != nullptr) speaker->playOneShot(fallDownSound);
}

void DarozurController::FallsDownWithPlayer() {
    if (DarozurMoodController* feelings = mood.get()) feelings->SetRidingCooldown();
    EnableControllerAndAttachToPlayerBack();
    setBool(*this, "Riding", false);
    GetsPushedDown(false);
}

// ---- her type table: the kills area ----

void DarozurController::describeKills(engine::TypeInfo<DarozurController>& t) {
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
    t.method("PlayRandomLoudScream", &DarozurController::PlayRandomLoudScream);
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
    t.sequence("playCombineAction", &DarozurController::playCombineAction);
    t.sequence("playNPCCombineAction", &DarozurController::playNPCCombineAction);
    t.sequence("stabbedOnTheGround", &DarozurController::stabbedOnTheGround);
    t.sequence("switchBetweenDarozurPos", &DarozurController::switchBetweenDarozurPos);
    t.method("StayPushedDown", &DarozurController::StayPushedDown);
    t.method("EnableControllerAndAttachToPlayerBack", &DarozurController::EnableControllerAndAttachToPlayerBack);
    t.method("IfCanAskKey", &DarozurController::IfCanAskKey);
    t.method("IsLockerCanBeInteracted", &DarozurController::IsLockerCanBeInteracted);
    t.method("RunLockUpCheckUp", &DarozurController::RunLockUpCheckUp);
}
