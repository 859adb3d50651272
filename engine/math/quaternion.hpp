// Unit quaternion rotations: Euler angles in degrees, axis-angle, look and from-to rotations, blending.
#pragma once

#include <iosfwd>
#include <string>

#include "engine/math/vector3.hpp"

namespace engine {

/// A rotation (x, y, z, w) in the left-handed y-up frame. Every factory returns a normalised value.
/// Euler angles are degrees applied about z first, then x, then y: euler(x, y, z) == qy * qx * qz.
/// A positive angle about an axis turns clockwise when looking along the axis
/// (euler(0, 90, 0) * forward == right, euler(90, 0, 0) * forward == down).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    /// Raw components, stored as given; use normalized() if they may not be unit length.
    constexpr Quaternion(float xIn, float yIn, float zIn, float wIn) : x(xIn), y(yIn), z(zIn), w(wIn) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    /// Rotation from Euler angles in degrees (z, then x, then y).
    static Quaternion euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion euler(Vector3 degrees) { return euler(degrees.x, degrees.y, degrees.z); }
    /// Euler angles in degrees, each in [0, 360), such that euler(eulerAngles()) is this rotation.
    /// x is kept within [0, 90] or [270, 360); at x = +-90 the whole turn about y is reported in y.
    Vector3 eulerAngles() const;

    /// Rotation of angleDegrees about axis (any length); identity for a zero axis.
    static Quaternion angleAxis(float angleDegrees, Vector3 axis);
    /// Angle in degrees in [0, 360] and unit axis; the identity gives 0 about (1, 0, 0).
    void toAngleAxis(float& angleDegrees, Vector3& axis) const;

    /// Rotation whose forward (z) looks along forward with its y as close to up as possible.
    /// A zero forward gives the identity; a forward parallel to up still gives a finite rotation.
    static Quaternion lookRotation(Vector3 forward, Vector3 up = Vector3::up());
    /// Shortest rotation turning the direction fromDirection onto toDirection.
    static Quaternion fromToRotation(Vector3 fromDirection, Vector3 toDirection);

    static constexpr float dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    /// Angle in degrees between two rotations, in [0, 180].
    static float angle(Quaternion a, Quaternion b);
    /// Spherical interpolation along the shorter arc, t clamped to [0, 1].
    static Quaternion slerp(Quaternion a, Quaternion b, float t);
    static Quaternion slerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Component-wise blend along the shorter arc, normalised; t clamped to [0, 1].
    static Quaternion lerp(Quaternion a, Quaternion b, float t);
    static Quaternion lerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Turns from towards to by at most maxDegreesDelta, never past it.
    static Quaternion rotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    static Quaternion inverse(Quaternion q);
    static Quaternion normalize(Quaternion q) { return q.normalized(); }

    /// Unit-length copy; the identity when the quaternion is (nearly) zero.
    Quaternion normalized() const;
    void normalize() { *this = normalized(); }

    /// "(x.xxxxx, y.yyyyy, z.zzzzz, w.wwwww)" for logs.
    std::string toString() const;
};

/// Composition: (a * b) * v == a * (b * v), i.e. b is applied first.
constexpr Quaternion operator*(Quaternion a, Quaternion b)
{
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

/// Rotates v by q.
constexpr Vector3 operator*(Quaternion q, Vector3 v)
{
    const Vector3 axis{q.x, q.y, q.z};
    const Vector3 t = 2.0f * Vector3::cross(axis, v);
    return v + q.w * t + Vector3::cross(axis, t);
}

/// Same rotation up to float tolerance (q and -q count as equal).
constexpr bool operator==(Quaternion a, Quaternion b)
{
    const float d = Quaternion::dot(a, b);
    return (d < 0.0f ? -d : d) > 0.999999f;
}
constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }
std::ostream& operator<<(std::ostream& os, Quaternion q);

}  // namespace engine
