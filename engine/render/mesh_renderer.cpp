/*
 * Takes the renderer's bounds from the MeshFilter beside it, looked up on each call, so a swapped
 * mesh counts at once.
 */
#include "engine/render/mesh_renderer.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/mesh_filter.hpp"

namespace engine {

Bounds MeshRenderer::localBounds() const {
    const MeshFilter* filter = getComponent<MeshFilter>();
    return filter && filter->sharedMesh ? filter->sharedMesh->bounds() : Bounds();
}

void MeshRenderer::describe(TypeInfo<MeshRenderer>& t) { t.base<Renderer>(); }

}  // namespace engine
