/*
 * Brings configuration handler components to life in a test world and checks which file they open,
 * what they report through Error and the log, and what they leave in the preferences. Most tests
 * build the handler through spawn or spawnInLevel, which hold the lifecycle calls until the fields
 * and neighbouring components are in place. What the handler should find at creation, such as a
 * file or a stored name, therefore has to exist before the spawn. Results are then read from the
 * handler, the static ConfigManager, the preferences and the disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/testing/test_world.hpp"
#include "game/framework/config_handler.hpp"
#include "game/framework/framework_types.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "tests/game/framework/config_test_support.hpp"

using namespace engine;
using Orvanthe::Configuration::ConfigManager;
using ConfigFilePath = Orvanthe::Configuration::FilePath;

namespace {

// A component of the same scene that reads the configuration at its first frame.
struct VolumeReader : Behaviour {
    // Stays at -1 if no handler was found, so that case cannot pass for a value read from the
    // file.
    float volume = -1.0f;
    void onFirstFrame() override {
        if (auto* config = GameObject::findObjectOfType<ConfigHandler>()) volume = config->Deserialize<float>("Game", "Volume");
    }
};

struct ConfigHandlerTest : ::testing::Test {
    // Declared before the world: members are destroyed in reverse order, so the folders and the
    // reset store outlast the components that use them.
    config_test::Sandbox box;
    engine::testing::TestWorld tw;

    void SetUp() override { registerFrameworkTypes(); }

    /// A handler created the way a scene load creates it: fields first, then onCreate.
    ConfigHandler& spawn(const std::function<void(GameObject&, ConfigHandler&)>& setUp = {}) {
        tw.world().holdLifecycle();
        GameObject& object = tw.create("Options");
        ConfigHandler& handler = object.addComponent<ConfigHandler>();
        // The default argument is an empty function, and calling one would throw, hence the check.
        if (setUp) setUp(object, handler);
        tw.world().releaseLifecycle();
        return handler;
    }
    /// A handler beside the level hub, as on a level's "GAMEMANAGER".
    ConfigHandler& spawnInLevel() {
        // The hub is added before spawn releases the lifecycle, so both components are on the
        // object when the creation calls run.
        return spawn([](GameObject& object, ConfigHandler&) { object.addComponent<ZEMT_GameManager>(); });
    }
};

}  // namespace

TEST_F(ConfigHandlerTest, MenuHandlerWithoutAFileWarnsStoresItsNameAndTheFirstChangeCreatesTheFile) {
    ConfigHandler& handler = spawn();
    // Outside a level a missing file sets Error but is logged as a warning, which is why the count
    // of error lines stays 0.
    EXPECT_TRUE(handler.Error);
    EXPECT_TRUE(tw.logContains("<color=yellow>Config Warning: GameConfig does not exist in the Data folder! Config "
                               "will be created automatically.</color>"));
    EXPECT_EQ(tw.logCount(LogLevel::Error), 0);
    EXPECT_EQ(Preferences::getString("GameConfig"), "GameConfig");
    EXPECT_EQ(ConfigManager::fullPath, box.configFile());

    handler.Serialize("Game", "Volume", 0.8f);
    tw.step();
    EXPECT_EQ(box.readConfig(), "[Game]\nVolume \"0.8\"\n");
}

TEST_F(ConfigHandlerTest, EveryComponentReadsTheConfigurationFromItsFirstFrame) {
    box.writeConfig("[Game]\nVolume \"0.4\"\n");
    // Both objects exist before any lifecycle call runs. The reader comes first in the scene, so
    // it gets 0.4 because the handler has read the file by the first frame, not because of
    // creation order.
    tw.world().holdLifecycle();
    VolumeReader& reader = tw.create("Reader").addComponent<VolumeReader>();  // earlier in the scene
    tw.create("Options").addComponent<ConfigHandler>();
    tw.world().releaseLifecycle();
    tw.step();
    EXPECT_FLOAT_EQ(reader.volume, 0.4f);
}

TEST_F(ConfigHandlerTest, DocumentsFolderIsUnderTheProductName) {
    // The product name is part of the documents path, so it is set before the folder is built and
    // the handler spawned.
    Application::setProductName("Narei");
    const std::string folder = Application::documentsPath() + "/Narei";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/Options.cfg") << "[Game]\nSensitivity \"3\"\n";

    ConfigHandler& handler = spawn([](GameObject&, ConfigHandler& h) {
        h.savePath = ConfigFilePath::DocumentsPath;
        h.ConfigName = "Options";
    });
    EXPECT_FALSE(handler.Error);
    EXPECT_EQ(handler.Deserialize<int>("Game", "Sensitivity"), 3);
    EXPECT_EQ(ConfigManager::fullPath, folder + "/Options.cfg");
}

TEST_F(ConfigHandlerTest, KeysReadAreCountedAndReachedByIndex) {
    box.writeConfig("[Input]\nUse \"E\"\nFire \"Mouse0\"\n");
    ConfigHandler& handler = spawn();
    EXPECT_EQ(handler.GetKeysCount(), 2);
    EXPECT_EQ(handler.GetKey(1), "Fire");
    EXPECT_EQ(handler.GetKeysSectionCount("Input"), 2);
    // Indexes start at 0, so with two keys 2 is the first one out of range; it gives an empty
    // string and a log line.
    EXPECT_EQ(handler.GetKey(2), "");
    EXPECT_TRUE(tw.logContains("Config Error: key index 2 is outside the 2 keys read"));
    EXPECT_EQ(handler.Deserialize<KeyCode>("Input", "Fire"), KeyCode::Mouse0);
}

TEST_F(ConfigHandlerTest, SpinnerShowsForTheGivenSecondsOfGameTime) {
    GameObject* spinner = nullptr;
    ConfigHandler& handler = spawn([&](GameObject&, ConfigHandler& h) {
        spinner = &tw.create("Spinner");
        spinner->setActive(false);
        h.Spinner = spinner;
    });
    // Five frames of 0.25 s make 1.25 s, short of the 1.5 s asked for; two more make 1.75 s, past
    // it. A quarter is exact in binary, so the sums carry no rounding error.
    tw.setFrameTime(0.25f);
    handler.ShowSpinner(1.5f);
    EXPECT_TRUE(spinner->activeSelf());
    tw.step(5);
    EXPECT_TRUE(spinner->activeSelf());
    tw.step(2);
    EXPECT_FALSE(spinner->activeSelf());
}

TEST_F(ConfigHandlerTest, LevelHandlerReadsTheFileTheMenuNamed) {
    // The preference holds the name without its extension: "Custom" leads to Custom.cfg.
    Preferences::setString("GameConfig", "Custom");
    box.writeConfig("[Game]\nVolume \"0.6\"\n", "Custom.cfg");
    ConfigHandler& handler = spawnInLevel();
    EXPECT_EQ(handler.ConfigName, "Custom");
    EXPECT_FALSE(handler.Error);
    EXPECT_EQ(ConfigManager::fullPath, box.configFile("Custom.cfg"));
    EXPECT_FLOAT_EQ(handler.Deserialize<float>("Game", "Volume"), 0.6f);
    EXPECT_FALSE(tw.logContains("Config Error"));
}

TEST_F(ConfigHandlerTest, LevelHandlerWithoutItsFileLogsAnErrorAndKeepsTheStore) {
    // Fills the static store in memory without creating a file, so the value can still be read
    // after the handler fails to find one.
    ConfigManager::UpdateDictionary("Game", "Volume", "0.7");  // read by an earlier scene
    ConfigHandler& handler = spawnInLevel();
    EXPECT_TRUE(handler.Error);
    bool logged = false;
    for (const auto& line : tw.log()) {
        logged |= line.level == LogLevel::Error && line.text == "Config Error: GameConfig does not exist in the Data folder!";
    }
    EXPECT_TRUE(logged) << tw.logText();
    EXPECT_EQ(handler.Deserialize("Game", "Volume"), "0.7");
    EXPECT_FALSE(Preferences::hasKey("GameConfig")) << "only handlers outside levels write the name";
}

TEST_F(ConfigHandlerTest, HostileStoredNameIsRefusedAndTheFileStaysInItsFolder) {
    // From data/Data this name would lead to data/x or data/x.cfg, the two paths checked at the
    // end. The handler falls back to GameConfig before it opens or writes a file.
    Preferences::setString("GameConfig", "../x");
    ConfigHandler& handler = spawnInLevel();
    EXPECT_TRUE(tw.logContains("Config Warning: the stored config name \"../x\" is not a plain file name; using GameConfig"));
    EXPECT_EQ(handler.ConfigName, "GameConfig");
    EXPECT_EQ(ConfigManager::fullPath, box.configFile());

    handler.Serialize("Game", "Volume", "1");
    EXPECT_TRUE(std::filesystem::exists(box.configFile()));
    EXPECT_FALSE(std::filesystem::exists(box.root() + "/data/x.cfg"));
    EXPECT_FALSE(std::filesystem::exists(box.root() + "/data/x"));
}
