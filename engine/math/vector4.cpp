/*
 * The Vector4 operations that need a square root, a guarded division or text formatting, built on
 * the header's inline operators and dot.
 */
#include "engine/math/vector4.hpp"

#include <cstdio>
#include <limits>
#include <ostream>

namespace engine {

Vector4 Vector4::normalized() const
{
    const float m = magnitude();
    return m > 1e-5f ? *this / m : zero();
}

float Vector4::distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }

Vector4 Vector4::moveTowards(Vector4 current, Vector4 target, float maxDistanceDelta)
{
    const Vector4 diff = target - current;
    const float sqrDist = diff.sqrMagnitude();
    // The zero test keeps the division below from running on length 0. A negative delta skips the
    // snap to target and steps away from it. From x = 0 to x = 10, delta 3 gives 3 and delta 12
    // gives the target itself.
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + diff / std::sqrt(sqrDist) * maxDistanceDelta;
}

Vector4 Vector4::project(Vector4 v, Vector4 onNormal)
{
    const float sqr = dot(onNormal, onNormal);
    // A squared length below the smallest normal float counts as a zero normal.
    if (sqr < std::numeric_limits<float>::min())
        return zero();
    return onNormal * (dot(v, onNormal) / sqr);
}

std::string Vector4::toString() const
{
    char buffer[200];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f, %.2f)", static_cast<double>(x), static_cast<double>(y),
                  static_cast<double>(z), static_cast<double>(w));
    return buffer;
}

std::ostream& operator<<(std::ostream& os, Vector4 v) { return os << v.toString(); }

}  // namespace engine
