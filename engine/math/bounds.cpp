/*
 * Finds where a ray first enters an axis-aligned box by narrowing one parameter range axis by
 * axis.
 */
#include "engine/math/bounds.hpp"

#include <cmath>
#include <utility>

namespace engine {

bool Bounds::intersectRay(const Ray& ray, float* distance) const
{
    const Vector3 lo = min();
    const Vector3 hi = max();
    // Starting at 0 rules out hits behind the origin: a box wholly behind gives a negative tFar.
    float tNear = 0.0f;
    float tFar = mathf::kInfinity;
    // Slab test: clip the ray's parameter range against each pair of faces.
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis];
        const float d = ray.direction[axis];
        // A parallel ray never crosses these faces, so only its origin decides.
        if (std::fabs(d) < 1e-12f) {
            if (o < lo[axis] || o > hi[axis])
                return false;
            continue;
        }
        float t0 = (lo[axis] - o) / d;
        float t1 = (hi[axis] - o) / d;
        if (t0 > t1)
            std::swap(t0, t1);
        tNear = mathf::max(tNear, t0);
        tFar = mathf::min(tFar, t1);
        if (tNear > tFar)
            return false;
    }
    if (distance)
        *distance = tNear;
    return true;
}

}  // namespace engine
