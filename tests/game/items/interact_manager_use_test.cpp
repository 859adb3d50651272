/*
 * Drives the interact manager with pickups, a message note, doors and switches, and checks what
 * becomes of the object, the slots, the hint line and the notification rows. Each test builds an
 * ItemsWorld, sets up its objects, calls w.start() and then Interact or Pickup. The table test
 * runs one body over many pickup cases. The tests after it cover an id with no record, the item
 * switcher and the "UseObject" call, which the two recorder behaviours catch.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/collider.hpp"
#include "game/items/message.hpp"
#include "tests/game/items/items_fixture.hpp"

using namespace items_test;
using Strings = std::vector<std::string>;
using Type = InventoryItem::Type;

namespace {

/// Records "UseObject" as a door or a switch receives it: with a value.
struct UseRecorder : engine::Behaviour {
    std::vector<std::string> uses;
    // Kept as text in a list, so one comparison with Strings{"false"} checks both the number of
    // calls and the value passed.
    void UseObject(bool value) { uses.push_back(value ? "true" : "false"); }
    static void describe(engine::TypeInfo<UseRecorder>& t) { t.method("UseObject", &UseRecorder::UseObject); }
};

/// Records "UseObject" as a plain object receives it: without a value.
struct PlainUseRecorder : engine::Behaviour {
    int uses = 0;
    void UseObject() { ++uses; }
    static void describe(engine::TypeInfo<PlainUseRecorder>& t) { t.method("UseObject", &PlainUseRecorder::UseObject); }
};

/// Whether a world pickup is still there to be taken: not destroyed, collider on, children shown.
bool stillThere(const engine::GameObject& object) {
    // The order matters: the collider is tested for null before it is read, and the child is
    // looked at last. A pickup without a collider counts as taken, and one with an enabled
    // collider must have a child.
    if (object.isDestroyPending()) return false;
    const engine::Collider* collider = object.getComponent<engine::Collider>();
    return collider != nullptr && collider->enabled() && object.transform().getChild(0)->gameObject().activeSelf();
}

struct InteractCase {
    const char* label;
    int slots;
    /// Held before the pickup: item ids, one unit each in slot order (Batteries come as two).
    std::vector<int> held;
    Type type;
    int inventoryID;
    int amount;
    int backpack;  // slots a backpack adds
    /// After the pickup.
    bool taken;
    std::vector<std::string> contents;
    const char* hintText;  // the hint line, or "" for none
    std::vector<std::string> rows;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// InteractCase. Failures then print the label instead of raw bytes.
void PrintTo(const InteractCase& c, std::ostream* os) { *os << c.label; }

class InteractTableTest : public ::testing::TestWithParam<InteractCase> {};

TEST_P(InteractTableTest, TakesWhatCanBePlacedAndLeavesTheRest) {
    const InteractCase& c = GetParam();
    ItemsWorld w(c.slots);
    engine::GameObject& pickup = w.worldItem(nullptr, "Pickup", c.type, c.inventoryID, c.amount);
    InventoryItem& item = *pickup.getComponent<InventoryItem>();
    item.BackpackExpand = c.backpack;
    // The pickup's text is the record's title, which is why the expected rows read "PICKED UP "
    // and the title in capitals.
    item.message = w.database->ItemDatabase[static_cast<std::size_t>(c.inventoryID)]->Title;
    item.WeaponID = LanternHand;
    w.start();
    // Equal stackable items share a slot: {Oil, Oil} becomes "Oil x2" in slot 0 and leaves two of
    // three slots free, so that case is refused by the item's limit and not for lack of space.
    for (int id : c.held) w.inventory.AddItem(id, id == Batteries ? 2 : 1);

    w.interact->Interact(&pickup);
    w.tw.step(1);

    EXPECT_EQ(stillThere(pickup), !c.taken) << w.tw.logText();
    std::vector<std::string> contents = w.contents();
    // Cut or padded to the expected length. An empty expected list therefore skips the contents
    // check, as in the fourteen-slot case, while an inventory with too few slots is padded with ""
    // and fails against "-".
    contents.resize(c.contents.size());
    EXPECT_EQ(contents, c.contents);
    // A hidden hint reads as "", whatever text it still holds.
    EXPECT_EQ(w.hint->gameObject().activeSelf() ? w.hint->text : std::string(), c.hintText);
    EXPECT_EQ(w.rows(), c.rows);
}

// With both slots full, the outcome depends on the pickup. Batteries held as 2 take 3 more and
// become 5, and a backpack of 4 turns 2 slots into 6. A backpack on 14 slots would make 18, above
// sixteen, so it gives the warning row and is still used up. Labels become test names, so they
// must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Pickups, InteractTableTest,
    ::testing::Values(
        InteractCase{"IntoAFreeSlot", 2, {}, Type::InventoryItem, Bandage, 2, 0, true, {"Bandage x2", "-"}, "",
                     {"PICKED UP BANDAGE"}},
        InteractCase{"FullStackableHeldTakesThree", 2, {Batteries, Key}, Type::InventoryItem, Batteries, 3, 0, true,
                     {"Batteries x5", "Key x1"}, "", {"PICKED UP BATTERIES"}},
        InteractCase{"FullNonStackableHeldIsRefusedAndKept", 2, {Flashlight, Key}, Type::InventoryItem, Flashlight, 1, 0,
                     false, {"Flashlight x1", "Key x1"}, "No Inventory Space!", {}},
        InteractCase{"FullNotHeldIsRefusedAndKept", 2, {Key, Key}, Type::WeaponItem, Revolver, 1, 0, false,
                     {"Key x1", "Key x1"}, "No Inventory Space!", {}},
        InteractCase{"FullSwitcherPickupIsTaken", 2, {Key, Key}, Type::SwitcherItem, Flashlight, 1, 0, true,
                     {"Key x1", "Key x1"}, "", {"PICKED UP FLASHLIGHT"}},
        InteractCase{"FullBackpackAddsSlots", 2, {Key, Key}, Type::BackpackExpand, Bandage, 1, 4, true,
                     {"Key x1", "Key x1", "-", "-", "-", "-"}, "", {"PICKED UP BANDAGE"}},
        InteractCase{"BackpackBeyondSixteenIsWarnedAndConsumed", 14, {}, Type::BackpackExpand, Bandage, 1, 4, true, {},
                     "", {"CANNOT CARRY MORE BACKPACKS", "PICKED UP BANDAGE"}},
        InteractCase{"BeyondTheItemsLimit", 3, {Oil, Oil}, Type::InventoryItem, Oil, 1, 0, false, {"Oil x2", "-", "-"},
                     "You cannot carry more Oil", {}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(InteractManagerTest, APickupNamingNoRecordIsLeftAlone) {
    ItemsWorld w(2);
    engine::GameObject& pickup = w.worldItem(nullptr, "Pickup", Type::InventoryItem, Bandage);
    // Overwrites the valid id given to worldItem with one that has no record, before the world
    // starts.
    pickup.getComponent<InventoryItem>()->InventoryID = 77;
    w.start();
    w.interact->Interact(&pickup);
    w.tw.step(1);
    EXPECT_TRUE(stillThere(pickup));
    EXPECT_EQ(w.contents(), (Strings{"-", "-"}));
}

TEST(InteractManagerTest, AWeaponPickupIsDrawnAndBecomesTheSwitchersWeapon) {
    ItemsWorld w(2);
    engine::GameObject& pickup = w.worldItem(nullptr, "Gun", Type::WeaponItem, Revolver);
    // WeaponID indexes the switcher's hand items, whereas the Revolver passed above is the
    // inventory record's id.
    pickup.getComponent<InventoryItem>()->WeaponID = RevolverHand;
    pickup.getComponent<InventoryItem>()->markLightObject = true;
    w.start();
    w.interact->Interact(&pickup);
    // No frame is stepped after Interact, so the switcher must have changed within the call
    // itself.
    EXPECT_EQ(w.switcher->weaponItem, RevolverHand);
    EXPECT_EQ(w.switcher->currentItem, RevolverHand);
    EXPECT_EQ(w.switcher->currentLightObject, RevolverHand);  // marked: the record's switcher id
    EXPECT_EQ(w.hands[RevolverHand]->count("Select"), 1);
}

TEST(InteractManagerTest, AMessageObjectShowsItsTextAndIsUsed) {
    ItemsWorld w(2);
    engine::GameObject& note = w.tw.create("MessageNote");
    Message& message = note.addComponent<Message>();
    message.message = "Meet me at the gym";
    // The note gets the recorder without a parameter: showing the text does not replace the
    // "UseObject" call, and both must happen once.
    PlainUseRecorder& recorder = note.addComponent<PlainUseRecorder>();
    w.start();
    w.interact->Interact(&note);
    w.tw.step(1);
    EXPECT_EQ(w.rows(), Strings{"MEET ME AT THE GYM"});
    EXPECT_EQ(recorder.uses, 1);
}

TEST(InteractManagerTest, DoorsLockersAndSwitchesAreUsedWithTheValueFalse) {
    ItemsWorld w(2);
    std::vector<UseRecorder*> recorders;
    for (const char* name : {"classroom_door", "locker", "switch", "powerswitch"}) {
        recorders.push_back(&w.tw.create(name).addComponent<UseRecorder>());
    }
    // "lockers" differs from "locker" by one letter, yet is paired with the recorder that takes no
    // value. A name match loosened to a prefix would treat the two alike.
    PlainUseRecorder& plain = w.tw.create("lockers").addComponent<PlainUseRecorder>();
    w.start();
    for (UseRecorder* r : recorders) w.interact->Pickup(&r->gameObject());
    w.interact->Pickup(&plain.gameObject());
    for (UseRecorder* r : recorders) EXPECT_EQ(r->uses, Strings{"false"}) << r->gameObject().name();
    EXPECT_EQ(plain.uses, 1);
    EXPECT_EQ(w.tw.logCount(engine::LogLevel::Error), 0) << w.tw.logText();
}

}  // namespace
