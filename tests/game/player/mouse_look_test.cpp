/*
 * Turns the view by feeding mouse axes and stepping frames, then reads the accumulated rotation,
 * offsets and sensitivity. The fixture has a camera and a slider at 1; the configuration test
 * builds its own world, because a configured value overrides the slider.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "game/framework/config_handler.hpp"
#include "game/framework/framework_types.hpp"
#include "engine/ui/slider.hpp"
#include "player_fixture.hpp"
#include "tests/game/framework/config_test_support.hpp"

using player_test::PlayerWorld;

namespace {

struct MouseLookTest : ::testing::Test {
    PlayerWorld w;
    engine::Camera& camera = w.look.addComponent<engine::Camera>();
    engine::Slider& slider = w.tw.create("Slider").addComponent<engine::Slider>();
    void SetUp() override {
        w.wire();
        w.mouseLook.isLocalCamera = true;
        w.mouseLook.sensitivtySlider = &slider;
        // A full turn either way, so the small yaws measured here never reach the limit.
        w.mouseLook.minimumX = -360.0f;
        w.mouseLook.maximumX = 360.0f;
        slider.setValue(1.0f);
        w.settle(2);
        // Set after settling, so the start-up frames cannot undo it.
        w.pc.controllable = true;
    }
    /// Yaw gained by one frame of "Mouse X" = 1.
    float turnOnce() {
        // Measured as a difference, so earlier turns do not matter; the axis goes back to 0 so
        // that later frames add nothing.
        const float before = w.mouseLook.rotationX;
        engine::InputFeed::setAxis("Mouse X", 1.0f);
        w.tw.step(1);
        engine::InputFeed::setAxis("Mouse X", 0.0f);
        return w.mouseLook.rotationX - before;
    }
};

TEST_F(MouseLookTest, NarrowerFieldOfViewTurnsProportionallySlower) {
    camera.fieldOfView = 60.0f;
    const float wide = turnOnce();
    camera.fieldOfView = 30.0f;
    const float narrow = turnOnce();
    // 1 x 0.3 / 30 x 60 = 0.6 at a field of view of 60, and half of that, 0.3, at 30.
    EXPECT_NEAR(wide, 1.0f * 0.3f / 30.0f * 60.0f, 1e-4f);
    EXPECT_NEAR(narrow, wide * 0.5f, 1e-4f);
}

TEST_F(MouseLookTest, NoTurnWhileNotControllableAndOffsetsWait) {
    w.pc.controllable = false;
    w.mouseLook.offsetX = 5.0f;
    EXPECT_FLOAT_EQ(turnOnce(), 0.0f);
    w.pc.controllable = true;
    w.tw.step(1);
    // The whole waiting offset goes in within one frame and is then cleared, so it cannot be
    // applied twice.
    EXPECT_FLOAT_EQ(w.mouseLook.rotationX, 5.0f);
    EXPECT_FLOAT_EQ(w.mouseLook.offsetX, 0.0f);
}

TEST_F(MouseLookTest, PitchClampsAndInvertsWithThePreference) {
    w.mouseLook.isInvertMouseY = true;
    engine::InputFeed::setAxis("Mouse Y", 1.0f);
    w.tw.step(1);
    EXPECT_LT(w.mouseLook.rotationY, 0.0f);
    // 201 frames in all need only about 0.3 each to reach the lower limit of -60.
    w.tw.step(200);
    EXPECT_FLOAT_EQ(w.mouseLook.rotationY, -60.0f);
}

// The configuration is edited by hand: a value that is not a number keeps the last good one.
TEST(MouseLookConfigTest, ConfiguredSensitivityReplacesTheSliderAndABadValueKeepsThePreviousOne) {
    // Declared first and therefore destroyed last, after the world and its ConfigHandler.
    config_test::Sandbox box;
    registerFrameworkTypes();
    PlayerWorld w;
    w.tw.world().holdLifecycle();
    auto& gm = w.tw.create("GAMEMANAGER");
    ConfigHandler& config = gm.addComponent<ConfigHandler>();
    w.tw.world().releaseLifecycle();
    auto& slider = w.tw.create("Slider").addComponent<engine::Slider>();
    slider.setValue(1.0f);
    w.wire();
    w.mouseLook.sensitivtySlider = &slider;
    w.tw.step(2);
    w.pc.controllable = true;
    w.tw.step(1);
    EXPECT_FLOAT_EQ(w.mouseLook.sensitivityX, 0.3f) << "slider value x 0.3 without a configured value";

    config.Serialize("Game", "Sensitivity", "2.5");
    w.tw.step(1);
    // The configured number is used as it stands; scaled like the slider it would be 0.75.
    EXPECT_FLOAT_EQ(w.mouseLook.sensitivityX, 2.5f);
    EXPECT_FLOAT_EQ(w.mouseLook.sensitivityY, 2.5f);

    config.Serialize("Game", "Sensitivity", "fast");
    // Three frames, so a warning on every frame would be counted three times.
    w.tw.step(3);
    EXPECT_FLOAT_EQ(w.mouseLook.sensitivityX, 2.5f);
    EXPECT_EQ(w.count("is not a number"), 1) << "warned once, not every frame";
}

TEST(MouseLookClampTest, WrapsOnceBeforeClamping) {
    // 370 - 360 = 10 and -370 + 360 = -10 are in range after wrapping; 80 needs no wrap and is cut
    // to 60.
    EXPECT_FLOAT_EQ(MouseLook::ClampAngle(370.0f, -360.0f, 360.0f), 10.0f);
    EXPECT_FLOAT_EQ(MouseLook::ClampAngle(-370.0f, -360.0f, 360.0f), -10.0f);
    EXPECT_FLOAT_EQ(MouseLook::ClampAngle(80.0f, -60.0f, 60.0f), 60.0f);
}

TEST_F(MouseLookTest, SetThenGetReturnsTheSameVector) {
    w.mouseLook.SetRotation({12.5f, -7.0f});
    EXPECT_FLOAT_EQ(w.mouseLook.GetRotation().x, 12.5f);
    EXPECT_FLOAT_EQ(w.mouseLook.GetRotation().y, -7.0f);
}

}  // namespace
