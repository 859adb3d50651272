#include "app/runner.hpp"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "app/game_types.hpp"
#include "app/run_trace.hpp"
#include "app/type_catalog.hpp"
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
#include "engine/scene/scene_system.hpp"
#include "engine/scene/script_runner.hpp"
#include "engine/scene/state_dump.hpp"
#include "game/framework/config_manager.hpp"
#include "game/framework/json_manager.hpp"

namespace narei {
namespace {

using Orvanthe::JsonManager::JsonManager;

constexpr double kNoScriptSeconds = 60.0;

bool isIndex(const std::string& s) {
    return !s.empty() && s.size() < 10 && s.find_first_not_of("0123456789") == std::string::npos;
}

std::string seconds(double s) {
    std::ostringstream out;
    out << s;
    return out.str();
}

/// Restores the default log sink when the run ends, before the log and trace files close.
struct SinkGuard {
    ~SinkGuard() { engine::log::setSink({}); }
};

/// Follows the game's background save writes, so that the run reports every one and waits for the
/// last: the game reports a write on a later frame, which a run that ends at once never reaches.
class SaveWatch {
public:
    explicit SaveWatch(RunTrace& trace) : trace_(trace) {
        JsonManager::writeObserver = [this](const std::string&, bool ok, const std::string& error) {
            if (!ok) ++failures_;
            trace_.save("game", ok, error);
            // the game's own saved line is a debugging line; the run always says how a save ended
            if (ok && !JsonManager::enableDebug) engine::log::info("narei: Game Saved.");
        };
    }
    ~SaveWatch() { JsonManager::writeObserver = nullptr; }
    SaveWatch(const SaveWatch&) = delete;
    SaveWatch& operator=(const SaveWatch&) = delete;

    /// At the end of the run: waits for the write in progress and reports it as the game would.
    void finish() {
        JsonManager::waitForPendingWrite();
    }

    int failures() const { return failures_; }

private:
    RunTrace& trace_;
    int failures_ = 0;
};

/// The content path of a scene file given by its file path (relative to the current folder or
/// absolute), when the file lies inside the content folder.
std::optional<std::string> contentPathOf(const std::string& file, const std::string& content) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    const std::filesystem::path target = std::filesystem::weakly_canonical(file, ec);
    if (ec) return std::nullopt;
    const std::filesystem::path root = std::filesystem::weakly_canonical(content, ec);
    if (ec) return std::nullopt;
    const std::filesystem::path relative = target.lexically_relative(root);
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
    return relative.generic_string();
}

void listScenes(engine::World& world) {
    const auto& build = world.system<engine::SceneSystem>().buildList();
    std::string list;
    for (std::size_t i = 0; i < build.size(); ++i) {
        list += (i ? ", " : "") + std::to_string(i) + " " + build[i].name + " (" + build[i].path + ")";
    }
    engine::log::error("narei: --scene takes a build index, a name or a path of the build list (" +
                       (list.empty() ? std::string("the build list is empty") : list) +
                       "), or the content path of another scene file of the content folder.");
}

/// Loads the first scene: a build index, a name of the build list, a content path ("scenes/x.json"),
/// or the file path of a scene file inside the content folder. False (with the scenes listed when
/// there is no such scene) when it cannot load.
bool loadFirstScene(engine::World& world, const std::string& scene, const std::string& content) {
    if (isIndex(scene)) {
        if (std::stoi(scene) < engine::SceneManager::sceneCountInBuildSettings()) {
            return engine::SceneManager::loadScene(std::stoi(scene));
        }
    } else if (engine::SceneManager::buildIndexOf(scene) >= 0 ||
               (!std::filesystem::path(scene).is_absolute() && engine::files::exists(content + "/" + scene))) {
        return engine::SceneManager::loadScene(scene);
    } else if (std::optional<std::string> path = contentPathOf(scene, content)) {
        return engine::SceneManager::loadScene(*path);
    }
    engine::log::error("narei: no scene '" + scene + "' in the content folder '" + content + "'.");
    listScenes(world);
    return false;
}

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
    std::string error;
    RunTrace trace;
    if (!options.trace.empty() && !trace.open(options.trace, error)) {
        engine::log::error("narei: " + error + ".");
        return 2;
    }

    // the script is read first, so that its expectLog steps see every line of the run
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
        script->setObserver([&trace](const engine::ScriptStep& step, const engine::StepResult& result) {
            trace.step(step, result);
        });
    }
    // a script given on the command line is a test of the run; the main job is the game played, so
    // `narei --seconds 5` may stop it early
    const bool strict = options.strict.value_or(!options.script.empty());

    SinkGuard sinkGuard;
    const bool quiet = options.quiet;
    engine::ScriptRunner* runner = script ? &*script : nullptr;
    engine::log::setSink([&logFile, &trace, runner, quiet](engine::LogLevel level, std::string_view text) {
        if (!quiet || level == engine::LogLevel::Error) {
            std::fwrite(text.data(), 1, text.size(), stdout);
            std::fputc('\n', stdout);
        }
        if (logFile.is_open()) {
            logFile.write(text.data(), static_cast<std::streamsize>(text.size()));
            logFile.put('\n');
            logFile.flush();
        }
        trace.log(level, text);
        if (runner) runner->recordLogLine(text);
    });

    const std::string data = options.data.empty() ? defaultDataFolder() : options.data;
    if (!engine::files::createDirectory(data, &error)) {
        engine::log::error("Cannot use the data folder '" + data + "': " + error);
        trace.end(0, {}, 2);
        return 2;
    }
    engine::Application::setDataPath(data);
    engine::Application::setPersistentDataPath(data);  // the preference store reads it on first use
    engine::Application::setDocumentsPath(data + "/Documents");
    engine::Application::setStreamingAssetsPath(options.content + "/StreamingAssets");
    // the command line overrides what the script is written for
    const engine::InputScript* played = script ? &script->script() : nullptr;
    const std::uint32_t seed = options.seedGiven || !played || !played->seed() ? options.seed : *played->seed();
    const float frameTime =
        options.frameTimeGiven || !played || !played->frameTime() ? options.frameTime : *played->frameTime();
    engine::Random::initState(seed);
    engine::registerEngineTypes();
    registerGameTypes();
    const int configFailuresBefore = Orvanthe::Configuration::ConfigManager::failedWrites;

    engine::World world;
    trace.setClock(&world);
    world.system<engine::InputSystem>();  // present from the first frame
    world.system<engine::NavigationSystem>();  // builds each scene's nav mesh as it loads
    world.system<SceneLoadTracer>().trace = &trace;
    if (!engine::SceneManager::setContentRoot(options.content)) {
        trace.end(0, {}, 2);
        return 2;
    }

    // the scene named on the command line, else the script's own, else build index 0
    std::string scene = options.scene;
    if (!options.sceneGiven && script && script->script().scene()) scene = *script->script().scene();
    trace.start(options.content, scene, scriptPath, seed, frameTime);
    // no frame is running yet: the first scene loads at once
    if (!loadFirstScene(world, scene, options.content)) {
        trace.end(0, {}, 2);
        return 2;
    }

    long long frameLimit = -1;
    if (options.seconds) frameLimit = static_cast<long long>(std::ceil(*options.seconds / frameTime - 1e-6));
    else if (!script) frameLimit = static_cast<long long>(std::ceil(kNoScriptSeconds / frameTime - 1e-6));

    SaveWatch saves(trace);
    long long frames = 0;
    bool scriptDone = false;
    bool quit = false;
    for (;;) {
        if (script) script->runDue(world);
        if (frameLimit >= 0 && frames >= frameLimit) break;
        // the frame after the last step, so the input it fed is seen
        if (frameLimit < 0 && scriptDone) break;
        if (script && script->finished()) scriptDone = true;
        world.step(frameTime);
        ++frames;
        if (engine::Application::quitRequested()) {
            quit = true;
            break;
        }
    }
    const double endTime = world.timeState().unscaledTime;
    if (script && !script->finished()) {
        const std::string why = quit ? "the game quit at " + seconds(endTime) + " s"
                                     : "the run ended at " + seconds(endTime) + " s (--seconds " + seconds(*options.seconds) + ")";
        if (strict) {
            script->failUnrun(why);
        } else {
            engine::log::info("narei: " + why + ", before the script's step at " + seconds(script->nextStepTime()) + " s.");
        }
    }
    saves.finish();

    int status = 0;
    if (!options.dump.empty() && !engine::writeStateDump(world, options.dump)) status = 1;
    engine::log::info("narei: " + std::to_string(frames) + " frames of scene " + world.activeScene().name() + ".");
    if (engine::Preferences::store().isLoaded()) {
        const bool stored = engine::Preferences::save();
        trace.save("preferences", stored, stored ? std::string() : "the preference file was not written (the line above)");
        if (!stored) {
            engine::log::error("narei: the preferences were not saved (the line above).");
            status = 1;
        }
    }
    if (saves.failures() > 0) {
        engine::log::error("narei: " + std::to_string(saves.failures()) + " save(s) of the game failed (the lines above).");
        status = 1;
    }
    if (const int failed = Orvanthe::Configuration::ConfigManager::failedWrites - configFailuresBefore; failed > 0) {
        engine::log::error("narei: " + std::to_string(failed) + " write(s) of the configuration failed (the lines above).");
        status = 1;
    }
    const int failedSteps = script ? script->failedSteps() : 0;
    const int contentErrors = world.system<engine::SceneSystem>().contentErrors();
    if (failedSteps > 0) {
        const std::string line = "narei: " + std::to_string(failedSteps) + " of " +
                                 std::to_string(script->script().steps().size()) + " script steps failed.";
        strict ? engine::log::error(line) : engine::log::warning(line);
    }
    if (contentErrors > 0) {
        const std::string line = "narei: the content had " + std::to_string(contentErrors) + " error(s) (the lines above).";
        strict ? engine::log::error(line) : engine::log::warning(line);
    }
    if (strict && (failedSteps > 0 || contentErrors > 0)) status = 1;
    trace.end(frames, world.activeScene().name(), status);
    return status;
}

int runDiscovery(const RunnerOptions& options) {
    engine::registerEngineTypes();
    registerGameTypes();
    if (options.listTypes) std::fputs(listComponentTypes().c_str(), stdout);
    if (options.describe.empty()) return 0;
    std::string text;
    const bool found = describeType(options.describe, text);
    std::fputs(text.c_str(), found ? stdout : stderr);
    return found ? 0 : 2;
}

}  // namespace narei
