// The push that throws a dead body out of its locker once the locker has been open long enough.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/world/dynamic_object.hpp"

class ApplyForce : public engine::Behaviour {
public:
    /// The locker door that releases the body; cleared once the body is thrown.
    engine::Ref<DynamicObject> locker;
    std::vector<engine::Ref<engine::Rigidbody>> bodyParts;
    std::vector<engine::Ref<engine::Collider>> bodyCollider;
    engine::Ref<engine::Rigidbody> body;
    /// Seconds the locker has been open.
    float timer = 0.0f;

    void ActivateBodyParts();
    void DisablePhysics();

    void onFirstFrame() override;
    /// Counts the open time in physics steps only, so a door shut early pauses the count.
    void onPhysicsStep() override;

    static void describe(engine::TypeInfo<ApplyForce>& t);
};
