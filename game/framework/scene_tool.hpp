// Background scene loads that either switch as soon as they can or are held at 90 percent.
#pragma once

#include <memory>
#include <string>
#include <variant>

#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"
#include "engine/scene/scene_load_operation.hpp"

/// Priority asked of background loading while a load runs.
enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

NAREI_ENUM(ThreadPriority, {"Low", 0}, {"BelowNormal", 1}, {"Normal", 2}, {"High", 4});

namespace Orvanthe::Scene {

/// Static state that lasts for the whole run. The four loads are timed sequences: the caller starts
/// them on one of its own components, and each replaces every loaded scene (single mode).
class SceneTool {
public:
    /// Given to background loading when a load starts.
    inline static ThreadPriority threadPriority = ThreadPriority::High;
    /// The held load has reached 90 percent; cleared when the next held load starts.
    inline static bool LoadingDone = false;
    /// The load started last; null before the first.
    inline static std::shared_ptr<engine::SceneLoadOperation> async;

    /// By name or build index; the scene replaces the current ones as soon as loading reaches 90 percent.
    static engine::Sequence LoadSceneAsyncSwitch(std::string scene);
    static engine::Sequence LoadSceneAsyncSwitch(int scene);
    /// By name or build index, held back at 90 percent; sets LoadingDone there.
    static engine::Sequence LoadSceneAsync(std::string scene);
    static engine::Sequence LoadSceneAsync(int scene);
    /// Lets the held scene replace the current ones once LoadingDone is set; otherwise nothing.
    static void AllowSceneActivation();
    /// The active scene's name.
    static std::string GetCurrentScene();

private:
    static engine::Sequence run(std::variant<std::string, int> scene, bool held);
};

}  // namespace Orvanthe::Scene
