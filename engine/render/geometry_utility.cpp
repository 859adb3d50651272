/*
 * Turns a world-to-clip matrix into six inward-facing planes and tests boxes against them; the
 * camera overload only builds that matrix and passes it on.
 */
#include "engine/render/geometry_utility.hpp"

#include "engine/render/camera.hpp"

namespace engine {
namespace {

Plane planeFrom(const Vector4& row) {
    Vector3 n(row.x, row.y, row.z);
    const float length = n.magnitude();
    Plane p;
    // A row without a direction gives a default Plane instead of a division by zero.
    if (length <= 0.0f) return p;
    p.normal = n / length;
    p.distance = row.w / length;
    return p;
}

}  // namespace

std::array<Plane, 6> GeometryUtility::calculateFrustumPlanes(const Camera& camera) {
    return calculateFrustumPlanes(camera.projectionMatrix() * camera.worldToCameraMatrix());
}

std::array<Plane, 6> GeometryUtility::calculateFrustumPlanes(const Matrix4x4& m) {
    const Vector4 r0 = m.getRow(0), r1 = m.getRow(1), r2 = m.getRow(2), r3 = m.getRow(3);
    // A clip-space point is inside when x, y and z lie between -w and w, so each sum or difference
    // is zero on its boundary and positive inside.
    return {planeFrom(r3 + r0), planeFrom(r3 - r0), planeFrom(r3 + r1),
            planeFrom(r3 - r1), planeFrom(r3 + r2), planeFrom(r3 - r2)};
}

bool GeometryUtility::testPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds) {
    for (const Plane& p : planes) {
        // the box corner furthest along the plane's normal
        const Vector3 corner(bounds.center.x + (p.normal.x >= 0.0f ? bounds.extents.x : -bounds.extents.x),
                             bounds.center.y + (p.normal.y >= 0.0f ? bounds.extents.y : -bounds.extents.y),
                             bounds.center.z + (p.normal.z >= 0.0f ? bounds.extents.z : -bounds.extents.z));
        // No other corner lies further inside, so one failed plane rules out the whole box.
        if (p.getDistanceToPoint(corner) < 0.0f) return false;
    }
    return true;
}

}  // namespace engine
