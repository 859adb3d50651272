// Sample reader of the "Use" key through the input controller.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/input/key_code.hpp"
#include "game/framework/input_controller.hpp"

class ExampleInputManager : public engine::Behaviour {
public:
    engine::Ref<InputController> inputManager;
    engine::KeyCode useKey = engine::KeyCode::None;
    /// True for the one frame of each press.
    bool isPressed = false;

    void onFrame() override;

    static void describe(engine::TypeInfo<ExampleInputManager>& t);
};
