// The undead girl's bites and grabs: pinning the player down, sitting on another NPC, grabbing one from
// behind. One sequence moves the pair and keeps the victim's clip in step, the other counts the bites
// and decides the end.
#include <array>
#include <span>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/character_controller.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_controller_steps.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/player_voice_box.hpp"

namespace bite_steps {

constexpr std::array<std::string_view, 7> kPinPhases{"NPCPushingAndSitting", "SittingOnTop",
                                                     "BitingOnTheGround",    "BitingOnTheGroundStart",
                                                     "BitingOnTheGroundEnd", "GetUpFromSitting",
                                                     "GettingPushBack"};
constexpr std::array<std::string_view, 3> kSitPhases{"ZombieNPCAttackStart", "ZombieNPCAttackLoop", "ZombieNPCAttackEnd"};
constexpr std::array<std::string_view, 3> kGrabPhases{"GrabBehindNPC", "GrabBehindLoop", "GrabBehindHitBack"};

/// Bites go on while her hunger is above this.
constexpr float kFullAt = 30.0f;
/// The first bite's hostile line only below this hunger.
constexpr float kStarvingLineBelow = 200.0f;
/// Seconds the biting bool may stay on for one bite.
constexpr float kBiteBoolSeconds = 4.0f;

float fraction(float t) { return t - std::floor(t); }

/// The first of `phases` her animator is in, or empty.
std::string_view phaseOf(const NPCController& npc, std::span<const std::string_view> phases) {
    for (std::string_view phase : phases)
        if (npc.stateInfo.isName(phase)) return phase;
    return {};
}

void busy(const engine::Ref<NPCDetectionTag>& tag, bool value) {
    if (NPCDetectionTag* t = tag.get()) t->InAction(value);
}

void capsule(NPCController& npc, bool on) {
    if (engine::CapsuleCollider* c = npc.capcollider.get()) c->setEnabled(on);
}

void agentOff(NPCController& npc) {
    if (engine::NavMeshAgent* agent = npc.playerAgent.get()) agent->setEnabled(false);
}

void agentOnAndGoing(NPCController& npc) {
    engine::NavMeshAgent* agent = npc.playerAgent.get();
    if (agent == nullptr) return;
    agent->setEnabled(true);
    npc_steps::hold(agent, false);
}

void stillLegs(engine::Animator* animator) {
    if (animator == nullptr) return;
    animator->setFloat("speed", 0.0f);
    animator->setFloat("turn", 0.0f);
}

void lookAtOff(NPCController& npc) {
    if (engine::LookAtIK* look = npc.lookAtIK.get()) look->weight = 0.0f;
}

bool lipsMoving(const NPCController& npc) {
    const NPCFacialController* face = npc.facial.get();
    return face != nullptr && face->IsPlaying();
}

engine::Vector3 spotOf(const engine::Ref<engine::GameObject>& spot) {
    const engine::GameObject* g = spot.get();
    return g != nullptr ? g->transform().position() : engine::Vector3();
}

engine::Vector3 spotOf(const engine::Ref<engine::Transform>& spot) {
    const engine::Transform* t = spot.get();
    return t != nullptr ? t->position() : engine::Vector3();
}

void playerFacesHer(NPCController& npc, PlayerController& player) {
    if (CameraMotionController* camera = player.cameraMotionController.get())
        camera->RotatePlayerToFaceForward(true, -npc.transform().forward());
}

void followHead(PlayerController& player, bool on) {
    if (CameraMotionController* camera = player.cameraMotionController.get()) camera->isFollowingPlayerHead = on;
}

void playerControl(PlayerController& player, bool on) {
    player.controllable = on;
    if (engine::CharacterController* body = player.controller.get()) body->setEnabled(on);
}

/// The NPC victim gets its body back: agent going, collider on, out of the action, no longer held.
void releaseVictim(NPCController& victim) {
    agentOnAndGoing(victim);
    capsule(victim, true);
    busy(victim.myDetectionTag, false);
    victim.isHoldedByAnotherNPC = false;
}

/// A pin or hold broken off before its end (the biter stopped or removed) lets both bodies go.
class HoldGuard {
public:
    HoldGuard(engine::Ref<NPCDetectionTag> own, engine::Ref<NPCDetectionTag> victim)
        : own_(std::move(own)), victim_(std::move(victim)) {}
    HoldGuard(const HoldGuard&) = delete;
    HoldGuard& operator=(const HoldGuard&) = delete;
    ~HoldGuard() {
        if (finished_) return;
        busy(own_, false);
        busy(victim_, false);
    }
    void finish() { finished_ = true; }

private:
    engine::Ref<NPCDetectionTag> own_;
    engine::Ref<NPCDetectionTag> victim_;
    bool finished_ = false;
};

/// How an NPC hold starts and ends: the sit-on bite or the grab from behind.
struct NPCHold {
    const char* routine;
    std::span<const std::string_view> phases;
    /// Entering it marks the hold as pushed back; empty for none.
    std::string_view pushedBackAt;
    bool fromBehind;
};

constexpr NPCHold kSitHold{"playZombieNPCSittingRoutine", kSitPhases, "ZombieNPCAttackEnd", false};
constexpr NPCHold kGrabHold{"playZombieNPCGrabRoutine", kGrabPhases, {}, true};

/// Her face toward the victim's front, or toward its back for a grab.
void faceVictim(NPCController& npc, const NPCController& victim, bool fromBehind) {
    if (fromBehind) npc.RotateTowardsObjectForward(-victim.transform().forward());
    else npc.RotateTowardsObject(victim.transform().position());
}

void victimFacesHer(NPCController& victim, const NPCController& npc, bool fromBehind) {
    if (fromBehind) victim.RotateAwayObject(npc.transform().position());
    else victim.RotateTowardsObject(npc.transform().position());
}

/// Walks up to the victim, puts both on their spots with their bodies off and starts the hold's clip.
/// False when the victim went away on the way.
engine::Sequence walkInToHold(NPCController& npc, engine::Ref<NPCController> victimRef, NPCHold hold, bool& arrived) {
    arrived = false;
    npc.CancelAllAnimations();
    busy(npc.myDetectionTag, true);
    busy(victimRef->myDetectionTag, true);
    npc.SetTopWeight();
    victimRef->SetTopWeight();
    capsule(*victimRef, false);
    npc_steps::hold(victimRef->playerAgent.get(), true);
    agentOff(*victimRef);
    lookAtOff(npc);
    lookAtOff(*victimRef);
    npc.startSequence(std::string_view(hold.routine));
    faceVictim(npc, *victimRef, hold.fromBehind);
    npc.dontLookForced = true;
    while (!npc.PathCompleted()) {
        co_await engine::nextFrame();
        if (victimRef.get() == nullptr) co_return;
    }
    NPCController& victim = *victimRef;
    npc_steps::hold(npc.playerAgent.get(), true);
    if (NPCAI* brain = npc.npcAI.get()) brain->currentState = npc.combinedActionAIState;
    capsule(npc, false);
    capsule(victim, false);
    victimFacesHer(victim, npc, hold.fromBehind);
    npc.transform().setPosition(npc.actionPosition);
    stillLegs(npc.anim.get());
    stillLegs(victim.anim.get());
    victimFacesHer(victim, npc, hold.fromBehind);
    faceVictim(npc, victim, hold.fromBehind);
    agentOff(npc);
    npc.ResetAllTriggers();
    const std::string_view firstPhase = hold.phases.front();
    npc.currentZombieAnimationPhase = std::string(firstPhase);
    if (engine::Animator* animator = npc.anim.get()) animator->play(firstPhase, 0, 0.0f);
    while (!npc.stateInfo.isName(firstPhase)) {
        co_await engine::nextFrame();
        if (victimRef.get() == nullptr) co_return;
    }
    victimRef->isHoldedByAnotherNPC = true;
    arrived = true;
}

/// Plays the phase she is in on the partner's animator at the end of every frame while she is in one of
/// `phases`; `pushedBackAt` (when given) marks the sequence pushed back once she enters it.
engine::Sequence mirrorPhases(NPCController& npc, engine::Ref<engine::Animator> partner,
                              std::span<const std::string_view> phases, std::string_view pushedBackAt,
                              bool& pushedBack, engine::Ref<PlayerController> pinned) {
    pushedBack = false;
    for (;;) {
        co_await engine::endOfFrame();
        const std::string_view phase = phaseOf(npc, phases);
        if (phase.empty()) co_return;
        npc.currentZombieAnimationPhase = std::string(phase);
        if (!pushedBackAt.empty() && phase == pushedBackAt) pushedBack = true;
        if (PlayerController* player = pinned.get(); player != nullptr && player->IsDead()) {
            const ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
            bool buttonShown = false;
            if (hub != nullptr)
                for (std::size_t i = 0; i < 2 && i < hub->quickTimeButtons.size(); ++i)
                    if (const engine::GameObject* b = hub->quickTimeButtons[i].get(); b != nullptr && b->activeSelf())
                        buttonShown = true;
            if (buttonShown) player->StopBeingPinnedDownButNotAttacked();
            // The next step clamps it: a kill leaves her starving.
            npc.hungerLevel = 1000.0f;
        }
        if (engine::Animator* body = partner.get())
            body->play(phase, -1, fraction(npc.stateInfo.normalizedTime) + npc.frameOffset);
    }
}

/// The victim NPC of a hold: the current target's controller, or none (with a warning) when the target
/// is not an NPC with a controller, such as her.
NPCController* holdVictim(NPCController& npc, const char* starter) {
    NPCDetectionTag* target = npc.currentTarget.get();
    if (target == nullptr || target->InAction()) return nullptr;
    NPCController* victim = target->type == NPCType::NPC ? target->npcController.get() : nullptr;
    if (victim == nullptr) engine::log::warning(npc.gameObject().name() + ": " + starter + " needs another NPC as its target");
    return victim;
}

/// The line before a hold's bite: 37 or 38 without her arm, 39 or 40 with it; the seconds she then holds on.
float holdLine(NPCController& npc) {
    NPCFacialController* face = npc.facial.get();
    const bool arm = !npc.hasNoArm;
    if (face != nullptr) {
        face->PlayVoiceNumber(arm ? engine::Random::range(39, 41) : engine::Random::range(37, 39), true);
        face->SetVoiceDelay(arm ? 7.0f : 10.0f);
    }
    return arm ? 9.0f : 2.0f;
}

/// The line before the bite, a second, then the time she holds on.
engine::Sequence sayAndHoldOn(NPCController& npc) {
    const float holdOn = holdLine(npc);
    co_await engine::seconds(1.0f);
    co_await engine::seconds(holdOn);
}

/// The victim turns to her (or its back to her for a grab) and she walks up to its spot.
void startHold(NPCController& npc, NPCController& victim, const NPCHold& hold) {
    victimFacesHer(victim, npc, hold.fromBehind);
    npc.waitingAfterCombinedAction = 2.0f;
    npc.actionPosition = spotOf(hold.fromBehind ? victim.backSpotZombieGrab : victim.frontZombiePointClose);
    npc.finalMoveLocation = npc.actionPosition;
    npc_steps::hold(npc.playerAgent.get(), false);
    npc.PatrolToDestination(spotOf(hold.fromBehind ? victim.backSpotNewCloser : victim.frontZombiePoint));
    npc.combinedActionAIState = NPCAIState::ActionEnum;
}

/// The whole hold on the current target (`victimRef` its controller) up to the last phase: walk in, place,
/// mirror. `held` is false when there is no victim or it went away before the end; a hold broken off lets
/// both go.
engine::Sequence holdInPlace(NPCController& npc, NPCHold hold, engine::Ref<NPCController>& victimRef, bool& held,
                             bool& pushedBack) {
    held = false;
    npc.npcLongInteractionTarget = npc.currentTarget;
    const NPCDetectionTag* target = npc.currentTarget.get();
    victimRef = target != nullptr ? target->npcController : engine::Ref<NPCController>{};
    if (!victimRef) co_return;
    HoldGuard guard(npc.myDetectionTag, victimRef->myDetectionTag);
    bool arrived = false;
    co_await walkInToHold(npc, victimRef, hold, arrived);
    if (!arrived) co_return;
    co_await mirrorPhases(npc, victimRef->anim, hold.phases, hold.pushedBackAt, pushedBack, {});
    if (!victimRef) co_return;
    guard.finish();
    held = true;
}

/// She is free again after a bite on the player: body, agent and next attack back, the brain in
/// `next`, and her mouth cleaned when she has eaten.
void releaseAfterBite(NPCController& npc, NPCAIState next) {
    busy(npc.myDetectionTag, false);
    agentOnAndGoing(npc);
    capsule(npc, true);
    npc.timeBeforeNextAttack = 5.0f;
    if (NPCAI* brain = npc.npcAI.get()) brain->currentState = next;
    npc_steps::stoppingDistance(npc.playerAgent.get(), 1.0f);
    npc.dontLookForced = false;
    npc.animationStarted = false;
    if (npc.hasEatedPlayer) {
        npc.hasEatedPlayer = false;
        npc.CleaningMouth();
    }
}

engine::Sequence waitWhileIn(NPCController& npc, std::string_view phase) {
    co_await engine::nextFrame();
    while (npc.stateInfo.isName(phase)) co_await engine::nextFrame();
}

}  // namespace bite_steps

// -- the bite on the player ---------------------------------------------------------------------

void NPCController::ZombiePlayerAttackAction() {
    using namespace bite_steps;
    NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr || target->InAction()) return;
    PlayerController* player = target->type == NPCType::Player ? target->playerController.get() : nullptr;
    if (player == nullptr) {
        engine::log::warning(gameObject().name() + ": ZombiePlayerAttackAction needs the player as its target");
        return;
    }
    if (!hasNoEyes &&
        (player->hasMeatInHand || (player->hasEyeInHand && currentHungerLevel == HungerLevel::ExtremeHunger))) {
        GoOnAndStealItem();
        return;
    }
    player->DropExcistingItems();
    playerFacesHer(*this, *player);
    if (PlayerVoiceBox* voice = player->voiceBox.get()) voice->PlayScreaming();
    SayZombieMainVoiceLines();
    waitingAfterCombinedAction = 2.0f;
    actionPosition = spotOf(player->frontSpotnew6);
    finalMoveLocation = actionPosition;
    npc_steps::hold(playerAgent.get(), false);
    PatrolToDestination(spotOf(player->frontSpotnew5));
    combinedActionAIState = NPCAIState::ActionEnum;
    startSequence("playZombieBitingPhase", playZombieBitingPhase());
}

engine::Sequence NPCController::playZombieBitingPhase() {
    using namespace bite_steps;
    engine::Ref<NPCDetectionTag> playerTag = currentTarget;
    engine::Ref<PlayerController> playerRef = playerTag ? playerTag->playerController : engine::Ref<PlayerController>{};
    if (!playerRef) co_return;
    HoldGuard guard(myDetectionTag, playerTag);
    CancelAllAnimations();
    playerRef->DropExcistingItems();
    busy(myDetectionTag, true);
    busy(playerTag, true);
    SetTopWeight();
    lookAtOff(*this);
    startSequence(std::string_view("playZombieSittingRoutine"));
    RotateTowardsObject(playerRef->transform().position());
    dontLookForced = true;
    while (!PathCompleted()) {
        co_await engine::nextFrame();
        if (!playerRef) co_return;
    }
    npc_steps::hold(playerAgent.get(), true);
    if (NPCAI* brain = npcAI.get()) brain->currentState = combinedActionAIState;
    capsule(*this, false);
    playerFacesHer(*this, *playerRef);
    transform().setPosition(actionPosition);
    stillLegs(anim.get());
    playerFacesHer(*this, *playerRef);
    RotateTowardsObject(playerRef->transform().position());
    agentOff(*this);
    ResetAllTriggers();
    currentZombieAnimationPhase = "NPCPushingAndSitting";
    if (engine::Animator* animator = anim.get()) animator->play(currentZombieAnimationPhase, 0, 0.0f);
    followHead(*playerRef, true);
    playerRef->ActionFOV();
    while (!stateInfo.isName("NPCPushingAndSitting")) {
        co_await engine::nextFrame();
        if (!playerRef) co_return;
    }

    bool pushedBack = false;
    co_await mirrorPhases(*this, playerRef->playerAnimModel, kPinPhases, "GettingPushBack", pushedBack, playerRef);
    PlayerController* player = playerRef.get();
    if (player == nullptr) co_return;
    guard.finish();
    transform().setPosition(spotOf(player->frontSpotnew5));
    busy(playerTag, false);
    followHead(*player, false);
    // A player killed under her stays down behind the death panel.
    if (!player->IsDead()) playerControl(*player, true);
    if (pushedBack) {
        // Her own recovery comes from the sitting routine.
        if (hasEatedPlayer) player->StartBleeding();
        if (engine::Animator* body = player->playerAnimModel.get()) body->play("Locomotion", -1, 0.0f);
        co_return;
    }
    if (hasEatedPlayer) player->StartBleeding();
    releaseAfterBite(*this, NPCAIState::FoundPlayer);
}

engine::Sequence NPCController::playZombieSittingRoutine() {
    using namespace bite_steps;
    engine::Ref<NPCDetectionTag> playerTag = currentTarget;
    engine::Ref<PlayerController> playerRef = playerTag ? playerTag->playerController : engine::Ref<PlayerController>{};
    if (!playerRef) co_return;
    while (!stateInfo.isName("SittingOnTop")) {
        co_await engine::nextFrame();
        if (!playerRef) co_return;
    }
    playerRef->BeingPinnedDown();
    const auto held = [&] { return playerTag && playerTag->IsAttacked(); };
    int bites = 0;
    while (hungerLevel > kFullAt && held()) {
        ++bites;
        if (NPCFacialController* face = facial.get()) {
            if (bites > 1) {
                face->PlayFriendlyVoiceNumber(engine::Random::range(15, 18), true);
                while (lipsMoving(*this) && held()) co_await engine::nextFrame();
            } else if (hungerLevel < kStarvingLineBelow) {
                face->PlayHostileVoiceNumber(engine::Random::range(5, 8), true);
            }
        }
        if (!headsOff) {
            npc_steps::setBool(anim.get(), "ZombieBittingPhaseBool", true);
            float on = 0.0f;
            while (npc_steps::getBool(anim.get(), "ZombieBittingPhaseBool") && held()) {
                on += engine::Time::deltaTime();
                if (on > kBiteBoolSeconds) npc_steps::setBool(anim.get(), "ZombieBittingPhaseBool", false);
                co_await engine::nextFrame();
            }
        }
        for (float paused = 0.0f; paused < 2.0f && held(); paused += 0.1f) co_await engine::seconds(0.1f);
    }
    PlayerController* player = playerRef.get();
    if (player == nullptr || player->IsDead()) co_return;
    if (held()) {
        // Full with the player still pinned: the events stop and the player is let go of, so weapons and
        // the handle no longer take him for held.
        if (ZEMT_GameManager* hub = ZEMT_GameManager::instance.get()) hub->StopQuickTimeEventsSpecific();
        player->StopBeingPinnedDown();
        if (NPCFacialController* face = facial.get()) face->PlayHostileVoiceNumber(8, true);
        while (lipsMoving(*this)) co_await engine::nextFrame();
        npc_steps::trigger(anim.get(), "ZombieGetUpPhase");
        co_await waitWhileIn(*this, "ZombieGetUpPhase");
        co_return;
    }
    npc_steps::setBool(anim.get(), "ZombieBittingPhaseBool", false);
    npc_steps::trigger(anim.get(), "ZombiePushedBackPhase");
    co_await waitWhileIn(*this, "GettingPushBack");
    co_await engine::seconds(2.0f);
    npc_steps::trigger(anim.get(), "GettingUp");
    co_await engine::seconds(3.0f);
    GettingUpFromPushedDown();
}

void NPCController::GettingUpFromPushedDown() {
    using namespace bite_steps;
    timerTreeStalkerCooldown = 10.0f;
    releaseAfterBite(*this, NPCAIState::Searching);
}

// -- holds on another NPC -----------------------------------------------------------------------

void NPCController::ZombieNPCAttackAction() {
    using namespace bite_steps;
    NPCController* victim = holdVictim(*this, "ZombieNPCAttackAction");
    if (victim == nullptr) return;
    startHold(*this, *victim, kSitHold);
    startSequence("playZombieNPCBitingPhase", playZombieNPCBitingPhase());
}

void NPCController::ZombieNPCGrabBehindAction() {
    using namespace bite_steps;
    NPCController* victim = holdVictim(*this, "ZombieNPCGrabBehindAction");
    if (victim == nullptr) return;
    startHold(*this, *victim, kGrabHold);
    startSequence("playZombieNPCGrabbing", playZombieNPCGrabbing());
}

engine::Sequence NPCController::playZombieNPCBitingPhase() {
    using namespace bite_steps;
    engine::Ref<NPCController> victimRef;
    bool held = false;
    bool pushedBack = false;
    co_await holdInPlace(*this, kSitHold, victimRef, held, pushedBack);
    if (!held) co_return;
    transform().setPosition(spotOf(victimRef->frontZombiePoint));
    if (!pushedBack) {
        busy(myDetectionTag, false);
        agentOnAndGoing(*this);
        capsule(*this, true);
        releaseVictim(*victimRef);
        timeBeforeNextAttack = 5.0f;
        if (NPCAI* brain = npcAI.get()) brain->currentState = NPCAIState::FoundPlayer;
        npc_steps::stoppingDistance(playerAgent.get(), 1.0f);
        dontLookForced = false;
        animationStarted = false;
        co_return;
    }
    co_await engine::seconds(1.0f);
    NPCController* victim = victimRef.get();
    if (victim == nullptr) co_return;
    releaseVictim(*victim);
    currentTarget.reset();
    victim->GoHideBehindTreeAndWait();
}

engine::Sequence NPCController::playZombieNPCSittingRoutine() {
    using namespace bite_steps;
    while (!stateInfo.isName("ZombieNPCAttackLoop")) co_await engine::nextFrame();
    if (currentHungerLevel == HungerLevel::ExtremeHunger) {
        co_await engine::seconds(2.0f);
    } else {
        co_await sayAndHoldOn(*this);
    }
    npc_steps::trigger(anim.get(), "ZombiePushedBackPhase");
    co_await waitWhileIn(*this, "ZombieNPCAttackEnd");
    co_await engine::seconds(3.0f);
    npc_steps::trigger(anim.get(), "GettingUp");
    co_await engine::seconds(3.0f);
    GettingUpFromPushedDown();
}

engine::Sequence NPCController::playZombieNPCGrabbing() {
    using namespace bite_steps;
    engine::Ref<NPCController> victimRef;
    bool held = false;
    bool pushedBack = false;
    co_await holdInPlace(*this, kGrabHold, victimRef, held, pushedBack);
    NPCController* victim = victimRef.get();
    if (!held || victim == nullptr) co_return;
    transform().setPosition(spotOf(victim->backSpotNewCloser));
    faceVictim(*this, *victim, true);
    releaseVictim(*victim);
    currentTarget = victim->myDetectionTag;
}

engine::Sequence NPCController::playZombieNPCGrabRoutine() {
    using namespace bite_steps;
    engine::Ref<NPCController> victimRef = currentTarget ? currentTarget->npcController : engine::Ref<NPCController>{};
    while (!stateInfo.isName("GrabBehindLoop")) co_await engine::nextFrame();
    co_await sayAndHoldOn(*this);
    if (NPCFacialController* face = facial.get()) face->PlayZombieStartBiteOnly();
    npc_steps::trigger(anim.get(), "GrabHitBack");
    co_await waitWhileIn(*this, "GrabBehindHitBack");
    co_await engine::seconds(1.0f);
    npc_steps::trigger(anim.get(), "GettingUp");
    co_await engine::seconds(4.0f);
    if (NPCController* victim = victimRef.get()) {
        victim->currentTarget = myDetectionTag;
        victim->RotateTowardsObject(transform().position());
    }
    GettingUpFromPushedDown();
}
