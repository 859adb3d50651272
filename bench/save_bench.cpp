// Reading large stored files: a save restored into its level, preferences and configuration, by size.
// Each case runs at 10,000, 20,000 and 40,000 members; the fitted complexity line shows the growth.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/game_types.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/engine.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/background_task.hpp"
#include "engine/platform/preference_store.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/camera.hpp"
#include "game/framework/config_manager.hpp"
#include "game/framework/json_manager.hpp"
#include "game/framework/save_game_handler.hpp"
#include "game/framework/save_load_scriptable.hpp"
#include "game/framework/save_object.hpp"
#include "game/framework/script_manager.hpp"
#include "game/items/inventory.hpp"
#include "game/items/item_switcher.hpp"
#include "game/player/health_manager.hpp"
#include "game/player/mouse_look.hpp"

namespace fs = std::filesystem;
using Orvanthe::JsonManager::JsonManager;

namespace {

/// The application folders of one run in a temporary folder, removed afterwards.
struct Folders {
    // The destructor deletes this folder with everything in it, so nothing but the run's own files
    // may be placed under it.
    fs::path root;
    // Settings here are process-wide and every case starts from them, so they are cleared before
    // the new paths go in. The three path setters follow resetForTests, which would otherwise come
    // after them and could undo them.
    Folders() {
        // mkdtemp writes the chosen name over the six X's in place, so the pattern has to be a
        // writable string, not a literal.
        std::string pattern = (fs::temp_directory_path() / "narei-bench-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        engine::Application::resetForTests();
        engine::Application::setDataPath((root / "data").string());
        engine::Application::setPersistentDataPath((root / "persistent").string());
        engine::Application::setDocumentsPath((root / "documents").string());
        engine::Preferences::resetForTests();
        JsonManager::resetForTests();
        Orvanthe::Configuration::ConfigManager::resetForTests();
        engine::BackgroundTask::setRunInline(true);
    }
    // Puts the shared settings back before the folder goes, so the next case does not start from
    // values tied to a deleted path.
    ~Folders() {
        JsonManager::resetForTests();
        Orvanthe::Configuration::ConfigManager::resetForTests();
        engine::Preferences::resetForTests();
        engine::BackgroundTask::setRunInline(false);
        // With an error_code, remove_all reports a failure instead of throwing, which matters in a
        // destructor. A folder that can't be removed is left behind.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

// Every benchmark calls this, and the library may call one benchmark function several times. The
// static initialiser makes the registration happen once per process.
void setUp() {
    static const bool registered = [] {
        engine::log::setMinimumLevel(engine::LogLevel::Error);
        engine::registerEngineTypes();
        narei::registerGameTypes();
        return true;
    }();
    (void)registered;
}

/// A level as the game builds it, with `count` saveable objects, saved once in full.
struct SavedLevel {
    engine::World world;
    // Points at a component that belongs to `world`, so it is valid only while this SavedLevel
    // lives.
    SaveGameHandler* handler = nullptr;

    explicit SavedLevel(int count) {
        world.setActiveScene(world.createScene("Level1", 2));
        // The lifecycle is held until the whole hierarchy and the save settings are in place, and
        // released just before the first step.
        world.holdLifecycle();
        engine::GameObject& hub = world.createObject("GAMEMANAGER");
        Inventory& inventory = hub.addComponent<Inventory>();
        engine::GameObject& slot = world.createObject("Slot");
        world.createObject("Frame").transform().setParent(&slot.transform());
        inventory.slots.emplace_back(&slot);
        handler = &hub.addComponent<SaveGameHandler>();
        auto settings = std::make_shared<SaveLoadScriptable>("SaveSettings");
        settings->filePath = Orvanthe::JsonManager::FilePath::GameSavesPath;
        // The save is written with encryption on, so the timed restore covers an encrypted file.
        settings->enableEncryption = true;
        settings->cipherKey = "0123456789abcdef";
        handler->SaveLoadSettings = settings;

        engine::GameObject& player = world.createObject("Player");
        player.addComponent<HealthManager>();
        engine::GameObject& body = world.createObject("Body");
        body.transform().setParent(&player.transform());
        body.addComponent<MouseLook>();
        body.addComponent<ScriptManager>();
        engine::GameObject& hands = world.createObject("Hands");
        hands.transform().setParent(&body.transform());
        hands.addComponent<ItemSwitcher>();
        engine::GameObject& camera = world.createObject("Camera");
        camera.setTag("MainCamera");
        camera.addComponent<engine::Camera>();
        camera.transform().setParent(&body.transform());

        for (int i = 0; i < count; ++i) {
            SaveObject& saved = world.createObject("Lamp").addComponent<SaveObject>();
            // All the objects share the name "Lamp"; uniqueName tells them apart. A count of 3
            // gives lamp_0, lamp_1 and lamp_2.
            saved.saveType = SaveObject::SaveType::ObjectActive;
            saved.uniqueName = "lamp_" + std::to_string(i);
        }
        world.releaseLifecycle();
        world.step(1.0f / 60.0f);  // the first frame finds the saveable objects
        // Stops the program if the save fails, since the benchmark would have no file to read.
        // Unlike an assert, this also holds in release builds.
        if (!handler->Save(true)) std::abort();
    }
};

void RestoreSave(benchmark::State& state) {
    setUp();
    // Declared before the level, so it is destroyed after it: the folder outlives the world that
    // saves into it.
    Folders folders;
    const int count = static_cast<int>(state.range(0));
    SavedLevel level(count);
    for (auto _ : state) {
        // Both steps are timed together, and the scene is restored only if the file was read.
        // Building and saving the level happen before the loop and are not counted.
        if (!JsonManager::DeserializeData("Save0.sav") || !level.handler->LoadSavedSceneData(true)) {
            state.SkipWithError("the save did not restore");
            // SkipWithError only marks the run as failed; the loop has to be left by hand.
            break;
        }
    }
    state.SetComplexityN(count);
    state.counters["members"] = count;
}
// oN fits time = c * N over the three sizes. Times of 10, 20 and 40 ms fit exactly, while 10, 40
// and 160 ms would show up as a large RMS error.
BENCHMARK(RestoreSave)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void ReadPreferences(benchmark::State& state) {
    setUp();
    Folders folders;
    const int count = static_cast<int>(state.range(0));
    const std::string folder = engine::Application::persistentDataPath();
    {
        // The writing store lives in its own block, so it is gone before the timed stores read the
        // folder.
        engine::PreferenceStore store;
        store.load(folder);
        for (int i = 0; i < count; ++i) store.setFloat("Volume" + std::to_string(i), 0.5f);
        if (!store.save()) std::abort();
    }
    for (auto _ : state) {
        // A fresh store on each pass makes load start from an empty object every time.
        engine::PreferenceStore store;
        if (store.load(folder) != engine::PreferenceStore::LoadResult::Loaded) std::abort();
        benchmark::DoNotOptimize(store.hasKey("Volume0"));
    }
    state.SetComplexityN(count);
}
BENCHMARK(ReadPreferences)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void ReadConfiguration(benchmark::State& state) {
    setUp();
    Folders folders;
    using Orvanthe::Configuration::ConfigManager;
    const int count = static_cast<int>(state.range(0));
    const std::string folder = engine::Application::dataPath() + "/Data";
    fs::create_directories(folder);
    {
        // The block closes the stream, which flushes the file to disk before the timed loop opens
        // it.
        std::ofstream file(folder + "/GameConfig.cfg");
        file << "[Input]\n";
        for (int i = 0; i < count; ++i) file << "Key" << i << " \"Value\"\n";
    }
    for (auto _ : state) {
        // Drops what the previous pass read; otherwise later passes could be answered from memory.
        // The reset comes before SetFilename so that it does not clear the new name.
        ConfigManager::resetForTests();
        ConfigManager::SetFilename("GameConfig");
        benchmark::DoNotOptimize(ConfigManager::GetSectionKeys("Input"));
    }
    state.SetComplexityN(count);
}
BENCHMARK(ReadConfiguration)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
