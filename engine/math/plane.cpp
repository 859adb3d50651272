/*
 * Derives a plane's offset from a point on it and finds where rays cross it.
 */
#include "engine/math/plane.hpp"

namespace engine {

Plane::Plane(Vector3 inNormal, Vector3 point) : normal(inNormal.normalized())
{
    distance = -Vector3::dot(normal, point);
}

Plane::Plane(Vector3 a, Vector3 b, Vector3 c) : normal(Vector3::cross(b - a, c - a).normalized())
{
    distance = -Vector3::dot(normal, a);
}

bool Plane::raycast(const Ray& ray, float& enter) const
{
    const float along = Vector3::dot(ray.direction, normal);
    // Solves dot(normal, origin + t * direction) + distance = 0 for t; from height 5 straight down
    // to y = 0, -5 / -1 gives 5.
    const float toPlane = -Vector3::dot(ray.origin, normal) - distance;
    if (mathf::approximately(along, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    enter = toPlane / along;
    return enter > 0.0f;
}

}  // namespace engine
