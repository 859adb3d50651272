// How often a clip has been started in a test world, read from the audio system's records.
#pragma once

#include <string_view>

#include "engine/audio/audio_system.hpp"
#include "engine/testing/test_world.hpp"

namespace world_test {

inline int soundsPlayed(engine::testing::TestWorld& tw, std::string_view clip) {
    int n = 0;
    for (const auto& r : tw.world().system<engine::AudioSystem>().records()) n += r.clip == clip ? 1 : 0;
    return n;
}

}  // namespace world_test
