/*
 * Manages a renderer's material slots and decides whether a camera can see it. Reading material()
 * or materials() swaps shared materials for private copies inside sharedMaterials itself, and
 * instances_ remembers which ones are copies. Visibility runs from isVisible through isVisibleFrom
 * to bounds, which carries the virtual localBounds into world space.
 */
#include "engine/render/renderer.hpp"

#include <algorithm>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/layer_mask.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/geometry_utility.hpp"

namespace engine {

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials.empty()) sharedMaterials.resize(1);
    sharedMaterials.front() = std::move(material);
}

bool Renderer::ownsInstance(const Material* material) const {
    // An expired entry locks to null and would match a null argument, so instanceAt rules out null
    // before asking.
    return std::any_of(instances_.begin(), instances_.end(),
                       [&](const std::weak_ptr<Material>& w) { return w.lock().get() == material; });
}

std::shared_ptr<Material> Renderer::instanceAt(std::size_t slot) {
    std::shared_ptr<Material>& m = sharedMaterials[slot];
    // An empty slot stays empty, and a copy made earlier is returned again; without this test each
    // access would make another copy.
    if (!m || ownsInstance(m.get())) return m;
    m = m->instantiate();
    // Copies dropped from the slots and released elsewhere leave expired entries; pruning here
    // keeps the list from growing with every replacement.
    std::erase_if(instances_, [](const std::weak_ptr<Material>& w) { return w.expired(); });
    instances_.push_back(m);
    return m;
}

std::shared_ptr<Material> Renderer::material() {
    if (sharedMaterials.empty()) return nullptr;
    return instanceAt(0);
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    // instanceAt writes each copy back into its slot, so the list returned below already holds the
    // instances.
    for (std::size_t i = 0; i < sharedMaterials.size(); ++i) instanceAt(i);
    return sharedMaterials;
}

void Renderer::setMaterials(std::vector<std::shared_ptr<Material>> materials) { sharedMaterials = std::move(materials); }

Bounds Renderer::bounds() const {
    const Bounds local = localBounds();
    const Transform& t = transform();
    const Vector3 lo = local.min(), hi = local.max();
    // Starts as a zero-size box on the first corner; starting from the origin would stretch the
    // result to include it.
    Bounds world(t.transformPoint(lo), Vector3::zero());
    for (int i = 1; i < 8; ++i) {
        // The bits of i pick the corner: i = 5 is binary 101, giving hi.x, lo.y, hi.z. All eight
        // are needed because rotation can make any of them the extreme.
        const Vector3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        world.encapsulate(t.transformPoint(corner));
    }
    return world;
}

bool Renderer::isVisibleFrom(const Camera& camera) const {
    if (!isActiveAndEnabled() || !camera.isActiveAndEnabled()) return false;
    if (!LayerMask::contains(camera.cullingMask, gameObject().layer())) return false;
    return GeometryUtility::testPlanesAABB(GeometryUtility::calculateFrustumPlanes(camera), bounds());
}

bool Renderer::isVisible() const {
    if (!isActiveAndEnabled()) return false;
    for (Camera* c : Camera::allCameras()) {
        if (isVisibleFrom(*c)) return true;
    }
    return false;
}

void Renderer::describe(TypeInfo<Renderer>& t) {
    t.field("sharedMaterials", &Renderer::sharedMaterials);
    t.property("sharedMaterial", &Renderer::sharedMaterial,
               [](Renderer& r, const std::shared_ptr<Material>& m) {
                   // Writing null to an empty list is skipped, since setSharedMaterial would grow
                   // it to one empty slot.
                   if (m || !r.sharedMaterials.empty()) r.setSharedMaterial(m);
               });
    t.field("shadowCastingMode", &Renderer::shadowCastingMode);
    t.field("receiveShadows", &Renderer::receiveShadows);
    t.field("sortingOrder", &Renderer::sortingOrder);
}

}  // namespace engine
