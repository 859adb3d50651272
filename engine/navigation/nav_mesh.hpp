// Queries and settings of the current world's nav mesh: sampling, paths, raycasts, areas, builds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector3.hpp"
#include "engine/navigation/nav_mesh_build_settings.hpp"
#include "engine/navigation/nav_mesh_path.hpp"

namespace engine {

/// Result of a nav-mesh query. A miss has `hit` false and an infinite position.
struct NavMeshHit {
    Vector3 position = Vector3::positiveInfinity();
    Vector3 normal;
    float distance = mathf::kInfinity;
    /// Bit of the area type at the position (1 << area); 0 for a miss.
    int mask = 0;
    bool hit = false;
};

/// Static front of the current world's NavigationSystem. Area masks select area types by bit
/// (bit n for area n). Areas 15 to 31 are told apart by cost but share one mask bit, a limit of the
/// underlying library's 16 polygon flags.
class NavMesh {
public:
    static constexpr int AllAreas = -1;
    static constexpr int kWalkableArea = 0;
    static constexpr int kNotWalkableArea = 1;
    static constexpr int kJumpArea = 2;
    static constexpr int kAreaCount = 32;

    /// The nearest mesh point within maxDistance of the source (world space, metres).
    static bool samplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
    /// A path between two points near the mesh; true when a complete or partial path was found.
    static bool calculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);
    /// Walks the mesh surface from source towards target; true when an edge blocks the way (hit at the
    /// edge; a source off the mesh is blocked where it is), false when target is reached (hit.position
    /// is the target on the mesh).
    static bool raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask);
    /// The nearest boundary edge of the mesh around the source; false when the source is off the mesh.
    static bool findClosestEdge(const Vector3& source, NavMeshHit& hit, int areaMask);

    /// Cost per metre of an area type (at least 1); setting it replaces agents' own costs for the area.
    static void setAreaCost(int area, float cost);
    static float getAreaCost(int area);
    /// The area with that name, or -1.
    static int getAreaFromName(std::string_view name);
    /// Names user areas 3..31 (the first three are fixed).
    static void setAreaName(int area, std::string name);
    static std::string areaName(int area);

    /// Builds from the navigation-static colliders of every loaded scene with the settings found there.
    static bool build();
    /// Builds from explicit triangles (tests, generated levels).
    static bool build(const std::vector<NavMeshBuildSource>& sources, const NavMeshBuildSettings& settings);
    /// Builds again from the last sources, with obstacles and off-mesh links as they are now.
    static bool rebuild();
    static void clear();
    static bool hasMesh();
};

}  // namespace engine
