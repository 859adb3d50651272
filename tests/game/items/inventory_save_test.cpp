/*
 * Checks that the inventory and the item switcher survive a change of level. The first two tests
 * fill one world, hand its data over with SaveNextSceneData, destroy it and compare a second world
 * with what was saved. The last one writes the hand-over file by hand with an extreme slot count.
 * In each world the save handler is added before w.start(), and frames are stepped before the
 * restored state is read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "engine/platform/json.hpp"
#include "engine/platform/preferences.hpp"
#include "game/framework/save_game_handler.hpp"
#include "game/framework/save_load_scriptable.hpp"
#include "tests/game/framework/save_test_support.hpp"
#include "tests/game/items/items_fixture.hpp"

using namespace items_test;
using Strings = std::vector<std::string>;

namespace {

struct InventorySaveTest : ::testing::Test {
    // Lives as long as the test, so both worlds of a test work with the same save location.
    save_test::Sandbox sandbox;

    static SaveGameHandler& addHandler(ItemsWorld& w) {
        SaveGameHandler& handler = w.hubObject.addComponent<SaveGameHandler>();
        auto settings = std::make_shared<SaveLoadScriptable>("SaveSettings");
        settings->filePath = Orvanthe::JsonManager::FilePath::GameSavesPath;
        handler.SaveLoadSettings = settings;
        handler.dataBetweenScenes = true;
        return handler;
    }
};

TEST_F(InventorySaveTest, TheInventoryAndTheSwitcherComeBackInTheNextLevel) {
    engine::Preferences::setInt("LoadGame", 0);
    Strings saved;
    {
        // The block destroys the first world before the second is built, so what the second one
        // holds can come only from the saved data.
        ItemsWorld w(4);
        SaveGameHandler& handler = addHandler(w);
        w.start();
        // Grows 4 slots to 6. The second world starts with 4 again, so its contents match the six
        // saved entries only if the slot count is restored too.
        w.inventory.ExpandSlots(2);
        w.inventory.AddItem(Bandage, 3);
        w.inventory.AddItem(Key, 1);
        // Slot 4 exists only after the expansion. Slots 2 and 3 stay free, so a restore that
        // packed the items together would fail.
        w.inventory.AddItemSlot(4, Revolver, 1);
        w.switcher->SetActiveItem(LanternHand);
        // The three switcher values are made to differ (lantern, -1, revolver), so a restore that
        // mixed them up would show.
        w.switcher->currentLightObject = -1;
        w.switcher->weaponItem = RevolverHand;
        saved = w.contents();
        handler.SaveNextSceneData();
        w.tw.step(1);
    }
    ASSERT_EQ(saved, (Strings{"Bandage x3", "Key x1", "-", "-", "Revolver x1", "-"}));

    ItemsWorld w(4);
    addHandler(w);
    w.start();
    w.tw.step(2);

    EXPECT_EQ(w.contents(), saved) << w.tw.logText();
    // the records put back are the level's own shared records
    EXPECT_EQ(w.at(0)->item, w.inventory.GetItem(Bandage));
    // One entry for each item held: bandage, key and revolver.
    EXPECT_EQ(w.inventory.ItemsCache.size(), 3u);
    EXPECT_EQ(w.hands[LanternHand]->count("LoaderSetItemEnabled"), 1);
    EXPECT_EQ(w.switcher->newItem, LanternHand);
    EXPECT_EQ(w.switcher->currentLightObject, -1);
    EXPECT_EQ(w.switcher->weaponItem, RevolverHand);  // the revolver is back in the inventory
}

TEST_F(InventorySaveTest, AnEmptyRevolverComesBackAndCanBeDrawnAgain) {
    engine::Preferences::setInt("LoadGame", 0);
    {
        ItemsWorld w(4);
        SaveGameHandler& handler = addHandler(w);
        w.start();
        w.inventory.AddItem(Revolver, 1);
        // An amount of 0 must keep the slot occupied: the restored contents show "Revolver x0",
        // not "-", and the log must not call the zero invalid.
        w.inventory.SetItemAmount(Revolver, 0);  // what the firearm writes with its magazine empty
        w.switcher->weaponItem = RevolverHand;
        handler.SaveNextSceneData();
        w.tw.step(1);
    }

    ItemsWorld w(4);
    addHandler(w);
    w.start();
    w.tw.step(2);

    EXPECT_EQ(w.contents(), (Strings{"Revolver x0", "-", "-", "-"})) << w.tw.logText();
    EXPECT_EQ(w.switcher->weaponItem, RevolverHand);
    EXPECT_FALSE(w.tw.logContains("is missing or not a valid value")) << w.tw.logText();
}

TEST_F(InventorySaveTest, AnEditedSlotCountRestoresAtOnce) {
    // 2147483647 is the largest 32-bit int, and 2147483646 is the last index such a count would
    // allow. Creating or walking that many slots would stall the restore. Slot 0 is in range and
    // must still come back.
    engine::Json doc = {
        {"playerData", {{"playerHealth", 80.0}}},
        {"itemSwitcherData", {{"switcherActiveItem", -1}, {"switcherLightObject", 0}, {"switcherWeaponItem", -1}}},
        {"inventoryData",
         {{"inv_slots_count", 2147483647},
          {"slotsData",
           {{"inv_slot_0", {{"slotID", 0}, {"itemID", static_cast<int>(Bandage)}, {"itemAmount", 2}}},
            {"inv_slot_2147483646", {{"slotID", 2147483646}, {"itemID", static_cast<int>(Key)}, {"itemAmount", 1}}}}}}}};
    // Takes the place of SaveNextSceneData, and must be written before the world starts.
    save_test::writeFile(sandbox.handOver(), engine::dumpJson(doc, 2));
    engine::Preferences::setInt("LoadGame", 0);

    ItemsWorld w(4);
    addHandler(w);
    w.start();
    w.tw.step(2);

    // A saved count above the inventory's maximum is refused with the backpack warning: the level's
    // own slots are refilled at once, and the record beyond them is named and dropped.
    EXPECT_EQ(w.contents(), (Strings{"Bandage x2", "-", "-", "-"})) << w.tw.logText();
    EXPECT_EQ(w.rows(), Strings{"CANNOT CARRY MORE BACKPACKS"});
    EXPECT_TRUE(w.tw.logContains("inv_slot_2147483646 is beyond the inventory's 4 slots")) << w.tw.logText();
}

}  // namespace
