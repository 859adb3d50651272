/*
 * Runs the camera's scare from a single call to Scare, which plays the shake and starts two timed
 * sequences. The sequences only flip flags: Effects stays on for five seconds, and isFeelingBetter
 * goes up when the breathing time is over. onFrame reads both flags, moves the working intensities
 * and the breath volume, and writes the intensities into the profile. onFirstFrame has to collect
 * the links, the setting copies and the normal breath volume before that.
 */
#include "game/player/jumpscare_effects.hpp"

#include "engine/animation/animation.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/time.hpp"
#include "engine/math/mathf.hpp"
#include "engine/render/camera.hpp"

// The rig's layout gives each link; a link the scene sets already is kept.
void JumpscareEffects::onFirstFrame() {
    if (engine::Camera* cam = engine::Camera::main()) {
        engine::GameObject& camera = cam->gameObject();
        if (processingBehaviour.get() == nullptr)
            if (auto* volume = camera.getComponent<engine::PostProcessVolume>()) processingBehaviour = volume;
        if (CameraShake.get() == nullptr)
            if (engine::Transform* first = camera.transform().root().getChild(0)) CameraShake = &first->gameObject();
    }
    if (engine::PostProcessVolume* volume = processingBehaviour.get()) processingProfile = volume->profile();
    if (processingProfile != nullptr) {
        // Copied by value, so the animation works on its own intensity even if the profile lacks
        // the setting.
        if (auto c = processingProfile->getSetting<engine::ChromaticAberration>()) chromatic = *c;
        if (auto v = processingProfile->getSetting<engine::Vignette>()) vignette = *v;
    }
    if (PlayerBreath.get() == nullptr) {
        engine::Transform* second = transform().root().getChild(1);
        engine::Transform* holder = second != nullptr ? second->getChild(1) : nullptr;
        if (holder != nullptr)
            if (auto* breath = holder->gameObject().getComponent<engine::AudioSource>()) PlayerBreath = breath;
    }
    // Taken before any fade, since the fade lowers the source's own volume and ScareBreath needs
    // the original to restore it.
    if (const engine::AudioSource* breath = PlayerBreath.get()) defaultVolume = breath->volume();
}

void JumpscareEffects::Scare(float sec) {
    if (engine::GameObject* shake = CameraShake.get())
        if (auto* anim = shake->getComponent<engine::Animation>()) anim->play(scareAnimation);
    // Set before the sequence starts, because ScareBreath reads the wait from this member and not
    // from an argument.
    ScareWaitSec = sec;
    Effects = true;
    startSequence("ScareBreath", ScareBreath());
    startSequence("WaitEffects", WaitEffects());
}

engine::Sequence JumpscareEffects::ScareBreath() {
    if (engine::AudioSource* breath = PlayerBreath.get()) {
        // A previous scare may have faded the source to almost nothing, so the volume is restored
        // before playing.
        breath->setVolume(defaultVolume);
        breath->play();
    }
    co_await engine::seconds(ScareWaitSec);
    // Only raises the flag; onFrame does the fade and stops the source.
    isFeelingBetter = true;
}

engine::Sequence JumpscareEffects::WaitEffects() {
    // The visual burst lasts five seconds whatever breathing time was given to Scare.
    co_await engine::seconds(5.0f);
    Effects = false;
}

void JumpscareEffects::onFrame() {
    const float dt = engine::Time::deltaTime();
    if (isFeelingBetter) {
        engine::AudioSource* breath = PlayerBreath.get();
        // Each step removes a share of what is left, so the volume never quite gets to 0 and needs
        // this cutoff. With LerpSpeed 1 and a 0.02 s frame, 0.5 becomes 0.49.
        if (breath != nullptr && breath->volume() > 0.01f) {
            breath->setVolume(engine::mathf::lerp(breath->volume(), 0.0f, LerpSpeed * dt));
        } else {
            if (breath != nullptr) breath->stop();
            isFeelingBetter = false;
        }
    }
    float c = chromatic.intensity;
    float v = vignette.intensity;
    if (Effects) {
        // An intensity already above the scare level is left alone, so the scare never lowers it.
        if (c <= scareChromaticAberration) c = engine::mathf::lerp(c, scareChromaticAberration, scareLerp * dt);
        if (v <= scareVignette) v = engine::mathf::lerp(v, scareVignette, scareLerp * dt);
    } else {
        // Below 0.015 the value snaps to 0, which ends the slow tail of the lerp. This branch runs
        // whenever no scare is active, so an intensity set in the profile also sinks to 0.
        c = c >= 0.015f ? engine::mathf::lerp(c, 0.0f, chromaticLerp * dt) : 0.0f;
        v = v >= 0.015f ? engine::mathf::lerp(v, 0.0f, vignetteLerp * dt) : 0.0f;
    }
    // The copies keep the progress for the next frame; the profile gets the same values for
    // display.
    chromatic.intensity.value = c;
    vignette.intensity.value = v;
    if (processingProfile != nullptr) {
        if (auto target = processingProfile->getSetting<engine::ChromaticAberration>()) target->intensity.value = c;
        if (auto target = processingProfile->getSetting<engine::Vignette>()) target->intensity.value = v;
    }
}

void JumpscareEffects::describe(engine::TypeInfo<JumpscareEffects>& t) {
    using J = JumpscareEffects;
    t.field("processingBehaviour", &J::processingBehaviour);
    t.field("processingProfile", &J::processingProfile);
    t.field("chromatic", &J::chromatic);
    t.field("vignette", &J::vignette);
    t.field("CameraShake", &J::CameraShake);
    t.field("scareAnimation", &J::scareAnimation);
    t.field("scareChromaticAberration", &J::scareChromaticAberration);
    t.field("scareVignette", &J::scareVignette);
    t.field("scareLerp", &J::scareLerp);
    t.field("chromaticLerp", &J::chromaticLerp);
    t.field("vignetteLerp", &J::vignetteLerp);
    t.field("LerpSpeed", &J::LerpSpeed);
    t.field("ScareWaitSec", &J::ScareWaitSec);
    t.field("defaultVolume", &J::defaultVolume);
    t.field("PlayerBreath", &J::PlayerBreath);
    t.field("isFeelingBetter", &J::isFeelingBetter);
    t.field("Effects", &J::Effects);
    t.method("Scare", &J::Scare);
    t.sequence("ScareBreath", &J::ScareBreath);
    t.sequence("WaitEffects", &J::WaitEffects);
}
