// Fuzzes the save reader: the input is restored into a level as the load menu would (an input that
// starts as JSON is a save's text and is encrypted as the level expects; any other input is the
// file's bytes as they stand). A save whose "scene" is the school goes into the school, with its
// doors, keys, traps, key manager and hand items; a JSON input without "scene" is a hand-over file
// ("_nextSceneData.dat") that a new game of the test level takes; any other input goes into the test
// level as a save. Oracle: the save the game then writes reads back as the document it wrote, and
// the level takes it again: the file is read, decrypted and parsed, and every object's record
// applies.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/crypto.hpp"
#include "engine/platform/json.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/scene/asset_registry.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/framework/json_manager.hpp"
#include "game/framework/save_game_handler.hpp"
#include "game/framework/save_load_scriptable.hpp"
#include "tests/fuzz/fuzz_support.hpp"

using Orvanthe::JsonManager::JsonManager;

namespace {

constexpr const char* kTestLevel = "TestLevel";
constexpr const char* kSchool = "School";
constexpr const char* kHandOver = "_nextSceneData.dat";
constexpr int kFramesAfterLoad = 4;

bool startsAsJson(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && text[first] == '{';
}

/// The file the level would have written for this text.
std::string saveFileFor(std::string_view input) {
    if (!startsAsJson(input)) return std::string(input);
    std::string error;
    auto settings = engine::SceneManager::assets().load<SaveLoadScriptable>("data/save_settings.json", error);
    if (!settings) fuzz::fail("the shipped save settings cannot be read: " + error);
    if (!settings->enableEncryption) return std::string(input);
    auto sealed = engine::crypto::encryptToBase64(settings->cipherKey, input);
    // Text that is not UTF-8 cannot be a save the game wrote; it goes in as it stands.
    return sealed ? std::move(sealed).value() : std::string(input);
}

/// How the input reaches a level: its "scene" member, when it is JSON and has one.
struct Route {
    const char* level = kTestLevel;
    bool handOver = false;
};
Route routeOf(std::string_view input) {
    if (!startsAsJson(input)) return {};
    const std::optional<engine::Json> document = engine::parseJson(input);
    if (!document || !document->is_object()) return {};
    const auto scene = document->find("scene");
    if (scene == document->end()) return Route{kTestLevel, true};
    if (scene->is_string() && scene->get<std::string>() == kSchool) return Route{kSchool, false};
    return {};
}

/// Loads the level, with the load menu's choice of `saveName` or as a new game (which takes the
/// hand-over file), and lets its restore run.
SaveGameHandler& loadLevel(engine::World& world, const char* level, const std::string& saveName, bool newGame) {
    engine::Preferences::setInt("LoadGame", newGame ? 0 : 1);
    engine::Preferences::setString("LoadSaveName", saveName);
    if (!engine::SceneManager::loadScene(level)) fuzz::fail(std::string("the level ") + level + " does not load");
    for (int i = 0; i < kFramesAfterLoad; ++i) world.step(1.0f / 60.0f);
    SaveGameHandler* handler = engine::GameObject::findObjectOfType<SaveGameHandler>(true);
    if (!handler) fuzz::fail(std::string("the level ") + level + " has no SaveGameHandler");
    return *handler;
}

/// Saves the level in full and returns the name written and the document.
std::string saveLevel(engine::World& world, SaveGameHandler& handler, engine::Json& document) {
    const std::string before = handler.lastSave;
    if (!handler.Save(true)) fuzz::fail("the level restored from this input cannot be saved");
    document = JsonManager::DimensionalArray;
    world.step(1.0f / 60.0f);  // the write's outcome is taken in on the next frame
    if (handler.lastSave.empty() || handler.lastSave == before) fuzz::fail("the save was not written");
    return handler.lastSave;
}

/// Lines of a restore that say the file could not be read or a record could not be applied.
struct RestoreComplaints {
    std::vector<std::string> lines;
    RestoreComplaints() {
        engine::log::setSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Info) return;
            for (std::string_view mark : {"Load error", "Json parse error", "Decryption error", "File read error", "does not exist"}) {
                if (text.find(mark) != std::string_view::npos) lines.emplace_back(text);
            }
        });
    }
    ~RestoreComplaints() { fuzz::useQuietLog(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::setUpProcess();
    fuzz::FreshRun run;
    const std::string_view input = fuzz::asText(data, size);

    engine::World world;
    fuzz::prepareWorld(world, run.content(), true);
    const Route route = routeOf(input);
    if (route.handOver) fuzz::writeFile(run.dataFolder() / kHandOver, saveFileFor(input));
    else fuzz::writeFile(run.saves() / "Save0.sav", saveFileFor(input));
    SaveGameHandler& handler = loadLevel(world, route.level, "Save0.sav", route.handOver);

    engine::Json document;
    const std::string written = saveLevel(world, handler, document);

    RestoreComplaints complaints;
    if (!JsonManager::DeserializeData(written)) fuzz::fail("the game cannot read the save it wrote: " + written);
    const std::optional<engine::Json> reread = JsonManager::Json();
    const std::optional<engine::Json> expected = engine::parseJson(engine::dumpJson(document, 2));
    if (!reread || !expected || *reread != *expected) {
        fuzz::fail("the save read back differs from the document written:\n" + engine::dumpJson(document, 2));
    }
    if (!handler.LoadSavedSceneData(true)) fuzz::fail("the level does not take the game's own save " + written);
    world.step(1.0f / 60.0f);
    if (!complaints.lines.empty()) {
        fuzz::fail("the game's own save does not restore: " + complaints.lines.front() + "\n" + engine::dumpJson(document, 2));
    }
    return 0;
}
