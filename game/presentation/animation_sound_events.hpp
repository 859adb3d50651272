// Named sounds fired by the animation events of an object's clips.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

/// Whether an entry sounds on every event or on the first one only.
enum class SoundMode : int { Default = 0, Once = 1 };

NAREI_ENUM(SoundMode, {"Default", 0}, {"Once", 1});

/// One entry of AnimationSoundEvents.SoundEvents.
struct events {
    std::string eventName;
    /// An entry without a clip plays nothing.
    std::shared_ptr<engine::AudioClip> eventSound;
    SoundMode playMode = SoundMode::Default;
    /// Set once a Once entry has played.
    bool isPlayed = false;

    static void describe(engine::TypeInfo<events>& t);
};

class AnimationSoundEvents : public engine::Behaviour {
public:
    float soundVolume = 0.75f;
    std::vector<events> SoundEvents;

    void onCreate() override;

    /// Plays every entry named SoundEvent, in list order. On an object with an audio source each
    /// entry replaces the previous one on it; without one each plays at the object's position.
    void EventPlaySound(std::string SoundEvent);

    static void describe(engine::TypeInfo<AnimationSoundEvents>& t);

private:
    /// The audio source of the same object, taken on creation when there is one.
    engine::Ref<engine::AudioSource> Audio;
};
