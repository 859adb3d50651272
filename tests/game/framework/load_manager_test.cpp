/*
 * Runs the save menu against real files in a sandboxed folder. A test first writes its save files,
 * then calls open(), which builds the scene, wires the menu and runs one frame so that the list is
 * filled. After that it acts through the event system, a button click or a direct call, and checks
 * the rows in saveCache, the files on disk and the stored preferences. Those preferences matter
 * because they are how the menu hands its choice to the next scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>


#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/background_task.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/text.hpp"
#include "game/framework/framework_types.hpp"
#include "game/framework/json_manager.hpp"
#include "tests/game/framework/save_test_support.hpp"
#include "game/framework/load_manager.hpp"
#include "game/framework/save_load_scriptable.hpp"
#include "game/framework/saved_game.hpp"

using namespace engine;
using Orvanthe::JsonManager::FilePath;
using Orvanthe::JsonManager::JsonManager;
namespace fs = std::filesystem;

namespace {

struct LoadManagerTest : ::testing::Test {
    save_test::Sandbox sandbox;
    // Stays null until open(), so files can be put in place before any menu exists. Declared after
    // the sandbox, it is destroyed first, while the sandbox still stands. The raw pointers below
    // refer to objects of this world and are valid only as long as it lives.
    std::unique_ptr<engine::testing::TestWorld> tw;
    LoadManager* menu = nullptr;
    GameObject* content = nullptr;
    Text* empty = nullptr;
    EventSystem* events = nullptr;

    LoadManagerTest() { registerFrameworkTypes(); }

    fs::path saves() const { return sandbox.saves(); }

    // The scene name is pasted into the JSON unescaped, so it must not contain quotes or
    // backslashes. The date is fixed because the listing test compares a label with it.
    void writeSave(const std::string& name, const std::string& scene) {
        writeRaw(name, "{\"scene\": \"" + scene + "\", \"dateTime\": \"2024-01-02 03:04:05\", \"playerData\": {}}");
    }
    // The folder is created first because an ofstream does not make missing directories. The
    // stream is a temporary, so the text is flushed and the file closed before the function
    // returns.
    void writeRaw(const std::string& name, const std::string& text) {
        fs::create_directories(saves());
        std::ofstream(saves() / name) << text;
    }

    /// The menu with its row template, list parent, empty text, buttons and event system; one frame run.
    void open() {
        tw = std::make_unique<engine::testing::TestWorld>();
        World& world = tw->world();
        // The menu's references are null when addComponent returns, so lifecycle calls are held
        // back until every field below has been assigned.
        world.holdLifecycle();
        events = &tw->create("EventSystem").addComponent<EventSystem>();
        GameObject& row = tw->create("Row");
        SavedGame& entry = row.addComponent<SavedGame>();
        // Each pair joins a label's name with a pointer to the SavedGame field that must refer to
        // it, so one loop body builds both labels.
        for (auto [name, field] : {std::pair{"Scene", &SavedGame::sceneName}, std::pair{"Date", &SavedGame::dateTime}}) {
            GameObject& label = tw->create(name);
            label.transform().setParent(&row.transform());
            entry.*field = &label.addComponent<Text>();
        }
        // The template is an ordinary object in the same world as the rows, so it is switched off
        // to keep it from showing as one.
        row.setActive(false);
        content = &tw->create("Content");
        empty = &tw->create("Empty").addComponent<Text>();
        menu = &tw->create("LoadMenu").addComponent<LoadManager>();
        auto settings = std::make_shared<SaveLoadScriptable>("SaveSettings");
        settings->filePath = FilePath::GameSavesPath;
        menu->SaveLoadSettings = settings;
        menu->SavedGamePrefab = &row;
        menu->SavedGameContent = &content->transform();
        menu->EmptyText = empty;
        menu->loadButton = &tw->create("Load").addComponent<Button>();
        menu->deleteButton = &tw->create("Delete").addComponent<Button>();
        world.releaseLifecycle();
        tw->step();
    }

    // Returns file names in cache order and skips null entries, so a test can compare both the
    // content and the order of the list in one go.
    std::vector<std::string> listed() const {
        std::vector<std::string> names;
        for (const auto& row : menu->saveCache) {
            if (row) names.push_back(row->getComponent<SavedGame>()->save);
        }
        return names;
    }
};

// Save1 is written before Save0, so the expected order cannot come from the order of writing.
// Save10.sav has valid content and is left out for its name alone, while Save2.sav has a fitting
// name and is left out because its text does not parse.
TEST_F(LoadManagerTest, ListsOnlySave0ToSave9ThatRead) {
    writeSave("Save1.sav", "Level1");
    writeSave("Save0.sav", "Level2");
    writeSave("Save10.sav", "Level1");
    writeRaw("Save2.sav", "not json");
    writeRaw("_nextSceneData.dat", "{}");
    open();

    EXPECT_EQ(listed(), (std::vector<std::string>{"Save0.sav", "Save1.sav"}));
    EXPECT_FALSE(empty->gameObject().activeSelf());
    SavedGame& first = *menu->saveCache[0]->getComponent<SavedGame>();
    EXPECT_EQ(first.scene, "Level2");
    EXPECT_EQ(first.sceneName->text, "Level2");
    EXPECT_EQ(first.dateTime->text, "2024-01-02 03:04:05");
    EXPECT_EQ(menu->saveCache[0]->transform().parent(), &content->transform());
    // Every row writes the entry, so it names the last file listed though nothing was loaded.
    EXPECT_EQ(Preferences::getString("LoadSaveName"), "Save1.sav");
}

TEST_F(LoadManagerTest, EmptyFolderShowsEmptyTextAndMissingFolderKeepsIt) {
    fs::create_directories(saves());
    open();
    EXPECT_TRUE(empty->gameObject().activeSelf());
    EXPECT_TRUE(menu->saveCache.empty());

    fs::remove_all(saves());
    // Switched off by hand so that a LoadSaves() call that showed the text for a missing folder
    // would be noticed. An existing but empty folder does show it.
    empty->gameObject().setActive(false);
    menu->LoadSaves();
    EXPECT_FALSE(empty->gameObject().activeSelf());
}

TEST_F(LoadManagerTest, SelectionFollowsTheUiAndGatesTheButtons) {
    writeSave("Save0.sav", "Level1");
    open();
    EXPECT_FALSE(menu->loadButton->interactable());

    events->setSelectedGameObject(menu->saveCache[0].get());
    tw->step();
    // One frame is enough for the menu to pick up the selected row. The buttons are checked only
    // after the second step, since they follow one frame later.
    EXPECT_EQ(menu->save.get(), menu->saveCache[0].get());
    events->setSelectedGameObject(&menu->loadButton->gameObject());
    tw->step();
    EXPECT_EQ(menu->save.get(), menu->saveCache[0].get()) << "selecting the load button keeps the row";
    EXPECT_TRUE(menu->loadButton->interactable());
    EXPECT_TRUE(menu->deleteButton->interactable());
    events->setSelectedGameObject(nullptr);
    tw->step();
    EXPECT_EQ(menu->save.get(), nullptr);
}

TEST_F(LoadManagerTest, DeleteRemovesTheFileRebuildsAndSelectsNothing) {
    writeSave("Save0.sav", "Level1");
    writeSave("Save1.sav", "Level1");
    open();
    events->setSelectedGameObject(menu->saveCache[0].get());
    tw->step(2);  // the buttons follow the selection one frame later
    // No frame runs between this selection and the click, so the click acts on the row picked in
    // the frames before.
    events->setSelectedGameObject(&menu->deleteButton->gameObject());
    menu->deleteButton->click();
    tw->step();

    EXPECT_FALSE(fs::exists(saves() / "Save0.sav"));
    EXPECT_EQ(listed(), (std::vector<std::string>{"Save1.sav"}));
    // listed() reads only saveCache and would miss old rows left in the scene. Two rows stood here
    // before, so a rebuild that added without clearing would give 3.
    EXPECT_EQ(content->transform().childCount(), 1);
    EXPECT_EQ(menu->save.get(), nullptr);
    EXPECT_FALSE(menu->deleteButton->interactable());
}

// Both leave the menu's scene, so each gets a menu of its own.
TEST_F(LoadManagerTest, LoadWritesWhatTheLoaderAndLevelRead) {
    writeSave("Save0.sav", "Level3");
    open();
    // Picks the row directly, without the event system, so no frame has to run before Load().
    menu->SelectSave(menu->saveCache[0]);
    menu->Load();
    EXPECT_EQ(Preferences::getInt("LoadGame"), 1);
    EXPECT_EQ(Preferences::getString("LoadSaveName"), "Save0.sav");
    EXPECT_EQ(Preferences::getString("LevelToLoad"), "Level3");
}

TEST_F(LoadManagerTest, NewGameWritesWhatTheLoaderAndLevelRead) {
    writeSave("Save0.sav", "Level3");
    // Starts from 1 so that the 0 at the end shows a change. The save on disk names Level3, so
    // TestLevel can only come from the argument.
    Preferences::setInt("LoadGame", 1);
    open();
    menu->NewGame("TestLevel");
    EXPECT_EQ(Preferences::getInt("LoadGame"), 0);
    EXPECT_EQ(Preferences::getString("LevelToLoad"), "TestLevel");
}

}  // namespace
