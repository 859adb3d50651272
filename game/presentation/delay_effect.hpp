// The first-person view model's sway: it lags behind the look input while the cursor is captured.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/vector3.hpp"

class DelayEffect : public engine::Behaviour {
public:
    float amount = 0.02f;
    float maxAmount = 0.03f;
    float smooth = 3.0f;
    /// The rest local position, taken at the first frame.
    engine::Vector3 def;
    /// Cleared while the player drags or examines an object.
    bool isEnabled = false;

    void onFirstFrame() override;
    void onFrame() override;

    static void describe(engine::TypeInfo<DelayEffect>& t);
};
