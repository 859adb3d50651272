// Conversions between engine maths and Bullet maths: the one place where the two meet.
#pragma once

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

namespace engine::physics {

// Both libraries rotate vectors with the same quaternion formula, so components map one to one.
inline btVector3 toBullet(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 toEngine(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion toBullet(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion toEngine(const btQuaternion& q) { return Quaternion(q.x(), q.y(), q.z(), q.w()).normalized(); }
inline btTransform toBullet(const Vector3& position, const Quaternion& rotation) {
    return btTransform(toBullet(rotation), toBullet(position));
}

}  // namespace engine::physics
