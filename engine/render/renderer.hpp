// Base of everything drawn: materials (shared, or instanced on first access), bounds and visibility.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/bounds.hpp"
#include "engine/render/material.hpp"

namespace engine {

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

class Renderer : public Behaviour {
public:
    /// The material list as assigned (assets shared with other renderers, or this renderer's
    /// instances once material()/materials() made them).
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    int sortingOrder = 0;

    std::shared_ptr<Material> sharedMaterial() const;
    /// Slot 0 (the list grows to one entry when empty).
    void setSharedMaterial(std::shared_ptr<Material> material);
    /// Slot 0 as this renderer's own instance: the first access replaces a shared material by a copy,
    /// so changes reach only this renderer. Null when there is no material.
    std::shared_ptr<Material> material();
    void setMaterial(std::shared_ptr<Material> material) { setSharedMaterial(std::move(material)); }
    /// Every slot as an instance, as material() does for slot 0.
    std::vector<std::shared_ptr<Material>> materials();
    /// Replaces the whole list; the new entries are used as given.
    void setMaterials(std::vector<std::shared_ptr<Material>> materials);

    /// World-space box around what is drawn.
    virtual Bounds bounds() const;
    /// Local-space box around what is drawn (a point at the origin for a renderer with no shape).
    virtual Bounds localBounds() const { return Bounds(); }
    /// Enabled, active and inside the view of some enabled camera whose culling mask has this layer.
    bool isVisible() const;
    /// The same test against one camera.
    bool isVisibleFrom(const class Camera& camera) const;

    static void describe(TypeInfo<Renderer>& t);

private:
    bool ownsInstance(const Material* material) const;
    std::shared_ptr<Material> instanceAt(std::size_t slot);

    std::vector<std::weak_ptr<Material>> instances_;
};

}  // namespace engine

NAREI_ENUM(engine::ShadowCastingMode, {"Off", 0}, {"On", 1}, {"TwoSided", 2}, {"ShadowsOnly", 3});
