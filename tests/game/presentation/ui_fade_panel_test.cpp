/*
 * Checks that UIFadePanel passes the colour of a running UIFader fade on to its Image, stops the
 * image blocking pointers, and survives having no image. The panel starts the fade, the fade
 * writes the static UIFader fields, and the image shows the result after the same step. Those
 * fields outlive a test, so SetUp resets them. Frames last 0.1 s, yet alpha moves by speed times
 * the fixed delta: 10 * 0.02 = 0.2 a step.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/image.hpp"
#include "game/presentation/presentation_types.hpp"
#include "game/presentation/ui_fade_panel.hpp"
#include "game/presentation/ui_fader.hpp"

using namespace engine;

namespace {

struct UIFadePanelTest : ::testing::Test {
    engine::testing::TestWorld tw{0.1f};
    Image* image = nullptr;
    UIFadePanel* panel = nullptr;

    void SetUp() override {
        registerPresentationTypes();
        UIFader::fadeColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
        UIFader::blinkTime = 0.0f;
        UIFader::canFadeOut = false;
        UIFader::isFaded = false;
        Time::setFixedDeltaTime(0.02f);
    }

    // Built the way a scene load does: fields are in place before the lifecycle calls.
    void build(bool startFadeOut, float speed = 10.0f) {
        tw.world().holdLifecycle();
        GameObject& cover = tw.create("FadeImage");
        image = &cover.addComponent<Image>();
        image->color = Color(0.0f, 0.0f, 0.0f, 1.0f);
        cover.setActive(false);
        panel = &tw.create("FadePanel").addComponent<UIFadePanel>();
        panel->FadeImage = image;
        panel->FadeSpeed = speed;
        panel->startFadeOut = startFadeOut;
        tw.world().releaseLifecycle();
    }
};

}  // namespace

TEST_F(UIFadePanelTest, LevelStartFadesTheCoverOutAndThenLetsPointersThrough) {
    build(true);
    EXPECT_TRUE(image->gameObject().activeSelf()) << "creation shows the cover";
    tw.step();
    EXPECT_NEAR(UIFader::fadeColor.a, 0.8f, 1e-6f) << "the fade-out starts from the image's own colour";
    EXPECT_NEAR(image->color.a, 0.8f, 1e-6f);
    EXPECT_TRUE(image->raycastTarget);
    // From 0.8 the alpha goes to 0.6, 0.4, 0.2 and about 0, then the next frame snaps it to
    // exactly zero; the sixth step is spare.
    tw.step(6);
    EXPECT_TRUE(UIFader::isFaded);
    EXPECT_EQ(image->color.a, 0.0f);
    EXPECT_FALSE(image->raycastTarget);

    panel->FadeIn();
    tw.step(8);
    EXPECT_EQ(image->color.a, 1.0f);
    EXPECT_FALSE(image->raycastTarget) << "pointer blocking is never turned back on";
}

TEST_F(UIFadePanelTest, FadeBlinkHoldsTwoRealSecondsBeforeTheFadeOutMayStart) {
    // Speed 100 moves alpha by 2 a step, so the fade-in is over almost at once and the hold is
    // what gets measured.
    build(false, 100.0f);
    tw.step();
    panel->startSequence("Blink");
    panel->FadeBlink(2.0f);
    tw.step();
    ASSERT_TRUE(UIFader::isFaded);
    Time::setTimeScale(0.0f);
    const float heldFrom = Time::realtimeSinceStartup();
    // -1 stands for not allowed yet. Forty frames of 0.1 s cap the wait at 4 s, and the upper
    // bound below grants one frame for noticing that the hold is over.
    float allowedAfter = -1.0f;
    for (int frame = 0; frame < 40 && allowedAfter < 0.0f; ++frame) {
        tw.step();
        EXPECT_EQ(image->color.a, 1.0f) << "held at full colour";
        if (UIFader::canFadeOut) allowedAfter = Time::realtimeSinceStartup() - heldFrom;
    }
    EXPECT_GE(allowedAfter, 2.0f - 1e-4f) << "the hold runs on real time, not on the stopped game time";
    EXPECT_LT(allowedAfter, 2.0f + 0.1f + 1e-4f);
    tw.step(3);
    EXPECT_EQ(image->color.a, 0.0f) << "Blink fades out once the hold is over";
    EXPECT_FALSE(UIFader::canFadeOut);
    Time::setTimeScale(1.0f);
}

TEST_F(UIFadePanelTest, FadeInClearsALeftOverBlinkTime) {
    build(false, 100.0f);
    tw.step();
    UIFader::SetBlinkTime(0.5f);
    panel->FadeIn();
    // Twenty frames are 2 s, well past the left-over 0.5 s, so a hold that survived FadeIn would
    // have set canFadeOut by now.
    tw.step(20);
    EXPECT_TRUE(UIFader::isFaded);
    EXPECT_FALSE(UIFader::canFadeOut);
    EXPECT_EQ(UIFader::blinkTime, 0.0f);
}

TEST_F(UIFadePanelTest, PanelWithoutAnImageReportsOnceAndKeepsRunning) {
    tw.world().holdLifecycle();
    UIFadePanel& lone = tw.create("FadePanel").addComponent<UIFadePanel>();
    lone.startFadeOut = true;
    lone.FadeSpeed = 10.0f;
    tw.world().releaseLifecycle();
    tw.step(10);
    // One error after ten frames means the missing image is not reported per frame, while the fade
    // itself still completes.
    EXPECT_EQ(tw.logCount(LogLevel::Error), 1) << tw.logText();
    EXPECT_TRUE(UIFader::isFaded);
}
