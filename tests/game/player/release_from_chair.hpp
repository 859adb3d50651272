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

}  // namespace player_test
