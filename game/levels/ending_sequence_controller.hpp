// The scripted ending of the level: its camera and the good-ending sequence that leads to the complete screen.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

class EndingSequenceController : public engine::Behaviour {
public:
    inline static engine::Ref<EndingSequenceController> instance;

    /// Shown by the endings and the mode transfers, hidden when play returns.
    engine::Ref<engine::GameObject> endingCam;

    /// Starts "goodEndingSequenceForNarei", which shows the complete screen 5 s later.
    void StartGoodEndingSequence();

    static void describe(engine::TypeInfo<EndingSequenceController>& t);
};
