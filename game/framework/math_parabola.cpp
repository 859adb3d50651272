/*
 * Computes a point on a thrown arc by adding a parabolic rise to the straight blend between two
 * ends.
 */
#include "game/framework/math_parabola.hpp"

#include "engine/math/mathf.hpp"

namespace {
float rise(float height, float t) { return -4.0f * height * t * t + 4.0f * height * t; }
}  // namespace

engine::Vector3 MathParabola::Parabola(const engine::Vector3& start, const engine::Vector3& end, float height,
                                       float t) {
    const engine::Vector3 mid = engine::Vector3::lerp(start, end, t);
    return engine::Vector3(mid.x, rise(height, t) + engine::mathf::lerp(start.y, end.y, t), mid.z);
}

engine::Vector2 MathParabola::Parabola(const engine::Vector2& start, const engine::Vector2& end, float height,
                                       float t) {
    const engine::Vector2 mid = engine::Vector2::lerp(start, end, t);
    return engine::Vector2(mid.x, rise(height, t) + engine::mathf::lerp(start.y, end.y, t));
}
