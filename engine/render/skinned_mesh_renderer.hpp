// Draws a mesh bent by bones; here its mesh, bones and skinning settings as state.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/mesh.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

enum class SkinQuality { Auto = 0, Bone1 = 1, Bone2 = 2, Bone4 = 4 };

/// A shape the mesh can be blended toward (a smile, a closed eyelid) and how far, 0 to 100 by custom.
struct BlendShape {
    std::string name;
    float weight = 0.0f;

    static void describe(TypeInfo<BlendShape>& t);
};

class SkinnedMeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> sharedMesh;
    SkinQuality quality = SkinQuality::Auto;
    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;
    bool updateWhenOffscreen = false;
    bool skinnedMotionVectors = true;
    /// The mesh's blend shapes by index, with their weights (scenes name them; nothing is deformed).
    std::vector<BlendShape> blendShapes;

    int blendShapeCount() const { return static_cast<int>(blendShapes.size()); }
    /// -1 when there is no shape of that name.
    int getBlendShapeIndex(std::string_view name) const;
    /// An index out of range reads 0 and is a warning.
    float getBlendShapeWeight(int index) const;
    /// An index out of range or a weight that is not finite is a warning and changes nothing.
    void setBlendShapeWeight(int index, float weight);
    /// By name: an unknown name is a warning (reads 0, writes nothing).
    float getBlendShapeWeight(std::string_view name) const;
    void setBlendShapeWeight(std::string_view name, float weight);

    Bounds localBounds() const override;

    static void describe(TypeInfo<SkinnedMeshRenderer>& t);

private:
    /// Whether the index names a shape; a warning when not.
    bool hasBlendShape(int index) const;
    /// The index of a named shape, or -1 with a warning.
    int namedBlendShape(std::string_view name) const;
};

}  // namespace engine

NAREI_ENUM(engine::SkinQuality, {"Auto", 0}, {"Bone1", 1}, {"Bone2", 2}, {"Bone4", 4});
