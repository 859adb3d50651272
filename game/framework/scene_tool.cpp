#include "game/framework/scene_tool.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/scene_manager.hpp"

namespace Orvanthe::Scene {

engine::Sequence SceneTool::LoadSceneAsyncSwitch(std::string scene) { return run(std::move(scene), false); }
engine::Sequence SceneTool::LoadSceneAsyncSwitch(int scene) { return run(scene, false); }
engine::Sequence SceneTool::LoadSceneAsync(std::string scene) { return run(std::move(scene), true); }
engine::Sequence SceneTool::LoadSceneAsync(int scene) { return run(scene, true); }

void SceneTool::AllowSceneActivation() {
    if (LoadingDone && async) async->setAllowSceneActivation(true);
}

std::string SceneTool::GetCurrentScene() { return engine::SceneManager::activeSceneName(); }

engine::Sequence SceneTool::run(std::variant<std::string, int> scene, bool held) {
    // A level must never start paused.
    engine::Time::setTimeScale(1.0f);
    // The engine loads in steps of one per frame whatever the priority, so threadPriority is only kept.
    std::shared_ptr<engine::SceneLoadOperation> op =
        std::holds_alternative<int>(scene) ? engine::SceneManager::loadSceneAsync(std::get<int>(scene))
                                           : engine::SceneManager::loadSceneAsync(std::get<std::string>(scene));
    op->setAllowSceneActivation(false);
    async = op;
    if (held) LoadingDone = false;

    // Follows its own operation: a later load replaces `async` but not what this one waits for.
    for (;;) {
        if (op->isDone()) {
            co_await engine::nextFrame();
            co_return;
        }
        if (op->progress() >= engine::SceneLoadOperation::kHeldProgress) {
            if (held) LoadingDone = true;
            else op->setAllowSceneActivation(true);
            co_await engine::nextFrame();
            co_return;
        }
        co_await engine::nextFrame();
    }
}

}  // namespace Orvanthe::Scene
