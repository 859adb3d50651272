/*
 * Checks how a carving obstacle cuts the mesh in a doorway and how paths and agents react. The
 * fixture sets up a closed door before the mesh exists, so a build already carves it; later
 * changes to the door reach the mesh only when the world steps. The tests therefore change the
 * door, step, and ask again for the path between the two rooms: complete means open, partial means
 * closed.
 */
#include "engine/navigation/nav_mesh_obstacle.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/world.hpp"
#include "engine/core/transform.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/testing/test_world.hpp"
#include "nav_test_geometry.hpp"

using namespace engine;

namespace {

/// Two rooms joined by a doorway at x = 0, z in [-1, 1], with a door that carves while enabled.
struct NavMeshObstacleTest : ::testing::Test {
    engine::testing::TestWorld tw{1.0f / 60.0f};
    NavMeshObstacle* door = nullptr;

    void SetUp() override {
        GameObject& g = tw.create("door");
        g.transform().setPosition({0, 1.25f, 0});
        door = &g.addComponent<NavMeshObstacle>();
        door->setShape(NavMeshObstacleShape::Box);
        // Centred at y 1.25 with height 2.5, the box stands on the floor, and its depth of 2 fills
        // the doorway from z = -1 to 1 with no gap.
        door->setSize({0.3f, 2.5f, 2.0f});
        door->setCarving(true);
    }

    // Plans a new path at each call, so the answer reflects the mesh as it is now. The return
    // value is not needed, because the status alone tells open from closed.
    NavMeshPathStatus statusAcross() {
        NavMeshPath path;
        NavMesh::calculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path);
        return path.status();
    }
};

TEST_F(NavMeshObstacleTest, ClosedDoorMakesTheFarRoomUnreachableUntilItOpens) {
    ASSERT_TRUE(NavMesh::build(navtest::twoRooms(), {}));
    EXPECT_EQ(statusAcross(), NavMeshPathStatus::PathPartial) << "carved in the build itself";

    door->setEnabled(false);
    EXPECT_EQ(statusAcross(), NavMeshPathStatus::PathPartial) << "carving follows in the next frame";
    tw.step();
    EXPECT_EQ(statusAcross(), NavMeshPathStatus::PathComplete);

    door->setEnabled(true);
    tw.step();
    EXPECT_EQ(statusAcross(), NavMeshPathStatus::PathPartial);
}

TEST_F(NavMeshObstacleTest, CapsuleObstacleCarvesItsCircle) {
    door->setShape(NavMeshObstacleShape::Capsule);
    // The circle leaves 0.4 m to each side of the doorway, which is too narrow once the agent's
    // radius is taken off, so the way is still closed.
    door->setRadius(0.6f);
    ASSERT_TRUE(NavMesh::build(navtest::twoRooms(), {}));
    EXPECT_EQ(statusAcross(), NavMeshPathStatus::PathPartial);
    NavMeshHit hit;
    // This point is 0.1 m outside the circle itself, so it is off the mesh only if the hole is
    // widened by the agent's radius. The reach of 0.05 keeps the query from finding mesh next to
    // the hole.
    EXPECT_FALSE(NavMesh::samplePosition({-0.7f, 0, 0}, hit, 0.05f, NavMesh::AllAreas)) << "its radius and the agent's";
    EXPECT_TRUE(NavMesh::samplePosition({-2.0f, 0, 0}, hit, 0.05f, NavMesh::AllAreas)) << "but not much more";
}

TEST_F(NavMeshObstacleTest, AgentReplansWhenTheDoorCloses) {
    door->setEnabled(false);
    ASSERT_TRUE(NavMesh::build(navtest::twoRooms(), {}));
    GameObject& g = tw.create("Agent");
    g.transform().setPosition({-8, 0, 3});
    NavMeshAgent& agent = g.addComponent<NavMeshAgent>();
    ASSERT_TRUE(agent.setDestination({8, 0, 3}));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
    tw.stepSeconds(0.5f);
    door->setEnabled(true);
    // The agent gets no new destination; this one frame both carves the door and plans its path
    // again.
    tw.step();
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathPartial);
    // The path ends when the agent reaches the near side of the door. The bound of 600 frames, ten
    // seconds, stops the loop if it never does.
    for (int i = 0; i < 600 && agent.hasPath(); ++i) tw.step();
    EXPECT_LT(agent.transform().position().x, -0.5f) << "it waits on its own side of the closed door";
}

TEST_F(NavMeshObstacleTest, MovingDoorCarvesAgainOnceAtRest) {
    ASSERT_TRUE(NavMesh::build(navtest::twoRooms(), {}));
    // Swung out of the doorway: while it moves it does not carve, so the way is open at once.
    door->transform().setPosition({0, 1.25f, 3.0f});
    // At z = 3 the door covers z 2 to 4, clear of the doorway. One frame is enough, as movement
    // lifts the old hole without any waiting time.
    tw.step();
    EXPECT_EQ(statusAcross(), NavMeshPathStatus::PathComplete);
    // Back in the doorway: it carves only after resting for carvingTimeToStationary.
    door->transform().setPosition({0, 1.25f, 0});
    tw.step();
    EXPECT_EQ(statusAcross(), NavMeshPathStatus::PathComplete);
    // The extra 0.1 s is six frames of margin over the resting time, so the check does not hang on
    // the exact frame in which carving starts again.
    tw.stepSeconds(door->carvingTimeToStationary() + 0.1f);
    EXPECT_EQ(statusAcross(), NavMeshPathStatus::PathPartial);
}

TEST_F(NavMeshObstacleTest, PrefabTemplatesNeitherCarveNorWalk) {
    // Switches off the fixture's door, so that only the template, equal in size and place, could
    // close the doorway.
    door->setEnabled(false);
    Scene& prefabs = tw.world().createScene("__prefabs", -1, true);
    GameObject& templ = tw.world().createObject("doorPrefab", &prefabs);
    templ.transform().setPosition({0, 1.25f, 0});
    auto& o = templ.addComponent<NavMeshObstacle>();
    o.setShape(NavMeshObstacleShape::Box);
    o.setSize({0.3f, 2.5f, 2.0f});
    o.setCarving(true);
    GameObject& walker = tw.world().createObject("walkerPrefab", &prefabs);
    // Half a metre above the floor is close enough for a live agent to be snapped down, so an
    // unchanged height proves that the template was left alone.
    walker.transform().setPosition({-5, 0.5f, 0});
    auto& agent = walker.addComponent<NavMeshAgent>();

    ASSERT_TRUE(NavMesh::build(navtest::twoRooms(), {}));
    tw.step();
    EXPECT_EQ(statusAcross(), NavMeshPathStatus::PathComplete);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_EQ(walker.transform().position(), Vector3(-5, 0.5f, 0)) << "a template is never snapped";
}

}  // namespace
