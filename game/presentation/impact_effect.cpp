/*
 * Turns collisions into a sound and a timed noise flag. An accepted collision closes the canHit
 * gate, and AntiSpam opens it again; ImpactDetect ends the noise flag.
 */
#include "game/presentation/impact_effect.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collision.hpp"

void ImpactEffect::onFirstFrame() {
    // Starts closed, so collisions in the first second, such as an object settling into place,
    // make no sound or noise.
    canHit = false;
    startSequence("AntiSpam");
}

void ImpactEffect::onCollisionEnter(const engine::Collision& collision) {
    if (!canHit) return;
    // A relative speed of 4 gives 0.4; 10 or more gives 1. The same value sets the volume and is
    // compared with impactDetectAt.
    const float scale = std::clamp(collision.relativeVelocity.magnitude() * 0.1f, 0.0f, 1.0f);
    if (!impactSounds.empty()) {
        const auto& clip = impactSounds[static_cast<std::size_t>(
            engine::Random::range(0, static_cast<int>(impactSounds.size())))];
        if (auto* audio = getComponent<engine::AudioSource>(); audio != nullptr && clip) audio->playOneShot(clip, scale);
    }
    canHit = false;
    Impact = scale >= impactDetectAt;
    startSequence("AntiSpam");
    // The flag means "a noise in the last 3 s": an earlier impact's countdown must not clear it early.
    stopSequence("ImpactDetect");
    startSequence("ImpactDetect");
}

engine::Sequence ImpactEffect::AntiSpam() {
    co_await engine::seconds(1.0f);
    canHit = true;
}

engine::Sequence ImpactEffect::ImpactDetect() {
    co_await engine::seconds(3.0f);
    Impact = false;
}

void ImpactEffect::describe(engine::TypeInfo<ImpactEffect>& t) {
    t.field("impactSounds", &ImpactEffect::impactSounds);
    t.field("impactDetectAt", &ImpactEffect::impactDetectAt);
    t.field("Impact", &ImpactEffect::Impact);
    t.field("canHit", &ImpactEffect::canHit);
    // startSequence and stopSequence use these names, so the strings must stay the same in both
    // places.
    t.sequence("AntiSpam", &ImpactEffect::AntiSpam);
    t.sequence("ImpactDetect", &ImpactEffect::ImpactDetect);
}
