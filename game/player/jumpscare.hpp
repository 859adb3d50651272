// A trigger volume that scares the player the first time the player enters it.
#pragma once

#include <memory>

#include "engine/animation/animation.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

class JumpscareEffects;

class Jumpscare : public engine::Behaviour {
public:
    /// Found at the first frame on the parent of the main camera's parent.
    engine::Ref<JumpscareEffects> effects;
    /// Its default clip plays on the scare.
    engine::Ref<engine::Animation> AnimationObject;
    /// May be absent.
    std::shared_ptr<engine::AudioClip> AnimationSound;
    float SoundVolume = 0.5f;
    /// Seconds of scared breathing.
    float ScareLevelSec = 33.0f;
    /// Set once the scare has run; the volume never fires again.
    bool isPlayed = false;

    void onFirstFrame() override;
    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::TypeInfo<Jumpscare>& t);
};
