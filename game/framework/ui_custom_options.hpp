// The detailed options screen: volume, sensitivity, graphics controls and the key-rebinding rows.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/ui/button.hpp"

class ConfigHandler;
class InputController;

/// Sits on one object with a ConfigHandler and an InputController. Only the members the input
/// controller reaches are here so far.
class UICustomOptions : public engine::Behaviour {
public:
    engine::Ref<ConfigHandler> configHandler;
    engine::Ref<InputController> inputController;
    /// The duplicate-key prompt; its first child is the message text.
    engine::Ref<engine::GameObject> DuplicateInputGo;
    engine::Ref<engine::Button> ApplyButton;
    engine::Ref<engine::Button> BackButton;
    /// The key offered by the duplicate-key prompt.
    std::string RewriteKeycode;

    static void describe(engine::TypeInfo<UICustomOptions>& t);
};
