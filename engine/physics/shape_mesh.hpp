// Internal: coarse world-space triangle meshes of the primitive shapes, for the navigation build.
#pragma once

#include <vector>

#include "engine/math/vector3.hpp"

namespace engine::physics {

/// Adds a triangle wound clockwise seen from outside (its cross product points away from `inside`).
void addOutwardTriangle(std::vector<Vector3>& vertices, std::vector<int>& indices, int i0, int i1, int i2,
                        const Vector3& inside);
/// A capsule (a sphere when halfLength is 0) around `axis` through `center`; u and v complete the frame.
void appendCapsuleTriangles(const Vector3& center, const Vector3& axis, const Vector3& u, const Vector3& v,
                            float radius, float halfLength, std::vector<Vector3>& vertices, std::vector<int>& indices);
/// Nearest point to p on the triangle abc.
Vector3 closestPointOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c);
/// Nearest point to p on the segment ab.
Vector3 closestPointOnSegment(const Vector3& p, const Vector3& a, const Vector3& b);

}  // namespace engine::physics
