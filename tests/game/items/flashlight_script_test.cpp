/*
 * Drives the real flashlight and its spare-battery counter frame by frame in HandItemsWorld and
 * compares charge, beam, model, icon and sounds with fixed numbers. The plain tests share a
 * fixture whose world is already started; the two parameterised suites build a world of their own
 * for each case. A test puts the script in a known state, taps a key or calls a method, then steps
 * the world, since a tapped key takes effect only in a frame. The frame time is set before any
 * step because the expected drains and fades depend on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "tests/game/items/hand_items_fixture.hpp"

using namespace items_test;
using Strings = std::vector<std::string>;

namespace {

struct FlashlightScriptTest : ::testing::Test {
    HandItemsWorld w;
    FlashlightScript* f = nullptr;

    void SetUp() override {
        // With frames of 0.05 seconds a single step ends well before the draw clip's event at
        // 0.25, so a test can look at the item between the key press and the light.
        w.tw.setFrameTime(0.05f);
        w.start();
        f = w.flashlight;
        f->UseItemKey = engine::KeyCode::G;
    }
    void press(engine::KeyCode key) {
        engine::InputFeed::tapKey(key);
        w.tw.step(1);
    }
    /// Out, with the beam off and the charge as given: nothing drains.
    void outUnlit(float charge) {
        f->LoaderSetItemEnabled();
        // The loader call brings the flashlight out already lit. The event flips the beam rather
        // than only lighting it, so here it puts the light out.
        f->Event_FlashlightOn();
        f->batteryPercentage = charge;
    }
};

TEST_F(FlashlightScriptTest, ALitBeamTakesFivePointsInFifteenSecondsAndAllInFiveMinutes) {
    f->LoaderSetItemEnabled();
    w.tw.stepSeconds(15.0f);
    // 100 points in 300 seconds is a third of a point a second, so 15 seconds take 5. The
    // tolerance is a little more than one frame's drain, 0.05 / 3 = 0.017.
    EXPECT_NEAR(f->batteryPercentage, 95.0f, 0.02f);
    EXPECT_TRUE(w.beam->enabled());
    // 300.5 seconds in all: the extra half second covers rounding, and the exact zero shows that
    // the charge stops there instead of going negative.
    w.tw.stepSeconds(285.5f);
    EXPECT_EQ(f->batteryPercentage, 0.0f);
}

TEST_F(FlashlightScriptTest, AnUnlitBeamKeepsItsCharge) {
    outUnlit(70.0f);
    w.tw.stepSeconds(15.0f);
    EXPECT_EQ(f->batteryPercentage, 70.0f);
    EXPECT_FALSE(w.beam->enabled());
}

TEST_F(FlashlightScriptTest, TheDrawClipLightsTheBeamAndTheKeyPutsItAway) {
    w.inventory.AddItem(Flashlight, 1);
    press(engine::KeyCode::G);
    EXPECT_TRUE(w.out(FlashlightHand));
    EXPECT_TRUE(f->isSelected);
    EXPECT_FALSE(f->isOn);  // not before the draw clip's event
    w.tw.stepSeconds(kDrawClip + 0.1f);
    EXPECT_TRUE(f->isOn);
    EXPECT_EQ(w.switcher->currentItem, FlashlightHand);

    press(engine::KeyCode::G);
    EXPECT_FALSE(f->isOn);
    EXPECT_TRUE(w.out(FlashlightHand));  // the hide clip plays first
    w.tw.stepSeconds(kHideClip + 0.1f);
    EXPECT_FALSE(w.out(FlashlightHand));
    EXPECT_FALSE(f->isSelected);
    EXPECT_EQ(w.switcher->currentItem, -1);
}

TEST_F(FlashlightScriptTest, TheKeySwitchesToTheFlashlightFromAnotherItem) {
    w.inventory.AddItem(Flashlight, 1);
    w.switcher->selectItem(LanternHand);
    w.tw.stepSeconds(1.0f);
    ASSERT_TRUE(w.lantern->isSelected);

    press(engine::KeyCode::G);
    EXPECT_FALSE(w.lantern->isSelecting);  // put away first
    // The two clips run one after the other, 0.4 seconds to hide the lantern and 0.5 to draw the
    // flashlight, so 1.5 seconds cover the 0.9 needed.
    w.tw.stepSeconds(1.5f);
    EXPECT_FALSE(w.out(LanternHand));
    EXPECT_TRUE(w.out(FlashlightHand));
    EXPECT_EQ(w.switcher->currentItem, FlashlightHand);
}

TEST_F(FlashlightScriptTest, TheKeyWaitsForTheRecordAndForBeingTheCurrentLight) {
    press(engine::KeyCode::G);
    EXPECT_FALSE(w.out(FlashlightHand));  // the record is not held

    w.inventory.AddItem(Flashlight, 1);
    w.switcher->currentLightObject = LanternHand;
    press(engine::KeyCode::G);
    EXPECT_FALSE(w.out(FlashlightHand));

    w.switcher->currentLightObject = FlashlightHand;
    press(engine::KeyCode::G);
    EXPECT_TRUE(w.out(FlashlightHand));
}

TEST_F(FlashlightScriptTest, ASecondReloadDuringARefillStartsAnotherAndBothEndAtTheStartCharge) {
    w.inventory.AddItem(Flashlight, 1);
    f->LoaderSetItemEnabled();
    f->batteryPercentage = 40.0f;
    f->Reload();
    w.tw.step(2);
    // Two frames are 0.1 seconds, so the first refill's one second clip is still running. The
    // second call is not ignored: it plays its own click.
    f->Reload();
    EXPECT_EQ(w.played("click"), 2);
    EXPECT_TRUE(f->isReloading);
    EXPECT_FALSE(f->isOn);

    f->Deselect();  // refused while refilling
    press(engine::KeyCode::G);  // so is the key
    w.tw.stepSeconds(0.3f);
    EXPECT_TRUE(w.out(FlashlightHand));

    // 1.35 seconds after the second call both refills have ended. They do not add up: the charge
    // is set to the start level of 100.
    w.tw.stepSeconds(kReloadClip);
    EXPECT_FALSE(f->isReloading);
    EXPECT_EQ(f->batteryPercentage, 100.0f);
    EXPECT_FALSE(f->isOn);  // the reload clip carries no event: the beam stays off
}

TEST_F(FlashlightScriptTest, AReloadWhilePutAwayOrNotLowEnoughDoesNothing) {
    f->batteryPercentage = 40.0f;
    f->Reload();
    EXPECT_FALSE(f->isReloading);
    f->LoaderSetItemEnabled();
    // No frame has run since the loader call, so the charge is still exactly 40. Being equal to
    // the limit is not enough; it must be lower.
    f->canReloadPercent = 40.0f;
    f->Reload();
    EXPECT_FALSE(f->isReloading);
}

TEST_F(FlashlightScriptTest, TheSaveKeepsTheCharge) {
    SaveHelper* helper = w.entry(FlashlightHand).getComponent<SaveHelper>();
    f->batteryPercentage = 42.5f;
    helper->CallScriptGetValues();
    EXPECT_EQ(helper->m_dictionaryArray, (engine::Json{{"batteryPercentage", 42.5f}}));

    helper->LoadSavedValues({{"batteryPercentage", 17.0}});
    EXPECT_EQ(f->batteryPercentage, 17.0f);
    helper->LoadSavedValues({{"batteryPercentage", "full"}});
    EXPECT_EQ(f->batteryPercentage, 17.0f);
    EXPECT_EQ(w.logCount("is not a number"), 1);
}

// -- the level display --------------------------------------------------------------------------

struct LevelCase {
    const char* name;
    float charge;
    const char* icon;
    float target;
    /// The beam moves toward the target by this many frame times.
    float rate;
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class FlashlightLevelTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(FlashlightLevelTest, TheChargeChoosesTheIconAndTheBeamTarget) {
    const LevelCase& c = GetParam();
    HandItemsWorld w;
    w.tw.setFrameTime(0.1f);
    w.start();
    w.flashlight->LoaderSetItemEnabled();
    // With the beam off, no charge drains in the measured frame. Lit, 0.1 seconds would take 0.033
    // points and drop 95.01 into the band below.
    w.flashlight->Event_FlashlightOn();
    w.flashlight->batteryPercentage = c.charge;
    w.beam->intensity = 0.5f;
    w.tw.step(1);
    ASSERT_NE(w.batteryIcon->sprite, nullptr) << c.charge;
    EXPECT_EQ(w.batteryIcon->sprite->name(), c.icon);
    // At a charge of 95 the move is 0.45 * 0.1 * 1, giving 0.545; at 0 it is -0.5 * 0.1 * 2,
    // giving 0.4.
    EXPECT_NEAR(w.beam->intensity, 0.5f + (c.target - 0.5f) * 0.1f * c.rate, 1e-5f);
    const bool red = std::string(c.icon) == "Battery_0_red";
    EXPECT_EQ(w.batteryIcon->color == engine::Color(1.0f, 0.0f, 0.0f, 1.0f), red);
}

// The cases sit on and just above the band limits. A band includes its upper end: 95.0 shows
// Battery_95, 95.01 shows Battery_100. The lowest band reaches up to 1, not just 0, and there the
// beam fades at twice the rate.
INSTANTIATE_TEST_SUITE_P(Bands, FlashlightLevelTest,
                         ::testing::Values(LevelCase{"Full", 100.0f, "Battery_100", 1.0f, 1.0f},
                                           LevelCase{"JustAbove95", 95.01f, "Battery_100", 1.0f, 1.0f},
                                           LevelCase{"Exactly95", 95.0f, "Battery_95", 0.95f, 1.0f},
                                           LevelCase{"JustAbove90", 90.01f, "Battery_95", 0.95f, 1.0f},
                                           LevelCase{"Exactly90", 90.0f, "Battery_90", 0.9f, 1.0f},
                                           LevelCase{"Exactly10", 10.0f, "Battery_10", 0.1f, 1.0f},
                                           LevelCase{"JustAbove5", 5.01f, "Battery_10", 0.1f, 1.0f},
                                           LevelCase{"Exactly5", 5.0f, "Battery_5", 0.05f, 1.0f},
                                           LevelCase{"JustAbove1", 1.01f, "Battery_5", 0.05f, 1.0f},
                                           LevelCase{"Exactly1", 1.0f, "Battery_0_red", 0.0f, 2.0f},
                                           LevelCase{"Empty", 0.0f, "Battery_0_red", 0.0f, 2.0f}),
                         [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

// -- spare batteries ----------------------------------------------------------------------------

struct BatteryUITest : FlashlightScriptTest {};

TEST_F(BatteryUITest, AFullStockWarnsAndFourTakesOneMore) {
    BatteryUI* b = w.batteries;
    b->Batteries = 5;
    // Writing Batteries directly does not update canPickup; the next frame does.
    w.tw.step(1);
    EXPECT_FALSE(b->canPickup);
    b->AddBattery(1);
    EXPECT_EQ(b->Batteries, 5);
    EXPECT_EQ(w.rows(), Strings{"YOU HAVE MAX BATTERIES"});

    b->Batteries = 4;
    w.tw.step(1);
    EXPECT_TRUE(b->canPickup);
    b->AddBattery(1);
    EXPECT_EQ(b->Batteries, 5);
    EXPECT_EQ(w.rows().back(), "PICKED UP BATTERY +1");
    w.tw.step(1);
    EXPECT_FALSE(b->canPickup);
}

TEST_F(BatteryUITest, TheStockFollowsTheFixedLimits) {
    BatteryUI* b = w.batteries;
    // Moving the most above 5 shows that the threshold does not move with it: 6 is still below 8,
    // yet one frame turns it into 8.
    b->MaxBatteries = 8;
    b->Batteries = 6;
    w.tw.step(1);
    EXPECT_EQ(b->Batteries, 8);  // six or more is raised to the most, as the game always did
    EXPECT_FALSE(b->canPickup);
    b->Batteries = -3;
    w.tw.step(1);
    EXPECT_EQ(b->Batteries, 0);
    EXPECT_TRUE(b->canPickup);
}

struct SwapCase {
    const char* name;
    float charge;
    int spares;
    bool swapped;
};

void PrintTo(const SwapCase& c, std::ostream* os) { *os << c.name; }

class BatterySwapTest : public ::testing::TestWithParam<SwapCase> {};

TEST_P(BatterySwapTest, TheKeySwapsInASpareBelowNinety) {
    const SwapCase& c = GetParam();
    HandItemsWorld w;
    w.tw.setFrameTime(0.05f);
    w.start();
    w.flashlight->LoaderSetItemEnabled();
    // Unlit, so the frame that handles the key drains nothing.
    w.flashlight->Event_FlashlightOn();
    w.flashlight->batteryPercentage = c.charge;
    w.batteries->Batteries = c.spares;
    engine::InputFeed::tapKey(engine::KeyCode::B);
    w.tw.step(1);
    EXPECT_EQ(w.flashlight->batteryPercentage, c.swapped ? 100.0f : c.charge);
    EXPECT_EQ(w.batteries->Batteries, c.swapped ? c.spares - 1 : c.spares);
    const engine::SoundRecord* sound = w.lastPlayed("swap");
    EXPECT_EQ(sound != nullptr, c.swapped);
    if (sound != nullptr) {
        EXPECT_FLOAT_EQ(sound->volume, 0.75f);
    }
}

// At 90 the key does nothing, so the charge must be strictly below it. In the last case the charge
// is low enough and the empty stock alone prevents the swap.
INSTANTIATE_TEST_SUITE_P(Cases, BatterySwapTest,
                         ::testing::Values(SwapCase{"LowWithSpares", 50.0f, 2, true},
                                           SwapCase{"AtNinety", 90.0f, 2, false},
                                           SwapCase{"NoSpare", 50.0f, 0, false}),
                         [](const ::testing::TestParamInfo<SwapCase>& info) { return std::string(info.param.name); });

}  // namespace
