// The HUD heart: its beat, sound and the screen's saturation follow the fear level.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/render/post_process_volume.hpp"

/// One fear band of the heart: from `health` fear on, this beat speed, clip, volume and saturation.
struct HeartBeatSpeed {
    int health = 0;
    float speed = 1.0f;
    int audioClipIndex = 0;
    float volume = 1.0f;
    float saturation = 0.0f;

    static void describe(engine::TypeInfo<HeartBeatSpeed>& t);
};

class HeartBeat : public engine::Behaviour {
public:
    /// The object holding the heart's clip player.
    engine::Ref<engine::GameObject> m_animation;
    engine::Ref<engine::Animation> m_heartAnimation;
    std::string heartAnimation;
    float beatSpeed = 1.0f;
    /// At least five entries; entry 4 is the calm band.
    std::vector<HeartBeatSpeed> heartBeatSpeeds;
    std::vector<std::shared_ptr<engine::AudioClip>> heartBeatSounds;
    engine::Ref<engine::AudioSource> sound;
    /// [0] heart present, [1] heart missing.
    std::vector<engine::Ref<engine::GameObject>> healthIcons;
    engine::Ref<engine::PostProcessVolume> postVolume;
    /// The clip index now playing.
    int lastIndex = -1;

    void onFirstFrame() override;
    void onEnable() override;
    void onPhysicsStep() override;

    static void describe(engine::TypeInfo<HeartBeat>& t);

private:
    void setSaturation(float value);
    void setSpeed(float value);
    void playBand(int clipIndex, float volume);
    void showIcons(bool hasHeart);
};
