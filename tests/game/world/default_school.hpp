// Test helper: the default content's school, loaded as the runner loads it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/game_types.hpp"
#include "engine/engine.hpp"
#include "engine/navigation/navigation_system.hpp"
#include "engine/platform/application.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/testing/test_world.hpp"

namespace school_test {

/// Registers every type, loads the default content's school into the world and runs `frames` frames;
/// a failure, with the log, when it does not load or a content file reports a fault. A fresh data folder
/// has no configuration yet (its own error line), so only faults that name their file count.
inline ::testing::AssertionResult loadDefaultSchool(engine::testing::TestWorld& tw, int frames = 1) {
    engine::registerEngineTypes();
    narei::registerGameTypes();
    tw.world().system<engine::NavigationSystem>();
    engine::Application::setStreamingAssetsPath(NAREI_DEFAULT_CONTENT "/StreamingAssets");
    if (!engine::SceneManager::setContentRoot(NAREI_DEFAULT_CONTENT)) return ::testing::AssertionFailure() << "no content";
    if (!engine::SceneManager::loadScene("School")) return ::testing::AssertionFailure() << tw.logText();
    tw.step(frames);
    for (const engine::testing::LogRecord& r : tw.log()) {
        if (r.text.find(".json: ") != std::string::npos || r.text.find("Exception in ") != std::string::npos)
            return ::testing::AssertionFailure() << tw.logText();
    }
    return ::testing::AssertionSuccess();
}

}  // namespace school_test
