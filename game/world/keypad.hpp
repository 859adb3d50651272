// A code keypad that grants access once the right digits are entered.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class Keypad : public engine::Behaviour {
public:
    /// The keypad is solved.
    bool m_accessGranted = false;

    /// Puts the keypad in the granted state without invoking its access event.
    void SetAccessGranted();

    static void describe(engine::TypeInfo<Keypad>& t) {
        t.field("m_accessGranted", &Keypad::m_accessGranted);
        t.method("SetAccessGranted", &Keypad::SetAccessGranted);
    }
};
