#include "engine/render/mesh_filter.hpp"

namespace engine {

void MeshFilter::describe(TypeInfo<MeshFilter>& t) {
    t.field("sharedMesh", &MeshFilter::sharedMesh);
}

}  // namespace engine
