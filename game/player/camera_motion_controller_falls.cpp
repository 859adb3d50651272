// The camera rig's sequences: falls, get-ups, wake-ups and collapses.
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/levels/level_changer.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/camera_sequences.hpp"
#include "game/player/health_manager.hpp"
#include "game/player/mouse_look.hpp"
#include "game/player/player_controller.hpp"
#include "game/presentation/sound_manager.hpp"

using engine::nextFrame;
using engine::seconds;
using engine::Vector3;
using namespace camera_sequences;

// -- helpers shared by every sequence family --

DarozurController* CameraMotionController::her() const {
    // She is reached through the player controller, so null comes back when either is missing. The
    // result is a plain pointer, which is why sequences call this again after a wait instead of
    // keeping the old value.
    PlayerController* pc = playerController.get();
    return pc != nullptr ? pc->darozurController.get() : nullptr;
}

void CameraMotionController::trigger(const engine::Ref<engine::Animator>& animator, std::string_view name) {
    // A missing animator is skipped without a message, so a sequence goes on with its other steps.
    if (engine::Animator* a = animator.get()) a->setTrigger(name);
}

void CameraMotionController::setBool(const engine::Ref<engine::Animator>& animator, std::string_view name, bool value) {
    if (engine::Animator* a = animator.get()) a->setBool(name, value);
}

void CameraMotionController::rigAnimator(bool on) {
    if (auto* a = gameObject().getComponent<engine::Animator>()) a->setEnabled(on);
}

void CameraMotionController::headCamera(bool on) { isFollowingPlayerHead = on; }

// Undoes the loss of control after a fall or sleep and returns the view from the player's head to
// the rig animator. It does not test whether the player is dead; fallGetUp does that before it
// gets here.
void CameraMotionController::controlBack() {
    PlayerController& pc = *playerController;
    pc.fellDown = false;
    if (MouseLook* look = mouseLook.get()) look->setEnabled(true);
    pc.controllable = true;
    if (auto* cc = pc.controller.get()) cc->setEnabled(true);
    isFollowingPlayerHead = false;
    rigAnimator(true);
}

// Common start of the sleep sequences. It uses the Dies triggers and the fear sound but does not
// call SetDead, so this step alone does not kill the player and the caller can still choose
// between waking, binding and death.
void CameraMotionController::fallAsleep() {
    PlayerController& pc = *playerController;
    setBool(eyeBlinkAnim, "sleepy", false);
    trigger(eyeBlinkAnim, "startSleep");
    pc.controllable = false;
    if (auto* cc = pc.controller.get()) cc->setEnabled(false);
    trigger(eyeBlinkAnim, "Dies");
    trigger(pc.playerAnimModel, "Dies");
    rigAnimator(false);
    headCamera(true);
    if (SoundManager* s = sound()) s->PlayFear();
}

// Waits frame by frame until holding returns false or limit seconds have passed. holding is tested
// first, so a condition that is already false returns without a wait, and one that ends in the
// same frame as the limit is not a timeout. timedOut is written only on a timeout, so the caller
// must set it to false beforehand and keep it alive until the wait is over.
engine::Sequence CameraMotionController::waitBounded(std::function<bool()> holding, float limit, bool* timedOut) {
    const float end = engine::Time::time() + limit;
    while (holding()) {
        if (engine::Time::time() >= end) {
            *timedOut = true;
            co_return;
        }
        co_await nextFrame();
    }
}

// -- starters --

void CameraMotionController::PlayFallDown(bool isDropKick, bool isJumpedOn) {
    startSequence("playFallDown", playFallDown(isDropKick, isJumpedOn));
}

void CameraMotionController::PlayFallFaceDown(Vector3 trapForward) {
    // playFallFaceDown sets this flag and a get-up clears it, so another trap does not restart the
    // fall of a player who is already down.
    if (playerController->fellDown) return;
    startSequence("playFallFaceDown", playFallFaceDown(trapForward));
}

void CameraMotionController::PlayerGetUp() { startSequence("playerGetUp"); }

// Goes through the name that describeFalls registers for the method, so the two strings must
// match.
void CameraMotionController::DelayPlayerGetUp(float time) { callLater("PlayerGetUp", time); }

void CameraMotionController::PlayerGetUpFromDrugged() { startSequence("playerGetUpFromDrugged"); }

void CameraMotionController::WakeUp(bool turnDownEnvironmentSound) {
    // A pending death is stopped first, or its dead panel could still appear over the waking
    // player. The get-up started below gives control back after 4.0 + 1.4 = 5.4 s, and the rig
    // animator stays off until then.
    stopSequence("playDieAnim");
    PlayerController& pc = *playerController;
    pc.Revive();
    pc.fellDown = false;
    pc.attacked = false;
    rigAnimator(false);
    transform().setLocalEulerAngles(Vector3::zero());
    PlayerGetUpFromDrugged();
    if (turnDownEnvironmentSound)
        if (SoundManager* s = sound()) s->TurnDownEnvironmentPitchSounds(SoundTypeChosen::Nightmare, true);
}

void CameraMotionController::WakeUpInTheSamePlace() { startSequence("wakeUpInTheSamePlace"); }

void CameraMotionController::WakeUpInThePlace(Vector3 place) {
    startSequence("wakeUpInThePlace", wakeUpInThePlace(place));
}

void CameraMotionController::PlaySleepAnim() { startSequence("playSleepAnim"); }

void CameraMotionController::PlaySleepAnimAndBadEnding() { startSequence("playSleepAnimAndBadEnding"); }

void CameraMotionController::PlayDropDownAnim() { startSequence("playDropDownAnim"); }

// -- sequences --

engine::Sequence CameraMotionController::playFallDown(bool isDropKick, bool isJumpedOn) {
    // The fall runs in stages: the push to the floor, the choice of what comes next, then her
    // attack or a plain wait. Each path ends in fallGetUp.
    PlayerController& pc = *playerController;
    rigAnimator(false);
    // A jump or drop kick may come before any attacker was recorded: then the body keeps its heading.
    if (NPCDetectionTag* attacker = pc.currentAttackingTarget.get())
        RotatePlayerToFacePosition(false, attacker->transform().position());
    co_await seconds(0.25f);

    DarozurController* d = her();
    if (MouseLook* look = mouseLook.get()) look->setEnabled(false);
    pc.controllable = false;
    // In this branch the controller component stays enabled while the player is moved back;
    // otherwise it is switched off. A drop kick with her already gone takes the other branch.
    if (d != nullptr && (isDropKick || d->slowDownType == SlowDownType::StairDrop)) {
        pc.QuickMoveBack();
    } else if (auto* cc = pc.controller.get()) {
        cc->setEnabled(false);
    }
    headCamera(true);
    setBool(eyeBlinkAnim, "DropDown", true);
    if (engine::Animator* body = pc.playerAnimModel.get()) {
        // The speed is set before the trigger, so the fall starts with it: three times the normal
        // value when she jumped on the player.
        body->setFloat("PushedDownSpeed", isJumpedOn ? 3.0f : 1.0f);
        body->setTrigger("PushedDown");
    }
    if (isJumpedOn && d != nullptr) trigger(d->anim, "bunnyhopend");
    co_await seconds(0.4f);

    // GetUp is the default and remains for a stair drop, for any slow-down type not named below
    // and when she is gone: the player just lies there for a while and rises. A drop kick is
    // tested first, so it leads to JumpOn whatever slowDownType says.
    enum class Next { HoldDown, JumpOn, GetUp };
    Next next = Next::GetUp;
    d = her();
    if (isDropKick) {
        PlayFallDownSound();
        co_await seconds(1.0f);
        next = Next::JumpOn;
    } else if (d == nullptr) {
        PlayFallDownSound();
        co_await seconds(2.0f);
    } else if (d->slowDownType == SlowDownType::Normal) {
        PlayFallDownSound();
        if (isJumpedOn) co_await nextFrame();
        else co_await seconds(0.6f);
        next = Next::HoldDown;
    } else if (d->slowDownType == SlowDownType::StairDrop) {
        co_await seconds(3.0f);
        // Set back to Normal so that the next fall is not handled as a stair drop again.
        if (DarozurController* still = her()) still->slowDownType = SlowDownType::Normal;
    } else {
        PlayFallDownSound();
        co_await seconds(5.0f);
    }

    auto held = [&pc] { return pc.beingHoldDown; };
    // Example: slowDownType is Normal, she did not jump and nobody holds the player. The get-up
    // then starts after 0.25 + 0.4 + 0.6 + 2.4 = 3.65 s without a ground attack from here.
    if (next == Next::HoldDown && !pc.beingHoldDown) {
        if (!isJumpedOn) {
            co_await seconds(2.4f);
        } else if (DarozurController* attacker = her()) {
            // Must be true before the wait: held reads this flag, and a false value would end
            // waitBounded at once. The hold is over when the flag is cleared.
            pc.beingHoldDown = true;
            groundAttack(*attacker);
            bool timedOut = false;
            co_await waitBounded(held, kHoldDownLimit, &timedOut);
            if (timedOut) endStuckHold();
        }
    } else if (next == Next::JumpOn) {
        DarozurController* attacker = her();
        DarozurMoodController* mood = attacker != nullptr ? attacker->mood.get() : nullptr;
        // If she, her mood controller or its consent is missing, the player lies there one more
        // second and gets up after 0.25 + 0.4 + 1.0 + 1.0 = 2.65 s.
        if (mood != nullptr && mood->CanJumpOnPlayer()) {
            pc.beingHoldDown = true;
            attacker->JumpOnPlayerOnGround();
            bool timedOut = false;
            // This wait also ends when she disappears, which does not count as a timeout. That is
            // why she is looked up again afterwards and tested for null as well.
            co_await waitBounded([this] {
                DarozurController* h = her();
                return h != nullptr && !h->PathCompleted();
            }, kReachPlayerLimit, &timedOut);
            attacker = her();
            if (timedOut || attacker == nullptr) {
                // Her jump never lands (no path, agent off): the player is not left on the floor for good.
                engine::log::warning("playFallDown: she never reached the fallen player; the player gets up");
                pc.beingHoldDown = false;
                if (attacker != nullptr) attacker->jumpOnPlayerOnGround = false;
            } else {
                // She has arrived, so the jump is ended and the attack begins. The second wait
                // lasts until the grip is released or kHoldDownLimit runs out, and
                // jumpOnPlayerOnGround is cleared after it as on the failed path.
                trigger(attacker->anim, "bunnyhopend");
                groundAttack(*attacker);
                bool holdTimedOut = false;
                co_await waitBounded(held, kHoldDownLimit, &holdTimedOut);
                if (holdTimedOut) endStuckHold();
                if (DarozurController* h = her()) h->jumpOnPlayerOnGround = false;
            }
        } else {
            co_await seconds(1.0f);
        }
    }
    // Awaited in place rather than started by name, so the get-up is still part of playFallDown.
    co_await fallGetUp();
}

// Clearing the grip ends both her ground attack and the player's hold loop, which would otherwise
// take control away every frame after the get-up. A player who died down there stays held down, as
// her own sequence leaves it; the get-up then ends at once.
void CameraMotionController::endStuckHold() {
    PlayerController& pc = *playerController;
    if (pc.IsDead()) return;
    engine::log::warning("playFallDown: the ground attack never let go; the player gets up");
    pc.attacked = false;
    pc.beingHoldDown = false;
}

void CameraMotionController::groundAttack(DarozurController& d) {
    DarozurMoodController* mood = d.mood.get();
    // One yes from the mood is enough for strangling. Without a mood controller she stabs.
    if (mood != nullptr && (mood->CanExitAtemptKidnap() || mood->CanEndExtremeMode())) d.StranglingOnTheGround();
    else d.StabbingOnTheGround();
}

// A player who died on the floor keeps the head camera and gets no control back.
engine::Sequence CameraMotionController::fallGetUp() {
    PlayerController& pc = *playerController;
    if (pc.IsDead()) co_return;
    setBool(eyeBlinkAnim, "DropDown", false);
    trigger(pc.playerAnimModel, "GotUp");
    // Leaves time for the rise before control returns. The other get-ups in this class wait the
    // same 1.4 s, so a change in the animation's length concerns them too.
    co_await seconds(1.4f);
    controlBack();
    co_await nextFrame();
}

engine::Sequence CameraMotionController::playFallFaceDown(Vector3 trapForward) {
    PlayerController& pc = *playerController;
    // The countdown is a member, not a local, so it can be changed from outside the sequence while
    // the player is down.
    timeBeforeGetUp = 5.0f;
    if (pc.hasKeyInHand) pc.DropKey(pc.currentKeyIdInHand);
    pc.DropBook();
    pc.fellDown = true;
    pc.triggeredTrap = true;
    DarozurController* d = her();
    if (d != nullptr)
        if (DarozurAI* ai = d->aI.get(); ai != nullptr && ai->GetPlayerDistance() < 40.0f) d->AlertToPlayerPosition(true, true);
    rigAnimator(false);
    RotatePlayerToFaceForward(true, trapForward);
    trigger(pc.playerAnimModel, "PushedFaceDown");
    headCamera(true);
    setBool(eyeBlinkAnim, "DropDown", true);
    if (HealthManager* health = pc.hm.get()) health->PlayPainSound(1);
    if (pc.beingRide && d != nullptr) d->FallsDownWithPlayer();

    // Counts down in physics steps: from 5.0 with a step of 0.02 s, that is about 250 steps.
    while (timeBeforeGetUp > 0.0f) {
        co_await engine::physicsStep();
        timeBeforeGetUp -= engine::Time::fixedDeltaTime();
    }
    // A stunned player stays down with fellDown and the head camera still on. playerGetUp and
    // playerGetUpFromDrugged are the sequences that clear isStunned and give control back.
    // triggeredTrap is cleared on this exit as well as on the normal one.
    if (pc.isStunned) {
        trigger(eyeBlinkAnim, "CloseEyes");
        pc.triggeredTrap = false;
        co_return;
    }
    trigger(pc.playerAnimModel, "GotUp");
    setBool(eyeBlinkAnim, "DropDown", false);
    co_await seconds(1.4f);
    pc.fellDown = false;
    pc.triggeredTrap = false;
    controlBack();
}

engine::Sequence CameraMotionController::playerGetUp() {
    PlayerController& pc = *playerController;
    setBool(eyeBlinkAnim, "DropDown", false);
    // OpenEyes is sent only if layer 0 of the eyelid animator is in GettingChokedLoop at this
    // moment. In any other state, clearing DropDown is the whole change to the eyelids.
    if (engine::Animator* eye = eyeBlinkAnim.get(); eye != nullptr && eye->getCurrentAnimatorStateInfo(0).isName("GettingChokedLoop"))
        eye->setTrigger("OpenEyes");
    trigger(pc.playerAnimModel, "GotUp");
    co_await seconds(1.4f);
    pc.fellDown = false;
    pc.isStunned = false;
    controlBack();
    co_await nextFrame();
}

engine::Sequence CameraMotionController::playerGetUpFromDrugged() {
    PlayerController& pc = *playerController;
    isFollowingIntroCam = false;
    trigger(eyeBlinkAnim, "ForceOpen");
    co_await seconds(4.0f);
    trigger(pc.playerAnimModel, "GotUp");
    co_await seconds(1.4f);
    pc.fellDown = false;
    pc.isStunned = false;
    controlBack();
    // Cleared right after controlBack with no wait between, so no frame runs in which control is
    // back but these flags have yet to be cleared.
    pc.isFeelingSleepy = false;
    pc.isDruggedFeeling = false;
    pc.isDrugged = false;
    pc.beingHoldDown = false;
    pc.boundedInChair = false;
    co_await nextFrame();
}

engine::Sequence CameraMotionController::wakeUpInTheSamePlace() {
    PlayerController& pc = *playerController;
    trigger(pc.playerAnimModel, "ChangeLayDown");
    co_await seconds(1.0f);
    pc.canBeKidnapped = false;
    if (DarozurController* d = her()) d->RemoveAllGlass();
    PlayerGetUpFromDrugged();
}

engine::Sequence CameraMotionController::wakeUpInThePlace(Vector3 place) {
    PlayerController& pc = *playerController;
    trigger(pc.playerAnimModel, "ChangeLayDown");
    // The move comes before the wait, so the second spent lying down already passes at the new
    // place.
    pc.transform().setPosition(place);
    co_await seconds(1.0f);
    pc.canBeKidnapped = false;
    if (DarozurController* d = her()) d->RemoveAllGlass();
    PlayerGetUpFromDrugged();
}

engine::Sequence CameraMotionController::playSleepAnim() {
    PlayerController& pc = *playerController;
    fallAsleep();
    co_await seconds(4.0f);
    pc.druggedToSleep = false;
    DarozurController* d = her();
    // If she is gone, she counts as awake. A player who is not poisoned is tied to the chair when
    // she is awake and wakes on the spot when she sleeps; a poisoned player dies in both cases.
    const bool sheSleeps = d != nullptr && d->sleeping;
    if (!sheSleeps) {
        // Shown before the poison test, so with her awake a poisoned player gets this hint too,
        // followed by the one from playDieAnimInSleep.
        if (ZEMT_GameManager* h = hub()) h->ShowHint(message(14));
        if (!pc.isPoisoned) {
            if (engine::GameObject* rope = chairWithRope.get()) rope->setActive(true);
            // Set with or without a rope object to show.
            pc.boundedInChair = true;
            SittingInChair();
            co_return;
        }
    } else if (!pc.isPoisoned) {
        WakeUpInTheSamePlace();
        co_return;
    }
    // Only a poisoned player gets this far, as the branches above return for the others.
    if (d != nullptr) d->isActive = false;
    PlayDieAnimInSleep();
}

// Tests neither poison nor whether she sleeps: after the same 4 s the player is bound and the
// ending begins. BadEnding gets true here, while the two fatality sequences pass false.
engine::Sequence CameraMotionController::playSleepAnimAndBadEnding() {
    PlayerController& pc = *playerController;
    fallAsleep();
    co_await seconds(4.0f);
    pc.druggedToSleep = false;
    pc.boundedInChair = true;
    if (ZEMT_GameManager* h = hub()) h->BadEnding(true);
}

engine::Sequence CameraMotionController::playDropDownAnim() {
    fallAsleep();
    // The level change is requested in the same frame in which the sleep begins. Nothing in this
    // sequence gives control back.
    if (LevelChanger* changer = LevelChanger::instance.get()) changer->SpawnForestLevelAndLoadNightmareWithoutIntro();
    else engine::log::warning("playDropDownAnim: no level changer in this level; the player stays asleep");
    co_await nextFrame();
}

// As in describeDeaths, the sequence names repeat the strings used by the starters. The
// PlayerGetUp entry also serves the delayed call in DelayPlayerGetUp.
void CameraMotionController::describeFalls(engine::TypeInfo<CameraMotionController>& t) {
    using C = CameraMotionController;
    t.method("PlayerGetUp", &C::PlayerGetUp);
    t.method("DelayPlayerGetUp", &C::DelayPlayerGetUp);
    t.method("PlayerGetUpFromDrugged", &C::PlayerGetUpFromDrugged);
    t.method("WakeUp", &C::WakeUp);
    t.method("WakeUpInTheSamePlace", &C::WakeUpInTheSamePlace);
    t.method("WakeUpInThePlace", &C::WakeUpInThePlace);
    t.method("PlayFallFaceDown", &C::PlayFallFaceDown);
    t.method("PlaySleepAnim", &C::PlaySleepAnim);
    t.method("PlaySleepAnimAndBadEnding", &C::PlaySleepAnimAndBadEnding);
    t.method("PlayDropDownAnim", &C::PlayDropDownAnim);
    t.sequence("playFallFaceDown", &C::playFallFaceDown);
    t.sequence("playerGetUp", &C::playerGetUp);
    t.sequence("playerGetUpFromDrugged", &C::playerGetUpFromDrugged);
    t.sequence("wakeUpInTheSamePlace", &C::wakeUpInTheSamePlace);
    t.sequence("wakeUpInThePlace", &C::wakeUpInThePlace);
    t.sequence("playSleepAnim", &C::playSleepAnim);
    t.sequence("playSleepAnimAndBadEnding", &C::playSleepAnimAndBadEnding);
    t.sequence("playDropDownAnim", &C::playDropDownAnim);
}
