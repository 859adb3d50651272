// Her captures of the player: the standing strangle and its release.
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/character_controller.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/controller/darozur_controller_util.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/presentation/sound_manager.hpp"

using namespace darozur;

namespace {

/// The spot in front of the player where she stands to strangle him (world space), if the rig has it.
bool frontSpot(PlayerController& player, engine::Vector3& out) {
    const engine::GameObject* spot = player.frontSpotnew2.get();
    if (spot == nullptr) return false;
    out = spot->transform().position();
    return true;
}

void setEyeStrangled(PlayerController& player, bool value) {
    if (CameraMotionController* rig = player.cameraMotionController.get())
        if (engine::Animator* eyes = rig->eyeBlinkAnim.get()) eyes->setBool("strangled", value);
}

void playerBodyTrigger(PlayerController& player, const char* name) {
    if (engine::Animator* body = player.playerAnimModel.get()) body->setTrigger(name);
}

void facePlayerToHer(PlayerController& player, DarozurController& her, bool freeze) {
    if (CameraMotionController* rig = player.cameraMotionController.get()) rig->RotatePlayerToFaceEnemy(freeze, &her.transform());
}

void setCapsule(DarozurController& her, bool enabled) {
    if (auto* capsule = her.gameObject().getComponent<engine::CapsuleCollider>()) capsule->setEnabled(enabled);
}

void agentOnAndMoving(DarozurController& her) {
    engine::NavMeshAgent* agent = her.playerAgent.get();
    if (agent == nullptr) return;
    agent->setEnabled(true);
    agent->setIsStopped(false);
}

void playerControlBack(PlayerController& player) {
    player.controllable = true;
    if (engine::CharacterController* body = player.controller.get()) body->setEnabled(true);
}

void stopQuickTimeEvents() {
    if (ZEMT_GameManager* hub = ZEMT_GameManager::instance.get()) hub->StopQuickTimeEvents();
}

}  // namespace

void DarozurController::GoOnAndStrangleStanding() {
    NPCDetectionTag* target = currentTarget.get();
    PlayerController* player = target != nullptr ? target->playerController.get() : nullptr;
    DarozurAI* mind = aI.get();
    if (player == nullptr || mind == nullptr) return;
    if (mind->playerLookingAt()) {
        facePlayerToHer(*player, *this, false);
        engine::Vector3 spot;
        if (!frontSpot(*player, spot) || !CanReachPath(spot)) return;
    }
    player->DropBook();
    startSequence("stranglingStanding");
}

engine::Sequence DarozurController::stranglingStanding() {
    engine::Ref<NPCDetectionTag> targetRef = currentTarget;
    NPCDetectionTag* target = targetRef.get();
    PlayerController* player = target != nullptr ? target->playerController.get() : nullptr;
    engine::Vector3 spot;
    if (player == nullptr || !frontSpot(*player, spot)) co_return;
    engine::Ref<PlayerController> playerRef = player;

    target->InAction(true);
    inAction = true;
    facePlayerToHer(*player, *this, true);
    PatrolToDestination(spot);
    RotateTowardsObjectForward(player->transform().forward());
    const engine::NavMeshAgent* walking = playerAgent.get();
    if (walking != nullptr && engine::Vector3::distance(walking->destination(), spot) <= 0.3f) {
        setState(*this, AIState::StandingChoking);
    } else {
        inAction = false;
        engine::log::error("error in pathfinding");
        target->InAction(false);
        if (CameraMotionController* rig = player->cameraMotionController.get()) rig->UnFreezeMovement();
        engine::log::info("strangling ended");
        co_return;
    }
    while (!PathCompleted()) {
        co_await engine::nextFrame();
        if (targetRef.get() == nullptr || playerRef.get() == nullptr) co_return;
    }
    if (engine::NavMeshAgent* agent = playerAgent.get()) {
        agent->setIsStopped(true);
        agent->setEnabled(false);
    }
    setCapsule(*this, false);
    if (frontSpot(*playerRef, spot)) transform().setPosition(spot);
    facePlayerToHer(*playerRef, *this, true);
    setBool(*this, "StandingStrangle", true);
    playerBodyTrigger(*playerRef, "StandingStrangle");
    if (CameraMotionController* rig = playerRef->cameraMotionController.get()) rig->isFollowingPlayerHead = true;
    co_await engine::seconds(0.5f);
    if (targetRef.get() == nullptr || playerRef.get() == nullptr) co_return;

    setEyeStrangled(*playerRef, true);
    playerRef->BeingHoldedDown(true);
    int tick = 0;

    // The hold lets go of her body and the player's pose.
    const auto releaseHold = [this, &playerRef]() {
        if (CameraMotionController* rig = playerRef->cameraMotionController.get()) rig->isFollowingPlayerHead = false;
        agentOnAndMoving(*this);
        setCapsule(*this, true);
        setBool(*this, "StandingStrangle", false);
        playerBodyTrigger(*playerRef, "EndStrangleLoop");
    };
    // The player got free (or the hold was broken off): she is knocked back.
    const auto release = [this, &targetRef, &playerRef, &releaseHold]() {
        if (state(*this) == AIState::StandingChoking) {
            setEyeStrangled(*playerRef, false);
            targetRef->IsAttacked(false);
            inAction = false;
            targetRef->InAction(false);
            releaseHold();
            isPushedDown = false;
            if (targetRef->CheckHealth() > 0.0f) {
                DropStolenKey();
                playerControlBack(*playerRef);
                GetsPushedDown(true);
            }
        }
        engine::log::info("strangling ended");
    };
    // True when the check ends the hold.
    const auto check = [this, &targetRef, &playerRef, &release]() {
        if (!targetRef->IsAttacked() || playerRef->IsDead()) {
            release();
            return true;
        }
        if (targetRef->CheckHealth() - 1.0f > 0.0f) return false;
        const DarozurMoodController* feelings = mood.get();
        const bool tokensLeft = feelings != nullptr && feelings->mercyTokens > 0;
        if (tokensLeft) setEyeStrangled(*playerRef, false);
        targetRef->IsAttacked(false);
        targetRef->InAction(false);
        inAction = false;
        agentOnAndMoving(*this);
        stopQuickTimeEvents();
        if (!tokensLeft) {
            KillPlayerFromFront(KillType::StrangleChoke, false, false);
            return true;
        }
        setBool(*this, "StandingStrangle", false);
        playerBodyTrigger(*playerRef, "EndStrangleLoop");
        timeBeforeNextAttack = 2.0f;
        SparedByMercy(1.0f, false);
        return true;
    };

    if (check()) co_return;
    while (true) {
        co_await engine::seconds(0.1f);
        if (targetRef.get() == nullptr || playerRef.get() == nullptr) co_return;
        if (!targetRef->IsAttacked()) {
            release();
            co_return;
        }
        if (tick % 15 == 0) {
            DarozurFacialControl* face = facial.get();
            if (face != nullptr && face->delayBetweenNextVoice == 0.0f) {
                face->delayBetweenNextVoice = engine::Random::range(4.0f, 6.0f);
                face->PlayRandomLaugh();
            }
            if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayChokeSound();
        }
        ++tick;
        playerRef->ApplyTickDamage(1.0f);
        DarozurMoodController* feelings = mood.get();
        if (feelings != nullptr && feelings->timeSinceTurnedYangire <= 0.0f) {
            // Her hostile spell ran out while she held him: she lets go and shoves him down.
            setEyeStrangled(*playerRef, false);
            inAction = false;
            targetRef->IsAttacked(false);
            targetRef->InAction(false);
            releaseHold();
            isPushedDown = false;
            stopQuickTimeEvents();
            timeBeforeNextAttack = 2.0f;
            PushPlayerDown(false);
            playerControlBack(*playerRef);
            co_return;
        }
        if (feelings != nullptr && !feelings->isPermYangire) feelings->timeSinceTurnedYangire -= 1.0f;
        if (check()) co_return;
    }
}

bool DarozurController::branchStandingChoking() {
    NPCDetectionTag* target = currentTarget.get();
    if (target != nullptr && target->InAction()) RotateTowardsObject(target->transform().position());
    return false;
}

void DarozurController::StopStrangling() {
    NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr || !target->IsAttacked()) isAttacking = false;
}

engine::Sequence DarozurController::stopStrangling() {
    while (true) {
        NPCDetectionTag* target = currentTarget.get();
        if (target == nullptr || !target->IsAttacked()) {
            StopStrangling();
            co_return;
        }
        co_await engine::seconds(0.1f);
    }
}

void DarozurController::describeCaptures(engine::TypeInfo<DarozurController>& t) {
    t.method("GoOnAndStrangleStanding", &DarozurController::GoOnAndStrangleStanding);
    t.method("StopStrangling", &DarozurController::StopStrangling);
    t.sequence("stranglingStanding", &DarozurController::stranglingStanding);
    t.sequence("stopStrangling", &DarozurController::stopStrangling);
}
