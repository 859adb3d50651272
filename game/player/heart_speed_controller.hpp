// A beating-heart prop whose rate (beats per minute) the characters set.
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animation.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

class HeartSpeedController : public engine::Behaviour {
public:
    /// Has the clip "heartBeat".
    engine::Ref<engine::Animation> heartAnim;
    /// Beats per minute; 0 or less stops the heart.
    float heartSpeed = 70.0f;
    engine::Ref<engine::AudioSource> source;
    /// Four clips, fastest first.
    std::vector<std::shared_ptr<engine::AudioClip>> heartRateSounds;
    float lastHeartSpeed = 70.0f;

    void SetHeartRateSpeed(float speed) { heartSpeed = speed; }

    void onPhysicsStep() override;

    static void describe(engine::TypeInfo<HeartSpeedController>& t);
};
