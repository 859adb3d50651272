/*
 * Runs the default school in a test world and checks how its keys, locked rooms and exit behave
 * after a start on a hard difficulty and after a save and load. The save tests build one world in
 * an inner scope, change it, save it and let it end, then start a second world that loads the
 * save. Only plain values such as names, key ids and the save's name cross from one world to the
 * next. Saving comes first, then the load request in the preferences, then the second school's
 * start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/framework/game_data.hpp"
#include "game/items/inventory_item.hpp"
#include "engine/platform/preferences.hpp"
#include "game/framework/save_game_handler.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/inventory.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/world/key_name_tag.hpp"
#include "default_school.hpp"
#include "tests/game/framework/save_test_support.hpp"

namespace {

// A copy by value, so it stays usable after the world it was read from is gone. Comparing the
// vectors checks the order of the rooms as well as their names.
struct Layout {
    int seed = 0;
    std::vector<std::string> locked;  // the chosen rooms still locked, in set-up order
    std::vector<std::string> chosen;
};

// Must run after the manager has chosen its rooms. A room unlocked beforehand still appears in
// chosen but drops out of locked, so four chosen rooms with one opened can give at most three
// locked.
Layout layoutOf(DoorAndKeyManager& keys) {
    Layout l;
    l.seed = keys.setupSeed;
    for (const engine::Ref<AIRoom>& r : keys.roomsSelected) {
        l.chosen.push_back(r->roomName);
        if (r->isLockedRoom) l.locked.push_back(r->roomName);
    }
    return l;
}

// Counts key tags found in the running world, so a key held only as an inventory entry adds
// nothing: 1 means the key lies somewhere, 0 means it was not made or is gone.
int keysWithId(int id) {
    int n = 0;
    for (KeyNameTag* tag : engine::GameObject::findObjectsOfType<KeyNameTag>(false)) n += tag->keyId == id ? 1 : 0;
    return n;
}

/// Saves the running school by the game's own save; the save's name, empty when it failed.
std::string saveSchool(engine::testing::TestWorld& tw) {
    // A failure is recorded with ADD_FAILURE because the ASSERT macros return without a value and
    // cannot be used here. The caller has to check for the empty name and stop.
    SaveGameHandler* handler = engine::GameObject::findObjectOfType<SaveGameHandler>();
    if (handler == nullptr || !handler->Save(true)) {
        ADD_FAILURE() << "the school was not saved\n" << tw.logText();
        return "";
    }
    tw.step(2);
    return handler->lastSave;
}

/// The next level that starts loads this save, as the load menu asks.
void loadOnNextStart(const std::string& saveName) {
    // Call this between the two worlds: the request has to be in the preferences before the next
    // school starts.
    engine::Preferences::setInt("LoadGame", 1);
    engine::Preferences::setString("LoadSaveName", saveName);
}

TEST(DoorAndKeySaveTest, ALoadedSchoolHasTheSavedLayoutWithTheOpenedRoomOpenAndItsKeyGone) {
    // Declared before both worlds, so it is destroyed after them and covers the save as well as
    // the load.
    save_test::Sandbox sandbox;
    Layout saved;
    std::string opened, carried;
    int openedKey = -1, carriedKey = -1;
    std::string saveName;
    {
        engine::Random::initState(3);
        engine::testing::TestWorld tw(0.05f);
        ASSERT_TRUE(school_test::loadDefaultSchool(tw));
        tw.stepSeconds(0.5f);
        DoorAndKeyManager& keys = *DoorAndKeyManager::instance;
        // Guards the fixed indexes 1 and 2 used below.
        ASSERT_EQ(keys.roomsSelected.size(), 4u);
        AIRoom& room = *keys.roomsSelected[1];
        opened = room.roomName;
        openedKey = room.GetKeyID();
        ASSERT_EQ(keysWithId(openedKey), 1);
        // The door and the room each hold their own locked flag, so both are changed, and both are
        // checked after the load.
        room.door[0]->dynamicObj->ChangeToUnlockDoor();
        room.isLockedRoom = false;
        // Another room's key is taken into the inventory and saved there.
        AIRoom& other = *keys.roomsSelected[2];
        carried = other.roomName;
        carriedKey = other.GetKeyID();
        ZEMT_GameManager::instance->inventoryScript->AddItem(carriedKey, 1);
        // Taken after the room was opened, so the expected locked list already lacks it.
        saved = layoutOf(keys);
        saveName = saveSchool(tw);
    }
    ASSERT_FALSE(saveName.empty());
    loadOnNextStart(saveName);

    engine::Random::initState(77);  // a different run: only the save can bring the layout back
    engine::testing::TestWorld tw(0.05f);
    ASSERT_TRUE(school_test::loadDefaultSchool(tw));
    tw.stepSeconds(0.5f);
    DoorAndKeyManager& keys = *DoorAndKeyManager::instance;
    const Layout loaded = layoutOf(keys);
    EXPECT_EQ(loaded.seed, saved.seed);
    EXPECT_EQ(loaded.chosen, saved.chosen);
    EXPECT_EQ(loaded.locked, saved.locked);
    // Looked up by name, since the room objects of the first world no longer exist.
    AIRoom* room = keys.GetSpecificRoom(opened).get();
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(room->isLockedRoom);
    EXPECT_FALSE(room->door[0]->dynamicObj->isLocked);
    EXPECT_EQ(keysWithId(openedKey), 0) << "the key that opened " << opened << " is not made again";
    EXPECT_TRUE(ZEMT_GameManager::instance->inventoryScript->CheckItemIDInventory(carriedKey));
    EXPECT_EQ(keysWithId(carriedKey), 0) << "the key of " << carried << " is in the inventory, not lying in a room";
    EXPECT_TRUE(keys.GetSpecificRoom(carried)->isLockedRoom);
}

TEST(DoorAndKeySaveTest, ASweetGameLoadsWithTheOfficeOpenTheExitLockedAndThePlayerWhereHeWas) {
    save_test::Sandbox sandbox;
    // Only x and z are compared after the load, each within 0.1, so the height may settle on the
    // floor.
    const engine::Vector3 where{-20.0f, 0.05f, 0.0f};
    std::string saveName;
    {
        engine::testing::TestWorld tw(0.05f);
        ASSERT_TRUE(school_test::loadDefaultSchool(tw, 0));
        GameData::instance->difficultyChosen = DifficultyChosen::Rovedov;
        tw.stepSeconds(1.5f);  // the start outside has run
        DoorAndKeyManager& keys = *DoorAndKeyManager::instance;
        ASSERT_TRUE(keys.officeDoor->dynamicObj->isOpened);
        keys.LockExitDoor();
        ZEMT_GameManager::instance->Player->transform().setPosition(where);
        tw.step(1);
        saveName = saveSchool(tw);
    }
    ASSERT_FALSE(saveName.empty());
    loadOnNextStart(saveName);

    engine::testing::TestWorld tw(0.05f);
    ASSERT_TRUE(school_test::loadDefaultSchool(tw, 0));
    // Set again for the second world, after its school is loaded and before its first stepped
    // frame, as in the first run.
    GameData::instance->difficultyChosen = DifficultyChosen::Rovedov;
    tw.stepSeconds(2.0f);
    DoorAndKeyManager& keys = *DoorAndKeyManager::instance;
    EXPECT_TRUE(keys.officeDoor->dynamicObj->isOpened);
    EXPECT_TRUE(keys.exitDoor->isLocked);
    EXPECT_EQ(keys.exitDoor->useType, Type_Use::Locked);
    const engine::Vector3 at = ZEMT_GameManager::instance->Player->transform().position();
    EXPECT_NEAR(at.x, where.x, 0.1f);
    EXPECT_NEAR(at.z, where.z, 0.1f);
}

}  // namespace

namespace {

// No save is involved here. The gate is unlocked before it is used, then given one second, 20
// frames of 0.05 s, to open. The player still being active is the sign that no ending ran.
TEST(SchoolKeysContentTest, OnHardEverySinkBleedsTheExitKeyIsZeroAndTheOpenGateEndsNothing) {
    engine::testing::TestWorld tw(0.05f);
    ASSERT_TRUE(school_test::loadDefaultSchool(tw, 0));
    GameData::instance->difficultyChosen = DifficultyChosen::Hard;
    tw.stepSeconds(0.5f);
    DoorAndKeyManager& keys = *DoorAndKeyManager::instance;
    EXPECT_FALSE(keys.exitGateActivated);
    EXPECT_EQ(keys.exitKey->InventoryID, 0);
    ASSERT_EQ(keys.bloodSinks.size(), 4u);
    for (const engine::Ref<engine::MeshRenderer>& sink : keys.bloodSinks) EXPECT_EQ(sink->sharedMaterial(), keys.bloodySinkMat);
    EXPECT_EQ(keys.roomsSelected.size(), 4u);

    DynamicObject& gate = *keys.exitDoor;
    gate.ChangeToUnlockDoor();
    gate.UseObject(false);
    tw.stepSeconds(1.0f);
    EXPECT_TRUE(gate.isOpened);
    EXPECT_TRUE(ZEMT_GameManager::instance->Player->activeSelf()) << "no good ending while the gate is off";
}

}  // namespace
