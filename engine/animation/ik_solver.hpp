// Solvers that turn a bone toward a target (look-at, aim), kept as state: the direction they reach.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/vector3.hpp"

namespace engine {

namespace ik {
/// The largest turn, in degrees, a clamp weight allows: 0 leaves the half turn (180) free, 1 allows none.
float clampLimit(float clampWeight);

/// `rest` turned toward `goal` by `weight` (0 to 1) of the angle between them, and never by more than
/// `limitDegrees`. World directions of any length; a zero rest counts as forward, a zero goal gives
/// the rest. The result has unit length.
Vector3 turnToward(const Vector3& rest, const Vector3& goal, float weight, float limitDegrees);
}  // namespace ik

/// Each late frame, while enabled, the solver turns its bone's rest direction toward the target by
/// `weight`, no further than `clampWeight` allows. Nothing moves: the headless engine has no skeleton,
/// so the bone's transform is left as it is and the solved direction is what tests and the dump read.
class IkSolver : public Behaviour {
public:
    /// What the bone turns toward; none: it rests.
    Ref<Transform> target;
    /// 0 to 1: how far toward the target the bone turns.
    float weight = 1.0f;
    /// 0 to 1: 0 lets the bone turn up to a half turn, 0.5 up to 90 degrees, 1 not at all.
    float clampWeight = 0.5f;

    /// The solved direction, world space, unit length; the rest direction while disabled.
    Vector3 solvedDirection() const;
    /// Solves now (the frame does it in its late phase).
    void solve();
    /// World position the turn starts from (the bone's).
    Vector3 origin() const { return pivot().position(); }

    void onLateFrame() override { solve(); }
    void onDisable() override { solved_ = false; }

    static void describe(TypeInfo<IkSolver>& t);

protected:
    /// The bone that turns: the assigned one, else the object's transform.
    virtual Transform& pivot() const = 0;
    /// The bone's direction before the solver acts, world space.
    virtual Vector3 restDirection() const = 0;

private:
    Vector3 direction_;
    bool solved_ = false;
};

}  // namespace engine
