/*
 * Converts engine vectors to Detour's float triples, runs the query and converts the answer back,
 * keeping no state between calls. A caller snaps its start with findNearest and hands that polygon
 * to planPath, which snaps the target the same way and searches for a corridor of polygons.
 * straightPath then turns the corridor and its end point into corners.
 */
#include "engine/navigation/nav_query.hpp"

#include <cmath>

#include "engine/navigation/detour_convert.hpp"
#include "engine/navigation/nav_mesh_tiles.hpp"

namespace engine::nav {

bool findNearest(const dtNavMeshQuery& query, const Vector3& p, const Vector3& halfExtents,
                 const dtQueryFilter& filter, dtPolyRef& ref, Vector3& nearest) {
    ref = 0;
    // Detour turns the box into tile numbers with unchecked casts: a point far out finds nothing
    if (!withinWorld(p) || !withinWorld(halfExtents)) return false;
    float center[3], extents[3], point[3];
    toFloats(p, center);
    toFloats(halfExtents, extents);
    // A search that meets no polygon still succeeds in Detour and leaves ref at 0, hence both
    // tests.
    if (dtStatusFailed(query.findNearestPoly(center, extents, &filter, &ref, point)) || ref == 0) return false;
    nearest = toVector(point);
    return true;
}

bool planPath(const dtNavMeshQuery& query, dtPolyRef startRef, const Vector3& startPos, const Vector3& target,
              const Vector3& targetExtents, const ReachTolerance& tolerance, const dtQueryFilter& filter,
              PlannedPath& out) {
    dtPolyRef endRef = 0;
    Vector3 endPos;
    if (!findNearest(query, target, targetExtents, filter, endRef, endPos)) return false;
    float start[3], end[3];
    toFloats(startPos, start);
    toFloats(endPos, end);
    out.polys.resize(kMaxPathPolys);
    int count = 0;
    const dtStatus status =
        query.findPath(startRef, endRef, start, end, &filter, out.polys.data(), &count, kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0) {
        out.polys.clear();
        return false;
    }
    out.polys.resize(static_cast<std::size_t>(count));
    // Detour ends the corridor at the polygon it got nearest to the goal when the goal is out of
    // reach, and cuts it at kMaxPathPolys; both show as a different last polygon.
    if (out.polys.back() != endRef) {
        float t[3], closest[3];
        toFloats(target, t);
        if (dtStatusFailed(query.closestPointOnPoly(out.polys.back(), t, closest, nullptr))) return false;
        out.end = toVector(closest);
        out.partial = true;
        return true;
    }
    out.end = endPos;
    const float dx = target.x - endPos.x;
    const float dz = target.z - endPos.z;
    // With the default tolerance, a mesh point 0.5 to the side and 1 below the target is complete,
    // one 0.7 to the side is partial.
    out.partial = std::sqrt(dx * dx + dz * dz) > tolerance.horizontal || std::fabs(target.y - endPos.y) > tolerance.vertical;
    return true;
}

void straightPath(const dtNavMeshQuery& query, const Vector3& start, const Vector3& end, const dtPolyRef* polys,
                  int count, std::vector<Vector3>& corners) {
    corners.clear();
    if (count <= 0) return;
    float s[3], e[3];
    toFloats(start, s);
    toFloats(end, e);
    float verts[kMaxCorners * 3];
    int n = 0;
    // The line is cut short after kMaxCorners corners.
    query.findStraightPath(s, e, polys, count, verts, nullptr, nullptr, &n, kMaxCorners, 0);
    corners.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) corners.push_back(toVector(&verts[i * 3]));
}

float polylineLength(const std::vector<Vector3>& points) {
    float sum = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) sum += Vector3::distance(points[i - 1], points[i]);
    return sum;
}

}  // namespace engine::nav
