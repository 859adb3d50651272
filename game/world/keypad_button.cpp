// A keypad key: found keypad and the press.
#include "game/world/keypad_button.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "game/world/keypad.hpp"

void KeypadButton::onFirstFrame() {
    // Only the direct parent is searched. A button without a parent keeps the keypad reference it
    // already has.
    if (engine::Transform* parent = transform().parent()) keypad = parent->gameObject().getComponent<Keypad>();
}

void KeypadButton::UseObject() {
    Keypad* pad = keypad.get();
    // The solved test has to stand here, because InsertCode itself looks only at enableInsert,
    // which WaitGranted turns on again.
    if (pad != nullptr && !pad->m_accessGranted) pad->InsertCode(number);
}

void KeypadButton::describe(engine::TypeInfo<KeypadButton>& t) {
    t.field("number", &KeypadButton::number);
    t.field("keypad", &KeypadButton::keypad);
    t.method("UseObject", &KeypadButton::UseObject);
}
