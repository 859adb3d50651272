// Four-component float vector: homogeneous points, matrix rows and columns, packed parameters.
#pragma once

#include <cassert>
#include <cmath>
#include <iosfwd>
#include <string>

#include "engine/math/mathf.hpp"
#include "engine/math/vector3.hpp"

namespace engine {

/// A 4-D vector of floats; equality is within float tolerance (squared distance below 1e-10).
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float xIn, float yIn, float zIn, float wIn) : x(xIn), y(yIn), z(zIn), w(wIn) {}
    /// A 3-D vector extended with the given w (1 for a point, 0 for a direction).
    constexpr explicit Vector4(Vector3 v, float wIn = 0.0f) : x(v.x), y(v.y), z(v.z), w(wIn) {}

    /// Drops w (no perspective divide).
    constexpr Vector3 toVector3() const { return {x, y, z}; }

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Vector4 positiveInfinity()
    {
        return {mathf::kInfinity, mathf::kInfinity, mathf::kInfinity, mathf::kInfinity};
    }
    static constexpr Vector4 negativeInfinity()
    {
        return {mathf::kNegativeInfinity, mathf::kNegativeInfinity, mathf::kNegativeInfinity,
                mathf::kNegativeInfinity};
    }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Unit vector in the same direction; zero when the magnitude is 1e-5 or less.
    Vector4 normalized() const;
    void normalize() { *this = normalized(); }

    constexpr float& operator[](int i)
    {
        assert(i >= 0 && i < 4 && "Vector4 index out of range");
        return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
    }
    constexpr float operator[](int i) const
    {
        assert(i >= 0 && i < 4 && "Vector4 index out of range");
        return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
    }

    constexpr Vector4& operator+=(Vector4 o) { x += o.x; y += o.y; z += o.z; w += o.w; return *this; }
    constexpr Vector4& operator-=(Vector4 o) { x -= o.x; y -= o.y; z -= o.z; w -= o.w; return *this; }
    constexpr Vector4& operator*=(float s) { x *= s; y *= s; z *= s; w *= s; return *this; }
    constexpr Vector4& operator/=(float s) { x /= s; y /= s; z /= s; w /= s; return *this; }

    static constexpr float dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float distance(Vector4 a, Vector4 b);
    /// Interpolates with t clamped to [0, 1].
    static constexpr Vector4 lerp(Vector4 a, Vector4 b, float t);
    static constexpr Vector4 lerpUnclamped(Vector4 a, Vector4 b, float t);
    /// Steps current towards target by at most maxDistanceDelta, never past it.
    static Vector4 moveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
    static constexpr Vector4 scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static constexpr Vector4 min(Vector4 a, Vector4 b)
    {
        return {mathf::min(a.x, b.x), mathf::min(a.y, b.y), mathf::min(a.z, b.z), mathf::min(a.w, b.w)};
    }
    static constexpr Vector4 max(Vector4 a, Vector4 b)
    {
        return {mathf::max(a.x, b.x), mathf::max(a.y, b.y), mathf::max(a.z, b.z), mathf::max(a.w, b.w)};
    }
    /// Component of v along onNormal; zero for a zero normal.
    static Vector4 project(Vector4 v, Vector4 onNormal);

    /// "(x.xx, y.yy, z.zz, w.ww)" for logs.
    std::string toString() const;
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vector4 operator*(Vector4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
constexpr Vector4 operator*(float s, Vector4 a) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
constexpr Vector4 operator/(Vector4 a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }
std::ostream& operator<<(std::ostream& os, Vector4 v);

constexpr Vector4 Vector4::lerp(Vector4 a, Vector4 b, float t) { return lerpUnclamped(a, b, mathf::clamp01(t)); }
constexpr Vector4 Vector4::lerpUnclamped(Vector4 a, Vector4 b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

}  // namespace engine
