// Fuzzes the readers of the content folder's own files: the input is build.json when it names
// "scenes", else project.json, and the other file is the shipped one. Oracle: a content folder the
// engine accepts has a build list whose every entry is found again by its name, at its index or at
// an earlier entry of the same name, and its first scene, when there is one, loads or is refused
// without harm.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/world.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::setUpProcess();
    fuzz::FreshRun run;
    const std::string_view input = fuzz::asText(data, size);
    run.writeContent(input.find("\"scenes\"") != std::string_view::npos ? "build.json" : "project.json", input);

    engine::World world;
    if (!engine::SceneManager::setContentRoot(run.content().string())) return 0;  // refused, with its line
    const int count = engine::SceneManager::sceneCountInBuildSettings();
    for (int i = 0; i < count; ++i) {
        const std::string name = engine::SceneManager::sceneNameByBuildIndex(i);
        const int found = engine::SceneManager::buildIndexOf(name);
        if (found < 0 || found > i) {
            fuzz::fail("build entry " + std::to_string(i) + " '" + name + "' is found at " + std::to_string(found));
        }
    }
    if (count > 0) (void)engine::SceneManager::loadScene(0);
    world.step(1.0f / 60.0f);
    return 0;
}
