/*
 * Measures, computes and samples paths on the navigation mesh for callers that choose where to go
 * and who is closer. The length questions build a local path and sum its corners; the stricter
 * ones go through computePath and also demand a complete status. No state is kept between calls,
 * so each one costs a fresh mesh query.
 */
#include "game/antagonist/mind/nav_queries.hpp"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/render/debug_draw.hpp"

using engine::NavMesh;
using engine::NavMeshHit;
using engine::NavMeshPath;
using engine::Vector3;

namespace nav {

namespace {

/// How long a path drawing lasts, in seconds.
constexpr float kDebugPathSeconds = 20.0f;

}  // namespace

float pathLength(const NavMeshPath& path) {
    const std::vector<Vector3>& corners = path.corners();
    float length = 0.0f;
    // Starting at 1 pairs each corner with the one before it and skips the loop for an empty or
    // single-corner path.
    for (std::size_t i = 1; i < corners.size(); ++i) length += Vector3::distance(corners[i - 1], corners[i]);
    return length;
}

float pathLength(const Vector3& from, const Vector3& to) {
    NavMeshPath path;
    NavMesh::calculatePath(from, to, NavMesh::AllAreas, path);
    return pathLength(path);
}

bool computePath(NavMeshPath& path, const Vector3& from, const Vector3& to, int areaMask) {
    path.clearCorners();
    return NavMesh::calculatePath(from, to, areaMask, path);
}

float reachableLength(const Vector3& from, const Vector3& to) {
    NavMeshPath path;
    if (!computePath(path, from, to, NavMesh::AllAreas) || path.status() != engine::NavMeshPathStatus::PathComplete)
        return std::numeric_limits<float>::infinity();
    return pathLength(path);
}

bool otherNearerByPath(const Vector3& own, const Vector3& other, const Vector3& to) {
    const float mine = reachableLength(own, to);
    // Decided before `other` is measured, so the answer is true even if neither can arrive.
    // Otherwise equal lengths give false, as does an unreachable `other`.
    if (std::isinf(mine)) return true;
    return reachableLength(other, to) < mine;
}

Vector3 sampledPoint(const Vector3& position, float dist, int areaMask) {
    NavMeshHit hit;
    NavMesh::samplePosition(position, hit, dist, areaMask);
    return hit.position;
}

Vector3 randomNavSphere(const Vector3& origin, float dist, int areaMask) {
    const Vector3 direction = engine::Random::insideUnitSphere().normalized();
    // A random value of 0.4 gives a reach of 0.5 + 1.0 = 1.5. `dist` is not the spread; it only
    // bounds the search for mesh around the chosen spot.
    const float reach = 0.5f + 2.5f * engine::Random::value();
    return sampledPoint(origin + direction * reach, dist, areaMask);
}

bool samplePointValid(float askerHeight, const Vector3& position, float dist, int areaMask) {
    NavMeshHit hit;
    if (NavMesh::samplePosition(position, hit, dist, areaMask)) return true;
    // Off the mesh, an asker at height 3.0 accepts a point at 1.8, a drop of 1.2, but refuses one
    // at 2.5.
    return askerHeight - position.y >= 1.0f;
}

void drawPath(const Vector3& from, const Vector3& to, const engine::Color& colour) {
    NavMeshPath path;
    NavMesh::calculatePath(from, to, NavMesh::AllAreas, path);
    const std::vector<Vector3>& corners = path.corners();
    for (std::size_t i = 1; i < corners.size(); ++i)
        engine::Debug::drawLine(corners[i - 1], corners[i], colour, kDebugPathSeconds, false);
}

}  // namespace nav
