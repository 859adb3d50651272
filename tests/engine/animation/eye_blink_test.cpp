/*
 * Steps a world in exact 1/64 s frames and checks when a blinking component reports its eyes shut.
 * The fixture asks for a 0.25 s blink every second, and a string with one letter per frame lets a
 * test compare a whole timeline at once.
 */
#include "engine/animation/eye_blink.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animation_types.hpp"
#include "engine/core/game_object.hpp"
#include "engine/testing/test_world.hpp"

using namespace engine;

namespace {

// 1/64 s frames: a 0.25 s blink every second is 16 frames shut in every 64.
constexpr float kBlinkFrame = 1.0f / 64.0f;

struct EyeBlinkTest : ::testing::Test {
    engine::testing::TestWorld tw{kBlinkFrame};
    EyeBlink* eyes = nullptr;

    void SetUp() override {
        registerAnimationTypes();
        eyes = &tw.create("face").addComponent<EyeBlink>();
        eyes->interval = 1.0f;
        eyes->duration = 0.25f;
    }

    /// One letter per frame: '|' open, '_' shut.
    std::string watch(int frames) {
        std::string seen;
        for (int i = 0; i < frames; ++i) {
            // The step comes first, so letter n shows the state at n/64 s.
            tw.step();
            seen += eyes->closed() ? '_' : '|';
        }
        return seen;
    }
};

}  // namespace

TEST_F(EyeBlinkTest, ShutsForItsDurationOncePerInterval) {
    const std::string shut(16, '_');
    // Letter 64 falls on 1 s, after 63 open ones; the next blink starts 1 s after that start, on
    // letter 128.
    EXPECT_EQ(watch(128), std::string(63, '|') + shut + std::string(48, '|') + "_");
}

TEST_F(EyeBlinkTest, BlinkingOffOrDisabledKeepsTheEyesOpen) {
    watch(64);
    ASSERT_TRUE(eyes->closed());
    eyes->blinking = false;
    EXPECT_EQ(watch(128), std::string(128, '|'));
    eyes->blinking = true;
    watch(64);
    ASSERT_TRUE(eyes->closed());
    eyes->setEnabled(false);
    // Read without a step: disabling opens the eyes at once, even in mid-blink.
    EXPECT_FALSE(eyes->closed());
    EXPECT_EQ(watch(64), std::string(64, '|'));
}
