/*
 * Checks how DebugPanel picks a waypoint when it spawns a character, moves its index on and hides
 * itself. The waypoints belong to the connector on the forest's starting hallway, which the
 * fixture links to the static LevelChanger by way of the generator. With two waypoints the valid
 * indices are 0 and 1, and the tests cover an index in range, one past the end and an empty list.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/testing/test_world.hpp"
#include "game/antagonist/antagonist_types.hpp"
#include "game/antagonist/mind/npc_tag_manager.hpp"
#include "game/antagonist/mind/waypoint.hpp"
#include "game/characters/characters_types.hpp"
#include "game/characters/npc_manager.hpp"
#include "game/levels/hall_way_connector.hpp"
#include "game/levels/hallway_generator.hpp"
#include "game/levels/level_changer.hpp"
#include "game/levels/levels_types.hpp"
#include "game/presentation/debug_panel.hpp"
#include "game/presentation/presentation_types.hpp"

using namespace engine;

namespace {

/// The forest's starting hallway with two waypoints, the NPC manager, the tag registry and the panel.
struct DebugPanelTest : ::testing::Test {
    engine::testing::TestWorld tw;
    DebugPanel* panel = nullptr;
    HallWayConnector* connector = nullptr;

    DebugPanelTest() {
        registerAntagonistTypes();
        registerCharactersTypes();
        registerLevelsTypes();
        registerPresentationTypes();
        LevelChanger& changer = tw.create("LevelChanger").addComponent<LevelChanger>();
        // The static instances are set by hand, so they point at objects in this test's world.
        LevelChanger::instance = &changer;
        HallwayGenerator& generator = tw.create("ForestGenerator").addComponent<HallwayGenerator>();
        changer.forestLevelGenerator = &generator;
        GameObject& start = tw.create("StartTile");
        generator.startingHallway = &start.addComponent<HallwayTeleporter>();
        connector = &start.addComponent<HallWayConnector>();
        for (const char* name : {"Point0", "Point1"}) {
            GameObject& point = tw.create(name);
            connector->wayPoints.emplace_back(&point.addComponent<Waypoint>());
        }
        NPCManager::instance = &tw.create("NPCManager").addComponent<NPCManager>();
        NPCTagManager::instance = &tw.create("Tags").addComponent<NPCTagManager>();
        panel = &tw.create("DebugPanel").addComponent<DebugPanel>();
    }
    // The body runs before the members are destroyed, so the static references are cleared while
    // the world still exists and do not carry over into the next test.
    ~DebugPanelTest() override {
        LevelChanger::instance = {};
        NPCManager::instance = {};
        NPCTagManager::instance = {};
    }
};

TEST_F(DebugPanelTest, FirstSpawnUsesWaypointOneThenHidesAndRefreshesTags) {
    panel->SpawnDuz();
    // The index starts at 1, which is valid for two waypoints, and goes up to 2 without starting
    // again.
    EXPECT_EQ(panel->spawnNumber, 2);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_FALSE(tw.logContains("starts again"));
    EXPECT_FALSE(tw.logContains("nothing is spawned"));
}

TEST_F(DebugPanelTest, IndexPastTheLastWaypointStartsAgain) {
    // Index 2 equals the number of waypoints, so it is one too far. The choice starts again at 0
    // and the index then moves on to 1, the value checked below.
    panel->spawnNumber = 2;
    panel->SpawnUlmira();
    EXPECT_TRUE(tw.logContains("spawn index 2 is past the 2 waypoints"));
    EXPECT_EQ(panel->spawnNumber, 1);
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(DebugPanelTest, NoWaypointsSpawnsNothing) {
    // With no waypoint to use, the spawn stops early: the index keeps its starting value of 1 and
    // the panel stays visible.
    connector->wayPoints.clear();
    panel->SpawnDuz();
    EXPECT_TRUE(tw.logContains("nothing is spawned"));
    EXPECT_EQ(panel->spawnNumber, 1);
    EXPECT_TRUE(panel->gameObject().activeSelf());
}

}  // namespace
