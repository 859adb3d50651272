/*
 * Runs the inventory inside the small level of ItemsWorld and checks the outcome through slot
 * contents, notification rows, spawned objects and log lines. A test wires or changes the level
 * first and then calls start(), which builds the records and slots that the later calls need.
 * Inventory calls act at once, but a removed item object stays in its slot until the frame ends,
 * so tests step the world before they expect an empty slot. Two parameterised suites run one body
 * over a table, for slot expansion and for changes to a button's tree.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/input/input_feed.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/framework/save_object.hpp"
#include "game/items/examine_item.hpp"
#include "game/presentation/language_manager_game.hpp"
#include "game/world/key_name_tag.hpp"
#include "tests/game/items/items_fixture.hpp"

using namespace items_test;
using Strings = std::vector<std::string>;

namespace {

// GoogleTest builds a fresh fixture for each test, so no slot or record carries over. start() is
// left to the test body because some tests must change the level before it.
struct InventoryTest : ::testing::Test {
    ItemsWorld w;
};

TEST_F(InventoryTest, RecordsAreBuiltFromTheDatabaseAndSharedWithTheSlots) {
    w.start();
    // buildDatabase() adds nine records, Key = 0 up to Oil = 8. Id 99 lies outside that range and
    // has to give null, not a failed lookup.
    ASSERT_EQ(w.inventory.ItemsData.size(), 9u);
    EXPECT_EQ(w.inventory.GetItem(Bandage)->Title, "Bandage");
    EXPECT_EQ(w.inventory.GetItem(99), nullptr);
    EXPECT_EQ(w.inventory.slots.size(), 4u);

    w.inventory.AddItem(Bandage, 2);
    ASSERT_NE(w.at(0), nullptr);
    // The pointers are compared, not the titles: the slot and the cache must hold the very record
    // that GetItem() returns.
    EXPECT_EQ(w.at(0)->item, w.inventory.GetItem(Bandage));
    ASSERT_EQ(w.inventory.ItemsCache.size(), 1u);
    EXPECT_EQ(w.inventory.ItemsCache[0], w.inventory.GetItem(Bandage));
    // one record: a change made through the slot is the database record's change
    w.at(0)->item->healAmount = 40;
    EXPECT_EQ(w.inventory.GetItem(Bandage)->healAmount, 40);
}

TEST_F(InventoryTest, WithoutADatabaseNothingIsBuiltOrAdded) {
    // Cleared before start(), because the records are built and the message is logged while the
    // level starts.
    w.inventory.inventoryDatabase = nullptr;
    w.start();
    EXPECT_TRUE(w.tw.logContains("Inventory Database does not set!"));
    // With no records to look up, adding must leave the four slots free and must not crash.
    w.inventory.AddItem(Bandage, 1);
    EXPECT_EQ(w.contents(), (Strings{"-", "-", "-", "-"}));
}

TEST_F(InventoryTest, StackingAddsToTheHeldSlotEvenWhenEveryOtherSlotIsFull) {
    w.start();
    w.inventory.AddItem(Batteries, 2);
    // Puts a Key into each of the three slots still free, so the Batteries in slot 0 are the only
    // stack that can grow.
    w.fill(Key);
    ASSERT_FALSE(w.inventory.CheckInventorySpace());

    // 2 + 3 gives 5 in slot 0. A full inventory must not block this, so the search for a held
    // stack cannot depend on a free slot.
    w.inventory.AddItem(Batteries, 3);
    w.inventory.AddItem(Flashlight, 1);  // no slot: nothing, and no message from the inventory

    EXPECT_EQ(w.contents(), (Strings{"Batteries x5", "Key x1", "Key x1", "Key x1"}));
    EXPECT_EQ(w.at(0)->textAmount->text, "5");
}

TEST_F(InventoryTest, ANonStackableItemHeldAgainTakesAnotherSlot) {
    w.start();
    w.inventory.AddItem(Key, 1);
    w.inventory.AddItem(Key, 1);
    EXPECT_EQ(w.contents(), (Strings{"Key x1", "Key x1", "-", "-"}));
    // The cache has one entry per filled slot, not per different record: two Keys share a record
    // and still count as 2.
    EXPECT_EQ(w.inventory.ItemsCache.size(), 2u);
}

TEST_F(InventoryTest, RemovingTheLastUnitEmptiesTheSlotAndClearsTheSelection) {
    w.start();
    w.inventory.AddItem(Bandage, 2);
    // A click with a default event selects the slot, which is what selectedID and the later
    // buttons work from.
    w.slot(0).onPointerClick({});
    ASSERT_EQ(w.inventory.selectedID, 0);

    w.inventory.RemoveItem(Bandage);
    EXPECT_EQ(w.at(0)->m_amount, 1);
    EXPECT_EQ(w.at(0)->textAmount->text, "");  // at 1 the count is not shown
    EXPECT_EQ(w.inventory.selectedID, 0);

    w.inventory.RemoveItem(Bandage);
    // The selection goes back to -1 within the call itself, as does the answer of
    // CheckItemIDInventory(), although the item object is still in the slot.
    EXPECT_EQ(w.inventory.selectedID, -1);
    EXPECT_FALSE(w.inventory.CheckItemIDInventory(Bandage));
    EXPECT_NE(w.at(0), nullptr);  // the item object leaves its slot at the end of the frame
    w.tw.step(1);
    EXPECT_EQ(w.contents(), (Strings{"-", "-", "-", "-"}));
}

TEST_F(InventoryTest, AmountsAreSetAndRemovedByIdAcrossItsSlots) {
    w.start();
    w.inventory.AddItem(Key, 1);
    w.inventory.AddItem(Batteries, 6);
    w.inventory.AddItem(Key, 1);
    // Reaches both slots that hold a Key, so 1 and 1 become 3 and 3, while RemoveItemAll() further
    // down empties a single slot.
    w.inventory.SetItemAmount(Key, 3);
    // 6 - 4 leaves 2, so the slot stays. Taking those last 2 afterwards must empty it and not
    // leave a stack of 0.
    w.inventory.RemoveItemAmount(Batteries, 4);
    EXPECT_EQ(w.contents(), (Strings{"Key x3", "Batteries x2", "Key x3", "-"}));
    w.inventory.RemoveItemAmount(Batteries, 2);  // all of it
    w.inventory.RemoveItemAll(Key);              // the first slot holding it
    w.tw.step(1);
    EXPECT_EQ(w.contents(), (Strings{"-", "-", "Key x3", "-"}));
    // Slot 0 is empty by now, so the 3 comes from the Key in slot 2. For an item that is not held
    // the answer is -1 and not 0.
    EXPECT_EQ(w.inventory.GetItemAmount(Key), 3);
    EXPECT_EQ(w.inventory.GetItemAmount(Batteries), -1);
}

// -- expanding -------------------------------------------------------------------------------------

struct ExpandCase {
    // Also serves as the suffix of the test name, where GoogleTest accepts only letters, digits
    // and underscores.
    const char* label;
    int startSlots;
    int add;
    // Equal to startSlots when the expansion is refused or adds nothing.
    int slotsAfter;
    // Tells a refusal from a call that adds nothing: both leave the slot count alone, but only the
    // refusal shows a row.
    bool warned;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ExpandCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const ExpandCase& c, std::ostream* os) { *os << c.label; }

// Holds no world of its own, since the number of slots comes from the parameter and is passed to
// ItemsWorld in the test body.
class ExpandSlotsTest : public ::testing::TestWithParam<ExpandCase> {};

TEST_P(ExpandSlotsTest, AddsSlotsUpToTheMaximum) {
    const ExpandCase& c = GetParam();
    ItemsWorld w(c.startSlots);
    w.start();
    w.inventory.ExpandSlots(c.add);
    w.tw.step(1);

    ASSERT_EQ(static_cast<int>(w.inventory.slots.size()), c.slotsAfter);
    // The counter must follow the real number of slots after a refusal too: 14 stays 14 and does
    // not become 18.
    EXPECT_EQ(w.inventory.slotAmout, c.slotsAfter);
    // New slots continue the numbering without a gap: 8 slots plus 4 give the ids 0 to 11.
    for (int i = 0; i < c.slotsAfter; ++i) EXPECT_EQ(w.slot(i).id, i);
    EXPECT_EQ(w.rows(), c.warned ? Strings{"CANNOT CARRY MORE BACKPACKS"} : Strings{});
}

// 12 + 4 = 16 is still accepted, but 14 + 4 = 18 is refused as a whole and not cut down to the 2
// that would fit. Zero and negative amounts change nothing and show no warning. The last case
// guards the limit check itself: 8 + 2147483647 does not fit an int, so a plain sum would overflow
// before it could be compared.
INSTANTIATE_TEST_SUITE_P(Backpacks, ExpandSlotsTest,
                         ::testing::Values(ExpandCase{"FourMore", 8, 4, 12, false},
                                           ExpandCase{"UpToTheMaximum", 12, 4, 16, false},
                                           ExpandCase{"BeyondSixteen", 14, 4, 14, true},
                                           ExpandCase{"Zero", 8, 0, 8, false},
                                           ExpandCase{"Negative", 8, -3, 8, false},
                                           ExpandCase{"Huge", 8, 2147483647, 8, true}),
                         [](const auto& info) { return std::string(info.param.label); });

// -- putting an item into a given slot (save loading) -----------------------------------------------

TEST_F(InventoryTest, AddItemSlotIntoATakenOrUnknownSlotOrWithAnUnknownItemChangesNothing) {
    w.start();
    // Fills slot 2 so that the next call finds it taken. The three calls after this one each fail
    // for their own reason: a taken slot, an id without a record, and slot 7 where the ids end at
    // 3.
    w.inventory.AddItemSlot(2, Bandage, 3);
    w.inventory.AddItemSlot(2, Key, 1);
    w.inventory.AddItemSlot(1, 42, 1);
    w.inventory.AddItemSlot(7, Key, 1);
    EXPECT_EQ(w.contents(), (Strings{"-", "-", "Bandage x3", "-"}));
    // A refused call must not leave its record in the cache either, so the count stays at the one
    // Bandage.
    EXPECT_EQ(w.inventory.ItemsCache.size(), 1u);
    EXPECT_TRUE(w.tw.logContains("slot 2 is taken; Key is not put into it")) << w.tw.logText();
    EXPECT_TRUE(w.tw.logContains("there is no item 42 in the database")) << w.tw.logText();
    EXPECT_TRUE(w.tw.logContains("there is no slot 7 for Key")) << w.tw.logText();
}

// -- dropping --------------------------------------------------------------------------------------

TEST_F(InventoryTest, DroppingAStackSpawnsOneSackWithTheWholeAmount) {
    w.start();
    w.inventory.AddItem(Batteries, 5);
    w.slot(0).onPointerClick({});

    // -1 stands for the selected slot, which is why the click above is needed.
    w.inventory.DropItemGround(-1);

    // The part after the underscore is the name of the unit template, Battery, although the
    // record's pack template is named BatteryPack.
    engine::GameObject* sack = w.named("PackDrop_Battery");
    ASSERT_NE(sack, nullptr) << w.tw.logText();
    InventoryItem* pickup = sack->getComponent<InventoryItem>();
    // The templates are made with an amount of 1, so the 5 must have been written to the copy.
    EXPECT_EQ(pickup->Amount, 5);
    EXPECT_EQ(pickup->ItemType, InventoryItem::Type::InventoryItem);
    EXPECT_EQ(pickup->InventoryID, Batteries);
    EXPECT_EQ(pickup->message, "Sack of Batteries");
    EXPECT_EQ(pickup->disableType, InventoryItem::DisableType::Destroy);
    EXPECT_EQ(sack->getComponent<ExamineItem>()->examineObjectName, "Sack of Batteries");
    // Compared before the world steps, because the body starts to move with the first physics
    // step.
    EXPECT_EQ(sack->transform().position(), w.dropPoint->position());
    EXPECT_FALSE(w.dropButton->interactable());
    // Ends the frame, after which the item object has left its slot. The template carries a
    // SaveObject, so the copy has to have lost its own by now.
    w.tw.step(1);
    EXPECT_EQ(sack->getComponent<SaveObject>(), nullptr);  // a dropped item is not restored from saves
    EXPECT_EQ(w.contents(), (Strings{"-", "-", "-", "-"}));
    EXPECT_EQ(w.inventory.selectedID, -1);
}

TEST_F(InventoryTest, DroppingAWeaponOfFiveSpawnsOneDropWithFiveAndPutsItAway) {
    w.start();
    // The Revolver is not stackable and has no pack template, so five of them share one slot and
    // one copy of the unit template.
    w.inventory.AddItem(Revolver, 5);
    // Set by hand so that the Revolver counts as the item in hand. The drop must then send it one
    // Disable.
    w.switcher->currentItem = RevolverHand;

    engine::GameObject* dropped = w.inventory.DropItemGroundAndGet(Revolver).get();

    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(dropped->name(), "Drop_RevolverDrop");
    EXPECT_EQ(dropped->getComponent<InventoryItem>()->Amount, 5);
    EXPECT_EQ(w.hands[RevolverHand]->count("Disable"), 1);
    // True straight after the call, with no frame in between.
    EXPECT_FALSE(w.inventory.CheckItemIDInventory(Revolver));
}

TEST_F(InventoryTest, DroppingOneUnitSpawnsTheUnitTemplateWithItsOwnAmount) {
    w.start();
    w.inventory.AddItem(Batteries, 1);
    w.switcher->currentLightObject = FlashlightHand;
    w.inventory.DropItemGround(Batteries);
    // The amount decides between the templates: Batteries have a pack template as well, but a
    // single unit takes the plain one.
    engine::GameObject* dropped = w.named("Drop_Battery");
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(dropped->getComponent<InventoryItem>()->Amount, 1);
    EXPECT_EQ(w.named("PackDrop_Battery"), nullptr);
    EXPECT_EQ(w.switcher->currentLightObject, FlashlightHand);  // batteries are no light
}

TEST_F(InventoryTest, DroppingTheSelectedCopyEmptiesThatSlotNotTheFirstHoldingTheId) {
    w.start();
    w.inventory.AddItem(Key, 1);
    w.inventory.AddItem(Bandage, 1);
    w.inventory.AddItem(Key, 1);
    // Selects the second Key. A drop that went by item id alone would empty slot 0, and the
    // contents below would show it.
    w.slot(2).onPointerClick({});

    w.inventory.DropItemGround(-1);
    w.tw.step(1);

    EXPECT_EQ(w.contents(), (Strings{"Key x1", "Bandage x1", "-", "-"}));
    EXPECT_NE(w.named("Drop_KeyDrop"), nullptr);
}

TEST_F(InventoryTest, ADroppedKeyIsLabelledAndKeepsItsId) {
    // one key template for every key, as the level's key makers use
    engine::GameObject& key = w.worldItem(w.templates, "Key", InventoryItem::Type::InventoryItem, 0);
    // The template carries no key id of its own. The room name set here is what the label and the
    // pickup message are made from.
    KeyNameTag& tag = key.addComponent<KeyNameTag>();
    tag.roomName = "Staff Room";
    tag.textMesh = &w.child(key, "Label").addComponent<engine::TextLabel>();
    auto keyTemplate = std::make_shared<engine::Prefab>(key);
    LanguageManagerGame& language = w.tw.create("Language").addComponent<LanguageManagerGame>();
    // Eighteen entries make 17 the last valid index, the one the key message is read from.
    language.messages.assign(18, "");
    language.messages[17] = "Picked up the key: {0}";
    // Comes before GetItem() below, because the records are built during the start.
    w.start();
    w.inventory.GetItem(Rope)->dropObject = keyTemplate;  // any record: the key's id is the record's
    w.inventory.AddItem(Rope, 1);

    engine::GameObject* dropped = w.inventory.DropItemGroundAndGet(Rope).get();

    ASSERT_NE(dropped, nullptr);
    KeyNameTag* droppedTag = dropped->getComponent<KeyNameTag>();
    // The template was made with InventoryID 0. Finding Rope (5) here and in the pickup shows that
    // both ids are set on the copy.
    EXPECT_EQ(droppedTag->keyId, Rope);
    EXPECT_EQ(dropped->getComponent<InventoryItem>()->InventoryID, Rope);
    // The {0} of message 17 is replaced by the room name, not by the record's title.
    EXPECT_EQ(dropped->getComponent<InventoryItem>()->message, "Picked up the key: Staff Room");
    EXPECT_EQ(droppedTag->textMesh->text, "Staff Room");
}

TEST_F(InventoryTest, ADropWithoutSelectionOrOfAnItemNotHeldDoesNothing) {
    w.start();
    w.inventory.AddItem(Key, 1);
    // Nothing is selected here, so -1 names no slot. The Revolver on the next line was not added.
    // Both calls give an empty result and leave the Key alone.
    EXPECT_EQ(w.inventory.DropItemGroundAndGet(-1).get(), nullptr);
    EXPECT_EQ(w.inventory.DropItemGroundAndGet(Revolver).get(), nullptr);
    EXPECT_EQ(w.contents(), (Strings{"Key x1", "-", "-", "-"}));
}

TEST_F(InventoryTest, DroppedItemIsPushedAlongTheViewAndIgnoresThePlayer) {
    w.start();
    w.inventory.AddItem(Key, 1);
    engine::GameObject* dropped = w.inventory.DropItemGroundAndGet(Key).get();
    ASSERT_NE(dropped, nullptr);
    // The drop point belongs to the player's own rig, so without the ignored pair the player's
    // collider could get in the way of the push.
    EXPECT_TRUE(engine::Physics::getIgnoreCollision(*dropped->getComponent<engine::Collider>(),
                                                    *w.player->getComponent<engine::Collider>()));
    w.tw.step(3);
    // the camera looks along +z: the push carries the drop forward
    EXPECT_GT(dropped->getComponent<engine::Rigidbody>()->velocity().z, 0.0f);
}

// -- using -----------------------------------------------------------------------------------------

TEST_F(InventoryTest, AHealingItemAtMaximumHealthIsKeptBelowItIsUsedUp) {
    w.start();
    w.inventory.AddItem(Bandage, 2);
    w.slot(0).onPointerClick({});

    w.inventory.UseItem();  // health 100 of 100
    EXPECT_EQ(w.at(0)->m_amount, 2);
    // The amount is checked before this frame and the notification after it.
    w.tw.step(1);
    EXPECT_EQ(w.rows(), Strings{"YOU HAVE MAXIMUM HEALTH"});

    // 90 + 25 would be 115, so the result below also shows that health stops at 100.
    w.health->Health = 90.0f;
    w.inventory.UseItem();
    EXPECT_FLOAT_EQ(w.health->Health, 100.0f);  // capped: the heal adds only 10, the bandage is still used
    EXPECT_EQ(w.at(0)->m_amount, 1);
}

TEST_F(InventoryTest, UsingALightOrAWeaponTellsTheSwitcher) {
    w.start();
    w.inventory.AddItem(Flashlight, 1);
    w.inventory.AddItem(Revolver, 1);
    // The light starts at 0, which is also FlashlightHand. Without another value here the check
    // below would pass even if UseItem() did nothing.
    w.switcher->currentLightObject = -1;
    w.slot(0).onPointerClick({});
    w.inventory.UseItem();
    EXPECT_EQ(w.switcher->currentLightObject, FlashlightHand);

    w.slot(1).onPointerClick({});
    w.inventory.UseItem();
    EXPECT_EQ(w.switcher->weaponItem, RevolverHand);
    EXPECT_EQ(w.switcher->currentItem, RevolverHand);
    EXPECT_EQ(w.hands[RevolverHand]->count("Select"), 1);
    // Using a light or a weapon does not consume it, unlike the healing item.
    EXPECT_EQ(w.contents(), (Strings{"Flashlight x1", "Revolver x1", "-", "-"}));
}

TEST_F(InventoryTest, ClosingThePanelLocksTheButtonsAndLeavesCombineMode) {
    w.start();
    w.inventory.AddItem(Batteries, 1);
    w.inventory.AddItem(Flashlight, 1);
    w.slot(0).onPointerClick({});
    // Batteries combine with the Flashlight, so slot 1 is marked as a possible partner. The
    // assertion makes sure there is a flag to clear.
    w.inventory.CombineItem();
    ASSERT_TRUE(w.slot(1).isCombinable);

    // No inventory method is called for this: the closed panel has to be noticed during the next
    // frame.
    w.panel->setActive(false);
    w.tw.step(1);

    EXPECT_FALSE(w.slot(1).isCombining);
    EXPECT_FALSE(w.slot(1).isCombinable);
    EXPECT_FALSE(w.useButton->interactable());
    EXPECT_FALSE(w.combineButton->interactable());
}

TEST_F(InventoryTest, ItemsTakenWhileThePanelIsClosedKeepTheirAmountsWhenItOpens) {
    // Both items are taken while the panel is inactive. A first activation that reset the amount
    // or its text would show up once the panel opens.
    w.panel->setActive(false);
    w.start();
    w.inventory.AddItem(Bandage, 3);
    w.inventory.AddItem(Revolver, 1);
    w.tw.step(1);
    w.panel->setActive(true);
    w.tw.step(1);
    EXPECT_EQ(w.contents(), (Strings{"Bandage x3", "Revolver x1", "-", "-"}));
    EXPECT_EQ(w.at(0)->textAmount->text, "3");
}

TEST_F(InventoryTest, TheInventoryKeyOpensAndClosesThePanel) {
    w.panel->setActive(false);
    w.hub.InventoryKey = engine::KeyCode::Tab;
    w.start();
    engine::InputFeed::tapKey(engine::KeyCode::Tab);
    w.tw.step(1);
    EXPECT_TRUE(w.panel->activeSelf());
    // A frame without a tap separates the two presses, so the second one counts as a new press.
    w.tw.step(1);
    engine::InputFeed::tapKey(engine::KeyCode::Tab);
    w.tw.step(1);
    EXPECT_FALSE(w.panel->activeSelf());
}

TEST_F(InventoryTest, ClosedPanelClearsTheCombineFlagsOfASlotsNewPart) {
    w.panel->setActive(false);
    w.start();
    // Gives the inventory two frames with the old slot parts. A part it remembered from then would
    // be out of date after the changes below.
    w.tw.step(2);
    // slot 1 gets a new object, slot 2 loses its part and gains another
    engine::GameObject& replacement = w.tw.create("Replacement");
    InventorySlot& placed = replacement.addComponent<InventorySlot>();
    w.inventory.slots[1] = &replacement;
    engine::GameObject& slot2 = *w.inventory.slots[2].get();
    w.tw.world().destroy(*slot2.getComponent<InventorySlot>());
    // The removal of the old part has to finish before the same object gets a new one.
    w.tw.step(1);
    InventorySlot& regrown = slot2.addComponent<InventorySlot>();
    // The flags are set just before a frame, so that frame must look at the parts the slots have
    // now.
    placed.isCombinable = true;
    placed.isCombining = true;
    regrown.isCombinable = true;
    w.tw.step(1);
    EXPECT_FALSE(placed.isCombinable);
    EXPECT_FALSE(placed.isCombining);
    EXPECT_FALSE(regrown.isCombinable);
}

// While the panel is closed the first MenuEvents in each button's tree colours its text black,
// however the tree changed since the last frame.
struct ButtonTreeChange {
    const char* name;
    /// Changes the Use button's tree; returns the text that now comes first.
    engine::Text* (*change)(ItemsWorld& w, engine::GameObject& button);
};

void PrintTo(const ButtonTreeChange& c, std::ostream* os) { *os << c.name; }

// Makes a child with a Text and a MenuEvents and returns the Text to compare colours on. The child
// joins behind the existing ones, so callers that need it first move it themselves.
engine::Text& labelled(ItemsWorld& w, engine::GameObject& parent, const char* name) {
    engine::GameObject& g = w.child(parent, name);
    engine::Text& text = g.addComponent<engine::Text>();
    g.addComponent<MenuEvents>();
    return text;
}

// Each entry starts from a button whose one child, the label, has both a Text and a MenuEvents.
// The lambdas capture nothing, which lets them convert to the plain function pointer.
const ButtonTreeChange kButtonTreeChanges[] = {
    {"OnTheButtonItself",
     [](ItemsWorld&, engine::GameObject& button) {
         // The button is the root of the searched tree, so its own MenuEvents comes before the one
         // on the label.
         engine::Text* text = &button.addComponent<engine::Text>();
         button.addComponent<MenuEvents>();
         return text;
     }},
    {"NewFirstChild",
     [](ItemsWorld& w, engine::GameObject& button) {
         engine::Text& text = labelled(w, button, "First");
         // The new child was added behind the label. Index 0 puts it in front.
         text.transform().setSiblingIndex(0);
         return &text;
     }},
    {"LabelLosesItAndASecondChildHasOne",
     [](ItemsWorld& w, engine::GameObject& button) {
         engine::GameObject& label = button.transform().getChild(0)->gameObject();
         // Only the MenuEvents goes. The label keeps its Text, which the test still reads
         // afterwards.
         w.tw.world().destroy(*label.getComponent<MenuEvents>());
         return &labelled(w, button, "Second");
     }},
    {"LabelMovedBelowANewFirstChild",
     [](ItemsWorld& w, engine::GameObject& button) {
         engine::Transform& label = *button.transform().getChild(0);
         engine::Text& text = labelled(w, button, "Holder");
         text.transform().setSiblingIndex(0);
         // The label now lies one level deeper, under the new child, whose own MenuEvents is met
         // first.
         label.setParent(&text.transform(), false);
         return &text;
     }},
};

struct LockedButtonTextTest : ::testing::TestWithParam<ButtonTreeChange> {
    ItemsWorld w;
};

TEST_P(LockedButtonTextTest, TheFirstMenuEventsOfTheTreeIsColoured) {
    w.panel->setActive(false);
    w.start();
    w.tw.step(2);
    engine::GameObject& button = w.useButton->gameObject();
    engine::Text& label = *button.transform().getChild(0)->gameObject().getComponent<engine::Text>();
    // Confirms that the label was the coloured one before the change, so the last check of this
    // test means something.
    ASSERT_EQ(label.color, engine::Color::black());
    engine::Text* first = GetParam().change(w, button);
    // Lets the change settle, including a component destroyed by it, before the colours are set.
    w.tw.step(1);
    const engine::Color red(1.0f, 0.0f, 0.0f, 1.0f);
    // Both texts are made red, so black can come only from the next frame. The old label must stay
    // red, which shows that it is no longer the one being coloured.
    label.color = red;
    first->color = red;
    w.tw.step(1);
    EXPECT_EQ(first->color, engine::Color::black());
    EXPECT_EQ(label.color, red);
}

INSTANTIATE_TEST_SUITE_P(Changes, LockedButtonTextTest, ::testing::ValuesIn(kButtonTreeChanges),
                         [](const ::testing::TestParamInfo<ButtonTreeChange>& info) { return std::string(info.param.name); });

}  // namespace
