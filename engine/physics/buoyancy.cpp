/*
 * Trigger events keep a list of the water colliders the body overlaps; each physics step picks the
 * highest active surface among them, finds the share of the body's height below it, and applies
 * lift and drag scaled by that share. The share is reset at the start of a step, so every early
 * return leaves the body counted as dry.
 */
#include "engine/physics/buoyancy.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/math/bounds.hpp"
#include "engine/math/mathf.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/water_volume.hpp"

namespace engine {
namespace {
// Keeps the divisor of the lift ratio positive: a body density of 0 in water of 1000 gives a ratio
// of 1000 instead of a division by zero.
constexpr float kMinDensity = 1.0f;

// Both the volume and this particular collider must be enabled. water() skips an entry that fails
// this but leaves it in the list, so it counts again once enabled.
WaterVolume* activeWaterOf(const Collider& c) {
    WaterVolume* w = c.gameObject().getComponent<WaterVolume>();
    return w && w->isActiveAndEnabled() && c.enabled() ? w : nullptr;
}
}  // namespace

WaterVolume* Buoyancy::water() const {
    float surface = 0.0f;
    return water(surface);
}

WaterVolume* Buoyancy::water(float& bestSurface) const {
    WaterVolume* best = nullptr;
    bestSurface = 0.0f;
    for (const Ref<Collider>& r : waters_) {
        const Collider* c = r.get();
        WaterVolume* w = c ? activeWaterOf(*c) : nullptr;
        if (!w) continue;
        const float surface = w->surfaceHeight();
        // The test on best lets the first water win even when its surface lies below y = 0, the
        // starting value. On a tie the earlier entry stays.
        if (!best || surface > bestSurface) {
            best = w;
            bestSurface = surface;
        }
    }
    return best;
}

void Buoyancy::gatherBounds(const GameObject& g, const Rigidbody& body, Bounds& b, bool& any) const {
    // the order of getComponentsInChildren: the object's own colliders, then each child's tree; inactive
    // trees are left out
    if (!g.activeInHierarchy()) return;
    for (const auto& comp : g.components()) {
        const Collider* c = detail::componentCast<Collider>(comp.get());
        // Colliders attached to another rigid body in the tree are left out, though the walk still
        // goes on into their children.
        if (!c || !c->enabled() || c->isTrigger() || c->attachedRigidbody() != &body) continue;
        // The first collider replaces the bounds instead of extending them, so the initial value
        // of b never takes part.
        if (!any) b = c->bounds();
        else b.encapsulate(c->bounds());
        any = true;
    }
    for (const Transform* child : g.transform().children()) gatherBounds(child->gameObject(), body, b, any);
}

float Buoyancy::shareBelow(const Rigidbody& body, float surface) const {
    bool any = false;
    Bounds b;
    gatherBounds(body.gameObject(), body, b, any);
    // With no solid collider there is no height to share out, so the body's position decides
    // between all and nothing.
    if (!any) return body.position().y < surface ? 1.0f : 0.0f;
    const float height = b.size().y;
    if (height <= 1e-6f) return b.min().y < surface ? 1.0f : 0.0f;
    // Bounds from y = 1 to y = 3 with the surface at 1.5 give 0.5 / 2 = 0.25.
    return mathf::clamp01((surface - b.min().y) / height);
}

void Buoyancy::onPhysicsStep() {
    // Drops entries whose collider no longer exists, as onTriggerExit could not match them by
    // address.
    std::erase_if(waters_, [](const Ref<Collider>& r) { return !r.get(); });
    submerged_ = 0.0f;
    // out of water there is nothing to do (the usual case for most floating things)
    if (waters_.empty()) return;
    Rigidbody* body = getComponent<Rigidbody>();
    float surface = 0.0f;
    WaterVolume* w = water(surface);
    if (!body || body->isKinematic() || !w) return;
    submerged_ = shareBelow(*body, surface);
    if (submerged_ <= 0.0f) return;
    // A body without gravity has no weight to counter, so it gets no lift, but the drag below
    // still slows it.
    if (body->useGravity()) {
        const PhysicsSystem* physics = gameObject().world().findSystem<PhysicsSystem>();
        const Vector3 gravity = physics ? physics->gravity() : Vector3(0.0f, -9.81f, 0.0f);
        const float ratio = std::max(w->density, 0.0f) / std::max(density, kMinDensity);
        // The minus sign turns gravity into lift. With mass 10, density 500 and water of 1000 the
        // ratio is 2, so at a share of 0.5 the lift equals the weight and the body rests half
        // under.
        body->addForce(gravity * (-body->mass() * ratio * submerged_));
    }
    // Acceleration mode leaves mass out, so light and heavy bodies at the same speed and share
    // slow down alike.
    body->addForce(body->velocity() * (-std::max(w->drag, 0.0f) * submerged_), ForceMode::Acceleration);
    body->addTorque(body->angularVelocity() * (-std::max(w->angularDrag, 0.0f) * submerged_), ForceMode::Acceleration);
}

void Buoyancy::onTriggerEnter(Collider& other) {
    if (other.gameObject().getComponent<WaterVolume>()) waters_.emplace_back(&other);
}

void Buoyancy::onTriggerExit(Collider& other) {
    // Removes a single entry, so a body that leaves one of a volume's two colliders is still in
    // the water through the other.
    auto it = std::find_if(waters_.begin(), waters_.end(), [&](const Ref<Collider>& r) { return r.get() == &other; });
    if (it != waters_.end()) waters_.erase(it);
}

void Buoyancy::onDisable() {
    // When only this component is disabled the list is kept, and the next step after enabling can
    // use it at once.
    submerged_ = 0.0f;
    // a deactivated object hears no trigger exits: it starts dry and hears the enters again when back
    if (!gameObject().activeInHierarchy()) waters_.clear();
}

void Buoyancy::describe(TypeInfo<Buoyancy>& t) {
    t.field("density", &Buoyancy::density);
    t.field("foam", &Buoyancy::foam);
    t.property("submergedShare", &Buoyancy::submergedShare, [](Buoyancy&, float) {});
}

}  // namespace engine
