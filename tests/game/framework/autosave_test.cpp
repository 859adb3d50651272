/*
 * Checks that an autosave zone writes one save when the player enters it and stays usable when
 * that save fails. The fixture builds a small level with a save handler, a player rig and a chosen
 * number of zones, and `enter` then fires a zone's trigger by hand and steps the world so the save
 * can finish. Results are read from the zone's `isPlayed` flag, from the `.sav` files in the
 * sandbox folder and from the written JSON. `build` has to run first in each test, since it
 * creates the world that the other helpers use.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>


#include "engine/core/game_object.hpp"
#include "engine/core/json.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/background_task.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/camera.hpp"
#include "engine/testing/test_world.hpp"
#include "game/framework/autosave.hpp"
#include "game/framework/framework_types.hpp"
#include "game/framework/json_manager.hpp"
#include "tests/game/framework/save_test_support.hpp"
#include "game/framework/save_game_handler.hpp"
#include "game/framework/save_load_scriptable.hpp"
#include "game/framework/save_object.hpp"
#include "game/framework/script_manager.hpp"
#include "game/items/inventory.hpp"
#include "game/items/item_switcher.hpp"
#include "game/player/health_manager.hpp"
#include "game/player/mouse_look.hpp"

using namespace engine;
using Orvanthe::JsonManager::FilePath;
using Orvanthe::JsonManager::JsonManager;
namespace fs = std::filesystem;

namespace {

/// A level with the hub's save handler, a player rig that saves, and autosave zones.
struct AutosaveTest : ::testing::Test {
    // Declared before the world and so destroyed after it, which keeps the save folder's sandbox
    // in place while the world shuts down.
    save_test::Sandbox sandbox;
    std::unique_ptr<engine::testing::TestWorld> tw;
    // Owned by the world, like `playerBody`; both are set by `build` and valid only as long as
    // `tw` lives.
    SaveGameHandler* handler = nullptr;
    Collider* playerBody = nullptr;
    // Kept in the fixture so that a test can take the settings from the handler and put them back.
    std::shared_ptr<SaveLoadScriptable> settings;

    AutosaveTest() {
        registerFrameworkTypes();
        settings = std::make_shared<SaveLoadScriptable>("SaveSettings");
        settings->filePath = FilePath::GameSavesPath;
    }

    fs::path saves() const { return sandbox.saves(); }

    std::vector<Autosave*> build(int zones) {
        tw = std::make_unique<engine::testing::TestWorld>();
        World& world = tw->world();
        world.setActiveScene(world.createScene("Level1", 2));
        // Held while the objects are put together, so that settings, parents and save names are in
        // place before the components start.
        world.holdLifecycle();
        GameObject& hub = tw->create("GAMEMANAGER");
        hub.addComponent<Inventory>();
        handler = &hub.addComponent<SaveGameHandler>();
        handler->SaveLoadSettings = settings;

        GameObject& player = tw->create("Player");
        // The rig nests as Player, Body, then Hands and Mount side by side, with the Camera under
        // Mount.
        player.setTag("Player");
        player.addComponent<HealthManager>();
        playerBody = &player.addComponent<BoxCollider>();
        GameObject& body = tw->create("Body");
        body.transform().setParent(&player.transform());
        body.addComponent<MouseLook>();
        body.addComponent<ScriptManager>();
        GameObject& hands = tw->create("Hands");
        hands.transform().setParent(&body.transform());
        hands.addComponent<ItemSwitcher>();
        GameObject& mount = tw->create("Mount");
        mount.transform().setParent(&body.transform());
        GameObject& camera = tw->create("Camera");
        camera.setTag("MainCamera");
        camera.addComponent<Camera>();
        camera.transform().setParent(&mount.transform());

        std::vector<Autosave*> out;
        for (int i = 0; i < zones; ++i) {
            GameObject& zone = tw->create("Autosave" + std::to_string(i));
            zone.addComponent<BoxCollider>().setIsTrigger(true);
            out.push_back(&zone.addComponent<Autosave>());
            SaveObject& save = zone.addComponent<SaveObject>();
            save.saveType = SaveObject::SaveType::AttributeSave;
            // The name becomes the zone's key in the save file, so each zone needs its own: zone 0
            // is read back as "autosave0".
            save.uniqueName = "autosave" + std::to_string(i);
        }
        world.releaseLifecycle();
        tw->step();
        return out;
    }

    // Calls the trigger handler directly, so no body has to move through the zone. The two steps
    // give the background write time to end and its result time to reach the zone.
    void enter(Autosave& zone, Collider& who) {
        zone.onTriggerEnter(who);
        tw->step(2);
    }
    int saveCount() const {
        // The folder may not exist before the first save, and `directory_iterator` throws on a
        // missing path.
        if (!fs::exists(saves())) return 0;
        int n = 0;
        for (const auto& e : fs::directory_iterator(saves())) n += e.path().extension() == ".sav" ? 1 : 0;
        return n;
    }
};

TEST_F(AutosaveTest, ZoneSavesOnceAndItsRecordSaysItIsSpent) {
    Autosave& zone = *build(1)[0];
    // The test never assigns `saveGame`: the zone has found the handler by the end of `build`.
    EXPECT_EQ(zone.saveGame.get(), handler);
    enter(zone, *playerBody);
    EXPECT_TRUE(zone.isPlayed);
    ASSERT_EQ(saveCount(), 1);
    ASSERT_TRUE(JsonManager::DeserializeData("Save0.sav"));
    // The saved record already says the zone is spent, so the flag must be set before the save
    // data is gathered, not after the write succeeds.
    EXPECT_EQ(JsonManager::Json()->at("autosave0").at("isPlayed"), true);

    enter(zone, *playerBody);
    EXPECT_EQ(saveCount(), 1) << "a spent zone does not save again";
}

// Three entries give two saves: the third returns to a spent zone, and spending one zone does not
// spend the other.
TEST_F(AutosaveTest, TwoZonesSaveOncePerZone) {
    std::vector<Autosave*> zones = build(2);
    enter(*zones[0], *playerBody);
    enter(*zones[1], *playerBody);
    enter(*zones[0], *playerBody);
    EXPECT_EQ(saveCount(), 2);
}

// The crate has a collider like the player's but lacks the player's tag, and it must neither save
// nor use up the zone.
TEST_F(AutosaveTest, OnlyThePlayerSetsItOff) {
    Autosave& zone = *build(1)[0];
    GameObject& crate = tw->create("Crate");
    enter(zone, crate.addComponent<BoxCollider>());
    EXPECT_FALSE(zone.isPlayed);
    EXPECT_EQ(saveCount(), 0);
}

TEST_F(AutosaveTest, FailedSaveLeavesTheZoneReadyToSaveAgain) {
    Autosave& zone = *build(1)[0];
    // Without settings the handler cannot save, so this failure comes before any file is written.
    handler->SaveLoadSettings = nullptr;
    enter(zone, *playerBody);
    EXPECT_FALSE(zone.isPlayed);
    EXPECT_EQ(saveCount(), 0);

    handler->SaveLoadSettings = settings;
    enter(zone, *playerBody);
    EXPECT_TRUE(zone.isPlayed);
    EXPECT_EQ(saveCount(), 1);
}

TEST_F(AutosaveTest, AWriteThatFailsInTheBackgroundLeavesTheZoneReadyToSaveAgain) {
    Autosave& zone = *build(1)[0];
    // A plain file at the folder's path makes the write itself fail, after the save has been
    // started.
    save_test::writeFile(saves(), "a file where the save folder should be");
    enter(zone, *playerBody);
    // The failure shows up in the log, and the flag set for the record has to be taken back.
    EXPECT_TRUE(tw->logContains("<color=red>Save failed: </color>")) << tw->logText();
    EXPECT_FALSE(zone.isPlayed);

    // Clears the path so that the next save can create its folder there.
    fs::remove(saves());
    enter(zone, *playerBody);
    EXPECT_TRUE(zone.isPlayed);
    ASSERT_EQ(saveCount(), 1);
    // The retry still gets the name Save0, so the failed attempt used up no number, and its record
    // again says the zone is spent.
    ASSERT_TRUE(JsonManager::DeserializeData("Save0.sav"));
    EXPECT_EQ(JsonManager::Json()->at("autosave0").at("isPlayed"), true);
}

}  // namespace
