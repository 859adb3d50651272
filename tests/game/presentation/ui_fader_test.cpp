/*
 * Pins the stepping rules of the UIFader sequences, which a host component runs through
 * startSequence. A fade takes its first step inside that call and one more per tw.step, each worth
 * speed times the fixed delta, and it writes the shared static colour. The end is noticed on the
 * check after the last step, which snaps alpha to 0 or 1 and sets isFaded. SetUp must reset the
 * statics and the fixed delta, since tests change both.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/testing/test_world.hpp"
#include "game/presentation/ui_fader.hpp"

using namespace engine;

namespace {

// Whoever starts a fade runs it on its own component.
struct FadeHost : Behaviour {};

struct UIFaderTest : ::testing::Test {
    engine::testing::TestWorld tw{0.1f};
    FadeHost* host = nullptr;

    void SetUp() override {
        UIFader::fadeColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
        UIFader::blinkTime = 0.0f;
        UIFader::canFadeOut = false;
        UIFader::isFaded = false;
        Time::setFixedDeltaTime(0.02f);
        host = &tw.create("host").addComponent<FadeHost>();
        tw.step();
    }
    float alpha() const { return UIFader::fadeColor.a; }
};

}  // namespace

TEST_F(UIFaderTest, FadeInRestartsFromZeroKeepsTheHueAndEndsAtOne) {
    UIFader::SetColor(Color(1.0f, 0.5f, 0.0f, 0.7f));
    host->startSequence(UIFader::FadeIn(10.0f));  // 0.2 per fixed step, whatever the frame time
    EXPECT_NEAR(alpha(), 0.2f, 1e-6f) << "the first step runs from zero, not from 0.7";
    EXPECT_FALSE(UIFader::isFaded);
    tw.step(4);
    EXPECT_NEAR(alpha(), 1.0f, 1e-6f);
    EXPECT_FALSE(UIFader::isFaded) << "1.0 was stepped to, the fade notices it next frame";
    tw.step();
    EXPECT_EQ(alpha(), 1.0f);
    EXPECT_TRUE(UIFader::isFaded);
    EXPECT_EQ(UIFader::GetUIColor(), Color(1.0f, 0.5f, 0.0f, 1.0f));
    // Thirty frames are 3 s, enough for a late permission to show up if the fade had started a
    // hold.
    tw.step(30);
    EXPECT_FALSE(UIFader::canFadeOut) << "without a blink time a fade-in never allows the fade-out";
}

TEST_F(UIFaderTest, AlphaOfExactlyNinetyFiveHundredthsTakesAnotherStep) {
    Time::setFixedDeltaTime(0.5f);
    // The case depends on the float product landing exactly on the limit, so that is asserted
    // first. The loop goes on at 0.95, and alpha therefore stands at 1.9 for one frame before the
    // snap brings it back to 1.
    ASSERT_EQ(0.5f * 1.9f, 0.95f);
    host->startSequence(UIFader::FadeIn(1.9f));
    EXPECT_EQ(alpha(), 0.95f);
    tw.step();
    EXPECT_FALSE(UIFader::isFaded);
    EXPECT_NEAR(alpha(), 1.9f, 1e-6f) << "0.95 is still inside the loop";
    tw.step();
    EXPECT_TRUE(UIFader::isFaded);
    EXPECT_EQ(alpha(), 1.0f);
}

TEST_F(UIFaderTest, FadeOutStartsWhereTheAlphaIsAndSnapsToZeroBelowOneTenth) {
    Time::setFixedDeltaTime(0.25f);
    // Quarters and sixteenths are exact in binary, so 0.5625, 0.3125 and 0.0625 can be compared
    // with EXPECT_EQ. canFadeOut starts true to show that the end of the fade clears it.
    UIFader::fadeColor = Color(0.2f, 0.2f, 0.2f, 0.5625f);
    UIFader::canFadeOut = true;
    host->startSequence(UIFader::FadeOut(1.0f));
    EXPECT_EQ(alpha(), 0.3125f);
    tw.step();
    EXPECT_EQ(alpha(), 0.0625f);
    EXPECT_FALSE(UIFader::isFaded);
    tw.step();
    EXPECT_EQ(alpha(), 0.0f) << "below 0.1 the fade stops stepping and snaps";
    EXPECT_TRUE(UIFader::isFaded);
    EXPECT_FALSE(UIFader::canFadeOut);
}

TEST_F(UIFaderTest, BlinkTimeHoldsInRealTimeBeforeAllowingTheFadeOut) {
    UIFader::SetBlinkTime(2.0f);
    host->startSequence(UIFader::FadeIn(100.0f));
    tw.step();
    ASSERT_TRUE(UIFader::isFaded);
    Time::setTimeScale(0.0f);  // the hold runs on real time
    // Eighteen frames are 1.8 s, short of the 2 s hold; four more make 2.2 s.
    tw.step(18);
    EXPECT_FALSE(UIFader::canFadeOut);
    tw.step(4);
    EXPECT_TRUE(UIFader::canFadeOut);
    Time::setTimeScale(1.0f);
}

TEST_F(UIFaderTest, OverlappingFadesFollowTheLastWriterOfTheFrame) {
    FadeHost& second = tw.create("second").addComponent<FadeHost>();
    host->startSequence(UIFader::FadeIn(5.0f));   // 0.1 a step
    second.startSequence(UIFader::FadeIn(10.0f));  // 0.2 a step, started later, so writes later
    // The first fade has written 0.1 and the second 0.2 over it. They do not add up: the next
    // frame gives 0.4, not 0.5.
    EXPECT_NEAR(alpha(), 0.2f, 1e-6f);
    tw.step();
    EXPECT_NEAR(alpha(), 0.4f, 1e-6f);
    tw.step(4);
    EXPECT_TRUE(UIFader::isFaded);
    EXPECT_EQ(alpha(), 1.0f);
}

TEST_F(UIFaderTest, ColourSetDuringAFadeIsOverwrittenByItsNextStep) {
    UIFader::SetColor(Color(1.0f, 0.0f, 0.0f, 0.0f));
    host->startSequence(UIFader::FadeIn(5.0f));
    // 0.9 is still below the 0.95 limit, so the fade goes on. Its own copy stood at red with alpha
    // 0.1, and the next step writes red with 0.2 over the blue.
    UIFader::SetColor(Color(0.0f, 0.0f, 1.0f, 0.9f));
    tw.step();
    EXPECT_EQ(UIFader::fadeColor.r, 1.0f);
    EXPECT_EQ(UIFader::fadeColor.b, 0.0f);
    EXPECT_NEAR(alpha(), 0.2f, 1e-6f) << "the fade's own copy wins; only the check saw 0.9";
}

// A zero or negative speed would never bring alpha to its end by stepping. The fade finishes
// inside startSequence instead, which is why no tw.step comes before the checks.
TEST_F(UIFaderTest, SpeedThatCannotMoveTheAlphaCompletesAtOnce) {
    host->startSequence(UIFader::FadeIn(0.0f));
    EXPECT_TRUE(UIFader::isFaded);
    EXPECT_EQ(alpha(), 1.0f);
    host->startSequence(UIFader::FadeOut(-1.0f));
    EXPECT_TRUE(UIFader::isFaded);
    EXPECT_EQ(alpha(), 0.0f);
}
