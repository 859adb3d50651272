// Turns a character's head toward a point through the animator's look-at pass.
#pragma once

#include "engine/animation/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/vector3.hpp"

class NPCLookAt : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> head;
    /// World space: where the head should look, and where it looks now.
    engine::Vector3 lookAtTargetPosition;
    engine::Vector3 lookAtPosition;
    /// Seconds for the weight to fall from 1 to 0, and to rise from 0 to 1.
    float lookAtCoolTime = 0.2f;
    float lookAtHeatTime = 0.2f;
    bool looking = true;
    engine::Ref<engine::Animator> animator;
    float lookAtWeight = 0.0f;

    /// Without a head: logs and switches itself off.
    void onCreate() override;
    /// The animator's look-at pass; the layer plays no part.
    void OnAnimatorIK(int layerIndex);

    static void describe(engine::TypeInfo<NPCLookAt>& t);
};
