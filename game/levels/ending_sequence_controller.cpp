#include "game/levels/ending_sequence_controller.hpp"

void EndingSequenceController::describe(engine::TypeInfo<EndingSequenceController>& t) {
    t.field("endingCam", &EndingSequenceController::endingCam);
    t.method("StartGoodEndingSequence", &EndingSequenceController::StartGoodEndingSequence);
}
