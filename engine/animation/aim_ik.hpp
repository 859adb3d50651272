// The aim solver on a character: a hand or weapon bone turns so that its aiming axis points at a target.
#pragma once

#include "engine/animation/ik_solver.hpp"

namespace engine {

/// `weight` is the aim's position weight (0: the bone keeps its pose, 1: it aims fully).
class AimIK : public IkSolver {
public:
    /// The bone that aims; none: the object's own transform.
    Ref<Transform> bone;
    /// The bone's local axis that points where it aims.
    Vector3 axis = Vector3::forward();

    AimIK() { clampWeight = 0.1f; }

    /// Where the aiming axis ends up pointing, world space, unit length.
    Vector3 aimDirection() const { return solvedDirection(); }

    static void describe(TypeInfo<AimIK>& t);

protected:
    Transform& pivot() const override;
    Vector3 restDirection() const override { return pivot().transformDirection(axis); }
};

}  // namespace engine
