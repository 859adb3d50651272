// Trigger volumes that stage one-shot scene events when the player walks in: a clip, a sound or wired calls.
#pragma once

#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine {
class AudioClip;
class Collider;
}  // namespace engine

/// Plays another object's clip and a sound once; spent for good, also across saves.
class TriggerAnimation : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> AnimationObject;
    std::shared_ptr<engine::AudioClip> AnimationSound;
    float Volume = 0.5f;
    /// Saved.
    bool isPlayed = false;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::TypeInfo<TriggerAnimation>& t);
};

/// Plays its own clip and a sound once, then turns its collider off.
class TriggerAnimSound : public engine::Behaviour {
public:
    std::shared_ptr<engine::AudioClip> m_Sound;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::TypeInfo<TriggerAnimSound>& t);
};

/// Plays a sound once, then turns its collider off.
class TriggerSound : public engine::Behaviour {
public:
    std::shared_ptr<engine::AudioClip> m_Sound;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::TypeInfo<TriggerSound>& t);
};

/// Invokes its wired calls when the player walks in: once for good, or on every entry.
class TriggerEvent : public engine::Behaviour {
public:
    enum class modes : int { Once = 0, MoreTimes = 1 };

    modes Mode = modes::Once;
    engine::UiEvent<> triggerEvent{this, "triggerEvent"};
    /// Saved.
    bool isPlayed = false;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static void describe(engine::TypeInfo<TriggerEvent>& t);
};

NAREI_ENUM(TriggerEvent::modes, {"Once", 0}, {"MoreTimes", 1});
