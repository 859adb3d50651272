// Floating in water: a body is pushed up by the share of it under a water volume's surface.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

namespace engine {

struct Bounds;
class Collider;
class GameObject;
class Rigidbody;
class WaterVolume;

/// On an object with a Rigidbody. Each physics step inside a WaterVolume the body gets an upward force
/// of its weight × (water density / `density`) × the submerged share of its height (from its solid
/// colliders' bounds), and the water's drag in proportion to the same share. Out of water it falls as
/// any body does.
class Buoyancy : public Behaviour {
public:
    /// kg/m³ of the body: below the water's density it floats with that share of it under the surface.
    float density = 500.0f;
    /// The body leaves foam on the water it floats in (water volumes that make foam read this).
    bool foam = true;

    /// 0 to 1, at the last physics step.
    float submergedShare() const { return submerged_; }
    /// The water the body is in (the one with the highest surface), or null.
    WaterVolume* water() const;

    void onPhysicsStep() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onDisable() override;

    static void describe(TypeInfo<Buoyancy>& t);

private:
    /// The water with the highest surface, and that surface (world y).
    WaterVolume* water(float& surface) const;
    float shareBelow(const Rigidbody& body, float surface) const;
    /// World bounds of the body's solid colliders in the object's tree, merged into `b`.
    void gatherBounds(const GameObject& g, const Rigidbody& body, Bounds& b, bool& any) const;

    /// One entry per water collider the body overlaps (two colliders of one volume count twice).
    std::vector<Ref<Collider>> waters_;
    float submerged_ = 0.0f;
};

}  // namespace engine
