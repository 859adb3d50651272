/*
 * Checks that a fade control plays named clips on its panel's animation player and reports whether
 * a fade is running. The fixture builds panel and control with the lifecycle held, so the control
 * finds its references filled in when it is created. One test follows a fade through time, the
 * other leaves out the player, then the panel, and expects an error for each.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animation.hpp"
#include "engine/animation/animation_clip.hpp"
#include "engine/core/game_object.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/image.hpp"
#include "game/presentation/fade_panel_control.hpp"
#include "game/presentation/presentation_types.hpp"

using namespace engine;

namespace {

struct FadePanelControlTest : ::testing::Test {
    engine::testing::TestWorld tw{0.05f};
    Image* image = nullptr;
    void SetUp() override { registerPresentationTypes(); }

    FadePanelControl& build(bool withClips) {
        tw.world().holdLifecycle();
        GameObject& panelObject = tw.create("BlackPanel");
        image = &panelObject.addComponent<Image>();
        if (withClips) {
            Animation& anim = panelObject.addComponent<Animation>();
            // With automatic play off, a running clip can come only from the control, and isFading
            // starts out false.
            anim.playAutomatically = false;
            anim.addClip(std::make_shared<AnimationClip>("PanelFadeIn", 1.0f), "PanelFadeIn");
            anim.addClip(std::make_shared<AnimationClip>("PanelFadeOut", 1.0f), "PanelFadeOut");
        }
        FadePanelControl& control = tw.create("FadeControl").addComponent<FadePanelControl>();
        control.fadePanel = image;
        control.FadeIn = "PanelFadeIn";
        control.FadeOut = "PanelFadeOut";
        control.speed = 2.0f;
        tw.world().releaseLifecycle();
        return control;
    }
};

}  // namespace

TEST_F(FadePanelControlTest, FadePlaysTheNamedClipAtTheSetSpeed) {
    FadePanelControl& control = build(true);
    ASSERT_NE(control.anim.get(), nullptr);
    EXPECT_FALSE(control.isFading());
    control.FadeInPanel();
    EXPECT_TRUE(control.isFading());
    EXPECT_TRUE(control.anim->isPlaying("PanelFadeIn"));
    EXPECT_EQ(control.anim->state("PanelFadeIn")->speed, 2.0f);
    // Six frames of 0.05 s are 0.3 s, which at speed 2 is 0.6 of the one-second clip. Six more
    // bring it to 1.2, past the end.
    tw.step(6);
    EXPECT_TRUE(control.isFading());
    tw.step(6);
    EXPECT_FALSE(control.isFading()) << "a one-second clip at double speed is over after half a second";

    control.FadeOutPanel();
    EXPECT_TRUE(control.anim->isPlaying("PanelFadeOut"));
}

TEST_F(FadePanelControlTest, PanelWithoutAClipPlayerIsReportedAndNeverHoldsTheLoaders) {
    FadePanelControl& control = build(false);
    EXPECT_TRUE(tw.logContains("Animation component does not exist!"));
    control.FadeInPanel();
    EXPECT_FALSE(control.isFading());
    control.fadePanel.reset();
    // Creation already ran once on release of the lifecycle and logged the first error. Running it
    // again by hand without a panel brings the count to 2.
    control.onCreate();
    EXPECT_EQ(tw.logCount(LogLevel::Error), 2) << "no panel at all is the same fault";
}
