// Scalar helpers for game maths: clamping, interpolation, angles, damping, rounding and noise.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace engine::mathf {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
/// Smallest positive (denormal) float.
inline constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kNegativeInfinity = -std::numeric_limits<float>::infinity();

inline constexpr float clamp(float value, float min, float max)
{
    return value < min ? min : (value > max ? max : value);
}

inline constexpr int clamp(int value, int min, int max)
{
    return value < min ? min : (value > max ? max : value);
}

inline constexpr float clamp01(float value) { return clamp(value, 0.0f, 1.0f); }

inline constexpr float abs(float v) { return v < 0.0f ? -v : v; }
inline constexpr int abs(int v) { return v < 0 ? -v : v; }

inline constexpr float min(float a, float b) { return a < b ? a : b; }
inline constexpr int min(int a, int b) { return a < b ? a : b; }
inline constexpr float max(float a, float b) { return a > b ? a : b; }
inline constexpr int max(int a, int b) { return a > b ? a : b; }

/// Smallest value of the list; 0 for an empty list.
inline constexpr float min(std::initializer_list<float> values)
{
    return values.size() == 0 ? 0.0f : std::min(values);
}
inline constexpr int min(std::initializer_list<int> values)
{
    return values.size() == 0 ? 0 : std::min(values);
}
/// Largest value of the list; 0 for an empty list.
inline constexpr float max(std::initializer_list<float> values)
{
    return values.size() == 0 ? 0.0f : std::max(values);
}
inline constexpr int max(std::initializer_list<int> values)
{
    return values.size() == 0 ? 0 : std::max(values);
}

/// 1 for zero and positive values, -1 otherwise.
inline constexpr float sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

inline float sqrt(float v) { return std::sqrt(v); }
inline float sin(float radians) { return std::sin(radians); }
inline float cos(float radians) { return std::cos(radians); }
inline float tan(float radians) { return std::tan(radians); }
inline float asin(float v) { return std::asin(v); }
inline float acos(float v) { return std::acos(v); }
inline float atan(float v) { return std::atan(v); }
inline float atan2(float y, float x) { return std::atan2(y, x); }
inline float pow(float v, float p) { return std::pow(v, p); }
inline float exp(float v) { return std::exp(v); }
inline float log(float v) { return std::log(v); }
inline float log(float v, float base) { return std::log(v) / std::log(base); }
inline float log10(float v) { return std::log10(v); }
inline float floor(float v) { return std::floor(v); }
inline float ceil(float v) { return std::ceil(v); }
/// The integer conversions saturate: a result beyond the int range gives the nearer end of it
/// (infinities included) and NaN gives 0, since the values may come from files.
int floorToInt(float v);
int ceilToInt(float v);

/// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
float round(float v);
int roundToInt(float v);

/// Interpolates with t clamped to [0, 1].
inline constexpr float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline constexpr float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

/// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
inline constexpr float inverseLerp(float a, float b, float value)
{
    return a != b ? clamp01((value - a) / (b - a)) : 0.0f;
}

/// Steps current towards target by at most maxDelta, never past it.
inline constexpr float moveTowards(float current, float target, float maxDelta)
{
    if (abs(target - current) <= maxDelta)
        return target;
    return current + sign(target - current) * maxDelta;
}

/// Wraps t into [0, length].
inline float repeat(float t, float length)
{
    return clamp(t - std::floor(t / length) * length, 0.0f, length);
}

/// Bounces t back and forth between 0 and length.
inline float pingPong(float t, float length)
{
    t = repeat(t, length * 2.0f);
    return length - abs(t - length);
}

/// Shortest signed difference from current to target in degrees, in [-180, 180].
inline float deltaAngle(float current, float target)
{
    float delta = repeat(target - current, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    return delta;
}

/// Like moveTowards for angles in degrees, going the short way round; returns target itself once
/// within reach.
inline float moveTowardsAngle(float current, float target, float maxDelta)
{
    const float delta = deltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta)
        return target;
    return moveTowards(current, current + delta, maxDelta);
}

/// Interpolates angles in degrees the short way round, t clamped.
inline float lerpAngle(float a, float b, float t)
{
    return a + deltaAngle(a, b) * clamp01(t);
}

/// Hermite ease between from and to, t clamped.
inline constexpr float smoothStep(float from, float to, float t)
{
    t = clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

/// Critically damped approach of current to target in about smoothTime seconds; never overshoots.
/// currentVelocity is carried between calls (units per second). A deltaTime <= 0 changes nothing.
float smoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed, float deltaTime);

/// smoothDamp for angles in degrees, going the short way round.
float smoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                      float maxSpeed, float deltaTime);

/// True when a and b are equal up to float precision at their magnitude.
inline bool approximately(float a, float b)
{
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), kEpsilon * 8.0f);
}

inline constexpr bool isPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

/// Smallest power of two >= value; 0 for values <= 0, capped at 2^30.
int nextPowerOfTwo(int value);
/// Nearest power of two (ties go up); 0 for values <= 0.
int closestPowerOfTwo(int value);

/// Deterministic 2-D gradient noise in [0, 1], smooth in x and y; integer lattice points give 0.5.
float perlinNoise(float x, float y);

}  // namespace engine::mathf
