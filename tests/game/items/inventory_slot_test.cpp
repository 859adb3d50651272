/*
 * Exercises the slots of the inventory panel through the pointer handlers the UI would call:
 * clicks that select, drags that move or swap items, and combine mode, which blocks dragging. The
 * fixture starts each test from the same four slots, and drag() plays a whole gesture. Most checks
 * follow a stepped frame, because colours, amount texts and the disabled state are brought up to
 * date there and not in the handler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/event_data.hpp"
#include "tests/game/items/items_fixture.hpp"

using namespace items_test;
using Strings = std::vector<std::string>;

namespace {

/// Four slots: Key, Bandage x3, free, Revolver.
struct InventorySlotTest : ::testing::Test {
    ItemsWorld w;

    // AddItem takes the first free slot, so Key lands in 0 and Bandage in 1. The revolver is
    // placed in 3 by number, which leaves slot 2 as the gap the drag tests use.
    void SetUp() override {
        w.start();
        w.inventory.AddItem(Key, 1);
        w.inventory.AddItem(Bandage, 3);
        w.inventory.AddItemSlot(3, Revolver, 1);
        w.tw.step(1);
    }

    // Puts the pointer at the centre of `over`. `dragged` is how onDrop learns which item is being
    // released, so it must be set for a drop.
    engine::PointerEventData pointerAt(engine::GameObject& over, engine::GameObject* dragged = nullptr) {
        engine::PointerEventData data;
        const engine::Vector3 p = over.transform().position();
        data.position = engine::Vector2(p.x, p.y);
        data.pointerDrag = dragged;
        return data;
    }

    /// The whole gesture on the item of slot `from`, released over slot `to` (or over nothing).
    void drag(int from, int to) {
        // Taken before the gesture starts, since after the drop slot `from` may be empty or hold
        // another item.
        InventoryItemData& item = *w.at(from);
        engine::GameObject& itemObject = item.gameObject();
        item.onBeginDrag(pointerAt(itemObject, &itemObject));
        item.onDrag(pointerAt(itemObject, &itemObject));
        // The drop comes before the end of the drag, so onEndDrag already finds the item's new
        // slot. A negative `to` sends no drop, and the item has to return to where it came from.
        if (to >= 0) w.slot(to).onDrop(pointerAt(*w.inventory.slots[static_cast<std::size_t>(to)], &itemObject));
        item.onEndDrag(pointerAt(itemObject, &itemObject));
    }
};

TEST_F(InventorySlotTest, AClickSelectsTheItemAndTheNextFrameGatesTheButtons) {
    w.slot(1).onPointerClick({});

    EXPECT_EQ(w.inventory.selectedID, 1);
    EXPECT_TRUE(w.at(1)->selected);
    EXPECT_EQ(w.inventory.ItemLabel->text, "Bandage");
    EXPECT_EQ(w.inventory.ItemDescription->text, "Bandage description");
    EXPECT_TRUE(w.useButton->interactable());
    EXPECT_TRUE(w.dropButton->interactable());
    EXPECT_FALSE(w.combineButton->interactable());
    // The slot's background takes the selected colour during the frame, so it cannot be checked
    // right after the click.
    w.tw.step(1);
    EXPECT_EQ(w.inventory.slots[1]->transform().getChild(0)->gameObject().getComponent<engine::Image>()->color,
              w.inventory.slotSelected);

    // another click moves the selection
    w.slot(0).onPointerClick({});
    w.tw.step(1);
    EXPECT_FALSE(w.at(1)->selected);
    EXPECT_FALSE(w.slot(1).isSelected);
    EXPECT_EQ(w.inventory.selectedID, 0);
    EXPECT_FALSE(w.useButton->interactable());  // the key is not usable
}

TEST_F(InventorySlotTest, AFreeSlotIgnoresClicks) {
    w.slot(2).onPointerClick({});
    EXPECT_EQ(w.inventory.selectedID, -1);
    EXPECT_FALSE(w.slot(2).isSelected);
}

TEST_F(InventorySlotTest, ASwitcherItemAlreadyInHandCannotBeUsedAgain) {
    // Changes the record the world's inventory holds, so it applies to the revolver already in
    // slot 3.
    w.inventory.GetItem(Revolver)->useItemSwitcher = true;
    engine::GameObject& model = w.switcher->ItemList[RevolverHand]->transform().getChild(0)->gameObject();
    // Both the visible model and currentItem are set, to put the switcher in the state of having
    // the revolver out.
    model.setActive(true);
    w.switcher->currentItem = RevolverHand;
    w.tw.step(1);  // the inventory copies the switcher's item

    w.slot(3).onPointerClick({});
    EXPECT_FALSE(w.useButton->interactable());
    model.setActive(false);  // put away: the switcher lets go of it at its next physics step
    w.tw.step(3);
    EXPECT_EQ(w.switcher->currentItem, -1);
    EXPECT_TRUE(w.useButton->interactable());
}

TEST_F(InventorySlotTest, AmountTextsFollowTheItemKind) {
    w.inventory.AddItemSlot(2, Batteries, 1);
    w.tw.step(1);
    EXPECT_EQ(w.at(0)->textAmount->text, "");   // one key
    EXPECT_EQ(w.at(1)->textAmount->text, "3");  // three bandages
    EXPECT_EQ(w.at(2)->textAmount->text, "");   // one battery
    EXPECT_EQ(w.at(3)->textAmount->text, "1");  // a weapon always shows its count
    EXPECT_EQ(w.at(1)->itemTitle, "Bandage");
}

TEST_F(InventorySlotTest, DraggingOntoAFreeSlotMovesTheItemThere) {
    drag(0, 2);
    w.tw.step(1);
    EXPECT_EQ(w.contents(), (Strings{"-", "Bandage x3", "Key x1", "Revolver x1"}));
    EXPECT_EQ(w.at(2)->slotID, 2);
    EXPECT_EQ(w.at(2)->transform().position(), w.inventory.slots[2]->transform().position());
    // Must be on again once the drag is over: while it is off, raycasts pass through the item.
    EXPECT_TRUE(w.at(2)->getComponent<engine::CanvasGroup>()->blocksRaycasts);
}

TEST_F(InventorySlotTest, ReleasedOverNothingTheItemGoesBackToItsSlot) {
    drag(1, -1);
    w.tw.step(1);
    EXPECT_EQ(w.contents(), (Strings{"Key x1", "Bandage x3", "-", "Revolver x1"}));
    EXPECT_EQ(w.at(1)->transform().parent(), &w.inventory.slots[1]->transform());
}

TEST_F(InventorySlotTest, DroppingOnAnotherItemSwapsAndTheSelectionFollowsTheSelectedItem) {
    w.slot(1).onPointerClick({});
    // Bandage goes from 1 to 3 and the revolver from 3 to 1. The selection belongs to the item, so
    // selectedID moves from 1 to 3 and the slots' isSelected flags move with it.
    drag(1, 3);
    w.tw.step(1);

    EXPECT_EQ(w.contents(), (Strings{"Key x1", "Revolver x1", "-", "Bandage x3"}));
    EXPECT_EQ(w.at(1)->slotID, 1);
    EXPECT_EQ(w.at(3)->slotID, 3);
    EXPECT_EQ(w.inventory.selectedID, 3);
    EXPECT_TRUE(w.at(3)->selected);
    EXPECT_TRUE(w.slot(3).isSelected);
    EXPECT_FALSE(w.slot(1).isSelected);
    EXPECT_TRUE(w.useButton->interactable());  // gated by the bandage, still selected
}

TEST_F(InventorySlotTest, DroppingOnItsOwnSlotChangesNothing) {
    // The slot receives a drop of the item it already holds, which must not be handled as a swap
    // or a move.
    drag(1, 1);
    w.tw.step(1);
    EXPECT_EQ(w.contents(), (Strings{"Key x1", "Bandage x3", "-", "Revolver x1"}));
}

TEST_F(InventorySlotTest, ADraggedItemKeepsItsSlot) {
    InventoryItemData& bandage = *w.at(1);
    bandage.onBeginDrag(pointerAt(bandage.gameObject(), &bandage.gameObject()));
    // Beginning a drag takes the item out of its slot's hierarchy. A search for free slots that
    // only looked at a slot's children would take slot 1 for empty and give it away.
    ASSERT_NE(bandage.transform().parent(), &w.inventory.slots[1]->transform());

    w.inventory.AddItem(Flashlight, 1);  // takes the free slot 2, not the one being dragged from
    // With slot 1 reserved, all four slots are in use, so the grapple is not added and the
    // contents stay as they were.
    w.inventory.AddItem(Grapple, 1);     // no slot left

    EXPECT_EQ(w.contents(), (Strings{"Key x1", "Bandage x3", "Flashlight x1", "Revolver x1"}));
    bandage.onEndDrag(pointerAt(bandage.gameObject(), &bandage.gameObject()));
    w.tw.step(1);
    EXPECT_EQ(w.contents(), (Strings{"Key x1", "Bandage x3", "Flashlight x1", "Revolver x1"}));
}

TEST_F(InventorySlotTest, InCombineModeItemsCannotBeDraggedAndDropsAreIgnored) {
    w.slot(1).onPointerClick({});
    w.inventory.CombineItem();
    w.tw.step(1);  // the slots disable their items
    ASSERT_TRUE(w.at(0)->isDisabled);

    // drag() calls the handlers directly, so the items and slots have to refuse the gesture
    // themselves. Slot 2 is free, and the key would move there otherwise.
    drag(0, 2);
    w.tw.step(1);
    EXPECT_EQ(w.contents(), (Strings{"Key x1", "Bandage x3", "-", "Revolver x1"}));
    EXPECT_EQ(w.at(0)->transform().parent(), &w.inventory.slots[0]->transform());
}

TEST_F(InventorySlotTest, AClickOnThePanelLeavesCombineModeAndTheSelection) {
    w.slot(1).onPointerClick({});
    w.inventory.CombineItem();
    // The click goes to the inventory and not to a slot. It ends combine mode and also clears the
    // selection: selectedID returns to -1 and the label is emptied.
    w.inventory.OnPointerClick();
    EXPECT_FALSE(w.slot(0).isCombining);
    EXPECT_EQ(w.inventory.selectedID, -1);
    EXPECT_EQ(w.inventory.ItemLabel->text, "");
}

}  // namespace
