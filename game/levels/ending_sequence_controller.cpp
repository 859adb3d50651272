/*
 * Registers the ending camera and the method that starts the good ending with the engine's type
 * information.
 */
#include "game/levels/ending_sequence_controller.hpp"

#include "engine/core/field_codecs.hpp"

void EndingSequenceController::describe(engine::TypeInfo<EndingSequenceController>& t) {
    t.field("endingCam", &EndingSequenceController::endingCam);
    t.method("StartGoodEndingSequence", &EndingSequenceController::StartGoodEndingSequence);
}
