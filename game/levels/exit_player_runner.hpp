// A figure that runs to its destination when it first becomes active and switches itself off on arrival.
#pragma once

#include "engine/animation/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/vector3.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"

class ExitPlayerRunner : public engine::Behaviour {
public:
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Transform> destination;
    /// Units per second; also the animator's "speed".
    float speed = 7.0f;

    void onFirstFrame() override { RunAway(); }
    /// Within 2 units of the destination the figure's object is switched off.
    void onPhysicsStep() override;

    void RunAway();
    /// World space.
    void SetNewDestination(engine::Vector3 target);

    static void describe(engine::TypeInfo<ExitPlayerRunner>& t);
};
