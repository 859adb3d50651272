/*
 * Describes a body of water by density and drag values, and works out its surface height from the
 * colliders on the same object, or from the object's own height when none is enabled.
 */
#include "engine/physics/water_volume.hpp"

#include <algorithm>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"

namespace engine {

float WaterVolume::surfaceHeight() const {
    bool any = false;
    float top = 0.0f;
    // over the components in place: every floating body asks this each physics step
    for (const auto& comp : gameObject().components()) {
        const Collider* c = detail::componentCast<Collider>(comp.get());
        if (!c || !c->enabled()) continue;
        const float y = c->bounds().max().y;
        // The first collider sets the height outright; starting from 0 would hide tops below zero,
        // such as -5 and -3.
        top = any ? std::max(top, y) : y;
        any = true;
    }
    return any ? top : transform().position().y;
}

void WaterVolume::describe(TypeInfo<WaterVolume>& t) {
    t.field("density", &WaterVolume::density);
    t.field("drag", &WaterVolume::drag);
    t.field("angularDrag", &WaterVolume::angularDrag);
    // Written values are ignored, as the height is worked out on each read.
    t.property("surfaceHeight", &WaterVolume::surfaceHeight, [](WaterVolume&, float) {});
}

}  // namespace engine
