// Plays a legacy animation clip once, with an optional sound, when the scene calls Interact.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

class InteractAnimation : public engine::Behaviour {
public:
    /// Carries the legacy animation component.
    engine::Ref<engine::GameObject> AnimationObject;
    /// The clip's name.
    std::string Animation;
    float animationSpeed = 1.0f;
    /// Played once at this object at volume 0.75; may be empty.
    std::shared_ptr<engine::AudioClip> AnimationAudio;
    bool isInteracted = false;

    /// Plays the clip and its sound; later calls do nothing.
    void Interact();

    static void describe(engine::TypeInfo<InteractAnimation>& t);
};
