// A healing pickup: used through "UseObject", it heals the player and goes away.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/player/health_manager.hpp"

class Heal : public engine::Behaviour {
public:
    float HealAmout = 0.0f;
    std::shared_ptr<engine::AudioClip> HealSound;
    /// Found at the first frame on the main camera's root object.
    engine::Ref<HealthManager> hm;

    /// Heals; the pickup stays when the heal could not raise health.
    void UseObject();

    void onFirstFrame() override;

    static void describe(engine::TypeInfo<Heal>& t);
};
