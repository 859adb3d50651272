// Her questions to the navigation mesh: path lengths, paths, and mesh points near a position.
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/antagonist/mind/nav_queries.hpp"

using engine::NavMeshPath;
using engine::Vector3;

float DarozurAI::GetDistanceWithNavmeshPathFinding(Vector3 pos1, Vector3 pos2, std::string) {
    return nav::pathLength(pos1, pos2);
}

float DarozurAI::GetPathLength(const NavMeshPath& path, std::string) { return nav::pathLength(path); }

// A partial path ends short of the point, so it counts as no way there at all.
float DarozurAI::reachableLength(Vector3 from, Vector3 to) { return nav::reachableLength(from, to); }

bool DarozurAI::GetPath(NavMeshPath& path, Vector3 fromPos, Vector3 toPos, int passableMask) {
    return nav::computePath(path, fromPos, toPos, passableMask);
}

Vector3 DarozurAI::RandomNavSphere(Vector3 origin, float dist, int layermask) {
    return nav::randomNavSphere(origin, dist, layermask);
}

Vector3 DarozurAI::GetSampledPoint(Vector3 position, float dist, int layermask) {
    return nav::sampledPoint(position, dist, layermask);
}

// Deliberate: standing 1 or more above the position counts as valid even without a mesh point there;
// the knife throw and the jump gates ask from above.
bool DarozurAI::SamplePointValid(Vector3 position, float dist, int layermask) {
    return nav::samplePointValid(transform().position().y, position, dist, layermask);
}

void DarozurAI::DebugNavmeshPathFinding(Vector3 pos1, Vector3 pos2, engine::Color col) { nav::drawPath(pos1, pos2, col); }
