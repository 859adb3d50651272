/*
 * Checks how the switcher changes hand items by the messages that the recording items receive. The
 * test plays the part of a real hand item: it shows or hides the model after Select or Deselect,
 * and the switcher waits for the model to be hidden before it draws the next item. Most tests
 * therefore alternate a call, a change of the model and a frame, then compare the messages in
 * order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input_feed.hpp"
#include "game/items/weapon_controller.hpp"
#include "tests/game/items/items_fixture.hpp"

using namespace items_test;
using Strings = std::vector<std::string>;

namespace {

/// Frames of one physics step each, so every frame runs the switcher's physics-step bookkeeping.
struct ItemSwitcherTest : ::testing::Test {
    ItemsWorld w;
    ItemSwitcher* s = nullptr;

    void SetUp() override {
        w.tw.setFrameTime(0.02f);
        w.start();
        s = w.switcher;
    }
    // Keys and axes are static state. A wheel value left set would scroll in the next test.
    void TearDown() override { engine::InputFeed::releaseAll(); }

    // Relies on the model being the first child of each hand item, as buildRig() makes it.
    engine::GameObject& model(int id) { return w.switcher->ItemList[static_cast<std::size_t>(id)]->transform().getChild(0)->gameObject(); }
    /// What the hand item does on the switcher's messages: shows or hides its model.
    void out(int id, bool shown) { model(id).setActive(shown); }
    const Strings& got(int id) { return w.hands[static_cast<std::size_t>(id)]->received; }
};

TEST_F(ItemSwitcherTest, StartsWithNoItemAndTheLightAtZero) {
    EXPECT_EQ(s->currentItem, -1);
    EXPECT_EQ(s->currentLightObject, 0);
    EXPECT_EQ(s->weaponItem, -1);
}

TEST_F(ItemSwitcherTest, WithNothingOutTheItemIsDrawnAtOnce) {
    s->selectItem(LanternHand);
    EXPECT_EQ(got(LanternHand), Strings{"Select"});
    EXPECT_EQ(s->currentItem, LanternHand);
}

TEST_F(ItemSwitcherTest, AnItemOutIsPutAwayFirstAndTheNextDrawnWhenItsModelIsHidden) {
    s->selectItem(FlashlightHand);
    out(FlashlightHand, true);
    w.tw.step(1);

    s->selectItem(LanternHand);
    EXPECT_EQ(got(FlashlightHand), (Strings{"Select", "Deselect"}));
    // However many frames pass, the visible model holds back the next item, and currentItem stays
    // with the old one.
    w.tw.step(3);
    EXPECT_TRUE(got(LanternHand).empty());  // still waiting for the flashlight to go away
    EXPECT_EQ(s->currentItem, FlashlightHand);

    out(FlashlightHand, false);
    w.tw.step(1);
    EXPECT_EQ(got(LanternHand), Strings{"Select"});
    EXPECT_EQ(s->currentItem, LanternHand);
}

TEST_F(ItemSwitcherTest, TwoSelectionsDuringOnePutAwayEndAtTheLast) {
    s->selectItem(FlashlightHand);
    out(FlashlightHand, true);
    w.tw.step(1);

    s->selectItem(CandleHand);
    s->selectItem(SpareHand);
    out(FlashlightHand, false);
    w.tw.step(1);

    EXPECT_TRUE(got(CandleHand).empty());
    // Both calls were waiting for the same model. Each ends by drawing the latest choice, so
    // SpareHand is selected twice and CandleHand not at all.
    EXPECT_EQ(got(SpareHand), (Strings{"Select", "Select"}));
    EXPECT_EQ(s->currentItem, SpareHand);
}

TEST_F(ItemSwitcherTest, APutAwayItemStopsBeingCurrentAtThePhysicsStep) {
    s->selectItem(FlashlightHand);
    out(FlashlightHand, true);
    w.tw.step(1);
    // With an item out, a negative wheel value puts it away. The axis keeps its value until it is
    // set again, hence the 0 after the frame.
    engine::InputFeed::setAxis("Mouse ScrollWheel", -1.0f);
    w.tw.step(1);
    engine::InputFeed::setAxis("Mouse ScrollWheel", 0.0f);
    EXPECT_EQ(got(FlashlightHand).back(), "Deselect");
    EXPECT_EQ(s->currentItem, FlashlightHand);

    out(FlashlightHand, false);
    w.tw.step(1);
    EXPECT_EQ(s->currentItem, -1);
}

TEST_F(ItemSwitcherTest, ALongLadderLowersAndRaisesTheItemOnce) {
    s->selectItem(RevolverHand);
    out(RevolverHand, true);
    // Repeats the call as if the ladder lasted 50 frames. Only the change of state may send a
    // message.
    for (int i = 0; i < 50; ++i) s->Ladder(true);
    EXPECT_TRUE(s->ladder);
    for (int i = 0; i < 50; ++i) s->Ladder(false);
    EXPECT_EQ(w.hands[RevolverHand]->count("WallHit true"), 1);
    EXPECT_EQ(w.hands[RevolverHand]->count("WallHit false"), 1);
}

TEST_F(ItemSwitcherTest, AnItemPutAwayOnALadderIsRaisedAsItLeavesTheHand) {
    s->selectItem(RevolverHand);
    out(RevolverHand, true);
    s->Ladder(true);
    s->DeselectItems();
    out(RevolverHand, false);
    w.tw.step(1);
    EXPECT_EQ(s->currentItem, -1);
    EXPECT_FALSE(s->ladder);
    // The order matters: the item is raised after its Deselect, once its model is hidden.
    EXPECT_EQ(got(RevolverHand), (Strings{"Select", "WallHit true", "Deselect", "WallHit false"}));

    s->Ladder(false);  // off the ladder with nothing in hand
    s->selectItem(RevolverHand);
    out(RevolverHand, true);
    s->Ladder(true);  // and on another one: lowered again
    EXPECT_EQ(w.hands[RevolverHand]->count("WallHit true"), 2);
}

TEST_F(ItemSwitcherTest, ALadderWithNothingInHandSendsNothing) {
    s->Ladder(true);
    // The flag means that an item was lowered, so it stays false when there is none.
    EXPECT_FALSE(s->ladder);
    for (HandItem* hand : w.hands) EXPECT_TRUE(hand->received.empty());
}

TEST_F(ItemSwitcherTest, TheWheelIsIgnoredForASecondAfterADrag) {
    s->selectItem(FlashlightHand);
    out(FlashlightHand, true);
    w.hub.isGrabbed = true;
    w.tw.step(2);
    w.hub.isGrabbed = false;
    engine::InputFeed::setAxis("Mouse ScrollWheel", -1.0f);
    // 0.9 s is still inside the second of waiting. The next 0.2 s make it 1.1 s.
    w.tw.stepSeconds(0.9f);
    EXPECT_EQ(w.hands[FlashlightHand]->count("Deselect"), 0);
    w.tw.stepSeconds(0.2f);
    // The axis stays at -1 over several frames, so more than one Deselect is allowed.
    EXPECT_GE(w.hands[FlashlightHand]->count("Deselect"), 1);
}

TEST_F(ItemSwitcherTest, TheWheelDrawsOnlyAWeaponThatIsOneAndIsHeld) {
    w.inventory.AddItem(Revolver, 1);
    s->weaponItem = RevolverHand;
    engine::InputFeed::setAxis("Mouse ScrollWheel", 1.0f);
    w.tw.step(1);
    EXPECT_TRUE(got(RevolverHand).empty());  // its hand item is no WeaponController

    // With the component added, the same wheel value now draws the Revolver.
    w.switcher->ItemList[RevolverHand]->addComponent<WeaponController>();
    w.tw.step(1);
    EXPECT_EQ(got(RevolverHand), Strings{"Select"});

    engine::InputFeed::setAxis("Mouse ScrollWheel", 0.0f);
    w.inventory.RemoveItem(Revolver);
    w.tw.step(1);
    // Once the item has left the inventory, the switcher forgets the weapon by itself in the next
    // frame.
    EXPECT_EQ(s->weaponItem, -1);
}

TEST_F(ItemSwitcherTest, IdsOutsideTheListChangeNothing) {
    s->selectItem(LanternHand);
    // The list has the ids 0 to 4, so 9 and -1 lie outside it, and 5 below is the first id past
    // its end.
    s->selectItem(9);
    s->selectItem(-1);
    s->SetActiveItem(5);
    EXPECT_EQ(s->currentItem, LanternHand);
    EXPECT_EQ(s->newItem, LanternHand);
    EXPECT_EQ(s->GetIDByObject(w.player), -1);
    EXPECT_EQ(s->GetIDByObject(w.switcher->ItemList[CandleHand]), CandleHand);
}

TEST_F(ItemSwitcherTest, SetActiveItemShowsTheItemWithoutASwitch) {
    s->SetActiveItem(CandleHand);
    // The item gets this message instead of Select, and no switch is left running.
    EXPECT_EQ(got(CandleHand), Strings{"LoaderSetItemEnabled"});
    EXPECT_EQ(s->currentItem, CandleHand);
    EXPECT_FALSE(s->switchItem);
    s->DisableItems();
    EXPECT_EQ(got(CandleHand).back(), "Disable");
}

}  // namespace
