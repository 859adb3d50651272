// The player's severed head as a loose prop: its drop sound, its resting pose and its hold pose.
#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class HeadlessDropSound : public engine::Behaviour {
public:
    /// Stops the thrown head: no more force, kinematic, back at its resting local pose.
    void DisableGravityAndForce();

    /// Makes the head prop a child of `parent` at its hold rotation.
    void AttachToParent(engine::Ref<engine::Transform> parent);

    static void describe(engine::TypeInfo<HeadlessDropSound>& t) {
        t.method("AttachToParent", &HeadlessDropSound::AttachToParent);
        t.method("DisableGravityAndForce", &HeadlessDropSound::DisableGravityAndForce);
    }
};
