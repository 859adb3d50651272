// An object's own crosshair sprites and size, read by the interaction ray.
#pragma once

#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/render/sprite.hpp"

/// No behaviour: a plain object or a door found locked shows interactSprite, a locked door whose
/// key is held interactUnlockSprite, other doors interactOpenSprite.
class CrosshairReticle : public engine::Behaviour {
public:
    std::shared_ptr<engine::Sprite> interactSprite;
    std::shared_ptr<engine::Sprite> interactUnlockSprite;
    std::shared_ptr<engine::Sprite> interactOpenSprite;
    /// Crosshair size in pixels.
    int size = 0;

    static void describe(engine::TypeInfo<CrosshairReticle>& t);
};
