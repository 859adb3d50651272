// The look-at solver on a character: its head (and the body and eyes with it) turns toward a target.
#pragma once

#include "engine/animation/ik_solver.hpp"

namespace engine {

/// The look starts at the head bone and rests along its forward; `lookDirection` is where the
/// character ends up looking. The body, head and eyes weights are kept for the scene and the dump.
class LookAtIK : public IkSolver {
public:
    /// The head bone; none: the object's own transform.
    Ref<Transform> head;
    float bodyWeight = 0.5f;
    float headWeight = 1.0f;
    float eyesWeight = 1.0f;

    /// World space, unit length.
    Vector3 lookDirection() const { return solvedDirection(); }

    static void describe(TypeInfo<LookAtIK>& t);

protected:
    Transform& pivot() const override;
    Vector3 restDirection() const override { return pivot().forward(); }
};

}  // namespace engine
