#include "engine/render/skinned_mesh_renderer.hpp"

namespace engine {

Bounds SkinnedMeshRenderer::localBounds() const { return sharedMesh ? sharedMesh->bounds() : Bounds(); }

void SkinnedMeshRenderer::describe(TypeInfo<SkinnedMeshRenderer>& t) {
    t.base<Renderer>();
    t.field("sharedMesh", &SkinnedMeshRenderer::sharedMesh);
    t.field("quality", &SkinnedMeshRenderer::quality);
    t.field("bones", &SkinnedMeshRenderer::bones);
    t.field("rootBone", &SkinnedMeshRenderer::rootBone);
    t.field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen);
    t.field("skinnedMotionVectors", &SkinnedMeshRenderer::skinnedMotionVectors);
}

}  // namespace engine
