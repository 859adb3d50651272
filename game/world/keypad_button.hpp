// One key of a keypad.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

class Keypad;

class KeypadButton : public engine::Behaviour {
public:
    /// 0 to 9 a digit, 10 delete the last digit, 11 confirm.
    int number = 0;
    /// Fetched at start from the button's parent object.
    engine::Ref<Keypad> keypad;

    void onFirstFrame() override;
    /// The receiver of "UseObject": unless the keypad is solved, a key press.
    void UseObject();

    static void describe(engine::TypeInfo<KeypadButton>& t);
};
