// Sample reader of the "Use" key straight from the configuration file's "Input" section.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/input/key_code.hpp"
#include "game/framework/config_handler.hpp"

class ExampleInput : public engine::Behaviour {
public:
    engine::Ref<ConfigHandler> configHandler;
    engine::KeyCode useKey = engine::KeyCode::None;
    /// useKey has been read from the configuration.
    bool isSet = false;
    /// True for the one frame of each press.
    bool isPressed = false;

    void onFrame() override;

    static void describe(engine::TypeInfo<ExampleInput>& t);
};
