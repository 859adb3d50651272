// Draws a mesh bent by bones; here its mesh, bones and skinning settings as state.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/mesh.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

enum class SkinQuality { Auto = 0, Bone1 = 1, Bone2 = 2, Bone4 = 4 };

class SkinnedMeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> sharedMesh;
    SkinQuality quality = SkinQuality::Auto;
    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;
    bool updateWhenOffscreen = false;
    bool skinnedMotionVectors = true;

    Bounds localBounds() const override;

    static void describe(TypeInfo<SkinnedMeshRenderer>& t);
};

}  // namespace engine

NAREI_ENUM(engine::SkinQuality, {"Auto", 0}, {"Bone1", 1}, {"Bone2", 2}, {"Bone4", 4});
