/*
 * Implements the 3-D vector operations that need square roots, trigonometry or text output. The
 * spherical functions split each vector into a length and a unit direction, turn the direction
 * through turnDirection, blend the length separately and multiply the two again. Vectors too short
 * to have a direction take a straight-line path instead. Only smoothDamp carries anything from
 * call to call, in the caller's currentVelocity.
 */
#include "engine/math/vector3.hpp"

#include <cstdio>
#include <limits>
#include <ostream>

namespace engine {

namespace {

// Any unit vector at right angles to the unit vector v.
Vector3 anyPerpendicular(Vector3 v)
{
    // This cross product nearly vanishes when v lies along the x axis, so up takes over in that
    // case.
    Vector3 p = Vector3::cross(v, Vector3::right());
    if (p.sqrMagnitude() < 1e-6f)
        p = Vector3::cross(v, Vector3::up());
    return p.normalized();
}

// Turns unit vector from towards unit vector to by the given angle in radians, in their common plane.
Vector3 turnDirection(Vector3 from, Vector3 to, float cosine, float radians)
{
    // Subtracting the part of to that lies along from leaves the in-plane perpendicular. It
    // vanishes when the two are parallel or opposite, and then any perpendicular has to serve.
    Vector3 side = to - from * cosine;
    const float sideLength = side.magnitude();
    side = sideLength < 1e-6f ? anyPerpendicular(from) : side / sideLength;
    return from * std::cos(radians) + side * std::sin(radians);
}

}  // namespace

Vector3 Vector3::normalized() const
{
    const float m = magnitude();
    // A NaN magnitude fails this comparison too and yields zero.
    return m > 1e-5f ? *this / m : zero();
}

float Vector3::distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

Vector3 Vector3::moveTowards(Vector3 current, Vector3 target, float maxDistanceDelta)
{
    const Vector3 diff = target - current;
    const float sqrDist = diff.sqrMagnitude();
    // From the origin to (3, 4, 0) with a step of 2, 25 exceeds 4, so the result is (1.2, 1.6, 0).
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + diff / std::sqrt(sqrDist) * maxDistanceDelta;
}

Vector3 Vector3::clampMagnitude(Vector3 v, float maxLength)
{
    const float sqr = v.sqrMagnitude();
    if (sqr > maxLength * maxLength)
        return v / std::sqrt(sqr) * maxLength;
    return v;
}

Vector3 Vector3::project(Vector3 v, Vector3 onNormal)
{
    // Dividing by the squared length lets onNormal have any usable length: (3, 4, 0) onto (2, 0,
    // 0) scales it by 6 / 4, giving (3, 0, 0).
    const float sqr = dot(onNormal, onNormal);
    if (sqr < std::numeric_limits<float>::min())
        return zero();
    return onNormal * (dot(v, onNormal) / sqr);
}

Vector3 Vector3::projectOnPlane(Vector3 v, Vector3 planeNormal) { return v - project(v, planeNormal); }

float Vector3::angle(Vector3 from, Vector3 to)
{
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f)
        return 0.0f;
    // Rounding can push the ratio just past 1, where acos would return NaN.
    const float cosine = mathf::clamp(dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * mathf::kRad2Deg;
}

float Vector3::signedAngle(Vector3 from, Vector3 to, Vector3 axis)
{
    // The angle itself is unsigned; axis only decides which turning direction counts as positive.
    return angle(from, to) * mathf::sign(dot(axis, cross(from, to)));
}

Vector3 Vector3::slerp(Vector3 a, Vector3 b, float t) { return slerpUnclamped(a, b, mathf::clamp01(t)); }

Vector3 Vector3::slerpUnclamped(Vector3 a, Vector3 b, float t)
{
    const float aMag = a.magnitude();
    const float bMag = b.magnitude();
    // A near-zero vector has no direction to turn, so blend in a straight line.
    if (aMag < 1e-6f || bMag < 1e-6f)
        return lerpUnclamped(a, b, t);

    const Vector3 aDir = a / aMag;
    const Vector3 bDir = b / bMag;
    const float cosine = mathf::clamp(dot(aDir, bDir), -1.0f, 1.0f);
    // Length blends linearly while direction turns evenly: lengths 2 and 4 at right angles with t
    // = 0.5 give length 3 at 45 degrees.
    const float length = mathf::lerpUnclamped(aMag, bMag, t);
    const Vector3 dir = turnDirection(aDir, bDir, cosine, std::acos(cosine) * t);
    return dir * length;
}

Vector3 Vector3::rotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta)
{
    const float currentMag = current.magnitude();
    const float targetMag = target.magnitude();
    // Without two directions there is no angle to limit, so maxRadiansDelta is ignored here.
    if (currentMag < 1e-6f || targetMag < 1e-6f)
        return moveTowards(current, target, maxMagnitudeDelta);

    const Vector3 currentDir = current / currentMag;
    const Vector3 targetDir = target / targetMag;
    const float cosine = mathf::clamp(dot(currentDir, targetDir), -1.0f, 1.0f);
    // Bounds the turn on both sides: at 120 degrees apart, a request of -90 is held to 120 - 180 =
    // -60, which points exactly away from target.
    const float between = std::acos(cosine);
    // Turning away is allowed but stops once the vectors are opposite.
    const float turn = mathf::max(mathf::min(maxRadiansDelta, between), between - mathf::kPi);
    // Using targetDir directly lands on the direction without sine and cosine rounding.
    const Vector3 dir = turn >= between ? targetDir : turnDirection(currentDir, targetDir, cosine, turn);
    return dir * mathf::moveTowards(currentMag, targetMag, maxMagnitudeDelta);
}

Vector3 Vector3::smoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime)
{
    if (!(deltaTime > 0.0f))
        return current;

    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const Vector3 originalTarget = target;
    // An infinite maxSpeed makes the limit infinite, so the offset passes through unclamped.
    const Vector3 change = clampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;

    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;

    // Pin to the target rather than step past it on long frames.
    if (dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        // Clearing the velocity stops the next call from carrying the motion past the target.
        currentVelocity = zero();
    }
    return output;
}

std::string Vector3::toString() const
{
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", static_cast<double>(x), static_cast<double>(y),
                  static_cast<double>(z));
    return buffer;
}

std::ostream& operator<<(std::ostream& os, Vector3 v) { return os << v.toString(); }

}  // namespace engine
