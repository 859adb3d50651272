/*
 * Implements the 2-D vector operations that need square roots, trigonometry or text output.
 * Near-zero lengths are caught before dividing, so degenerate input gives a defined result.
 * Nothing is stored here between calls: smoothDamp carries its motion in the caller's
 * currentVelocity, so pass the same variable on each step.
 */
#include "engine/math/vector2.hpp"

#include <cstdio>
#include <ostream>

namespace engine {

Vector2 Vector2::normalized() const
{
    const float m = magnitude();
    return m > 1e-5f ? *this / m : zero();
}

float Vector2::distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

Vector2 Vector2::moveTowards(Vector2 current, Vector2 target, float maxDistanceDelta)
{
    const Vector2 diff = target - current;
    const float sqrDist = diff.sqrMagnitude();
    // The zero test prevents a division by zero below; a negative maxDistanceDelta skips the
    // distance test and moves away from target.
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + diff / std::sqrt(sqrDist) * maxDistanceDelta;
}

Vector2 Vector2::clampMagnitude(Vector2 v, float maxLength)
{
    const float sqr = v.sqrMagnitude();
    if (sqr > maxLength * maxLength)
        return v / std::sqrt(sqr) * maxLength;
    return v;
}

float Vector2::angle(Vector2 from, Vector2 to)
{
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f)
        return 0.0f;
    const float cosine = mathf::clamp(dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * mathf::kRad2Deg;
}

float Vector2::signedAngle(Vector2 from, Vector2 to)
{
    // The 2-D cross product supplies the sign: from (1, 0) to (0, 1) it is 1, hence +90.
    return angle(from, to) * mathf::sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::smoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime)
{
    // Negated so that a NaN deltaTime also returns early, with currentVelocity unchanged.
    if (!(deltaTime > 0.0f))
        return current;

    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: x = 1 gives 1 / 2.715, about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const Vector2 originalTarget = target;
    // Capping the offset caps the speed. The target is then shifted to match, so the real one is
    // kept for the overshoot test.
    const Vector2 change = clampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;

    const Vector2 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector2 output = target + (change + temp) * decay;

    // Pin to the target rather than step past it on long frames.
    if (dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = zero();
    }
    return output;
}

std::string Vector2::toString() const
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f)", static_cast<double>(x), static_cast<double>(y));
    return buffer;
}

std::ostream& operator<<(std::ostream& os, Vector2 v) { return os << v.toString(); }

}  // namespace engine
