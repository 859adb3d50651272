// The scripted ending of the level: its camera, its spots and the good-ending sequence that leads to the complete screen.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"

class EndingSequenceController : public engine::Behaviour {
public:
    inline static engine::Ref<EndingSequenceController> instance;

    /// Shown by the endings and the mode transfers, hidden when play returns.
    engine::Ref<engine::GameObject> endingCam;
    /// Spots for `MoveEndCamToIndex`.
    std::vector<engine::Ref<engine::Transform>> camPositions;

    void onFirstFrame() override { instance = this; }

    /// Starts "goodEndingSequenceForNarei", which shows the complete screen 5 s later.
    void StartGoodEndingSequence();
    /// Puts the ending camera at spot `index` (world position and rotation) and shows it.
    void MoveEndCamToIndex(int index);

    engine::Sequence goodEndingSequenceForNarei();

    static void describe(engine::TypeInfo<EndingSequenceController>& t);
};
