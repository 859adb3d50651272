/*
 * Gives access to blend shape weights by index or by name, and supplies the mesh's box for
 * visibility tests. The index functions pass through hasBlendShape and the name functions through
 * namedBlendShape, which log the warnings so that callers need only pick a fallback. Weights are
 * stored state; nothing here deforms the mesh.
 */
#include "engine/render/skinned_mesh_renderer.hpp"

#include <cmath>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace engine {

void BlendShape::describe(TypeInfo<BlendShape>& t) {
    t.field("name", &BlendShape::name);
    t.field("weight", &BlendShape::weight);
}

int SkinnedMeshRenderer::getBlendShapeIndex(std::string_view name) const {
    // Names must match exactly, and with duplicates the first one wins.
    for (std::size_t i = 0; i < blendShapes.size(); ++i) {
        if (blendShapes[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

bool SkinnedMeshRenderer::hasBlendShape(int index) const {
    // With 3 shapes, 0 to 2 pass while -1 and 3 warn. Callers rely on this before casting the
    // index to an unsigned type.
    if (index >= 0 && index < blendShapeCount()) return true;
    log::warning("Blend shape index " + std::to_string(index) + " is out of range on '" + gameObject().name() + "' (" +
                 std::to_string(blendShapeCount()) + " shapes)");
    return false;
}

float SkinnedMeshRenderer::getBlendShapeWeight(int index) const {
    return hasBlendShape(index) ? blendShapes[static_cast<std::size_t>(index)].weight : 0.0f;
}

void SkinnedMeshRenderer::setBlendShapeWeight(int index, float weight) {
    if (!hasBlendShape(index)) return;
    // Catches NaN and infinities. Finite weights are stored without clamping, so 150 stays 150.
    if (!std::isfinite(weight)) {
        log::warning("Blend shape weight on '" + gameObject().name() + "' is not a number");
        return;
    }
    blendShapes[static_cast<std::size_t>(index)].weight = weight;
}

int SkinnedMeshRenderer::namedBlendShape(std::string_view name) const {
    const int i = getBlendShapeIndex(name);
    if (i < 0) log::warning("No blend shape '" + std::string(name) + "' on '" + gameObject().name() + "'");
    return i;
}

float SkinnedMeshRenderer::getBlendShapeWeight(std::string_view name) const {
    const int i = namedBlendShape(name);
    return i < 0 ? 0.0f : blendShapes[static_cast<std::size_t>(i)].weight;
}

void SkinnedMeshRenderer::setBlendShapeWeight(std::string_view name, float weight) {
    // Goes on to the index overload so that the finite check lives in one place. An unknown name
    // stops here, after a single warning.
    if (const int i = namedBlendShape(name); i >= 0) setBlendShapeWeight(i, weight);
}

// Bones and weights do not affect this box. Renderer::bounds places it with this object's own
// transform, not with rootBone.
Bounds SkinnedMeshRenderer::localBounds() const { return sharedMesh ? sharedMesh->bounds() : Bounds(); }

void SkinnedMeshRenderer::describe(TypeInfo<SkinnedMeshRenderer>& t) {
    // Brings in the base description, so only this class's own fields follow.
    t.base<Renderer>();
    t.field("sharedMesh", &SkinnedMeshRenderer::sharedMesh);
    t.field("quality", &SkinnedMeshRenderer::quality);
    t.field("bones", &SkinnedMeshRenderer::bones);
    t.field("rootBone", &SkinnedMeshRenderer::rootBone);
    t.field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen);
    t.field("skinnedMotionVectors", &SkinnedMeshRenderer::skinnedMotionVectors);
    t.field("blendShapes", &SkinnedMeshRenderer::blendShapes);
}

}  // namespace engine
