// Internal to engine/navigation: nearest-polygon search, path planning and corners over Detour.
#pragma once

#include <vector>

#include <DetourNavMeshQuery.h>

#include "engine/math/vector3.hpp"

namespace engine::nav {

inline constexpr int kMaxPathPolys = 1024;
inline constexpr int kMaxCorners = 256;

/// The polygon and point of the mesh nearest p within the box; false when there is none, or when p or the
/// box is not finite or lies beyond the world limit.
bool findNearest(const dtNavMeshQuery& query, const Vector3& p, const Vector3& halfExtents,
                 const dtQueryFilter& filter, dtPolyRef& ref, Vector3& nearest);

struct PlannedPath {
    std::vector<dtPolyRef> polys;
    Vector3 end;
    bool partial = false;
};

/// How far the mesh point found for a target may lie from it before the path counts as partial.
struct ReachTolerance {
    float horizontal = 0.6f;
    float vertical = 2.0f;
};

/// A* from a start on the mesh to the mesh point nearest the target (searched within targetExtents).
/// When the target's polygon cannot be reached the path ends at the reachable point nearest the
/// target, and is partial. False when no target polygon is near or the search fails.
bool planPath(const dtNavMeshQuery& query, dtPolyRef startRef, const Vector3& startPos, const Vector3& target,
              const Vector3& targetExtents, const ReachTolerance& tolerance, const dtQueryFilter& filter,
              PlannedPath& out);

/// Corners of the shortest line through a corridor, from start to end (both included).
void straightPath(const dtNavMeshQuery& query, const Vector3& start, const Vector3& end, const dtPolyRef* polys,
                  int count, std::vector<Vector3>& corners);

float polylineLength(const std::vector<Vector3>& points);

}  // namespace engine::nav
