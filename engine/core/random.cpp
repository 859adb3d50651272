/*
 * Draws all its numbers from one shared Mersenne Twister through next(), so each draw shifts what
 * later callers get, and reseeding restarts the sequence for all.
 */
#include "engine/core/random.hpp"

#include <cmath>
#include <random>

namespace engine {
namespace {
std::mt19937& generator() {
    static std::mt19937 g(1u);
    return g;
}
}  // namespace

void Random::initState(std::uint32_t seed) { generator().seed(seed); }

std::uint32_t Random::next() { return static_cast<std::uint32_t>(generator()()); }

int Random::range(int min, int max) {
    // An empty range takes no draw, so the sequence does not advance.
    if (max <= min) return min;
    // Widened first, as max - min can overflow an int. The draw then scales to the span: for
    // range(0, 10), 2147483648 gives 5.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>((static_cast<std::uint64_t>(next()) * span) >> 32));
}

float Random::value() { return static_cast<float>(static_cast<double>(next()) / 4294967295.0); }

float Random::range(float min, float max) { return min + (max - min) * value(); }

Vector3 Random::onUnitSphere() {
    // uniform on the sphere: z uniform in [-1, 1], angle uniform
    const float z = range(-1.0f, 1.0f);
    const float a = range(0.0f, 6.2831853f);
    // Rounding could push the difference below zero, and the root would be NaN.
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return Vector3(r * std::cos(a), r * std::sin(a), z);
}

// Volume grows with the radius cubed, so the cube root keeps the density even: 0.125 gives radius
// 0.5.
Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

Vector2 Random::insideUnitCircle() {
    const float a = range(0.0f, 6.2831853f);
    // Area grows with the radius squared: 0.25 gives radius 0.5.
    const float r = std::sqrt(value());
    return Vector2(r * std::cos(a), r * std::sin(a));
}

Quaternion Random::rotation() {
    // uniform rotation from three uniform numbers
    const float u1 = value(), u2 = value() * 6.2831853f, u3 = value() * 6.2831853f;
    const float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    Quaternion q;
    q.x = a * std::sin(u2);
    q.y = a * std::cos(u2);
    q.z = b * std::sin(u3);
    q.w = b * std::cos(u3);
    return q.normalized();
}

}  // namespace engine
