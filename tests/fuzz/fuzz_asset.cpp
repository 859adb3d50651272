// Fuzzes the asset readers (data assets of every kind, animator controllers among them): the input
// is loaded as a content file, each asset of a list by its name; a controller then drives an
// animator for a few frames with its parameters set.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/json.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/json.hpp"
#include "engine/scene/asset_registry.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

// Both the path the input is written to and the prefix of each reference, so the two must stay the
// same.
constexpr const char* kFile = "data/fuzz.json";
constexpr std::size_t kMaxAssets = 16;
constexpr int kFrames = 8;

/// The references of the file's assets: the file itself, or "file#name" for each of a list.
std::vector<std::string> referencesIn(std::string_view text) {
    // The file itself comes first and is returned even when the text does not parse, so the loader
    // also meets malformed input.
    std::vector<std::string> references{kFile};
    const std::optional<engine::Json> doc = engine::parseJson(text);
    if (!doc || !doc->is_object() || !doc->contains("assets") || !(*doc)["assets"].is_array()) return references;
    for (const engine::Json& entry : (*doc)["assets"]) {
        // The list already holds the file itself, so this stops at 16 named assets, 17 references
        // in all.
        if (references.size() > kMaxAssets) break;
        // Entries without a string name are skipped, while repeated names are kept; a name "Walk"
        // gives "data/fuzz.json#Walk".
        if (entry.is_object() && entry.contains("name") && entry["name"].is_string()) {
            references.push_back(std::string(kFile) + "#" + entry["name"].get<std::string>());
        }
    }
    return references;
}

void drive(engine::World& world, const std::shared_ptr<engine::AnimatorController>& controller, std::uint32_t seed) {
    engine::Animator& animator = world.createObject("Animated").addComponent<engine::Animator>();
    animator.setController(controller);
    for (int frame = 0; frame < kFrames; ++frame) {
        for (const engine::AnimatorParameterInfo& p : animator.parameters()) {
            // Unsigned arithmetic wraps, so the sequence is well defined and the same input
            // replays the same values.
            seed = seed * 1664525u + 1013904223u;
            switch (p.type) {
                case engine::AnimatorParameterType::Float:
                    // The upper 24 bits fit a float exactly; divided by 65536 and shifted, they
                    // span -128 up to just under 128.
                    animator.setFloat(p.nameHash, static_cast<float>(seed >> 8) / 65536.0f - 128.0f);
                    break;
                case engine::AnimatorParameterType::Int:
                    // The upper 16 bits, 0 to 65535, become -32768 to 32767.
                    animator.setInt(p.nameHash, static_cast<int>(seed >> 16) - 32768);
                    break;
                case engine::AnimatorParameterType::Bool: animator.setBool(p.nameHash, (seed & 1u) != 0); break;
                case engine::AnimatorParameterType::Trigger:
                    // An even draw leaves the trigger as it was and does not reset it.
                    if ((seed & 1u) != 0) animator.setTrigger(p.nameHash);
                    break;
            }
        }
        // Steps after all parameters are set, so each frame evaluates one complete set of values.
        world.step(1.0f / 30.0f);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::setUpProcess();
    fuzz::FreshRun run;
    const auto input = fuzz::asText(data, size);
    run.writeContent(kFile, input);

    // Declared after the run, so the world is destroyed before the run and its folder object.
    engine::World world;
    fuzz::prepareWorld(world, run.content(), false);
    // Seeding from the input's size keeps a run reproducible from the input alone.
    std::uint32_t seed = static_cast<std::uint32_t>(size);
    for (const std::string& reference : referencesIn(input)) {
        std::string error;
        std::shared_ptr<engine::Asset> asset = engine::SceneManager::assets().load(reference, error);
        // A failed load or an asset of another kind casts to null and is skipped. The seed grows
        // with each controller driven, so two controllers in one file start from different values.
        if (auto controller = std::dynamic_pointer_cast<engine::AnimatorController>(asset)) drive(world, controller, seed++);
    }
    return 0;
}
