/*
 * Checks that a zombie's state can be written to JSON and put back: GetNPCData produces the record
 * and SetNPCData applies one to a zombie that has already begun its route. The tests share one
 * hand-written record, change single keys in it, and read the outcome from the zombie, its health,
 * its agent and the log. Records are applied after the world's first step, so they have to replace
 * a walk that is already under way.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/json.hpp"
#include "zombie_fixture.hpp"

using engine::Vector3;
using zombie_test::ZombieWorld;

namespace {

/// A record as the game writes it, from a zombie standing elsewhere.
engine::Json savedRecord() {
    // Place, rotation and health differ from the fixture's start (the origin, facing +z, health
    // 10), so a restore that did nothing would fail.
    return engine::Json::parse(R"({
      "position": {"x": 2, "y": 0, "z": 1}, "patrolPointPos": {"x": 0, "y": 0, "z": 0},
      "lastSeenPos": {"x": 5, "y": 0, "z": 5}, "rotation": 90, "isDead": false, "npcHealth": 4,
      "isAttracted": false, "path": 1, "patrolPending": false, "patrol": false, "playerChased": false, "turn": false})");
}

struct ZombieSaveWorld : ZombieWorld {
    /// Its first step starts the walk to waypoint 1.
    ZombieSaveWorld() {
        addWaypoint({0, 0, 6});
        addWaypoint({-6, 0, 6});
        addWaypoint({6, 0, -6});
        tw.step();
    }
};

TEST(ZombieSaveTest, TheRecordHoldsTwelveKeysAndRestoresPlaceFacingHealthAndRoute) {
    ZombieSaveWorld w;
    const engine::Json written = w.zombie.GetNPCData();
    EXPECT_EQ(written.size(), 12u);
    for (const char* key : {"position", "patrolPointPos", "lastSeenPos", "rotation", "isDead", "npcHealth", "isAttracted",
                            "path", "patrolPending", "patrol", "playerChased", "turn"})
        EXPECT_TRUE(written.contains(key)) << key;

    w.zombie.SetNPCData(savedRecord());
    EXPECT_FALSE(w.zombie.load);
    EXPECT_NEAR(Vector3::distance(w.zombieObject.transform().position(), {2, 0, 1}), 0.0f, 0.01f);
    EXPECT_NEAR(w.zombieObject.transform().eulerAngles().y, 90.0f, 0.01f);
    EXPECT_EQ(w.health.Health, 4);
    EXPECT_EQ(w.zombie.waypoint, 1);
    EXPECT_EQ(w.zombie.lastPlayerPos, Vector3(5, 0, 5));
    // Five steps are 0.1 s. The old spot at the origin lies about 2.24 m from (2, 0, 1), far
    // outside the 0.2 m allowed below.
    w.tw.step(5);
    EXPECT_NEAR(Vector3::distance(w.zombieObject.transform().position(), {2, 0, 1}), 0.0f, 0.2f)
        << "the agent does not drag the body back to where it stood";
}

struct RestoreCase {
    const char* name;
    const char* changes;
    /// Whether a walk to the saved waypoint 2 at (6, 0, -6) is under way after the restore.
    bool walksToSavedWaypoint;
    const char* logLine;
};

class ZombieRestoreTest : public ::testing::TestWithParam<RestoreCase> {};

TEST_P(ZombieRestoreTest, APendingWalkResumesOnlyWhenNoPauseRanAndTheWaypointExists) {
    const RestoreCase& c = GetParam();
    ZombieSaveWorld w;
    engine::Json record = savedRecord();
    // Set before the case's changes are merged, so a case may override it: PathOutsideTheRoute
    // turns this 2 into 7.
    record["path"] = 2;
    record.merge_patch(engine::Json::parse(c.changes));
    w.zombie.SetNPCData(record);
    // The walk begun by the first step heads for (-6, 0, 6), about 17 m from this point, so a
    // leftover destination cannot pass for the restored one.
    const bool walking = Vector3::distance(w.agent.destination(), {6, 0, -6}) < 0.5f;
    EXPECT_EQ(walking, c.walksToSavedWaypoint);
    if (*c.logLine != '\0') {
        EXPECT_TRUE(w.tw.logContains(c.logLine)) << w.tw.logText();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ZombieRestoreTest,
    ::testing::Values(RestoreCase{"PendingWalk", R"({"patrolPending": true})", true, ""},
                      RestoreCase{"PauseWasRunning", R"({"patrolPending": true, "patrol": true})", false, ""},
                      RestoreCase{"WasAttracted", R"({"patrolPending": true, "isAttracted": true})", false, ""},
                      RestoreCase{"PathOutsideTheRoute", R"({"patrolPending": true, "path": 7})", false,
                                  "\"path\" 7 is not on the route"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ZombieSaveTest, ARecordOfADeadZombieDestroysIt) {
    ZombieSaveWorld w;
    engine::Json record = savedRecord();
    record["isDead"] = true;
    w.zombie.SetNPCData(record);
    // The lookup by name comes after a step, which gives the destruction time to take effect.
    w.tw.step();
    EXPECT_EQ(engine::GameObject::find("Zombie"), nullptr);
}

TEST(ZombieSaveTest, AMissingOrMistypedKeyKeepsTheCurrentValueAndSaysSo) {
    ZombieSaveWorld w;
    engine::Json record = savedRecord();
    record.erase("position");
    record["npcHealth"] = "four";
    record["path"] = 1.5;
    // Neither the 1 that the first step chose nor a rounded-down 1.5, so only a waypoint left
    // untouched still reads 2.
    w.zombie.waypoint = 2;
    w.zombie.SetNPCData(record);
    EXPECT_EQ(w.health.Health, 10);
    EXPECT_EQ(w.zombie.waypoint, 2);
    EXPECT_NEAR(Vector3::distance(w.zombieObject.transform().position(), Vector3::zero()), 0.0f, 0.01f);
    for (const char* key : {"\"position\"", "\"npcHealth\"", "\"path\""})
        EXPECT_TRUE(w.tw.logContains(std::string(key) + " is missing or of the wrong kind")) << key;
}

}  // namespace
