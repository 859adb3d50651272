// One rebinding row of the input controller: the input name, its current key and the row's button.
#pragma once

#include <string>
#include <utility>

#include "engine/core/component.hpp"  // type_info.hpp needs Component complete
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/input/key_code.hpp"
#include "engine/ui/button.hpp"

struct InputMap {
    std::string Input;
    engine::KeyCode Key = engine::KeyCode::None;
    /// Null when the list was built without rows.
    engine::Ref<engine::Button> InputButton;

    InputMap() = default;
    InputMap(std::string input, engine::KeyCode key, engine::Ref<engine::Button> button)
        : Input(std::move(input)), Key(key), InputButton(button) {}

    static void describe(engine::TypeInfo<InputMap>& t);
};
