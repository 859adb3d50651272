// Infinite plane: signed distances, sides and ray intersection.
#pragma once

#include "engine/math/ray.hpp"
#include "engine/math/vector3.hpp"

namespace engine {

/// The points p with dot(normal, p) + distance == 0; normal is unit length and points to the
/// positive side.
struct Plane {
    Vector3 normal = Vector3::up();
    float distance = 0.0f;

    constexpr Plane() = default;
    /// inNormal need not be unit length; d is the plane's offset from the origin along -normal.
    Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
    /// Plane through point with the given normal.
    Plane(Vector3 inNormal, Vector3 point);
    /// Plane through a, b and c; seen from the positive side they run clockwise.
    Plane(Vector3 a, Vector3 b, Vector3 c);

    /// Signed distance, positive on the side the normal points to.
    constexpr float getDistanceToPoint(Vector3 point) const { return Vector3::dot(normal, point) + distance; }
    /// True on the positive side.
    constexpr bool getSide(Vector3 point) const { return getDistanceToPoint(point) > 0.0f; }
    constexpr bool sameSide(Vector3 a, Vector3 b) const { return getSide(a) == getSide(b); }
    constexpr Vector3 closestPointOnPlane(Vector3 point) const { return point - normal * getDistanceToPoint(point); }
    constexpr Plane flipped() const
    {
        Plane p;
        p.normal = -normal;
        p.distance = -distance;
        return p;
    }

    /// True when the ray meets the plane ahead of its origin. enter receives the distance along the
    /// ray to the meeting point: negative when the plane is behind, 0 when the ray runs parallel.
    bool raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
