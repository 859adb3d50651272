// A trigger volume that cross-fades the player rig's ambience channel to its own clip while the player is inside.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"

/// The channel is the audio source on the first child of the second child of the main camera's root.
/// Without it the zone does nothing. A change asked for while a clip fades in waits for that fade-in.
class AudioZoneTrigger : public engine::Behaviour {
public:
    /// Volume change per second of frame time during fades.
    float TransitionSpeed = 0.0f;
    /// Found at the first frame.
    engine::Ref<engine::AudioSource> AmbienceSource;
    /// The zone's clip; may be empty.
    std::shared_ptr<engine::AudioClip> TriggerAmbience;
    float TriggerAmbienceVolume = 0.0f;

    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    /// Swaps the channel between the default clip and the zone clip.
    void ChangeClip();
    /// Fade out, swap the clip, fade in.
    engine::Sequence ChangeAmbience();

    static void describe(engine::TypeInfo<AudioZoneTrigger>& t);

private:
    void fadeOutStep();
    void fadeInStep();

    std::shared_ptr<engine::AudioClip> DefaultClip;
    float fadeIn = 0.0f;
    float fadeOut = 0.0f;
    /// Written to the channel every frame.
    float Volume = 0.0f;
    /// Target volume of the clip now on the channel.
    float ambienceVolume = 0.0f;
    float DefaultVolume = 0.0f;
    bool FadedOut = false;
    bool FadedIn = false;
    bool StartFadeIn = false;
    bool StartFadeOut = false;
    bool EnteredTrigger = false;
    /// The zone clip is on the channel.
    bool Changed = false;
    /// No change is pending.
    bool completed = true;
};
