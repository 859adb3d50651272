/*
 * Picks the post-process volumes that apply to this layer, measured from the trigger or, without
 * one, the layer's own transform, and orders them by priority. Each call builds the list anew.
 */
#include "engine/render/post_process_layer.hpp"

#include <algorithm>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/layer_mask.hpp"
#include "engine/render/post_process_volume.hpp"

namespace engine {

std::vector<PostProcessVolume*> PostProcessLayer::activeVolumes() const {
    const Transform* trigger = volumeTrigger.get();
    const Vector3 from = trigger ? trigger->position() : transform().position();
    std::vector<PostProcessVolume*> out;
    for (PostProcessVolume* v : GameObject::findObjectsOfType<PostProcessVolume>()) {
        if (!v->isActiveAndEnabled() || !v->activeProfile()) continue;
        if (!LayerMask::contains(volumeLayer, v->gameObject().layer())) continue;
        // Global volumes apply at any distance. Others are measured to their position, limit
        // included: with blendDistance 5, a volume at 5 stays and one at 5.1 is dropped.
        if (!v->isGlobal && Vector3::distance(from, v->transform().position()) > v->blendDistance) continue;
        out.push_back(v);
    }
    // Ascending order puts the highest priority last; the stable sort keeps equal priorities in
    // the order they were found.
    std::stable_sort(out.begin(), out.end(),
                     [](const PostProcessVolume* a, const PostProcessVolume* b) { return a->priority < b->priority; });
    return out;
}

void PostProcessLayer::describe(TypeInfo<PostProcessLayer>& t) {
    t.field("antialiasingMode", &PostProcessLayer::antialiasingMode);
    t.field("volumeLayer", &PostProcessLayer::volumeLayer);
    t.field("volumeTrigger", &PostProcessLayer::volumeTrigger);
    t.field("stopNaNPropagation", &PostProcessLayer::stopNaNPropagation);
    t.field("fogEnabled", &PostProcessLayer::fogEnabled);
}

}  // namespace engine
