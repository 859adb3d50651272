/*
 * Compares the local value a write would store with the one the transform holds, and calls the
 * setter only when some bit differs.
 */
#include "game/framework/pose_writes.hpp"

#include <bit>
#include <cstdint>

namespace pose {

namespace {

// Comparing bits instead of using == lets a held NaN match itself and keeps 0 and -0 apart.
bool same(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

}  // namespace

bool identical(const engine::Vector3& a, const engine::Vector3& b) {
    return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z);
}

bool identical(const engine::Quaternion& a, const engine::Quaternion& b) {
    return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z) && same(a.w, b.w);
}

bool setLocalPosition(engine::Transform& t, const engine::Vector3& p) {
    if (identical(t.localPosition(), p)) return false;
    t.setLocalPosition(p);
    return true;
}

bool setLocalRotation(engine::Transform& t, const engine::Quaternion& q) {
    // worked out as the setter does: it stores the normalised rotation
    if (identical(t.localRotation(), q.normalized())) return false;
    t.setLocalRotation(q);
    return true;
}

bool setPosition(engine::Transform& t, const engine::Vector3& p) {
    const engine::Transform* parent = t.parent();
    // Without a parent, world and local space coincide, so p is already the local position.
    const engine::Vector3 local = parent != nullptr ? parent->inverseTransformPoint(p) : p;
    if (identical(t.localPosition(), local)) return false;
    t.setLocalPosition(local);
    return true;
}

bool setRotation(engine::Transform& t, const engine::Quaternion& q) {
    const engine::Transform* parent = t.parent();
    // Removes the parent's rotation from the normalised q. The result serves only the comparison;
    // the setter below gets the world rotation q, so passing it this local value would apply the
    // parent twice.
    const engine::Quaternion local =
        (parent != nullptr ? engine::Quaternion::inverse(parent->rotation()) * q.normalized() : q).normalized();
    if (identical(t.localRotation(), local)) return false;
    t.setRotation(q);
    return true;
}

}  // namespace pose
