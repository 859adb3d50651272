// The navigation-mesh questions her mind and the NPCs' brains share: path lengths, paths and mesh points.
#pragma once

#include "engine/math/color.hpp"
#include "engine/math/vector3.hpp"
#include "engine/navigation/nav_mesh_path.hpp"

namespace nav {

/// The sum of the straight distances between consecutive corners; 0 with fewer than two. The status is
/// not consulted: a partial path counts the part found.
float pathLength(const engine::NavMeshPath& path);
/// The length of the path from `from` to `to` over all areas; 0 when none is found.
float pathLength(const engine::Vector3& from, const engine::Vector3& to);
/// Clears the path's corners and computes it over `areaMask`; whether the computation succeeded.
bool computePath(engine::NavMeshPath& path, const engine::Vector3& from, const engine::Vector3& to, int areaMask);
/// The length of a complete path over all areas; infinity when the path is partial or missing.
float reachableLength(const engine::Vector3& from, const engine::Vector3& to);
/// `other` reaches `to` by a shorter complete path than `own` does; true when `own` has no complete path.
bool otherNearerByPath(const engine::Vector3& own, const engine::Vector3& other, const engine::Vector3& to);
/// The mesh point within `dist` of `position`; the engine's "not found" position when none.
engine::Vector3 sampledPoint(const engine::Vector3& position, float dist, int areaMask);
/// A mesh point near a random spot 0.5 to 3 from `origin`.
engine::Vector3 randomNavSphere(const engine::Vector3& origin, float dist, int areaMask);
/// A mesh point lies within `dist` of `position`, or the asker's height is at least 1 above it.
bool samplePointValid(float askerHeight, const engine::Vector3& position, float dist, int areaMask);
/// Draws the path from `from` to `to` corner to corner for 20 seconds, without depth test.
void drawPath(const engine::Vector3& from, const engine::Vector3& to, const engine::Color& colour);

}  // namespace nav
