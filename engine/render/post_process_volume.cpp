/*
 * Gives a volume its own profile on demand and lists its fields for reflection.
 */
#include "engine/render/post_process_volume.hpp"

#include "engine/core/field_codecs.hpp"

namespace engine {

std::shared_ptr<PostProcessProfile> PostProcessVolume::profile() {
    // The copy is made once; assigning another sharedProfile later does not replace it.
    if (!profile_ && sharedProfile) profile_ = sharedProfile->instantiate();
    return profile_;
}

void PostProcessVolume::describe(TypeInfo<PostProcessVolume>& t) {
    t.field("isGlobal", &PostProcessVolume::isGlobal);
    t.field("weight", &PostProcessVolume::weight);
    t.field("priority", &PostProcessVolume::priority);
    t.field("blendDistance", &PostProcessVolume::blendDistance);
    t.field("sharedProfile", &PostProcessVolume::sharedProfile);
    // Reads profile_ directly, because calling profile() would create a copy merely by reading.
    t.property(
        "profile", [](const PostProcessVolume& v) { return v.profile_; },
        [](PostProcessVolume& v, const std::shared_ptr<PostProcessProfile>& p) { v.profile_ = p; });
}

}  // namespace engine
