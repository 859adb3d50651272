/*
 * Checks how long debug lines stay listed, using a behaviour that draws one line in its first
 * frame. One drawer asks for no duration and one for a second, and the world is stepped by quarter
 * seconds past both ends.
 */
#include "engine/render/debug_draw.hpp"

#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "engine/render/render_types.hpp"
#include "engine/testing/test_world.hpp"

using namespace engine;

namespace {

/// Draws a line in one frame's onFrame, as game code does.
struct Drawer : Behaviour {
    float duration = 0.0f;
    bool once = true;
    void onFrame() override {
        // Draws a single time, so a line seen in a later frame is the old one still showing and
        // not a new one.
        if (!once) return;
        once = false;
        Debug::drawRay(Vector3::zero(), Vector3(0, 0, 3), Color::red(), duration);
    }
};

}  // namespace

TEST(DebugDrawTest, ALineShowsForItsDurationAndAFrameLineUntilTheNextFrame) {
    // With frames of 0.25 s, one second is four steps, and the times add up exactly in floats.
    engine::testing::TestWorld tw{0.25f};
    registerRenderTypes();
    tw.create("drawer").addComponent<Drawer>();
    auto& lasting = tw.create("lasting").addComponent<Drawer>();
    lasting.duration = 1.0f;
    tw.step();
    ASSERT_EQ(Debug::lines().size(), 2u);
    EXPECT_EQ(Debug::lines()[0].end, Vector3(0, 0, 3));
    EXPECT_EQ(Debug::lines()[0].color, Color::red());
    tw.step();
    ASSERT_EQ(Debug::lines().size(), 1u) << "the frame's line is gone in the next frame";
    EXPECT_FLOAT_EQ(Debug::lines()[0].duration, 1.0f);
    // Four steps after the drawing frame exactly 1.0 s has passed and the line still shows; the
    // next step, at 1.25 s, removes it.
    tw.step(3);
    EXPECT_EQ(Debug::lines().size(), 1u) << "one second after it was drawn it still shows";
    tw.step();
    EXPECT_TRUE(Debug::lines().empty());
}
