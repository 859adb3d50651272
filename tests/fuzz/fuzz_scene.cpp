// Fuzzes the scene and prefab readers: the input is loaded as a scene file beside the shipped
// content (its nav mesh built from its colliders, as in the game), played for a few frames and
// dumped, then instantiated as a prefab into it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/json.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/asset_registry.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/state_dump.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

constexpr int kFrames = 3;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::setUpProcess();
    fuzz::FreshRun run;
    const auto input = fuzz::asText(data, size);
    run.writeContent("scenes/fuzz.json", input);
    run.writeContent("prefabs/fuzz.json", input);

    engine::World world;
    fuzz::prepareWorld(world, run.content(), true);
    if (engine::SceneManager::loadScene("scenes/fuzz.json")) {
        for (int i = 0; i < kFrames; ++i) world.step(1.0f / 60.0f);
        (void)engine::stateDump(world);
    }
    std::string error;
    if (engine::GameObject* prefab = engine::SceneManager::assets().prefab("prefabs/fuzz.json", error)) {
        world.instantiate(*prefab);
        for (int i = 0; i < kFrames; ++i) world.step(1.0f / 60.0f);
        (void)engine::stateDump(world);
    }
    return 0;
}
