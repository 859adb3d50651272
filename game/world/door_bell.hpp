// The bell beside a door, which the player and characters ring.
#pragma once

#include <string>

#include "engine/animation/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"

class DoorBell : public engine::Behaviour {
public:
    /// The ring.
    engine::Ref<engine::AudioSource> source;
    engine::Ref<engine::Animation> anim;
    /// Clip of the button press.
    std::string buttonpressanimation;
    bool isPlaying = false;

    /// Rings unless a ring is under way (0.2 s).
    void UseObject();
    engine::Sequence playing();

    static void describe(engine::TypeInfo<DoorBell>& t);
};
