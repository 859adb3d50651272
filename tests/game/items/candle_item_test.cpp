/*
 * Steps a simulated world frame by frame and watches a hand-held candle burn, go out and return to
 * the inventory. The fixture starts the world; the tests then draw the candle, let time pass or
 * tap the blow-out key, and read back the results. The local y scale of the wax links them:
 * burning lowers it, a blow-out compares it with the keep height, and saving stores it. A
 * table-driven suite builds its own world per case for the refund.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "tests/game/items/hand_items_fixture.hpp"

using namespace items_test;

namespace {

/// Frames of 0.05 s; the candle shrinks by 1 % a second and is given back above a height of 0.5.
struct CandleItemTest : ::testing::Test {
    HandItemsWorld w;
    CandleItem* c = nullptr;

    void SetUp() override {
        w.tw.setFrameTime(0.05f);
        w.start();
        c = w.candle;
        c->BlowOutKey = engine::KeyCode::G;
    }
    float height() const { return w.wax->transform().localScale().y; }
    bool lit() const { return c->CandleFlame->activeSelf() && c->CandleLight->activeSelf(); }
    engine::Animation& clips() { return *w.model(CandleHand).getComponent<engine::Animation>(); }
    // Steps 0.1 s, two frames, past the draw clip, because the blow-out key has no effect while
    // that clip plays.
    void drawn() {
        w.switcher->selectItem(CandleHand);
        w.tw.stepSeconds(kDrawClip + 0.1f);
    }
    void press() {
        engine::InputFeed::tapKey(engine::KeyCode::G);
        w.tw.step(1);
    }
    /// Until the put-away clip has ended and the model is hidden.
    void putAway() { ASSERT_GE(w.stepUntil([this] { return !w.out(CandleHand); }, 3.0f), 0.0f); }
};

TEST_F(CandleItemTest, ItBurnsDownBurnsOutAndIsPutAwayASecondLater) {
    // Raises the burn-out height so that the burn takes seconds. At 1 % a second a frame of 0.05 s
    // leaves 0.9995 of the height, so falling from 1 to below 0.95 takes 103 frames, or 5.15 s.
    c->minScale = 0.95f;
    w.switcher->selectItem(CandleHand);
    EXPECT_EQ(w.switcher->currentLightObject, CandleHand);
    EXPECT_TRUE(lit());
    w.tw.stepSeconds(1.0f);
    EXPECT_NEAR(height(), 0.99f, 0.0015f);  // about 1 % a second

    // The result is the time stepped here. One second has already burnt, so 5.15 - 1 = 4.15 s
    // remain.
    const float burning = w.stepUntil([this] { return !lit(); }, 10.0f);
    EXPECT_NEAR(burning, 5.15f - 1.0f, 0.1f);
    EXPECT_LT(height(), 0.95f);
    const float burntOut = height();
    // The two waits bracket the one-second delay: still in hand after 0.9 s, hiding after 1.05 s.
    w.tw.stepSeconds(0.9f);
    EXPECT_TRUE(w.out(CandleHand));
    EXPECT_FALSE(clips().isPlaying("Hide"));
    w.tw.stepSeconds(0.15f);
    EXPECT_TRUE(clips().isPlaying("Hide"));
    putAway();
    // Compared exactly, since a candle that is out must lose no height during the wait or the hide
    // clip.
    EXPECT_EQ(height(), burntOut);
    // a burn-out does not hand the light back
    EXPECT_EQ(w.switcher->currentLightObject, CandleHand);
}

TEST_F(CandleItemTest, DrawAndBlowOutCyclesKeepOneCandle) {
    w.inventory.AddItem(Candle, 1);
    // Drawing takes the one candle out of the inventory and putting it away returns it. Several
    // rounds would show a candle that a cycle loses or doubles.
    for (int cycle = 0; cycle < 3; ++cycle) {
        drawn();
        EXPECT_EQ(w.held(Candle), 0) << "cycle " << cycle;  // the candle in hand is the one that was held
        w.switcher->DeselectItems();
        putAway();
        EXPECT_EQ(w.held(Candle), 1) << "cycle " << cycle;
        EXPECT_EQ(w.switcher->currentLightObject, -1);
    }
    EXPECT_EQ(w.played("blow"), 3);
    EXPECT_FLOAT_EQ(w.lastPlayed("blow")->volume, 0.35f);
}

TEST_F(CandleItemTest, ASecondCandleTakenFromTheInventoryIsWhole) {
    // The two candles lie in separate slots. The draw empties the first, so only the second slot
    // is filled below.
    w.inventory.AddItem(Candle, 1);
    w.inventory.AddItem(Candle, 1);
    drawn();
    w.wax->transform().setLocalScale({1.0f, 0.4f, 1.0f});  // burnt down below the keep height
    press();
    putAway();
    // the stub was not worth keeping: the second candle alone is left
    ASSERT_EQ(w.contents(), (std::vector<std::string>{"-", "Candle x1", "-", "-"}));

    drawn();
    EXPECT_EQ(w.held(Candle), 0);
    EXPECT_NEAR(height(), 1.0f, 0.01f);
    EXPECT_EQ(w.wax->transform().localScale().x, 1.0f);
}

TEST_F(CandleItemTest, TheKeyDoesNothingWhileDrawingOrPutAway) {
    press();
    EXPECT_FALSE(c->IsPressed);
    w.switcher->selectItem(CandleHand);
    // Two frames leave the draw clip running. The press must be dropped, not kept for later: the
    // candle is still lit a second on.
    w.tw.step(2);
    press();  // the draw clip plays
    w.tw.stepSeconds(1.0f);
    EXPECT_TRUE(lit());
    EXPECT_TRUE(w.out(CandleHand));

    press();
    putAway();
    EXPECT_FALSE(lit());
    EXPECT_EQ(w.played("blow"), 1);
    const int held = w.held(Candle);
    press();  // put away now
    w.tw.stepSeconds(1.0f);
    EXPECT_EQ(w.played("blow"), 1);
    EXPECT_EQ(w.held(Candle), held);
    EXPECT_FALSE(w.out(CandleHand));
}

TEST_F(CandleItemTest, ItIgnoresDisable) {
    drawn();
    w.switcher->DisableItems();
    w.tw.stepSeconds(1.0f);
    EXPECT_TRUE(w.out(CandleHand));
    EXPECT_TRUE(lit());
}

TEST_F(CandleItemTest, ALoadedCandleIsOutAndBurnsOnFromItsSavedHeight) {
    SaveHelper* helper = w.entry(CandleHand).getComponent<SaveHelper>();
    w.wax->transform().setLocalScale({1.0f, 0.8f, 1.0f});
    helper->CallScriptGetValues();
    EXPECT_EQ(helper->m_dictionaryArray, (engine::Json{{"candleScale", 0.8f}}));

    // The candle is brought out first and its saved height applied afterwards. One second then
    // burns 1 %: 0.7 x 0.99 = 0.693.
    c->LoaderSetItemEnabled();
    helper->LoadSavedValues({{"candleScale", 0.7}});
    EXPECT_TRUE(w.out(CandleHand));
    EXPECT_EQ(w.wax->transform().localScale().x, 1.0f);
    w.tw.stepSeconds(1.0f);
    EXPECT_NEAR(height(), 0.693f, 0.001f);
}

TEST_F(CandleItemTest, ASavedScaleFarOutOfRangeLeavesTheCandleAsItIs) {
    SaveHelper* helper = w.entry(CandleHand).getComponent<SaveHelper>();
    w.wax->transform().setLocalScale({1.0f, 0.8f, 1.0f});
    // One value is far too large, the other negative. Each is refused with its own log line, and
    // the height stays 0.8.
    for (double scale : {1e30, -1.0}) helper->LoadSavedValues({{"candleScale", scale}});
    EXPECT_EQ(w.wax->transform().localScale().y, 0.8f);
    EXPECT_EQ(w.logCount("the saved \"candleScale\""), 2) << w.tw.logText();
}

// -- what a blow-out gives back -----------------------------------------------------------------

struct RefundCase {
    const char* name;
    /// Another item fills every free slot once the candle is drawn.
    bool fullInventory;
    float height;
    int heldAfter;
};

void PrintTo(const RefundCase& c, std::ostream* os) { *os << c.name; }

class CandleRefundTest : public ::testing::TestWithParam<RefundCase> {};

TEST_P(CandleRefundTest, ABlowOutGivesTheCandleBackOnlyWithRoomAndHeight) {
    const RefundCase& p = GetParam();
    HandItemsWorld w;
    w.tw.setFrameTime(0.05f);
    w.start();
    w.candle->BlowOutKey = engine::KeyCode::G;
    w.inventory.AddItem(Candle, 1);
    w.switcher->selectItem(CandleHand);
    w.tw.stepSeconds(kDrawClip + 0.1f);
    // Set after the draw, as a newly drawn candle starts whole. The inventory is filled after it
    // too, once the candle has left its slot.
    w.wax->transform().setLocalScale({1.0f, p.height, 1.0f});
    if (p.fullInventory) w.fill(Key);
    engine::InputFeed::tapKey(engine::KeyCode::G);
    w.tw.stepSeconds(kBlowOutClip + 0.2f);
    EXPECT_EQ(w.held(Candle), p.heldAfter);
    EXPECT_FALSE(w.out(CandleHand));
}

// Height and room are both needed: 0.9 is lost in a full inventory, and exactly 0.5 already gives
// nothing back.
INSTANTIATE_TEST_SUITE_P(Cases, CandleRefundTest,
                         ::testing::Values(RefundCase{"TallWithRoom", false, 0.9f, 1},
                                           RefundCase{"TallInAFullInventory", true, 0.9f, 0},
                                           RefundCase{"AtTheKeepHeight", false, 0.5f, 0},
                                           RefundCase{"Short", false, 0.3f, 0}),
                         [](const ::testing::TestParamInfo<RefundCase>& info) { return std::string(info.param.name); });

TEST_F(CandleItemTest, TheFlameFollowsTheWickAndAStillWickLeavesItUnmoved) {
    // put away the candle does not burn, so its wick stands still unless moved
    engine::Transform& flame = c->CandleFlame->transform();
    engine::Transform& wick = *c->FlamePosition.get();
    wick.setPosition(wick.position() + engine::Vector3(0.25f, -0.5f, 1.0f));
    w.tw.step(1);
    const engine::Vector3 followed = flame.position();
    EXPECT_NEAR(followed.x, wick.position().x, 1e-5f);
    EXPECT_NEAR(followed.y, wick.position().y, 1e-5f);
    EXPECT_NEAR(followed.z, wick.position().z, 1e-5f);
    // Positions alone could not tell a skipped write from a rewrite of the same value; the stamp
    // can.
    const unsigned long long moved = flame.changeStamp();
    w.tw.step(2);
    // the wick and the flame's parents stood still: the same pose is not written again
    EXPECT_EQ(flame.changeStamp(), moved);
    EXPECT_EQ(flame.position(), followed);
}

}  // namespace
