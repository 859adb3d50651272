// A volume that applies a post-processing profile, everywhere (global) or near its colliders.
#pragma once

#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/render/post_process_profile.hpp"

namespace engine {

class PostProcessVolume : public Behaviour {
public:
    bool isGlobal = false;
    /// 0 to 1.
    float weight = 1.0f;
    /// Higher wins where volumes overlap.
    float priority = 0.0f;
    /// World units outside a local volume over which it fades.
    float blendDistance = 0.0f;
    /// The asset as assigned, shared with every volume that uses it.
    std::shared_ptr<PostProcessProfile> sharedProfile;

    /// This volume's own profile: assigned with setProfile, or on first access a copy of the shared
    /// one, so changes reach only this volume. Null when there is neither.
    std::shared_ptr<PostProcessProfile> profile();
    /// Uses the profile as given (changes to it reach everyone who holds it).
    void setProfile(std::shared_ptr<PostProcessProfile> profile) { profile_ = std::move(profile); }
    bool hasInstantiatedProfile() const { return profile_ != nullptr; }
    /// What the volume applies: its own profile when it has one, else the shared one.
    std::shared_ptr<PostProcessProfile> activeProfile() const { return profile_ ? profile_ : sharedProfile; }

    static void describe(TypeInfo<PostProcessVolume>& t);

private:
    std::shared_ptr<PostProcessProfile> profile_;
};

}  // namespace engine
