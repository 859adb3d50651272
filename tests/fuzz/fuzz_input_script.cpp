// Fuzzes the input-script reader: the input is read as the runner reads a script file, and each of
// its steps then runs against the main menu, a frame apart, whatever its time.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/world.hpp"
#include "engine/scene/input_script.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/script_runner.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

constexpr std::size_t kMaxSteps = 48;
constexpr int kFramesPerStep = 2;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::setUpProcess();
    fuzz::FreshRun run;
    const std::string file = (run.root() / "script.json").string();
    fuzz::writeFile(file, fuzz::asText(data, size));

    std::string error;
    std::optional<engine::InputScript> script = engine::InputScript::load(file, error);
    if (!script) return 0;

    engine::World world;
    fuzz::prepareWorld(world, run.content(), true);
    if (!engine::SceneManager::loadScene(0)) fuzz::fail("the main menu does not load");
    engine::ScriptRunner runner(*script);
    std::size_t performed = 0;
    for (engine::ScriptStep step : script->steps()) {
        if (++performed > kMaxSteps) break;
        // A dump goes where the script says; here that is always inside this run's folder.
        if (step.action == engine::ScriptAction::Dump) step.json["dump"] = (run.root() / "dump.json").string();
        runner.perform(world, step);
        for (int i = 0; i < kFramesPerStep; ++i) world.step(1.0f / 60.0f);
    }
    return 0;
}
