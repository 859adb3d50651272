// The camera's post-processing component: anti-aliasing mode and which volumes it listens to.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"

namespace engine {

class PostProcessVolume;

enum class PostProcessAntialiasing { None = 0, FXAA = 1, SMAA = 2, TAA = 3 };

class PostProcessLayer : public Behaviour {
public:
    PostProcessAntialiasing antialiasingMode = PostProcessAntialiasing::None;
    /// Layers whose volumes apply.
    int volumeLayer = -1;
    /// Where local volumes are measured from; the layer's own transform when unset.
    Ref<Transform> volumeTrigger;
    bool stopNaNPropagation = true;
    bool fogEnabled = true;

    /// Active, enabled volumes on the layers of volumeLayer that have a profile: global ones, and
    /// local ones within blendDistance of the trigger's position (measured to the object's position),
    /// by ascending priority.
    std::vector<PostProcessVolume*> activeVolumes() const;

    static void describe(TypeInfo<PostProcessLayer>& t);
};

}  // namespace engine

NAREI_ENUM(engine::PostProcessAntialiasing, {"None", 0}, {"FXAA", 1}, {"SMAA", 2}, {"TAA", 3});
