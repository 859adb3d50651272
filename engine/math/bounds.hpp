// Axis-aligned bounding box: containment, growth, overlap, closest point and ray hits.
#pragma once

#include "engine/math/ray.hpp"
#include "engine/math/vector3.hpp"

namespace engine {

/// Axis-aligned box given by its centre and half-size (extents). Faces count as inside.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    /// size is the full edge lengths.
    constexpr Bounds(Vector3 centerIn, Vector3 size) : center(centerIn), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr void setSize(Vector3 size) { extents = size * 0.5f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr void setMinMax(Vector3 minIn, Vector3 maxIn)
    {
        extents = (maxIn - minIn) * 0.5f;
        center = minIn + extents;
    }

    constexpr bool contains(Vector3 point) const
    {
        const Vector3 lo = min();
        const Vector3 hi = max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
               point.z <= hi.z;
    }

    /// Grows the box just enough to hold point.
    constexpr void encapsulate(Vector3 point) { setMinMax(Vector3::min(min(), point), Vector3::max(max(), point)); }
    constexpr void encapsulate(const Bounds& other)
    {
        encapsulate(other.min());
        encapsulate(other.max());
    }
    /// Adds amount to the size on every axis (half of it on each side).
    constexpr void expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    constexpr void expand(Vector3 amount) { extents += amount * 0.5f; }

    /// True when the boxes overlap or touch.
    constexpr bool intersects(const Bounds& other) const
    {
        const Vector3 lo = min();
        const Vector3 hi = max();
        const Vector3 otherLo = other.min();
        const Vector3 otherHi = other.max();
        return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
               lo.z <= otherHi.z && hi.z >= otherLo.z;
    }

    /// The point of the box nearest to point (point itself when inside).
    constexpr Vector3 closestPoint(Vector3 point) const { return Vector3::max(min(), Vector3::min(max(), point)); }
    /// Squared distance from point to the box; 0 inside.
    constexpr float sqrDistance(Vector3 point) const { return (closestPoint(point) - point).sqrMagnitude(); }

    /// True when the ray meets the box at or ahead of its origin. distance, when given, receives the
    /// distance along the ray to the entry point, 0 when the origin is inside.
    bool intersectRay(const Ray& ray, float* distance = nullptr) const;
};

constexpr bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
constexpr bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }

}  // namespace engine
