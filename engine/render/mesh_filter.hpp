// Holds the mesh a mesh renderer draws.
#pragma once

#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/mesh.hpp"
#include "engine/core/type_info.hpp"

namespace engine {

class MeshFilter : public Component {
public:
    // Shared ownership, so several filters can point to one mesh. Null means no mesh, and
    // MeshRenderer then reports default bounds.
    std::shared_ptr<Mesh> sharedMesh;

    const std::shared_ptr<Mesh>& mesh() const { return sharedMesh; }
    void setMesh(std::shared_ptr<Mesh> mesh) { sharedMesh = std::move(mesh); }

    static void describe(TypeInfo<MeshFilter>& t);
};

}  // namespace engine
