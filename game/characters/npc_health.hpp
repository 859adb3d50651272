// The zombie's health and ragdoll, and the body parts that pass shots on to it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"

namespace engine {
class AudioClip;
class Collider;
class Rigidbody;
}  // namespace engine

class ZombieBehaviour;

class NPCHealth : public engine::Behaviour {
public:
    /// The root of the ragdoll.
    engine::Ref<engine::Transform> Hips;
    /// Given to every body collider at start.
    std::string FleshTag = "Flesh";
    int Health = 0;
    std::shared_ptr<engine::AudioClip> HtAudio;
    /// Every rigid body and collider under Hips, found on creation.
    std::vector<engine::Ref<engine::Rigidbody>> RigidbodyCache;
    std::vector<engine::Ref<engine::Collider>> ColliderCache;
    engine::Ref<ZombieBehaviour> ai;
    /// Set by a hit; cleared by the zombie once it has turned to it.
    bool damageTaken = false;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    /// Nothing at 0 health or below.
    void Damage(int damage);
    /// On: the body falls loose and the state machine stops; off: the body follows the animation.
    void Ragdoll(bool enabled);

    static void describe(engine::TypeInfo<NPCHealth>& t);

private:
    bool ragdollOn_ = false;
};

/// On every body collider of a zombie: receives the shots' "ApplyDamage".
class NPCBodyPart : public engine::Behaviour {
public:
    engine::Ref<NPCHealth> health;

    void ApplyDamage(int damage);

    static void describe(engine::TypeInfo<NPCBodyPart>& t);
};
