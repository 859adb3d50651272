/*
 * Checks the touch-control buttons and axes as they are read frame by frame, and what hiding the
 * canvas does to them. Presses are queued through InputFeed and latched by a step, whereas the
 * canvas switch acts at once, without a step. Hiding only masks the reads: events go on being
 * latched underneath, so held state is right again when the canvas returns, but the edges that
 * passed meanwhile are dropped.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input_feed.hpp"
#include "engine/input/touch_controls.hpp"
#include "engine/testing/test_world.hpp"

using namespace engine;

namespace {

// What a button reads after a frame: d = went down, h = held, u = went up, "." = nothing.
std::string buttonState(std::string_view name) {
    std::string s;
    if (TouchControls::getButtonDown(name)) s += 'd';
    if (TouchControls::getButton(name)) s += 'h';
    if (TouchControls::getButtonUp(name)) s += 'u';
    return s.empty() ? "." : s;
}

// A fresh world per test, so no button or axis carries over from the one before.
struct TouchControlsTest : ::testing::Test {
    engine::testing::TestWorld tw;
};

TEST_F(TouchControlsTest, ButtonsGoDownHoldAndReleasePerFrame) {
    InputFeed::pressButton("Sprint");
    // A tap needs no release call: it reads "dh" in the first frame and "u" in the second.
    InputFeed::tapButton("Use");
    tw.step();
    EXPECT_EQ(buttonState("Sprint"), "dh");
    EXPECT_EQ(buttonState("Use"), "dh");
    EXPECT_EQ(buttonState("Jump"), ".");
    tw.step();
    EXPECT_EQ(buttonState("Sprint"), "h");
    EXPECT_EQ(buttonState("Use"), "u");
    InputFeed::releaseButton("Sprint");
    tw.step();
    EXPECT_EQ(buttonState("Sprint"), "u");
    EXPECT_EQ(buttonState("Use"), ".");
    tw.step();
    EXPECT_EQ(buttonState("Sprint"), ".");
}

TEST_F(TouchControlsTest, EveryKnownButtonAnswersAndUnknownNamesReadNothing) {
    // All the buttons are held down at once, so a near miss below that was wrongly matched to any
    // of them would read "h" or "dh" instead of nothing.
    for (std::string_view name : TouchControls::kButtonNames) InputFeed::pressButton(name);
    tw.step();
    for (std::string_view name : TouchControls::kButtonNames) EXPECT_EQ(buttonState(name), "dh") << name;
    // near misses: same length and first letter as a button, a prefix, a longer name
    for (std::string_view name : {"use", "", "Usf", "RpsRocx", "QuickLefT", "Fire2", "Pick", "Pickups", "P"})
        EXPECT_EQ(buttonState(name), ".") << name;
    InputFeed::setAxis("Throttle", 1.0f);
    tw.step();
    EXPECT_FLOAT_EQ(TouchControls::getAxis("Throttle"), 0.0f) << "not an axis of the rig";
}

TEST_F(TouchControlsTest, DisabledCanvasReadsNothingAndReenablingReplaysNoPress) {
    InputFeed::pressButton("Crouch");
    InputFeed::setAxis("Vertical", 0.75f);
    tw.step();
    ASSERT_EQ(buttonState("Crouch"), "dh");

    TouchControls::setCanvasEnabled(false);
    EXPECT_FALSE(TouchControls::canvasEnabled());
    EXPECT_EQ(buttonState("Crouch"), ".") << "masked at once";
    EXPECT_FLOAT_EQ(TouchControls::getAxis("Vertical"), 0.0f);

    // Fed while hidden. The step latches both presses, yet their down edges fall in a frame where
    // nothing can be read.
    InputFeed::tapButton("Jump");
    InputFeed::pressButton("Fire1");
    tw.step();
    EXPECT_EQ(buttonState("Jump"), ".");
    EXPECT_EQ(buttonState("Fire1"), ".");

    TouchControls::setCanvasEnabled(true);
    EXPECT_EQ(buttonState("Fire1"), "h") << "pressed while hidden: held, but no down";
    // The tap was latched in the last step, so it still counts as held until the next one releases
    // it. That release comes with the canvas visible, so it is reported as "u" below.
    EXPECT_EQ(buttonState("Jump"), "h");
    EXPECT_EQ(buttonState("Crouch"), "h");
    EXPECT_FLOAT_EQ(TouchControls::getAxis("Vertical"), 0.75f);
    tw.step();
    EXPECT_EQ(buttonState("Jump"), "u");
    EXPECT_EQ(buttonState("Fire1"), "h");
}

TEST_F(TouchControlsTest, ChangesLatchedWhileDisabledAreNeverReported) {
    InputFeed::pressButton("Pause");
    tw.step();
    TouchControls::setCanvasEnabled(false);
    // One release and one press are latched while hidden. Afterwards Pause reads nothing and
    // QuickLeft reads as held, with neither edge made up for.
    InputFeed::releaseButton("Pause");
    InputFeed::pressButton("QuickLeft");
    tw.step();
    TouchControls::setCanvasEnabled(true);
    EXPECT_EQ(buttonState("Pause"), ".") << "released while hidden: no up afterwards";
    EXPECT_EQ(buttonState("QuickLeft"), "h");
    tw.step();
    EXPECT_EQ(buttonState("QuickLeft"), "h");
}

}  // namespace
