// The default content's navigation test scene, loaded as the runner loads it.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/navigation/navigation_types.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scene_types.hpp"
#include "engine/testing/test_world.hpp"

using namespace engine;

namespace {

// Loads the scene anew for each test and hands over its Walker agent, so a door opened in one test
// is closed again in the next.
struct NavTestSceneTest : ::testing::Test {
    // The step length has to match the 60 steps per second that walk() counts with.
    engine::testing::TestWorld tw{1.0f / 60.0f};
    // Points into the loaded scene, which owns the agent. SetUp stops the test if it cannot be
    // found.
    NavMeshAgent* walker = nullptr;

    void SetUp() override {
        // The component types have to be registered before loadScene, which creates the scene's
        // components from their type names.
        registerSceneTypes();
        registerPhysicsTypes();
        registerNavigationTypes();
        ASSERT_TRUE(SceneManager::setContentRoot(NAREI_DEFAULT_CONTENT));
        ASSERT_TRUE(SceneManager::loadScene("scenes/nav_test.json")) << tw.logText();
        GameObject* g = GameObject::find("Walker");
        ASSERT_NE(g, nullptr);
        walker = g->getComponent<NavMeshAgent>();
        ASSERT_NE(walker, nullptr);
        // A scene can load and still have logged errors on the way, so the log is checked as well
        // as the result.
        ASSERT_EQ(tw.logCount(LogLevel::Error), 0) << tw.logText();
    }

    // Steps until the agent has no path left or the time is used up: walk(10) takes at most 600
    // steps, so a stuck agent ends in a failed distance check and not in an endless loop.
    void walk(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && walker->hasPath(); ++i) tw.step();
    }
};

TEST_F(NavTestSceneTest, DoorBlocksTheEastRoomUntilItStopsCarving) {
    ASSERT_TRUE(walker->isOnNavMesh());
    // Accepted although the door cuts off the goal; the partial status is what shows the blockage.
    ASSERT_TRUE(walker->setDestination({5, 0, 0}));
    EXPECT_EQ(walker->pathStatus(), NavMeshPathStatus::PathPartial);
    GameObject::find("door")->getComponent<NavMeshObstacle>()->setCarving(false);
    // The mesh takes up the opened doorway during a step, and the agent's path becomes complete
    // without a second setDestination.
    tw.step();
    EXPECT_EQ(walker->pathStatus(), NavMeshPathStatus::PathComplete);
    walk(10.0f);
    EXPECT_LT(Vector3::distance(walker->transform().position(), {5, 0, 0}), 0.25f);
}

TEST_F(NavTestSceneTest, BalconyIsReachedOverTheLinkAndTheTableAndSillAreMarked) {
    GameObject::find("door")->getComponent<NavMeshObstacle>()->setCarving(false);
    tw.step();
    ASSERT_TRUE(walker->setDestination({7, 1.5f, 9}));
    EXPECT_EQ(walker->pathStatus(), NavMeshPathStatus::PathComplete);
    bool jumped = false;
    // At most 1200 steps, which is 20 seconds.
    for (int i = 0; i < 1200 && walker->hasPath(); ++i) {
        tw.step();
        // Latched, because the agent is on the link for only part of the walk and has left it by
        // the end.
        jumped = jumped || walker->isOnOffMeshLink();
    }
    EXPECT_TRUE(jumped);
    // The height proves the arrival on the balcony, since the ground floor lies at 0.
    EXPECT_NEAR(walker->transform().position().y, 1.5f, 0.02f);

    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::samplePosition({-5, 0, 2.5f}, hit, 0.3f, NavMesh::AllAreas)) << "under the table";
    ASSERT_TRUE(NavMesh::samplePosition({-5, 0.04f, -3}, hit, 0.2f, NavMesh::AllAreas));
    // The mask of a hit holds the bit of the area found. The test sets no area name or cost
    // itself, so both have to come from loading the content.
    EXPECT_EQ(hit.mask, 1 << NavMesh::getAreaFromName("Window"));
    EXPECT_FLOAT_EQ(NavMesh::getAreaCost(3), 5.0f);
}

}  // namespace
