// An NPC brain's questions to the navigation mesh: path lengths, paths and mesh points near a position.
#include "game/antagonist/mind/nav_queries.hpp"
#include "game/characters/npc_ai.hpp"

using engine::NavMeshPath;
using engine::Vector3;

// The name only labels the caller ("enemy", "player").
float NPCAI::GetDistanceWithNavmeshPathFinding(Vector3 pos1, Vector3 pos2, std::string_view) {
    return nav::pathLength(pos1, pos2);
}

float NPCAI::GetPathLength(const NavMeshPath& path, std::string_view) { return nav::pathLength(path); }

bool NPCAI::GetPath(NavMeshPath& path, Vector3 fromPos, Vector3 toPos, int passableMask) {
    return nav::computePath(path, fromPos, toPos, passableMask);
}

void NPCAI::DebugNavmeshPathFinding(Vector3 pos1, Vector3 pos2, engine::Color col) { nav::drawPath(pos1, pos2, col); }

Vector3 NPCAI::RandomNavSphere(Vector3 origin, float dist, int layermask) {
    return nav::randomNavSphere(origin, dist, layermask);
}

Vector3 NPCAI::GetSampledPoint(Vector3 position, float dist, int layermask) {
    return nav::sampledPoint(position, dist, layermask);
}

// Standing 1 or more above the position counts as valid even without a mesh point there.
bool NPCAI::SamplePointValid(Vector3 position, float dist, int layermask) {
    return nav::samplePointValid(transform().position().y, position, dist, layermask);
}
