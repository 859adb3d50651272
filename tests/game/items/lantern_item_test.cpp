/*
 * Drives one lantern through simulated frames and checks its oil, icon, light and flame while it
 * is drawn, burns, runs empty, is refilled, put away and saved. Each case gets a fresh world from
 * the fixture. Many start with draw(), since oil burns only once the draw fade has ended and
 * isSelected is set. Time then moves on by fixed seconds, or until a condition holds, before the
 * lantern's fields and the light's intensity are read.
 */
#include <gtest/gtest.h>

#include "engine/core/json.hpp"
#include "tests/game/items/hand_items_fixture.hpp"

using namespace items_test;

namespace {

/// Frames of 0.05 s; the lantern's light is 1 when full, its fades run at 2 per second.
struct LanternItemTest : ::testing::Test {
    HandItemsWorld w;
    LanternItem* l = nullptr;

    void SetUp() override {
        w.tw.setFrameTime(0.05f);
        w.start();
        l = w.lantern;
    }
    float light() const { return w.lanternLight->intensity; }
    /// Drawn and out: the frame in which the draw fade has ended.
    void draw() {
        w.switcher->selectItem(LanternHand);
        // stepUntil returns the seconds it took, so 15 s of burning reads as about 15, and a
        // negative result counts as not reached. A failed assertion here leaves only this helper:
        // the failure is recorded, but the calling test goes on.
        ASSERT_GE(w.stepUntil([this] { return l->isSelected; }, 1.0f), 0.0f);
    }
};

TEST_F(LanternItemTest, AFullLanternShowsItsIconUntilFifteenSecondsOfBurningThenDimsOneStep) {
    draw();
    EXPECT_EQ(l->currentSprite, "Oil_100");
    EXPECT_FLOAT_EQ(light(), 1.0f);
    const float burnt = w.stepUntil([this] { return l->currentSprite != "Oil_100"; }, 20.0f);
    // Five percent in 15 s is a third of a percent per second, or 300 s for a full lantern. The
    // tolerance covers one 0.05 s frame of overshoot.
    EXPECT_NEAR(burnt, 15.0f, 0.06f);
    EXPECT_EQ(l->currentSprite, "Oil_95");
    EXPECT_NEAR(l->reduceIntensity, 0.95f, 1e-5f);
    EXPECT_GT(light(), 0.95f);  // dimming at 0.15 per second, not at once
    // Going from 1 to 0.95 at 0.15 per second takes about 0.33 s, so 0.4 s is enough to settle.
    w.tw.stepSeconds(0.4f);
    EXPECT_FLOAT_EQ(light(), 0.95f);
    EXPECT_NEAR(l->FlameTint.a, light(), 0.01f);
}

TEST_F(LanternItemTest, TheOilWaitsForTheDrawFadeAndStillBurnsDuringThePutAway) {
    w.switcher->selectItem(LanternHand);
    // Half of the 0.5 s draw fade, so the lantern is not yet selected and must still be exactly
    // full.
    w.tw.stepSeconds(0.25f);
    EXPECT_FALSE(l->isSelected);
    EXPECT_EQ(l->oilPercentage, 100.0f);

    w.tw.stepSeconds(2.0f);
    const float before = l->oilPercentage;
    l->Deselect();
    w.tw.stepSeconds(0.3f);
    EXPECT_LT(l->oilPercentage, before);
    w.tw.stepSeconds(1.0f);
    EXPECT_FALSE(w.out(LanternHand));
    EXPECT_FALSE(l->isSelected);
    const float putAway = l->oilPercentage;
    w.tw.stepSeconds(5.0f);
    EXPECT_EQ(l->oilPercentage, putAway);
}

TEST_F(LanternItemTest, AnEmptyLanternStaysOutDarkAndARefillBringsItBack) {
    draw();
    w.tw.stepSeconds(301.0f);
    EXPECT_EQ(l->oilPercentage, 0.0f);
    EXPECT_EQ(l->currentSprite, "Oil_0");
    EXPECT_NEAR(light(), 0.0f, 1e-5f);
    EXPECT_TRUE(l->isSelected);
    EXPECT_TRUE(w.out(LanternHand));
    const float stepAt = l->reductionFactor;
    w.tw.stepSeconds(20.0f);
    // The factor is the oil level of the next icon step, so it must stand still once the oil is at
    // 0.
    EXPECT_EQ(l->reductionFactor, stepAt);  // no further steps

    l->Reload();
    EXPECT_TRUE(l->isReloading);
    EXPECT_GE(w.stepUntil([this] { return !l->isReloading; }, 3.0f), 0.0f);
    EXPECT_EQ(l->oilPercentage, 100.0f);
    EXPECT_EQ(l->currentSprite, "Oil_100");
}

TEST_F(LanternItemTest, ARefillAtFortyRestoresTheStartLevelFullLightAndFlame) {
    draw();
    l->oilPercentage = 40.0f;
    l->reductionFactor = 35.0f;
    l->reduceIntensity = 0.4f;
    w.lanternLight->intensity = 0.4f;
    l->Reload();
    l->Reload();  // refused while one runs
    w.tw.stepSeconds(0.4f);
    // Oil below 40 shows that the refill arrives at the end of the reload, not when it is asked
    // for.
    EXPECT_LT(l->oilPercentage, 40.0f);  // it goes on burning meanwhile
    EXPECT_GE(w.stepUntil([this] { return !l->isReloading; }, 3.0f), 0.0f);
    EXPECT_EQ(l->oilPercentage, 100.0f);
    EXPECT_FLOAT_EQ(light(), 1.0f);
    EXPECT_FLOAT_EQ(l->FlameTint.a, 1.0f);
    EXPECT_EQ(l->currentSprite, "Oil_100");
}

TEST_F(LanternItemTest, DrawingAgainRestoresTheLightItHadWhenPutAway) {
    draw();
    // The first step comes at 15 s and its dimming ends about 0.33 s later, so 16 s leaves the
    // light steady at 0.95.
    w.tw.stepSeconds(16.0f);
    ASSERT_FLOAT_EQ(light(), 0.95f);
    l->Deselect();
    w.tw.stepSeconds(1.0f);
    ASSERT_FALSE(w.out(LanternHand));
    EXPECT_EQ(light(), 0.0f);

    draw();
    EXPECT_FLOAT_EQ(light(), 0.95f);
}

TEST_F(LanternItemTest, APutAwayDuringTheDrawEndsAndTheNextDrawStaysOut) {
    w.switcher->selectItem(LanternHand);
    w.tw.stepSeconds(0.15f);
    l->Deselect();
    w.tw.stepSeconds(1.0f);
    EXPECT_FALSE(w.out(LanternHand));
    EXPECT_FALSE(l->isSelected);

    draw();
    // Two more seconds would expose a put-away left over from the interrupted draw.
    w.tw.stepSeconds(2.0f);
    EXPECT_TRUE(w.out(LanternHand));
    EXPECT_TRUE(l->isSelected);
}

TEST_F(LanternItemTest, DisableDuringTheDrawLeavesItPutAwayAndBurningNothing) {
    w.switcher->selectItem(LanternHand);
    w.tw.stepSeconds(0.15f);
    l->Disable();
    w.tw.stepSeconds(2.0f);
    EXPECT_FALSE(w.out(LanternHand));
    EXPECT_FALSE(l->isSelected);
    EXPECT_EQ(l->oilPercentage, 100.0f);
}

TEST_F(LanternItemTest, AMissingOilIconLeavesTheImageEmptyWithOneLogLine) {
    draw();
    // Forty frames pass here, so a lookup that logged on every frame would fail the count of one.
    w.tw.stepSeconds(2.0f);
    EXPECT_EQ(w.oilIcon->sprite, nullptr);
    EXPECT_EQ(w.logCount("Oil_100"), 1) << w.tw.logText();
}

TEST_F(LanternItemTest, TheSaveKeepsOilLightAndFlame) {
    SaveHelper* helper = w.entry(LanternHand).getComponent<SaveHelper>();
    l->oilPercentage = 52.0f;
    l->oldIntensity = 0.55f;
    l->FlameTint.a = 0.5f;
    helper->CallScriptGetValues();
    EXPECT_EQ(helper->m_dictionaryArray, (engine::Json{{"lightPercentage", 52.0f}, {"lightIntensity", 0.55f}, {"flameAlpha", 0.5f}}));

    helper->LoadSavedValues({{"lightPercentage", 52.0}, {"lightIntensity", 0.3}, {"flameAlpha", 0.25}});
    EXPECT_EQ(l->oilPercentage, 52.0f);
    EXPECT_FLOAT_EQ(l->oldIntensity, 0.3f);
    EXPECT_FLOAT_EQ(l->FlameTint.a, 0.25f);
    // Loading sets the next step five below the loaded oil: 52 - 5 = 47.
    EXPECT_EQ(l->reductionFactor, 47.0f);  // the next step asks for "Oil_47"

    // numbers far outside what a lantern takes are left out, each with its line
    helper->LoadSavedValues({{"lightPercentage", 52.0}, {"lightIntensity", 1e30}, {"flameAlpha", -3.0}});
    EXPECT_FLOAT_EQ(l->oldIntensity, 0.3f);
    EXPECT_FLOAT_EQ(l->FlameTint.a, 0.25f);
    EXPECT_EQ(w.logCount("the saved \"lightIntensity\" 1e+30 is outside 0 to 100"), 1) << w.tw.logText();
    EXPECT_EQ(w.logCount("the saved \"flameAlpha\" -3 is outside 0 to 1"), 1) << w.tw.logText();
}

}  // namespace
