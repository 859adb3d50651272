// A collision sound scaled by the impact speed, and the short noise flag that zombies listen for.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"

/// Needs a collider and an audio source on its object; the source plays the impact sounds.
class ImpactEffect : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> impactSounds;
    /// The volume scale (0..1) from which an impact counts as a noise.
    float impactDetectAt = 0.0f;
    /// A noise happened in the last 3 s; read and cleared by the zombies' hearing.
    bool Impact = false;

    void onFirstFrame() override;
    void onCollisionEnter(const engine::Collision& collision) override;

    /// 1 s without sound, then collisions may sound again.
    engine::Sequence AntiSpam();
    /// Clears the noise flag 3 s after an impact.
    engine::Sequence ImpactDetect();

    static void describe(engine::TypeInfo<ImpactEffect>& t);

private:
    /// Collisions may sound.
    bool canHit = false;
};
