// The player's severed head as a loose prop: its tumble, its throw, its poses and one sound per bounce.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/rigidbody.hpp"

class HeadlessDropSound : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> body;
    std::shared_ptr<engine::AudioClip> dropSound;
    engine::Ref<engine::AudioSource> source;
    /// 0 while the drop sound may play; 100 from a contact's sound until that contact ends.
    float lastDropSound = 0.0f;
    /// The head tumbles as it falls from its first frame.
    bool applyForce = true;
    /// Local position and Euler angles (degrees) when lying still, and the local angles when held.
    engine::Vector3 downPosition;
    engine::Vector3 downRotation;
    engine::Vector3 holdRotation;

    /// Stops the thrown head: no more force, kinematic, back at its resting local pose.
    void DisableGravityAndForce();
    /// Makes the head a child of `parent` at its hold rotation.
    void AttachToParent(engine::Ref<engine::Transform> parent);
    /// Throws the head towards the antagonist's `headThrowPosition`.
    void EnableGravityAndApplyForce();
    /// Spins the head about its up axis.
    void DelayTorque();

    void onFirstFrame() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onCollisionExit(const engine::Collision& collision) override;

    static void describe(engine::TypeInfo<HeadlessDropSound>& t);
};
