/*
 * Registers the members of a rebinding row by name in the engine's type information.
 */
#include "game/framework/input_map.hpp"

#include "engine/core/field_codecs.hpp"

void InputMap::describe(engine::TypeInfo<InputMap>& t) {
    t.field("Input", &InputMap::Input);
    t.field("Key", &InputMap::Key);
    t.field("InputButton", &InputMap::InputButton);
}
