// Frustum planes of a camera and the box-against-frustum test behind visibility questions.
#pragma once

#include <array>

#include "engine/math/bounds.hpp"
#include "engine/math/matrix4x4.hpp"
#include "engine/math/plane.hpp"

namespace engine {

class Camera;

class GeometryUtility {
public:
    /// Left, right, bottom, top, near, far; each normal points into the frustum.
    static std::array<Plane, 6> calculateFrustumPlanes(const Camera& camera);
    /// From a world-to-clip matrix (projection * world-to-camera).
    static std::array<Plane, 6> calculateFrustumPlanes(const Matrix4x4& worldToClip);
    /// True when the box is inside or crosses every plane (boxes near a corner may pass though just
    /// outside, as with every plane test).
    static bool testPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds);
};

}  // namespace engine
