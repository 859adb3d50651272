/*
 * Exercises the achievement hook and the service flag in a test world built anew for each test.
 * The fixture registers the presentation types before it adds the component, then the tests call
 * the hook directly or by name and read back reportedAchievements and the world's log.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/json.hpp"
#include "engine/core/type_info.hpp"
#include "engine/testing/test_world.hpp"
#include "game/presentation/presentation_types.hpp"
#include "game/presentation/steam_achievement_manager.hpp"
#include "game/presentation/steam_manager.hpp"

using namespace engine;

namespace {

struct ServiceHooksTest : ::testing::Test {
    engine::testing::TestWorld tw;
    SteamAchievementManager* hook = nullptr;
    void SetUp() override {
        registerPresentationTypes();
        hook = &tw.create("Steam").addComponent<SteamAchievementManager>();
    }
};

}  // namespace

// The first expectation also fails if an instance from an earlier test in the same process is
// still reachable.
TEST_F(ServiceHooksTest, InstanceIsSetAtTheFirstFrameNotOnCreation) {
    EXPECT_EQ(SteamAchievementManager::instance.get(), nullptr);
    tw.step();
    EXPECT_EQ(SteamAchievementManager::instance.get(), hook);
}

TEST_F(ServiceHooksTest, EveryIdFromZeroToTwentyNineIsAcceptedAndRecorded) {
    std::vector<int> expected;
    for (int id = 0; id < 30; ++id) {
        hook->SetAchievement(id);
        expected.push_back(id);
    }
    ASSERT_TRUE(tw.world().invoke(*hook, "SetAchievement", Value(8), true)) << "reached by name too";
    // The call by name repeats id 8, so the record must read 0 to 29 and then 8: repeats are kept,
    // in call order.
    expected.push_back(8);
    EXPECT_EQ(hook->reportedAchievements, expected);
    EXPECT_EQ(tw.logCount(LogLevel::Warning), 0);
}

TEST_F(ServiceHooksTest, IdsOutsideTheRangeAreRefusedWithAWarning) {
    // -1 and 30 sit directly outside the accepted range of 0 to 29.
    for (int id : {-1, 30, 1000}) hook->SetAchievement(id);
    EXPECT_TRUE(hook->reportedAchievements.empty());
    EXPECT_EQ(tw.logCount(LogLevel::Warning), 3);
    EXPECT_TRUE(tw.logContains("30"));
}

TEST_F(ServiceHooksTest, ServiceIsNeverRunning) {
    EXPECT_FALSE(SteamManager::Initialized());
    SteamManager& manager = tw.create("SteamManager").addComponent<SteamManager>();
    const TypeDescriptor* type = TypeRegistry::find("SteamManager");
    ASSERT_NE(type, nullptr);
    NullReferenceReader reader;
    std::string error;
    // The setter reports success even though the value read back stays false.
    EXPECT_TRUE(type->field("Initialized")->set(&manager, Json(true), reader, error));
    PathReferenceWriter writer;
    EXPECT_EQ(type->field("Initialized")->get(&manager, writer), Json(false)) << "a write by name changes nothing";
}
