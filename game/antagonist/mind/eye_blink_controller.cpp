/*
 * Registers the two eyelid references by name; no blinking is done here.
 */
#include "game/antagonist/mind/eye_blink_controller.hpp"

#include "engine/core/field_codecs.hpp"

void EyeBlinkController::describe(engine::TypeInfo<EyeBlinkController>& t) {
    t.field("topEye", &EyeBlinkController::topEye);
    t.field("bottomEye", &EyeBlinkController::bottomEye);
}
