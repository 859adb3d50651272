// The HUD's stamina bar: drains while the player sprints, refills otherwise, and exhausts the player once empty.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

class PlayerController;

class StaminaMeter : public engine::Behaviour {
public:
    engine::Ref<engine::Image> staminaImg;
    /// Tint at full and at empty stamina.
    engine::Color fullstamina;
    engine::Color lowstamina;
    /// The bar's rectangle; its width shows stamina.
    engine::Ref<engine::RectTransform> transform;
    float minSize = 0.0f;
    float maxSize = 300.0f;
    engine::Ref<PlayerController> player;
    /// Stamina, 0 (exhausted) .. 1 (full).
    float staminaLerp = 1.0f;

    /// Takes `deduction` stamina; going below 0 exhausts, unlimited stamina or not.
    void DeductStaminaMeter(float deduction);

    void onPhysicsStep() override;

    static void describe(engine::TypeInfo<StaminaMeter>& t);

private:
    void exhaust();
};
