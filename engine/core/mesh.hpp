// Triangle mesh asset shared by mesh colliders, the nav-mesh build and renderers.
#pragma once

#include <vector>

#include "engine/core/asset.hpp"
#include "engine/math/bounds.hpp"
#include "engine/math/vector3.hpp"

namespace engine {

class Mesh : public Asset {
public:
    using Asset::Asset;
    /// Local-space vertices.
    std::vector<Vector3> vertices;
    /// Three indices per triangle, clockwise seen from the front (left-handed frame).
    std::vector<int> triangles;

    Bounds bounds() const;
    /// False when an index is out of range or the count is not a multiple of three.
    bool isValid() const;
    /// An axis-aligned box of the given size centred on the origin.
    static std::shared_ptr<Mesh> makeBox(const Vector3& size);
    /// A flat square in the x-z plane facing up.
    static std::shared_ptr<Mesh> makePlane(float width, float depth);
};

}  // namespace engine
