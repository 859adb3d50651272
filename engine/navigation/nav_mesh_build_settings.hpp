// Input of a nav-mesh build: world-space triangle sources and the agent and voxel settings.
#pragma once

#include <vector>

#include "engine/math/vector3.hpp"

namespace engine {

/// World-space triangles that the nav mesh is built over. Winding does not matter: a triangle is
/// walkable when its slope is within the agent's slope, whichever side faces up. `area` is the area type
/// (0 "Walkable", 1 "Not Walkable", 2 "Jump", 3..31 user areas); "Not Walkable" geometry still blocks.
struct NavMeshBuildSource {
    std::vector<Vector3> vertices;
    std::vector<int> indices;  // three per triangle
    int area = 0;
};

/// Lengths in metres, slope in degrees. Defaults suit a human-sized agent.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    float agentSlope = 45.0f;
    /// Horizontal voxel size; a third of the agent radius keeps narrow doors open.
    float cellSize = 1.0f / 6.0f;
    float cellHeight = 0.2f;
    /// Tile edge in cells. Carving rebuilds whole tiles, so smaller tiles rebuild faster.
    int tileSize = 48;
    /// Islands smaller than this many square metres are dropped.
    float minRegionArea = 2.0f;
};

}  // namespace engine
