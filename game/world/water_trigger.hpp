// A body of water: splashes, foam under moving floating things, the player wading, and draining it away.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

namespace engine {
class Collider;
class ParticleSystem;
}  // namespace engine

class Footsteps;

/// One floating object in the water and its own copy of the foam.
struct WaterFoamClass {
    engine::Ref<engine::GameObject> FoamObject;
    engine::Ref<engine::ParticleSystem> Foam;

    static void describe(engine::TypeInfo<WaterFoamClass>& t);
};

/// On the trigger volume over the water.
class WaterTrigger : public engine::Behaviour {
public:
    /// Copied where a body falls in.
    engine::Ref<engine::GameObject> WaterSplash;
    /// Copied under each floating body that leaves foam.
    engine::Ref<engine::ParticleSystem> WaterFoam;
    /// m/s above which a floating body makes foam.
    float foamShowSpeed = 0.5f;
    /// Metres above the volume's (or its parent's) origin: the foam and the player's water surface.
    float foamHeight = 0.0f;
    bool enableWaterFoam = false;
    /// The water's object is this volume's parent.
    bool isParent = false;
    std::vector<WaterFoamClass> WaterFoams;
    /// The player's footsteps, found at the first frame.
    engine::Ref<Footsteps> footsteps;
    /// Not read.
    float localTop = 0.0f;

    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    /// The water is drained: the volume stops and its water is hidden.
    void DestroyEvent();

    static void describe(engine::TypeInfo<WaterTrigger>& t);

private:
    /// World height of the water's surface.
    float surface() const;
    engine::GameObject& water() const;
};
