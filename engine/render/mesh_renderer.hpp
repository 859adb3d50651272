// Draws the mesh of the MeshFilter on the same object.
#pragma once

#include "engine/render/renderer.hpp"

namespace engine {

class MeshRenderer : public Renderer {
public:
    /// The filter's mesh bounds; a point when the object has no filter or mesh.
    Bounds localBounds() const override;

    static void describe(TypeInfo<MeshRenderer>& t);
};

}  // namespace engine
