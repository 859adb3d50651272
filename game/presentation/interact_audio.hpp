// A sound answering the interaction ray's "UseObject": played once, or switched on and off.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

/// Once: each use starts the sound unless it is playing. Switch: each use toggles it.
enum class AudioType : int { Once = 0, Switch = 1 };

NAREI_ENUM(AudioType, {"Once", 0}, {"Switch", 1});

class InteractAudio : public engine::Behaviour {
public:
    AudioType audioType = AudioType::Once;
    /// Played at the object on each switch; may be empty.
    std::shared_ptr<engine::AudioClip> switchSound;
    float switchVolume = 0.0f;

    void onFirstFrame() override;

    void UseObject();

    static void describe(engine::TypeInfo<InteractAudio>& t);

private:
    /// The audio source of the same object, taken at the first frame.
    engine::Ref<engine::AudioSource> audioS;
    /// The object's sound is on (Switch mode); starts off.
    bool isPlaying = false;
};
