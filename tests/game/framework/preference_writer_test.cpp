/*
 * Calls a component that writes preferences under the name held in its key field, by method name
 * through the world and directly, then reads the preferences back.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/testing/test_world.hpp"
#include "game/framework/framework_types.hpp"
#include "game/framework/preference_writer.hpp"
#include "tests/game/framework/config_test_support.hpp"

using namespace engine;

namespace {

struct PreferenceWriterTest : ::testing::Test {
    config_test::Sandbox sandbox;
    engine::testing::TestWorld tw;
    PreferenceWriter* writer = nullptr;
    void SetUp() override {
        registerFrameworkTypes();
        writer = &tw.create("PreferenceWriter").addComponent<PreferenceWriter>();
    }
};

}  // namespace

TEST_F(PreferenceWriterTest, ScriptCallsWriteTheEntryOfTheKeyField) {
    writer->key = "LevelToLoad";
    // The key is read at the time of each call, so changing it between calls sends the same
    // component to another entry.
    ASSERT_TRUE(tw.world().invoke(*writer, "setString", Value(std::string("TestLevel")), true));
    writer->key = "LoadGame";
    ASSERT_TRUE(tw.world().invoke(*writer, "setInt", Value(0), true));
    EXPECT_EQ(Preferences::getString("LevelToLoad"), "TestLevel");
    EXPECT_TRUE(Preferences::hasKey("LoadGame"));
    // The fallback of 7 tells a stored 0 from an entry that is not there.
    EXPECT_EQ(Preferences::getInt("LoadGame", 7), 0);
    writer->deleteKey();
    EXPECT_FALSE(Preferences::hasKey("LoadGame"));
}

// The key is left as constructed; the call must log a line naming the object and leave no entry
// under an empty name.
TEST_F(PreferenceWriterTest, WithoutAKeyNothingIsWrittenAndTheLineSaysSo) {
    writer->setString("TestLevel");
    EXPECT_TRUE(tw.logContains("PreferenceWriter on 'PreferenceWriter' has no key to write."));
    EXPECT_FALSE(Preferences::hasKey(""));
}
