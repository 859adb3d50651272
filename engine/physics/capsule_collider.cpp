/*
 * Describes a capsule by a centre, a radius, a total height and a local axis. scaledCapsule turns
 * these and a scale into a world radius and the half length of the straight part; the Bullet
 * shape, the nearest point and the triangles all go through it, so they follow the same size
 * rules. Setters bring input into range before comparing and storing it.
 */
#include "engine/physics/capsule_collider.hpp"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/shape_mesh.hpp"

namespace engine {
namespace {

Vector3 unitAxis(int axis) {
    return axis == 0 ? Vector3::right() : (axis == 2 ? Vector3::forward() : Vector3::up());
}

/// World radius and half length of the straight part for a capsule along `axis`.
void scaledCapsule(float radius, float height, int axis, const Vector3& scale, float& r, float& halfLength) {
    const float sx = std::fabs(scale.x), sy = std::fabs(scale.y), sz = std::fabs(scale.z);
    // The cross-section must stay round, so the larger of the two scales across the axis sets the
    // radius. Along y with scale (2, 1, 3), a radius of 0.5 becomes 1.5.
    const float across = axis == 0 ? std::max(sy, sz) : (axis == 1 ? std::max(sx, sz) : std::max(sx, sy));
    const float along = axis == 0 ? sx : (axis == 1 ? sy : sz);
    r = std::max(1e-4f, radius * across);
    // Height includes the caps, so the radius is taken off each half. In the example above a
    // height of 2 gives 1 - 1.5, raised to 0: the capsule becomes a sphere of radius 1.5.
    halfLength = std::max(0.0f, height * along * 0.5f - r);
}

}  // namespace

// Setters skip unchanged values: a rebuilt shape re-enters the broadphase.
void CapsuleCollider::setCenter(const Vector3& center) {
    if (center == center_) return;
    center_ = center;
    shapeChanged();
}
void CapsuleCollider::setRadius(float radius) {
    // The sign is dropped before comparing, so -0.5 over a stored 0.5 changes nothing.
    if (std::fabs(radius) == radius_) return;
    radius_ = std::fabs(radius);
    shapeChanged();
}
void CapsuleCollider::setHeight(float height) {
    if (std::fabs(height) == height_) return;
    height_ = std::fabs(height);
    shapeChanged();
}
void CapsuleCollider::setDirection(int direction) {
    // Out-of-range axes go to the nearest valid one, so 7 is stored as 2; buildShape and unitAxis
    // rely on 0 to 2.
    if (std::clamp(direction, 0, 2) == direction_) return;
    direction_ = std::clamp(direction, 0, 2);
    shapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::buildShape(const Vector3& scale) const {
    float r = 0.0f, half = 0.0f;
    scaledCapsule(radius_, height_, direction_, scale, r, half);
    // Bullet takes the distance between the cap centres, not the total height: the default radius
    // 0.5 and height 2 at unit scale pass 1.
    if (direction_ == 0) return std::make_unique<btCapsuleShapeX>(r, half * 2.0f);
    if (direction_ == 2) return std::make_unique<btCapsuleShapeZ>(r, half * 2.0f);
    return std::make_unique<btCapsuleShape>(r, half * 2.0f);
}

Vector3 CapsuleCollider::closestPoint(const Vector3& point) const {
    Vector3 position;
    Quaternion rotation;
    shapePose(position, rotation);
    float r = 0.0f, half = 0.0f;
    scaledCapsule(radius_, height_, direction_, transform().lossyScale(), r, half);
    const Vector3 axis = rotation * unitAxis(direction_);
    // A capsule is every point within r of its inner segment, so the nearest point on that segment
    // settles both the inside test and the direction to the surface.
    const Vector3 q = physics::closestPointOnSegment(point, position - axis * half, position + axis * half);
    const Vector3 d = point - q;
    const float len = d.magnitude();
    // Also covers a point exactly on the segment: r is at least 1e-4, so the division below never
    // meets a zero length.
    if (len <= r) return point;
    return q + d * (r / len);
}

void CapsuleCollider::appendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    Vector3 position;
    Quaternion rotation;
    shapePose(position, rotation);
    float r = 0.0f, half = 0.0f;
    scaledCapsule(radius_, height_, direction_, transform().lossyScale(), r, half);
    const Vector3 axis = unitAxis(direction_);
    // Stepping on cyclically yields the two axes across the capsule: direction 1 gives z for u and
    // x for v.
    const Vector3 u = unitAxis((direction_ + 1) % 3);
    const Vector3 v = unitAxis((direction_ + 2) % 3);
    physics::appendCapsuleTriangles(position, rotation * axis, rotation * u, rotation * v, r, half, vertices, indices);
}

void CapsuleCollider::describe(TypeInfo<CapsuleCollider>& t) {
    t.base<Collider>();
    t.property("center", &CapsuleCollider::center, &CapsuleCollider::setCenter);
    t.property("radius", &CapsuleCollider::radius, &CapsuleCollider::setRadius);
    t.property("height", &CapsuleCollider::height, &CapsuleCollider::setHeight);
    t.property("direction", &CapsuleCollider::direction, &CapsuleCollider::setDirection);
}

}  // namespace engine
