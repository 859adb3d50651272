// The point of a thrown object's arc between two positions.
#pragma once

#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"

class MathParabola {
public:
    /// The arc rises `height` above the straight line at t = 0.5 and meets it at t = 0 and 1. The
    /// blend between the ends clamps t to 0..1 while the rise does not, so past either end the point
    /// stays over that end and sinks.
    static engine::Vector3 Parabola(const engine::Vector3& start, const engine::Vector3& end, float height, float t);
    static engine::Vector2 Parabola(const engine::Vector2& start, const engine::Vector2& end, float height, float t);
};
