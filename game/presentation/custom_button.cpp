/*
 * Only registers the button's fields under their names, so that the engine's type information
 * knows them.
 */
#include "game/presentation/custom_button.hpp"

#include "engine/core/field_codecs.hpp"

void CustomButton::describe(engine::TypeInfo<CustomButton>& t) {
    t.field("index", &CustomButton::index);
    t.field("settingsPage", &CustomButton::settingsPage);
    t.field("anim", &CustomButton::anim);
    t.field("isOn", &CustomButton::isOn);
    t.field("selected", &CustomButton::selected);
}
