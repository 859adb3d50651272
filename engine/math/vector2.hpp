// Two-component float vector for screen, UI and planar maths.
#pragma once

#include <cassert>
#include <cmath>
#include <iosfwd>
#include <string>

#include "engine/math/mathf.hpp"

namespace engine {

/// A 2-D vector of floats; equality is within float tolerance (squared distance below 1e-10).
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xIn, float yIn) : x(xIn), y(yIn) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 positiveInfinity() { return {mathf::kInfinity, mathf::kInfinity}; }
    static constexpr Vector2 negativeInfinity() { return {mathf::kNegativeInfinity, mathf::kNegativeInfinity}; }

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Unit vector in the same direction; zero when the magnitude is 1e-5 or less.
    Vector2 normalized() const;
    void normalize() { *this = normalized(); }

    constexpr float& operator[](int i)
    {
        assert(i >= 0 && i < 2 && "Vector2 index out of range");
        return i == 0 ? x : y;
    }
    constexpr float operator[](int i) const
    {
        assert(i >= 0 && i < 2 && "Vector2 index out of range");
        return i == 0 ? x : y;
    }

    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr Vector2& operator/=(float s) { x /= s; y /= s; return *this; }

    static constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float distance(Vector2 a, Vector2 b);
    /// Interpolates with t clamped to [0, 1].
    static constexpr Vector2 lerp(Vector2 a, Vector2 b, float t);
    static constexpr Vector2 lerpUnclamped(Vector2 a, Vector2 b, float t);
    /// Steps current towards target by at most maxDistanceDelta, never past it.
    static Vector2 moveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static constexpr Vector2 scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 min(Vector2 a, Vector2 b) { return {mathf::min(a.x, b.x), mathf::min(a.y, b.y)}; }
    static constexpr Vector2 max(Vector2 a, Vector2 b) { return {mathf::max(a.x, b.x), mathf::max(a.y, b.y)}; }
    static Vector2 clampMagnitude(Vector2 v, float maxLength);
    /// Mirrors direction about the line whose normal is given (normal must be unit length).
    static constexpr Vector2 reflect(Vector2 direction, Vector2 normal);
    /// The vector turned 90 degrees counter-clockwise.
    static constexpr Vector2 perpendicular(Vector2 v) { return {-v.y, v.x}; }
    /// Unsigned angle in degrees; 0 when either vector is zero.
    static float angle(Vector2 from, Vector2 to);
    /// Angle in degrees, positive when to lies counter-clockwise of from.
    static float signedAngle(Vector2 from, Vector2 to);
    /// Vector form of mathf::smoothDamp (velocity in units per second, deltaTime in seconds).
    static Vector2 smoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    /// "(x.xx, y.yy)" for logs.
    std::string toString() const;
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }
std::ostream& operator<<(std::ostream& os, Vector2 v);

constexpr Vector2 Vector2::lerp(Vector2 a, Vector2 b, float t) { return lerpUnclamped(a, b, mathf::clamp01(t)); }
constexpr Vector2 Vector2::lerpUnclamped(Vector2 a, Vector2 b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
constexpr Vector2 Vector2::reflect(Vector2 direction, Vector2 normal)
{
    return -2.0f * dot(normal, direction) * normal + direction;
}

}  // namespace engine
