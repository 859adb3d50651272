// The camera's scare: a shake clip, a burst of chromatic aberration and vignette, and scared breathing that fades out.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"
#include "engine/render/post_process_effects.hpp"
#include "engine/render/post_process_profile.hpp"
#include "engine/render/post_process_volume.hpp"

/// Sits on the camera rig, the main camera's grandparent.
class JumpscareEffects : public engine::Behaviour {
public:
    /// The main camera's post-processing component (first frame).
    engine::Ref<engine::PostProcessVolume> processingBehaviour;
    /// Its profile (first frame); the working copies are written back into it every frame.
    std::shared_ptr<engine::PostProcessProfile> processingProfile;
    /// Working copies of the profile's settings; their intensities are animated.
    engine::ChromaticAberration chromatic;
    engine::Vignette vignette;
    /// Holds the shake animation: the first child of the main camera's root object (first frame).
    engine::Ref<engine::GameObject> CameraShake;
    std::string scareAnimation;
    float scareChromaticAberration = 0.0f;
    float scareVignette = 0.0f;
    /// Rise rate of both intensities, per second.
    float scareLerp = 0.0f;
    /// Fall rates back to 0, per second.
    float chromaticLerp = 0.0f;
    float vignetteLerp = 0.0f;
    /// Breath fade rate, per second.
    float LerpSpeed = 1.0f;
    /// Seconds of scared breathing, set by Scare.
    float ScareWaitSec = 0.0f;
    /// The breath source's volume at the first frame.
    float defaultVolume = 0.0f;
    /// Scared breathing: on the second child of the second child of this component's root object (first frame).
    engine::Ref<engine::AudioSource> PlayerBreath;
    bool isFeelingBetter = false;
    bool Effects = false;

    /// The one entry point, called by a jumpscare volume: `sec` seconds of scared breathing.
    void Scare(float sec);

    void onFirstFrame() override;
    void onFrame() override;

    static void describe(engine::TypeInfo<JumpscareEffects>& t);

private:
    engine::Sequence ScareBreath();
    engine::Sequence WaitEffects();
};
