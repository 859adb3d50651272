/*
 * Gives a sphere collider its Bullet shape, its nearest-point query and its triangle mesh. All
 * three scale the radius by the largest axis, so they agree on the size, and the world-space ones
 * take their pose from shapePose. Changing the centre or radius calls shapeChanged; writing an
 * equal value does not.
 */
#include "engine/physics/sphere_collider.hpp"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/shape_mesh.hpp"

namespace engine {
namespace {

// Signs are dropped so a mirrored object keeps a positive radius: scale (1, -3, 2) gives 3.
float largestAxis(const Vector3& s) { return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}); }

}  // namespace

void SphereCollider::setCenter(const Vector3& center) {
    if (center == center_) return;
    center_ = center;
    shapeChanged();
}

void SphereCollider::setRadius(float radius) {
    if (std::fabs(radius) == radius_) return;
    radius_ = std::fabs(radius);
    shapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::buildShape(const Vector3& scale) const {
    // The lower limit keeps the Bullet sphere from having no size when the radius or scale is
    // zero.
    return std::make_unique<btSphereShape>(std::max(1e-4f, radius_ * largestAxis(scale)));
}

Vector3 SphereCollider::closestPoint(const Vector3& point) const {
    Vector3 position;
    Quaternion rotation;
    shapePose(position, rotation);
    const float r = radius_ * largestAxis(transform().lossyScale());
    const Vector3 d = point - position;
    const float len = d.magnitude();
    // A point inside is its own nearest point. This also rules out a zero length in the division
    // below.
    if (len <= r) return point;
    return position + d * (r / len);
}

void SphereCollider::appendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    Vector3 position;
    Quaternion rotation;
    shapePose(position, rotation);
    const float r = radius_ * largestAxis(transform().lossyScale());
    // A capsule with half length 0 is a sphere; the rotation only decides where its vertices fall.
    physics::appendCapsuleTriangles(position, rotation * Vector3::up(), rotation * Vector3::right(),
                                    rotation * Vector3::forward(), r, 0.0f, vertices, indices);
}

void SphereCollider::describe(TypeInfo<SphereCollider>& t) {
    t.base<Collider>();
    t.property("center", &SphereCollider::center, &SphereCollider::setCenter);
    t.property("radius", &SphereCollider::radius, &SphereCollider::setRadius);
}

}  // namespace engine
