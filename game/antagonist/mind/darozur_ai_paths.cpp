// Her questions to the navigation mesh: path lengths, paths, and mesh points near a position.
#include <limits>

#include "engine/core/random.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/render/debug_draw.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"

using engine::NavMesh;
using engine::NavMeshHit;
using engine::NavMeshPath;
using engine::Vector3;

namespace {

/// How long her path drawings last, in seconds.
constexpr float kDebugPathSeconds = 20.0f;

}  // namespace

float DarozurAI::GetDistanceWithNavmeshPathFinding(Vector3 pos1, Vector3 pos2, std::string name) {
    NavMeshPath path;
    NavMesh::calculatePath(pos1, pos2, NavMesh::AllAreas, path);
    return GetPathLength(path, std::move(name));
}

float DarozurAI::GetPathLength(const NavMeshPath& path, std::string) {
    const std::vector<Vector3>& corners = path.corners();
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) length += Vector3::distance(corners[i - 1], corners[i]);
    return length;
}

// A partial path ends short of the point, so it counts as no way there at all.
float DarozurAI::reachableLength(Vector3 from, Vector3 to) {
    NavMeshPath path;
    if (!GetPath(path, from, to, NavMesh::AllAreas) || path.status() != engine::NavMeshPathStatus::PathComplete)
        return std::numeric_limits<float>::infinity();
    return GetPathLength(path, "reach");
}

bool DarozurAI::GetPath(NavMeshPath& path, Vector3 fromPos, Vector3 toPos, int passableMask) {
    path.clearCorners();
    return NavMesh::calculatePath(fromPos, toPos, passableMask, path);
}

Vector3 DarozurAI::RandomNavSphere(Vector3 origin, float dist, int layermask) {
    const Vector3 direction = engine::Random::insideUnitSphere().normalized();
    const float reach = 0.5f + 2.5f * engine::Random::value();
    return GetSampledPoint(origin + direction * reach, dist, layermask);
}

Vector3 DarozurAI::GetSampledPoint(Vector3 position, float dist, int layermask) {
    NavMeshHit hit;
    NavMesh::samplePosition(position, hit, dist, layermask);
    return hit.position;
}

// Deliberate: standing 1 or more above the position counts as valid even without a mesh point there;
// the knife throw and the jump gates ask from above.
bool DarozurAI::SamplePointValid(Vector3 position, float dist, int layermask) {
    NavMeshHit hit;
    if (NavMesh::samplePosition(position, hit, dist, layermask)) return true;
    return transform().position().y - position.y >= 1.0f;
}

void DarozurAI::DebugNavmeshPathFinding(Vector3 pos1, Vector3 pos2, engine::Color col) {
    NavMeshPath path;
    NavMesh::calculatePath(pos1, pos2, NavMesh::AllAreas, path);
    const std::vector<Vector3>& corners = path.corners();
    for (std::size_t i = 1; i < corners.size(); ++i)
        engine::Debug::drawLine(corners[i - 1], corners[i], col, kDebugPathSeconds);
}
