// Half-line from an origin along a unit direction, for casts and picking.
#pragma once

#include "engine/math/vector3.hpp"

namespace engine {

/// World-space ray. The constructor normalises direction; assign a unit vector if setting it directly.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();

    constexpr Ray() = default;
    Ray(Vector3 originIn, Vector3 directionIn) : origin(originIn), direction(directionIn.normalized()) {}

    /// Point distance units along the ray.
    constexpr Vector3 getPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
