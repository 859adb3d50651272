/*
 * Turns pointer-down and pointer-up events into the Pressed flag, which other code can poll
 * between the two.
 */
#include "game/framework/fixed_button.hpp"

#include "engine/core/field_codecs.hpp"

void FixedButton::onPointerUp(const engine::PointerEventData&) { Pressed = false; }

void FixedButton::onPointerDown(const engine::PointerEventData&) { Pressed = true; }

void FixedButton::describe(engine::TypeInfo<FixedButton>& t) { t.field("Pressed", &FixedButton::Pressed); }
