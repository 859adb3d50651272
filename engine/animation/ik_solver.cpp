/*
 * Works out a unit direction turned from a rest direction towards a target, limited in angle and
 * scaled by a weight. solve() stores the result and solvedDirection() hands it out; before the
 * first solve, or while the component is inactive, it gives the rest direction instead.
 */
#include "engine/animation/ik_solver.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/field_codecs.hpp"
#include "engine/math/mathf.hpp"

namespace engine {
namespace ik {

// A clamp weight of 0 allows the full 180 degrees, 0.5 allows 90 and 1 allows no turn.
float clampLimit(float clampWeight) {
    const float c = std::isfinite(clampWeight) ? mathf::clamp01(clampWeight) : 0.0f;
    return 180.0f * (1.0f - c);
}

Vector3 turnToward(const Vector3& rest, const Vector3& goal, float weight, float limitDegrees) {
    const Vector3 from = rest.sqrMagnitude() > 1e-12f ? rest.normalized() : Vector3::forward();
    if (goal.sqrMagnitude() <= 1e-12f || !std::isfinite(weight)) return from;
    const float between = Vector3::angle(from, goal);
    const float limit = std::isfinite(limitDegrees) ? std::clamp(limitDegrees, 0.0f, 180.0f) : 180.0f;
    // The limit applies before the weight: 120 degrees apart, limit 90 and weight 0.5 give a turn
    // of 45.
    const float turn = std::min(between, limit) * mathf::clamp01(weight);
    if (turn <= 0.0f) return from;
    if (between >= 179.999f) {
        // straight behind: any plane would do; turn about the up axis (or right, for a vertical rest)
        const Vector3 axis = std::fabs(from.y) < 0.99f ? Vector3::up() : Vector3::right();
        const Vector3 side = Vector3::cross(axis, from).normalized();
        const float r = turn * mathf::kDeg2Rad;
        return (from * std::cos(r) + side * std::sin(r)).normalized();
    }
    return Vector3::rotateTowards(from, goal.normalized(), turn * mathf::kDeg2Rad, 0.0f).normalized();
}

}  // namespace ik

Vector3 IkSolver::solvedDirection() const {
    if (solved_ && isActiveAndEnabled()) return direction_;
    return ik::turnToward(restDirection(), Vector3::zero(), 0.0f, 0.0f);
}

void IkSolver::solve() {
    const Transform* goal = target.get();
    // Without a target the goal is zero, which turnToward answers with the rest direction.
    const Vector3 toGoal = goal ? goal->position() - origin() : Vector3::zero();
    direction_ = ik::turnToward(restDirection(), toGoal, weight, ik::clampLimit(clampWeight));
    solved_ = true;
}

void IkSolver::describe(TypeInfo<IkSolver>& t) {
    t.field("target", &IkSolver::target);
    t.field("weight", &IkSolver::weight);
    t.field("clampWeight", &IkSolver::clampWeight);
    t.method("solve", &IkSolver::solve);
}

}  // namespace engine
