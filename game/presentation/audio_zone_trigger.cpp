/*
 * Swaps the rig's ambience clip when the player crosses the zone, driven by flags that onFrame and
 * the ChangeAmbience sequence share. The trigger callbacks start the sequence at once if FadedIn
 * is set, or clear `completed` so that onFrame starts it later. The sequence sets StartFadeOut or
 * StartFadeIn, onFrame moves Volume step by step, and the fade steps report back through FadedOut
 * and FadedIn.
 */
#include "game/presentation/audio_zone_trigger.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"

namespace {

// Walks from the main camera's root to child 1, then to its child 0, and gives null as soon as a
// link is missing.
engine::AudioSource* findRigAmbience() {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return nullptr;
    engine::Transform& root = camera->transform().root();
    if (root.childCount() < 2) return nullptr;
    engine::Transform* second = root.getChild(1);
    if (second == nullptr || second->childCount() < 1) return nullptr;
    engine::Transform* first = second->getChild(0);
    return first != nullptr ? first->gameObject().getComponent<engine::AudioSource>() : nullptr;
}

}  // namespace

void AudioZoneTrigger::onFirstFrame() {
    AmbienceSource = findRigAmbience();
    engine::AudioSource* channel = AmbienceSource.get();
    if (channel == nullptr) return;
    // The level found at the start counts as fully faded in; otherwise the first entry would wait
    // for a fade-in that nobody started.
    FadedIn = true;
    Volume = channel->volume();
    ambienceVolume = Volume;
    DefaultVolume = Volume;
    DefaultClip = channel->clip;
}

void AudioZoneTrigger::onFrame() {
    engine::AudioSource* channel = AmbienceSource.get();
    if (channel == nullptr) return;
    // The fade steps run before the pending check, so a fade-in that ends in this frame lets the
    // waiting change start in the same frame.
    if (StartFadeOut && !FadedOut) fadeOutStep();
    if (StartFadeIn && !FadedIn) fadeInStep();
    if (!completed && FadedIn) {
        startSequence("ChangeAmbience");
        completed = true;
    }
    channel->setVolume(Volume);
}

void AudioZoneTrigger::fadeOutStep() {
    if (fadeOut > 0.0f) {
        // TransitionSpeed has to be set above its default of 0, or the level never falls and
        // ChangeAmbience keeps waiting for FadedOut. From 0.6 at a speed of 0.3 the fade takes
        // about 2 seconds.
        fadeOut -= engine::Time::deltaTime() * TransitionSpeed;
        Volume = fadeOut;
    } else if (Volume <= 0.0f) {
        // completes one step after the level reached 0
        StartFadeOut = false;
        FadedOut = true;
        FadedIn = false;
    }
}

void AudioZoneTrigger::fadeInStep() {
    if (fadeIn >= 0.0f) {
        fadeIn += engine::Time::deltaTime() * TransitionSpeed;
        Volume = fadeIn;
    }
    // Ends on the first step that reaches or passes the target: with a target of 0.5 and steps of
    // 0.2 that is the third step.
    if (Volume >= ambienceVolume) {
        StartFadeIn = false;
        FadedOut = false;
        FadedIn = true;
    }
}

// Changes clip and target volume together but neither starts playback nor touches Volume;
// ChangeAmbience does the rest while the channel is silent.
void AudioZoneTrigger::ChangeClip() {
    engine::AudioSource* channel = AmbienceSource.get();
    if (channel == nullptr) return;
    if (Changed) {
        channel->clip = DefaultClip;
        ambienceVolume = DefaultVolume;
        Changed = false;
    } else {
        channel->clip = TriggerAmbience;
        ambienceVolume = TriggerAmbienceVolume;
        Changed = true;
    }
}

engine::Sequence AudioZoneTrigger::ChangeAmbience() {
    // The countdown starts from the target level of the clip now playing, so it must be read
    // before ChangeClip replaces ambienceVolume.
    fadeOut = ambienceVolume;
    StartFadeOut = true;
    co_await engine::until([this] { return FadedOut; });
    ChangeClip();
    const bool backToDefault = !Changed;
    co_await engine::until([this, backToDefault] { return Changed != backToDefault; });
    // Fetched again because the channel may have gone during the waits.
    engine::AudioSource* channel = AmbienceSource.get();
    if (channel == nullptr) co_return;
    channel->play();
    StartFadeIn = true;
    // Nothing suspends between raising StartFadeIn and this reset, so onFrame cannot step from an
    // old fadeIn value.
    fadeIn = 0.0f;
}

void AudioZoneTrigger::onTriggerEnter(engine::Collider& other) {
    if (!other.compareTag("Player") || AmbienceSource.get() == nullptr) return;
    EnteredTrigger = true;
    if (!TriggerAmbience) {
        fadeOutStep();
        return;
    }
    if (FadedIn) {
        startSequence("ChangeAmbience");
        completed = true;
    } else {
        completed = false;
    }
}

void AudioZoneTrigger::onTriggerExit(engine::Collider& other) {
    // An exit counts only after an entry was seen, so leaving cannot swap in the zone clip by
    // itself.
    if (!other.compareTag("Player") || !EnteredTrigger || AmbienceSource.get() == nullptr) return;
    if (!TriggerAmbience) {
        fadeInStep();
        return;
    }
    if (FadedIn) {
        startSequence("ChangeAmbience");
        EnteredTrigger = false;
        completed = true;
    } else {
        completed = false;
    }
}

void AudioZoneTrigger::describe(engine::TypeInfo<AudioZoneTrigger>& t) {
    t.field("TransitionSpeed", &AudioZoneTrigger::TransitionSpeed);
    t.field("AmbienceSource", &AudioZoneTrigger::AmbienceSource);
    t.field("TriggerAmbience", &AudioZoneTrigger::TriggerAmbience);
    t.field("TriggerAmbienceVolume", &AudioZoneTrigger::TriggerAmbienceVolume);
    t.field("DefaultClip", &AudioZoneTrigger::DefaultClip);
    t.field("fadeIn", &AudioZoneTrigger::fadeIn);
    t.field("fadeOut", &AudioZoneTrigger::fadeOut);
    t.field("Volume", &AudioZoneTrigger::Volume);
    t.field("ambienceVolume", &AudioZoneTrigger::ambienceVolume);
    t.field("DefaultVolume", &AudioZoneTrigger::DefaultVolume);
    t.field("FadedOut", &AudioZoneTrigger::FadedOut);
    t.field("FadedIn", &AudioZoneTrigger::FadedIn);
    t.field("StartFadeIn", &AudioZoneTrigger::StartFadeIn);
    t.field("StartFadeOut", &AudioZoneTrigger::StartFadeOut);
    t.field("EnteredTrigger", &AudioZoneTrigger::EnteredTrigger);
    t.field("Changed", &AudioZoneTrigger::Changed);
    t.field("completed", &AudioZoneTrigger::completed);
    t.method("ChangeClip", &AudioZoneTrigger::ChangeClip);
    t.sequence("ChangeAmbience", &AudioZoneTrigger::ChangeAmbience);
}
