/*
 * Exposes the filter's shared mesh to the type table as "sharedMesh".
 */
#include "engine/render/mesh_filter.hpp"

#include "engine/core/field_codecs.hpp"

namespace engine {

void MeshFilter::describe(TypeInfo<MeshFilter>& t) {
    t.field("sharedMesh", &MeshFilter::sharedMesh);
}

}  // namespace engine
