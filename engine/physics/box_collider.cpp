/*
 * Keeps a box as a local centre and non-negative edge lengths, and derives from them a Bullet
 * shape, a nearest point and a triangle list. Setters call shapeChanged() only when the stored
 * value really changes, while closestPoint and appendWorldTriangles read pose and scale afresh on
 * each call.
 */
#include "engine/physics/box_collider.hpp"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/bullet_convert.hpp"
#include "engine/physics/shape_mesh.hpp"

namespace engine {
namespace {

Vector3 absolute(const Vector3& v) { return Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)); }

}  // namespace

void BoxCollider::setCenter(const Vector3& center) {
    if (center == center_) return;
    center_ = center;
    shapeChanged();
}

void BoxCollider::setSize(const Vector3& size) {
    // Compared after dropping signs, so setting (-1, 2, 3) over (1, 2, 3) does not rebuild the
    // shape.
    if (absolute(size) == size_) return;
    size_ = absolute(size);
    shapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::buildShape(const Vector3& scale) const {
    // The floor gives a box with a zero edge or zero scale some thickness in Bullet; closestPoint
    // and appendWorldTriangles use the exact extents instead.
    const Vector3 half = Vector3::max(absolute(Vector3::scale(size_, scale)) * 0.5f, Vector3(1e-4f, 1e-4f, 1e-4f));
    auto shape = std::make_unique<btBoxShape>(physics::toBullet(half));
    // the margin lies inside the box; thin walls need a thinner one
    const float smallest = std::min({half.x, half.y, half.z});
    // A half extent of 0.05 gives a margin of 0.025; from 0.08 upwards the margin stays at 0.04.
    shape->setMargin(std::min(0.04f, smallest * 0.5f));
    return shape;
}

Vector3 BoxCollider::closestPoint(const Vector3& point) const {
    Vector3 position;
    Quaternion rotation;
    shapePose(position, rotation);
    const Vector3 half = absolute(Vector3::scale(size_, transform().lossyScale())) * 0.5f;
    // Only rotation and translation are undone, because the scale is already in half; lengths here
    // remain world lengths.
    const Vector3 local = Quaternion::inverse(rotation) * (point - position);
    const Vector3 clamped = Vector3::max(-half, Vector3::min(half, local));
    // Nothing was clamped, so the point is inside or on the box and is returned as given, without
    // rounding from rotating it there and back.
    if (clamped == local) return point;
    return position + rotation * clamped;
}

void BoxCollider::appendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    Vector3 position;
    Quaternion rotation;
    shapePose(position, rotation);
    const Vector3 h = absolute(Vector3::scale(size_, transform().lossyScale())) * 0.5f;
    const int base = static_cast<int>(vertices.size());
    // Bits 0, 1 and 2 of i choose the positive side on x, y and z: corner 5 is (+x, -y, +z).
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        vertices.push_back(position + rotation * corner);
    }
    // Corner numbers from the loop above, two triangles per face, in the order -z, +z, -y, +y, -x,
    // +x. They are offset by base because the caller's list may already hold vertices.
    static constexpr int kFaces[12][3] = {{0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}, {0, 1, 5}, {0, 5, 4},
                                          {2, 6, 7}, {2, 7, 3}, {0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5}};
    for (const auto& f : kFaces) physics::addOutwardTriangle(vertices, indices, base + f[0], base + f[1], base + f[2], position);
}

void BoxCollider::describe(TypeInfo<BoxCollider>& t) {
    t.base<Collider>();
    t.property("center", &BoxCollider::center, &BoxCollider::setCenter);
    t.property("size", &BoxCollider::size, &BoxCollider::setSize);
}

}  // namespace engine
