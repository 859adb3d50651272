// Transform writes that are skipped when they would store the bits the transform holds already.
#pragma once

#include "engine/core/transform.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

namespace pose {

// A write marks the transform moved even when it stores what is there, and the physics sync before
// the next query then places every collider and body below it again. The game writes several poses
// every frame that have settled (the lean at rest, the stance height, the camera on its mount): each
// of these stores exactly what the setter of the same name would, or nothing when that is already
// held, bit for bit. Each returns whether it wrote.

bool setLocalPosition(engine::Transform& t, const engine::Vector3& p);
/// Compares the rotation the setter would store (normalised) with the held one.
bool setLocalRotation(engine::Transform& t, const engine::Quaternion& q);
/// World space; compares the local position the setter would work out through the parent.
bool setPosition(engine::Transform& t, const engine::Vector3& p);
/// World space; compares the local rotation the setter would work out through the parent.
bool setRotation(engine::Transform& t, const engine::Quaternion& q);

/// The same bits (so 0 and -0 differ, and a NaN matches only itself).
bool identical(const engine::Vector3& a, const engine::Vector3& b);
bool identical(const engine::Quaternion& a, const engine::Quaternion& b);

}  // namespace pose
