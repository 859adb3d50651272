/*
 * Registers both members of an input list entry under their content-file names.
 */
#include "game/framework/input_maper.hpp"

#include "engine/core/field_codecs.hpp"

void InputMaper::describe(engine::TypeInfo<InputMaper>& t) {
    t.field("InputName", &InputMaper::InputName);
    t.field("DefaultKey", &InputMaper::DefaultKey);
}
