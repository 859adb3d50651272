/*
 * Checks that AudioVolumeController copies the configured Game/Volume to the global listener as
 * frames pass, and leaves the listener alone when the value is absent or not a number. The
 * configuration lives in a sandbox, and tests change it through ConfigManager between steps. The
 * listener's volume is static, so each test sets a known value first.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.hpp"
#include "engine/core/game_object.hpp"
#include "engine/testing/test_world.hpp"
#include "game/framework/config_handler.hpp"
#include "game/framework/config_manager.hpp"
#include "game/presentation/audio_volume_controller.hpp"
#include "game/presentation/presentation_types.hpp"
#include "tests/game/framework/config_test_support.hpp"

using namespace engine;
using Orvanthe::Configuration::ConfigManager;

namespace {

struct AudioVolumeControllerTest : ::testing::Test {
    // Declared before the world, so it is destroyed after it and the sandbox outlasts the
    // components.
    config_test::Sandbox box;
    engine::testing::TestWorld tw;
    AudioVolumeController* volume = nullptr;

    void SetUp() override {
        registerPresentationTypes();
        GameObject& object = tw.create("Audio");
        object.addComponent<ConfigHandler>();
        volume = &object.addComponent<AudioVolumeController>();
        // Drops set-up messages so that the tests see only what the frames log.
        tw.clearLog();
    }
};

TEST_F(AudioVolumeControllerTest, FollowsTheConfiguredVolume) {
    ASSERT_NE(volume->configHandler.get(), nullptr);
    AudioListener::setVolume(1.0f);
    tw.step();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f) << "no Game/Volume: nothing to follow";
    ConfigManager::UpdateDictionary("Game", "Volume", "0.3");
    tw.step();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.3f);
}

TEST_F(AudioVolumeControllerTest, UnreadableVolumeKeepsTheListenerAndIsSaidOnce) {
    AudioListener::setVolume(0.6f);
    ConfigManager::UpdateDictionary("Game", "Volume", "loud");
    tw.step();
    EXPECT_TRUE(tw.logContains("Game/Volume \"loud\" is not a number")) << tw.logText();
    // Taken after the first warning; three more frames with the same bad value must leave the
    // count as it is.
    const int warnings = tw.logCount(LogLevel::Warning);
    tw.step(3);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.6f);
    EXPECT_EQ(tw.logCount(LogLevel::Warning), warnings) << "said once, not every frame:\n" << tw.logText();
}

}  // namespace
