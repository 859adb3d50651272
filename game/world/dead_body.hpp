// The dead-body prop hidden in a locker: its pose there and the force component that throws it out.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/vector3.hpp"
#include "game/world/apply_force.hpp"

class DeadBody : public engine::Behaviour {
public:
    /// Local pose inside a locker.
    engine::Vector3 pos;
    engine::Vector3 rot;
    engine::Vector3 scale;
    engine::Ref<ApplyForce> bodyForce;

    /// Lays the body inside the locker and wakes its ragdoll.
    void PutInsideLocker(engine::Ref<engine::Transform> locker);

    static void describe(engine::TypeInfo<DeadBody>& t);
};
