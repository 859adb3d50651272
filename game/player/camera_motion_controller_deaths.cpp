// The camera rig's sequences: deaths, fatalities and revival.
#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/math/mathf.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_facial_control.hpp"
#include "game/framework/math_parabola.hpp"
#include "game/items/headless_drop_sound.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/camera_sequences.hpp"
#include "game/player/player_controller.hpp"
#include "game/world/door_and_key_manager.hpp"

using engine::nextFrame;
using engine::Quaternion;
using engine::seconds;
using engine::Vector3;
using namespace camera_sequences;

namespace {

// Accepts null, so a sequence can pass her() straight in after a wait and simply gets null back if
// she is gone.
DarozurFacialControl* deathFace(DarozurController* d) { return d != nullptr ? d->facial.get() : nullptr; }

void showDeadPanel() {
    if (ZEMT_GameManager* h = hub()) h->ShowDeadPanel();
}

void fear() {
    if (SoundManager* s = sound()) s->PlayFear();
}

void showObject(const engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* g = object.get()) g->setActive(true);
}

}  // namespace

// GetsCured runs at once, before the sequence is started. The string is also the name that Revive
// and WakeUp pass to stopSequence and that describeDeaths registers, so these places must change
// together.
void CameraMotionController::PlayDieAnim() {
    playerController->GetsCured();
    startSequence("playDieAnim");
}

void CameraMotionController::PlayDieAnimInSleep() { startSequence("playDieAnimInSleep"); }
void CameraMotionController::PlayStrangledAnim() { startSequence("playStrangledAnim"); }
void CameraMotionController::PlayDecapitateOnTheGround() { startSequence("playDecapitateOnTheGround"); }
void CameraMotionController::PlayFinalDeathAnimation() { startSequence("playFinalDeathAnimation", playFinalDeathAnimation()); }
void CameraMotionController::BadEndingFatality() { startSequence("badEndingFatality"); }
void CameraMotionController::BadEndingYangireFatality() { startSequence("badEndingYangireFatality"); }

// Does nothing unless headlessBodyHead is set and its game object carries a HeadlessDropSound.
void CameraMotionController::AttachToDecapitationCamOnGround() {
    engine::Transform* head = headlessBodyHead.get();
    auto* drop = head != nullptr ? head->gameObject().getComponent<HeadlessDropSound>() : nullptr;
    if (drop != nullptr) drop->AttachToParent(decapitationOnGroundAttachment);
}

// Gives back what a death sequence took: life, movement, the controller component and the normal
// camera. Unlike controlBack it leaves the rig animator off, and it zeroes the rig's local angles
// so that no tilt from the death remains.
void CameraMotionController::reviveCommon() {
    PlayerController& pc = *playerController;
    pc.Revive();
    pc.fellDown = false;
    pc.controllable = true;
    if (auto* cc = pc.controller.get()) cc->setEnabled(true);
    trigger(eyeBlinkAnim, "Revive");
    headCamera(false);
    rigAnimator(false);
    transform().setLocalEulerAngles(Vector3::zero());
}

void CameraMotionController::Revive() {
    // playDieAnim waits 4 seconds before it shows the dead panel. Without this stop, a player
    // revived during that wait would still get the panel. JustRevive does the rest without
    // stopping a sequence.
    stopSequence("playDieAnim");
    reviveCommon();
    engine::log::info("camera rotate setup : " + transform().localEulerAngles().toString());
}

void CameraMotionController::JustRevive() { reviveCommon(); }

engine::Sequence CameraMotionController::playDieAnim() {
    // A handle, checked on each use: the player controller may be gone after a wait.
    const engine::Ref<PlayerController> pc(&*playerController);
    if (DarozurController* d = her()) d->isActive = false;
    // controllable and the controller component are separate switches. Both go off before the
    // first wait, and reviveCommon turns both on again.
    pc->controllable = false;
    if (auto* cc = pc->controller.get()) cc->setEnabled(false);
    trigger(eyeBlinkAnim, "Dies");
    pc->SetDead();
    trigger(pc->playerAnimModel, "Dies");
    // These two calls belong together: the view passes from the rig's own animation to the
    // player's head. controlBack reverses both.
    rigAnimator(false);
    headCamera(true);
    fear();
    co_await seconds(4.0f);
    showDeadPanel();
    co_await nextFrame();
}

engine::Sequence CameraMotionController::playStrangledAnim() {
    const engine::Ref<PlayerController> pc(&*playerController);
    DarozurController* d = her();
    if (d != nullptr) d->isActive = false;
    pc->controllable = false;
    if (auto* cc = pc->controller.get()) cc->setEnabled(false);
    trigger(eyeBlinkAnim, "Dies");
    pc->SetDead();
    rigAnimator(false);
    headCamera(true);
    if (DarozurFacialControl* f = deathFace(d)) f->PlayVoiceNumber(18);
    co_await seconds(4.0f);
    showDeadPanel();
    co_await nextFrame();
}

engine::Sequence CameraMotionController::playDecapitateOnTheGround() {
    const engine::Ref<PlayerController> pc(&*playerController);
    DarozurController* d = her();
    if (d != nullptr) {
        if (engine::Animator* a = d->anim.get()) a->setTrigger("DecapitationFatality");
        d->isActive = false;
    }
    pc->controllable = false;
    if (auto* cc = pc->controller.get()) cc->setEnabled(false);
    pc->SetDead();
    if (engine::Camera* camera = engine::Camera::main()) camera->fieldOfView = 75.0f;
    rigAnimator(false);
    headCamera(true);
    co_await seconds(0.5f);
    if (DarozurFacialControl* f = deathFace(her())) f->PlayFullLaughYangire();
    co_await seconds(2.5f);
    co_await seconds(2.0f);
    if (DarozurFacialControl* f = deathFace(her())) f->PlayVoiceNumber(29);
    co_await seconds(2.0f);
    showDeadPanel();
    co_await nextFrame();
}

// When playSleepAnim starts this, fallAsleep has already taken control away, so movement is not
// switched off here. SetDead comes after the 2 second hint delay, and the panel one second later,
// at 3 s.
engine::Sequence CameraMotionController::playDieAnimInSleep() {
    const engine::Ref<PlayerController> pc(&*playerController);
    if (ZEMT_GameManager* h = hub()) h->ShowHint("You died by poison while unconcious!");
    co_await seconds(2.0f);
    pc->SetDead();
    rigAnimator(false);
    headCamera(true);
    fear();
    co_await seconds(1.0f);
    showDeadPanel();
    co_await nextFrame();
}

// This death is played through triggers on the camera and eyelid animators. It does not call
// SetDead, touch the rig animator or turn on the head camera.
engine::Sequence CameraMotionController::playFinalDeathAnimation() {
    bodyDisabled = true;
    trigger(cameraMotionAnim, "FinalDeath");
    trigger(eyeBlinkAnim, "FallDown");
    co_await seconds(4.0f);
    showDeadPanel();
    co_await nextFrame();
}

// Timed from the start: her attack is triggered at 1.0 s, the trail begins at 3.2 s, the slice and
// the camera switch come at 3.5 s, the neck stab at 3.6 s, bloodPoodle at 4.0 s, the gush at 4.5 s
// and the ending at 11.5 s. The waits add up, so changing one moves everything after it.
engine::Sequence CameraMotionController::badEndingFatality() {
    co_await seconds(1.0f);
    DarozurController* d = her();
    if (d != nullptr)
        if (engine::Animator* a = d->anim.get()) a->setTrigger("EndingFatality");
    showObject(deadBodyOnChair);
    bodyDisabled = true;
    co_await seconds(2.2f);
    fear();
    // d is read again after the wait. If she has gone, her own steps are skipped, but the camera,
    // the effects and BadEnding still run.
    if ((d = her()) != nullptr) d->StartDecapitationTrail();
    co_await seconds(0.3f);
    // The empty test must come before knifes[0]. With no knife the slice sound is skipped and the
    // camera switch below goes ahead.
    if ((d = her()) != nullptr && !d->knifes.empty())
        if (engine::GameObject* knife = d->knifes[0].get())
            if (SoundManager* s = sound()) s->PlaySlice(&knife->transform());
    trigger(eyeBlinkAnim, "decapitated");
    // Both follow flags change without a wait between them, so no frame runs with one changed and
    // the other not.
    isFollowingIntroCam = false;
    isFollowingDecapitateCam = true;
    if (engine::Transform* cam = decapitationAttachment.get()) cam->gameObject().setActive(true);
    co_await seconds(0.1f);
    if (SoundManager* s = sound()) s->PlayNeckStab(transform().position());
    co_await seconds(0.4f);
    showObject(bloodPoodle);
    co_await seconds(0.5f);
    if (engine::GameObject* gush = deadBodyGush.get()) {
        gush->setActive(true);
        if (auto* particles = gush->getComponent<engine::ParticleSystem>()) particles->play();
    }
    co_await seconds(7.0f);
    if (ZEMT_GameManager* h = hub()) h->BadEnding(false);
    co_await nextFrame();
}

// The throw has two legs, moved by hand in physics steps: an arc to throwPos, then a drop to
// throwTip. A missing head or target cuts the movement short, but the time scale reset and
// BadEnding still follow.
engine::Sequence CameraMotionController::badEndingYangireFatality() {
    co_await seconds(1.0f);
    if (DarozurController* d = her())
        if (engine::Animator* a = d->anim.get()) a->setTrigger("YangireBadEndingThrow");
    co_await seconds(5.0f);

    // Handles, checked after every step: the head and its targets may go while it flies.
    const engine::Ref<engine::Transform> head = holdingHeadYangireAttachment;
    const engine::Ref<engine::GameObject> throwPos = yangireThrowPos;
    const engine::Ref<engine::GameObject> throwTip = yangireThrowTip;
    auto inPlace = [&] { return head && throwPos && throwTip; };
    if (inPlace()) {
        // Detached first, so that the former parent's movement no longer carries the head. The
        // start position and rotation are read after that.
        head->setParent(nullptr, true);
        Vector3 startPos = head->position();
        Quaternion startRot = head->rotation();
        float blend = 0.0f;
        float turn = 0.0f;
        bool glassBroken = false;
        // The throw: one step now, then one per physics step.
        while (true) {
            const float dt = engine::Time::fixedDeltaTime();
            // blend is the progress along the arc and gains 0.5 per second, so this leg takes
            // about 2 s of physics time. With a step of 0.02 s it grows by 0.01: the glass breaks
            // on step 8 (0.08 > 0.075) and the leg ends at about step 100.
            blend += 0.5f * dt;
            turn += 2.0f * dt;
            // glassBroken lets this block run once. The slow motion starts even if there is no
            // manager or no pane to shatter.
            if (blend > 0.075f && !glassBroken) {
                glassBroken = true;
                if (DoorAndKeyManager* keys = DoorAndKeyManager::instance.get())
                    if (engine::BreakableGlass* pane = keys->endingWindow.get()) pane->shatter();
                engine::Time::setTimeScale(0.4f);
            }
            // Must stay after the block above: a very long step can take blend past 0.075 and 0.4
            // together, and the slow motion is then undone in the same step.
            if (blend > 0.4f) engine::Time::setTimeScale(1.0f);
            head->setPosition(MathParabola::Parabola(startPos, throwPos->transform().position(), 2.0f, blend));
            // turn gains 2.0 per second and reaches 1 after a quarter of the arc. The clamp then
            // holds the final rotation for the rest of the flight.
            head->setRotation(Quaternion::lerp(startRot, throwPos->transform().rotation(), engine::mathf::clamp01(turn)));
            if (blend >= 1.0f) break;
            co_await engine::physicsStep();
            // The head or a target may have gone during the wait, so this is tested before the
            // next step uses them.
            if (!inPlace()) break;
        }
        // The second leg starts where the first one ended, with both counters back at zero. blend
        // now gains 2.0 per second, so the drop takes about half a second and the turn ends with
        // it.
        if (inPlace()) {
            if (SoundManager* s = sound()) s->PlayDropGoreHead(0);
            startPos = head->position();
            startRot = head->rotation();
            blend = 0.0f;
            turn = 0.0f;
        }
        // The drop onto the tip.
        while (inPlace()) {
            const float dt = engine::Time::fixedDeltaTime();
            blend += 2.0f * dt;
            turn += 2.0f * dt;
            head->setPosition(MathParabola::Parabola(startPos, throwTip->transform().position(), 1.0f, blend));
            head->setRotation(Quaternion::lerp(startRot, throwTip->transform().rotation(), engine::mathf::clamp01(turn)));
            if (blend >= 1.0f) break;
            co_await engine::physicsStep();
        }
        // Covers a loss in either leg, since both loops are left when inPlace fails.
        if (!inPlace()) engine::log::warning("badEndingYangireFatality: the head or its targets went during the throw");
    } else {
        engine::log::warning("badEndingYangireFatality: no head or throw targets; the ending goes on without the throw");
    }
    // Whatever happened during the throw, normal speed is back before the ending.
    engine::Time::setTimeScale(1.0f);
    if (SoundManager* s = sound()) s->PlayDropGoreHead(1);
    co_await seconds(1.0f);
    if (ZEMT_GameManager* h = hub()) h->BadEnding(false);
}

// The sequence names are the same strings that the starters above pass to startSequence, so a
// rename has to be made on both sides.
void CameraMotionController::describeDeaths(engine::TypeInfo<CameraMotionController>& t) {
    using C = CameraMotionController;
    t.method("Revive", &C::Revive);
    t.method("JustRevive", &C::JustRevive);
    t.method("PlayDieAnim", &C::PlayDieAnim);
    t.method("PlayDieAnimInSleep", &C::PlayDieAnimInSleep);
    t.method("PlayStrangledAnim", &C::PlayStrangledAnim);
    t.method("PlayDecapitateOnTheGround", &C::PlayDecapitateOnTheGround);
    t.method("AttachToDecapitationCamOnGround", &C::AttachToDecapitationCamOnGround);
    t.method("PlayFinalDeathAnimation", &C::PlayFinalDeathAnimation);
    t.method("BadEndingFatality", &C::BadEndingFatality);
    t.method("BadEndingYangireFatality", &C::BadEndingYangireFatality);
    t.sequence("playDieAnim", &C::playDieAnim);
    t.sequence("playDieAnimInSleep", &C::playDieAnimInSleep);
    t.sequence("playStrangledAnim", &C::playStrangledAnim);
    t.sequence("playDecapitateOnTheGround", &C::playDecapitateOnTheGround);
    t.sequence("playFinalDeathAnimation", &C::playFinalDeathAnimation);
    t.sequence("badEndingFatality", &C::badEndingFatality);
    t.sequence("badEndingYangireFatality", &C::badEndingYangireFatality);
}
