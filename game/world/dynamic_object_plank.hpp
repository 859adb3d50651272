// A plank nailed across a door; the player knocks it off, and the door opens once every plank is gone.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/physics/rigidbody.hpp"

class DynamicObjectPlank : public engine::Behaviour {
public:
    float strenght = 0.0f;
    std::shared_ptr<engine::AudioClip> woodCrack;
    engine::Ref<engine::Rigidbody> plankRB;
    /// The player's root object, found at start.
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::AudioSource> audioSource;

    void onCreate() override;
    void onFirstFrame() override;
    /// Knocks the plank off.
    void UseObject();

    static void describe(engine::TypeInfo<DynamicObjectPlank>& t);
};
