// A physical lever's collision set-up and kinematic switch: kinematic exactly while held.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

class LeverAngle : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> IgnoreColliders;
    /// Logs the x angle each frame.
    bool DebugEulerAngle = false;
    /// Not consulted.
    float angleStop = 0.0f;
    /// Not consulted.
    engine::Ref<engine::GameObject> SwitcherInteract;
    bool hold = false;

    void onFirstFrame() override;
    void onFrame() override;

    static void describe(engine::TypeInfo<LeverAngle>& t);
};
