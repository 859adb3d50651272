#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/game/items/items_fixture.hpp"

using namespace items_test;
using Strings = std::vector<std::string>;

namespace {

struct CombineTest : ::testing::Test {
    ItemsWorld w{3};

    void SetUp() override { w.start(); }

    /// Selects slot `first`, enters combine mode and clicks slot `second`, as the panel would.
    void combine(int first, int second) {
        w.slot(first).onPointerClick({});
        w.inventory.CombineItem();
        ASSERT_TRUE(w.slot(second).isCombinable) << "slot " << second << " is no partner";
        w.slot(second).onPointerClick({});
    }
};

TEST_F(CombineTest, CombineModeOffersOnlyThePartners) {
    w.inventory.AddItem(Rope, 1);
    w.inventory.AddItem(Key, 1);
    w.inventory.AddItem(Hook, 1);
    w.slot(0).onPointerClick({});
    w.inventory.CombineItem();
    EXPECT_TRUE(w.slot(0).isCombining);
    EXPECT_FALSE(w.slot(1).isCombinable);
    EXPECT_TRUE(w.slot(2).isCombinable);
    EXPECT_EQ(w.inventory.slots[1]->transform().getChild(0)->gameObject().getComponent<engine::Image>()->color,
              w.inventory.slotDisabled);
    EXPECT_FALSE(w.combineButton->interactable());

    // a click on a slot that is no partner is ignored in combine mode
    w.slot(1).onPointerClick({});
    EXPECT_EQ(w.inventory.selectedID, 0);
}

TEST_F(CombineTest, ALastUnitConsumedGivesTheResultInItsFreedSlotTheFrameAfter) {
    w.inventory.AddItem(Rope, 1);
    w.inventory.AddItem(Hook, 1);
    w.inventory.AddItem(Key, 1);  // full
    combine(0, 1);

    EXPECT_FALSE(w.inventory.CheckItemIDInventory(Rope));
    EXPECT_FALSE(w.inventory.CheckItemIDInventory(Grapple));
    w.tw.step(1);  // the units given leave their slots at the end of this frame
    EXPECT_EQ(w.contents(), (Strings{"-", "-", "Key x1"}));
    w.tw.step(1);  // and the result takes the freed slot in the next
    EXPECT_EQ(w.contents(), (Strings{"Grapple x1", "-", "Key x1"}));
    EXPECT_FALSE(w.slot(0).isCombining);
}

TEST_F(CombineTest, OneOfTwoCopiesCombinedStillGivesTheResult) {
    w.inventory.AddItem(Rope, 1);
    w.inventory.AddItem(Rope, 1);
    w.inventory.AddItem(Hook, 1);
    combine(1, 2);  // the second rope: another copy of the record stays held
    w.tw.step(2);
    EXPECT_EQ(w.contents(), (Strings{"Rope x1", "Grapple x1", "-"}));
}

TEST_F(CombineTest, AStackedPartnerLosesOneUnitAndTheResultWaitsForTheConsumedSlot) {
    w.database->ItemDatabase[Hook]->itemToggles.isStackable = true;
    w.inventory.GetItem(Hook)->isStackable = true;
    w.inventory.AddItem(Hook, 3);
    w.inventory.AddItem(Rope, 1);
    combine(0, 1);  // three hooks selected, the one rope clicked: the rope's slot frees
    w.tw.step(2);
    EXPECT_EQ(w.contents(), (Strings{"Hook x2", "Grapple x1", "-"}));
}

// -- reloading a hand light ------------------------------------------------------------------------

struct InventoryReloadCase {
    const char* label;
    bool hasField;     // the flashlight's hand item says whether it can reload
    bool canReload;
    int reloads;       // "Reload" messages the hand item received
    int batteriesLeft;
    const char* message;  // a notification row, or null
    const char* logLine;  // or null
};

void PrintTo(const InventoryReloadCase& c, std::ostream* os) { *os << c.label; }

class ReloadTest : public ::testing::TestWithParam<InventoryReloadCase> {};

TEST_P(ReloadTest, BatteriesReloadTheLightOnlyWhenItSaysItCan) {
    const InventoryReloadCase& c = GetParam();
    ItemsWorld w(3);
    if (!c.hasField) {
        // a flashlight hand item without the field: a plain hand item in its place
        engine::GameObject& hand = *w.switcher->ItemList[FlashlightHand];
        w.tw.world().destroyImmediate(*hand.getComponent<ReloadableHandItem>());
        w.hands[FlashlightHand] = &hand.addComponent<HandItem>();
    } else {
        static_cast<ReloadableHandItem*>(w.hands[FlashlightHand])->CanReload = c.canReload;
    }
    w.start();
    w.inventory.AddItem(Batteries, 2);
    w.inventory.AddItem(Flashlight, 1);
    w.slot(0).onPointerClick({});
    w.inventory.CombineItem();
    w.slot(1).onPointerClick({});
    w.tw.step(1);

    EXPECT_EQ(w.hands[FlashlightHand]->count("Reload"), c.reloads);
    EXPECT_EQ(w.inventory.GetItemAmount(Batteries), c.batteriesLeft);
    EXPECT_EQ(w.rows(), c.message ? Strings{c.message} : Strings{});
    if (c.logLine) {
        EXPECT_TRUE(w.tw.logContains(c.logLine)) << w.tw.logText();
    }
    EXPECT_EQ(w.inventory.GetItemAmount(Flashlight), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReloadTest,
    ::testing::Values(InventoryReloadCase{"CanReload", true, true, 1, 1, nullptr, nullptr},
                      InventoryReloadCase{"CannotReloadYet", true, false, 0, 2, "CANNOT RELOAD YET!", nullptr},
                      InventoryReloadCase{"NoCanReloadField", false, false, 0, 2, nullptr,
                                 "FlashlightHand object does not have script with CanReload property!"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(CombineTest, ThePartsCombineButtonWaitsForItsHandItemToBeOut) {
    w.inventory.AddItem(Batteries, 2);
    w.inventory.AddItem(Flashlight, 1);
    w.slot(0).onPointerClick({});
    EXPECT_FALSE(w.combineButton->interactable());  // the flashlight is not in hand

    w.switcher->ItemList[FlashlightHand]->transform().getChild(0)->gameObject().setActive(true);
    w.switcher->currentItem = FlashlightHand;
    w.tw.step(2);
    EXPECT_TRUE(w.combineButton->interactable());
}

}  // namespace
