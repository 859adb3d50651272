// Frees the test player from the start chair that every level seats it in.
#pragma once

#include "player_fixture.hpp"

namespace player_test {

inline void releaseFromChair(PlayerWorld& w) {
    w.rig.stopAllSequences();
    w.pc.boundedInChair = false;
    w.rig.UnFreezeMovement();
    w.tw.step(1);
}

/// A loaded level's player out of the chair and in control: his camera rig's holds are stopped.
inline void releaseFromChair(PlayerController& pc) {
    CameraMotionController* rig = pc.cameraMotionController.get();
    if (rig != nullptr) rig->stopAllSequences();
    pc.boundedInChair = false;
    if (rig != nullptr) rig->UnFreezeMovement();
    pc.controllable = true;
}

}  // namespace player_test
