#include "app/runner.hpp"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "app/game_types.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/engine.hpp"
#include "engine/input/input_system.hpp"
#include "engine/navigation/navigation_system.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/scene/input_script.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/script_runner.hpp"
#include "engine/scene/state_dump.hpp"

namespace narei {
namespace {

constexpr double kNoScriptSeconds = 60.0;

bool isIndex(const std::string& s) {
    return !s.empty() && s.size() < 10 && s.find_first_not_of("0123456789") == std::string::npos;
}

/// Restores the default log sink when the run ends, before the log file closes.
struct SinkGuard {
    ~SinkGuard() { engine::log::setSink({}); }
};

}  // namespace

int runGame(const RunnerOptions& options) {
    std::ofstream logFile;
    if (!options.log.empty()) {
        logFile.open(options.log, std::ios::out | std::ios::trunc);
        if (!logFile) {
            engine::log::error("Cannot open the log file '" + options.log + "'.");
            return 2;
        }
    }
    SinkGuard sinkGuard;
    const bool quiet = options.quiet;
    engine::log::setSink([&logFile, quiet](engine::LogLevel level, std::string_view text) {
        if (!quiet || level == engine::LogLevel::Error) {
            std::fwrite(text.data(), 1, text.size(), stdout);
            std::fputc('\n', stdout);
        }
        if (logFile.is_open()) {
            logFile.write(text.data(), static_cast<std::streamsize>(text.size()));
            logFile.put('\n');
            logFile.flush();
        }
    });

    const std::string data = options.data.empty() ? defaultDataFolder() : options.data;
    std::string error;
    if (!engine::files::createDirectory(data, &error)) {
        engine::log::error("Cannot use the data folder '" + data + "': " + error);
        return 2;
    }
    engine::Application::setDataPath(data);
    engine::Application::setPersistentDataPath(data);  // the preference store reads it on first use
    engine::Application::setDocumentsPath(data + "/Documents");
    engine::Application::setStreamingAssetsPath(options.content + "/StreamingAssets");
    engine::Random::initState(options.seed);
    engine::registerEngineTypes();
    registerGameTypes();

    engine::World world;
    world.system<engine::InputSystem>();  // present from the first frame
    world.system<engine::NavigationSystem>();  // builds each scene's nav mesh as it loads
    if (!engine::SceneManager::setContentRoot(options.content)) return 2;

    std::optional<engine::ScriptRunner> script;
    std::string scriptPath = options.script;
    if (scriptPath.empty() && !options.sceneGiven) {
        // the main job: a new game from the menu through the loader into the level
        const std::string mainJob = options.content + "/scripts/new_game.json";
        if (engine::files::exists(mainJob)) scriptPath = mainJob;
    }
    if (!scriptPath.empty()) {
        std::optional<engine::InputScript> parsed = engine::InputScript::load(scriptPath, error);
        if (!parsed) {
            engine::log::error(error);
            return 2;
        }
        script.emplace(std::move(*parsed));
    }

    // no frame is running yet: the first scene loads at once
    const bool loaded = isIndex(options.scene) ? engine::SceneManager::loadScene(std::stoi(options.scene))
                                               : engine::SceneManager::loadScene(options.scene);
    if (!loaded) return 2;

    const double frameTime = options.frameTime;
    long long frameLimit = -1;
    if (options.seconds) frameLimit = static_cast<long long>(std::ceil(*options.seconds / frameTime - 1e-6));
    else if (!script) frameLimit = static_cast<long long>(std::ceil(kNoScriptSeconds / frameTime - 1e-6));

    long long frames = 0;
    bool scriptDone = false;
    for (;;) {
        if (script) script->runDue(world);
        if (frameLimit >= 0 && frames >= frameLimit) break;
        // the frame after the last step, so the input it fed is seen
        if (frameLimit < 0 && scriptDone) break;
        if (script && script->finished()) scriptDone = true;
        world.step(options.frameTime);
        ++frames;
        if (engine::Application::quitRequested()) break;
    }

    int status = 0;
    if (!options.dump.empty() && !engine::writeStateDump(world, options.dump)) status = 1;
    engine::log::info("narei: " + std::to_string(frames) + " frames of scene " + world.activeScene().name() + ".");
    if (engine::Preferences::store().isLoaded()) engine::Preferences::save();
    return status;
}

}  // namespace narei
