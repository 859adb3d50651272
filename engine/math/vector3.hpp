// Three-component float vector: positions, directions and scales in a y-up, z-forward, x-right frame.
#pragma once

#include <cassert>
#include <cmath>
#include <iosfwd>
#include <string>

#include "engine/math/mathf.hpp"
#include "engine/math/vector2.hpp"

namespace engine {

/// A 3-D vector of floats (left-handed: x right, y up, z forward). Equality is within float tolerance
/// (squared distance below 1e-10).
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xIn, float yIn, float zIn) : x(xIn), y(yIn), z(zIn) {}
    /// A 2-D vector lifted into 3-D with the given z.
    constexpr explicit Vector3(Vector2 v, float zIn = 0.0f) : x(v.x), y(v.y), z(zIn) {}

    /// Drops z.
    constexpr Vector2 toVector2() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 positiveInfinity() { return {mathf::kInfinity, mathf::kInfinity, mathf::kInfinity}; }
    static constexpr Vector3 negativeInfinity()
    {
        return {mathf::kNegativeInfinity, mathf::kNegativeInfinity, mathf::kNegativeInfinity};
    }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Unit vector in the same direction; zero when the magnitude is 1e-5 or less.
    Vector3 normalized() const;
    void normalize() { *this = normalized(); }

    constexpr float& operator[](int i)
    {
        assert(i >= 0 && i < 3 && "Vector3 index out of range");
        return i == 0 ? x : (i == 1 ? y : z);
    }
    constexpr float operator[](int i) const
    {
        assert(i >= 0 && i < 3 && "Vector3 index out of range");
        return i == 0 ? x : (i == 1 ? y : z);
    }

    constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }

    static constexpr float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    /// cross(right, up) == forward.
    static constexpr Vector3 cross(Vector3 a, Vector3 b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float distance(Vector3 a, Vector3 b);
    /// Interpolates with t clamped to [0, 1].
    static constexpr Vector3 lerp(Vector3 a, Vector3 b, float t);
    static constexpr Vector3 lerpUnclamped(Vector3 a, Vector3 b, float t);
    /// Steps current towards target by at most maxDistanceDelta, never past it.
    static Vector3 moveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    static constexpr Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 min(Vector3 a, Vector3 b)
    {
        return {mathf::min(a.x, b.x), mathf::min(a.y, b.y), mathf::min(a.z, b.z)};
    }
    static constexpr Vector3 max(Vector3 a, Vector3 b)
    {
        return {mathf::max(a.x, b.x), mathf::max(a.y, b.y), mathf::max(a.z, b.z)};
    }
    static Vector3 clampMagnitude(Vector3 v, float maxLength);
    /// Mirrors direction off the plane with the given unit normal.
    static constexpr Vector3 reflect(Vector3 direction, Vector3 normal);
    /// Component of v along onNormal (which need not be unit length); zero for a zero normal.
    static Vector3 project(Vector3 v, Vector3 onNormal);
    /// v with its component along planeNormal removed.
    static Vector3 projectOnPlane(Vector3 v, Vector3 planeNormal);
    /// Unsigned angle in degrees, in [0, 180]; 0 when either vector is zero.
    static float angle(Vector3 from, Vector3 to);
    /// Unsigned angle signed by the turn's sense about axis, as angleAxis uses it: forward to right
    /// about up is +90.
    static float signedAngle(Vector3 from, Vector3 to, Vector3 axis);
    /// Spherical interpolation of direction with the magnitudes interpolated linearly, t clamped.
    static Vector3 slerp(Vector3 a, Vector3 b, float t);
    static Vector3 slerpUnclamped(Vector3 a, Vector3 b, float t);
    /// Turns current towards target by at most maxRadiansDelta and changes its length by at most
    /// maxMagnitudeDelta. A negative maxRadiansDelta turns away (until opposite).
    static Vector3 rotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta);
    /// Vector form of mathf::smoothDamp (velocity in units per second, deltaTime in seconds).
    static Vector3 smoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    /// "(x.xx, y.yy, z.zz)" for logs.
    std::string toString() const;
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
constexpr bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }
std::ostream& operator<<(std::ostream& os, Vector3 v);

constexpr Vector3 Vector3::lerp(Vector3 a, Vector3 b, float t) { return lerpUnclamped(a, b, mathf::clamp01(t)); }
constexpr Vector3 Vector3::lerpUnclamped(Vector3 a, Vector3 b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
constexpr Vector3 Vector3::reflect(Vector3 direction, Vector3 normal)
{
    return -2.0f * dot(normal, direction) * normal + direction;
}

}  // namespace engine
