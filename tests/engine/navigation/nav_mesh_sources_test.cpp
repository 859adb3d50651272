/*
 * Checks which colliders of a scene end up in the nav mesh and under which settings. A test first
 * adds objects, modifiers or settings to the scene, then announces the scene load, which collects
 * the colliders and builds; what the build should see must be in place before that. The outcome is
 * read back through the static NavMesh queries, mostly by sampling points where an object would
 * leave a hole or a surface.
 */
#include "engine/navigation/nav_mesh_sources.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_modifier.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/navigation/nav_mesh_settings.hpp"
#include "engine/navigation/navigation_system.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/testing/test_world.hpp"
#include "nav_test_geometry.hpp"

using namespace engine;

namespace {

/// A scene of box colliders: a 20 m floor whose top is at y 0, and whatever a test adds.
struct NavMeshSourcesTest : ::testing::Test {
    engine::testing::TestWorld tw{1.0f / 60.0f};

    void SetUp() override { addBox("Floor", {0, -0.1f, 0}, {20, 0.2f, 20}); }

    BoxCollider& addBox(const char* name, const Vector3& centre, const Vector3& size) {
        return navtest::boxCollider(tw, name, centre, size);
    }

    void loadScene() { tw.world().notifySceneLoaded(tw.world().activeScene()); }

    bool sample(const Vector3& p, float reach, NavMeshHit& hit) { return NavMesh::samplePosition(p, hit, reach, NavMesh::AllAreas); }
};

TEST_F(NavMeshSourcesTest, SceneLoadBuildsOverStaticCollidersOnly) {
    addBox("Wall", {0, 1, 0}, {0.5f, 2, 20});
    // Reaches from the floor to y 2 over the point sampled below, so it would leave a hole there
    // if it were baked.
    BoxCollider& trigger = addBox("Trigger", {5, 1, 5}, {2, 2, 2});
    trigger.setIsTrigger(true);
    // A door with an obstacle, and a character with its own collider, stay out of the build.
    addBox("door", {-5, 1, -5}, {2, 2, 0.2f}).gameObject().addComponent<NavMeshObstacle>();
    GameObject& npc = tw.create("Npc");
    npc.transform().setPosition({-5, 0, 5});
    npc.addComponent<NavMeshAgent>();
    GameObject& body = tw.create("Body");
    // The collider sits on a child of the agent's object, so leaving it out takes a look at the
    // parents and not just at the collider's own object.
    body.transform().setParent(&npc.transform());
    body.transform().setLocalPosition({0, 1, 0});
    body.addComponent<BoxCollider>().setSize({1, 2, 1});

    loadScene();
    ASSERT_TRUE(NavMesh::hasMesh());
    NavMeshHit hit;
    ASSERT_TRUE(sample({-6, 0.5f, -2}, 1.0f, hit));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.02f) << "on the floor's top face";
    // Taking the agent's radius off both sides of the top leaves no width, and the reach of 0.3
    // cannot find the floor 2 m below.
    EXPECT_FALSE(sample({0, 2, 3}, 0.3f, hit)) << "a 0.5 m wall top is too narrow to stand on";
    EXPECT_TRUE(sample({5, 0, 5}, 0.1f, hit)) << "a trigger does not block";
    EXPECT_TRUE(sample({-5, 0, -5}, 0.1f, hit)) << "an obstacle's collider is not baked";
    EXPECT_TRUE(sample({-5, 0, 5}, 0.1f, hit)) << "an agent's own collider is not baked";

    NavMeshPath path;
    ASSERT_TRUE(NavMesh::calculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial) << "the wall splits the floor";
    NavMeshAgent* agent = npc.getComponent<NavMeshAgent>();
    EXPECT_TRUE(agent->isOnNavMesh()) << "agents enabled before the build are placed after it";
}

TEST_F(NavMeshSourcesTest, ModifiersChangeOrDropTheTrianglesOfAnObjectAndItsChildren) {
    BoxCollider& mat = addBox("Mat", {4, 0.05f, 0}, {3, 0.1f, 3});
    auto& area = mat.gameObject().addComponent<NavMeshModifier>();
    area.overrideArea = true;
    area.area = 5;
    GameObject& table = tw.create("Table");
    table.transform().setPosition({-4, 0, 0});
    // The modifier is on the parent and the collider on the child Top, so the area must be
    // inherited to have an effect.
    auto& blocked = table.addComponent<NavMeshModifier>();
    blocked.overrideArea = true;
    blocked.area = NavMesh::kNotWalkableArea;
    GameObject& top = tw.create("Top");
    top.transform().setParent(&table.transform());
    top.transform().setLocalPosition({0, 0.5f, 0});
    top.addComponent<BoxCollider>().setSize({3, 1, 3});
    BoxCollider& ghost = addBox("Ghost", {0, 0.5f, -6}, {3, 1, 3});
    // Ignoring is not the same as not walkable: the table still cuts a hole in the floor, while
    // this box, also standing on the floor, leaves it whole.
    ghost.gameObject().addComponent<NavMeshModifier>().ignoreFromBuild = true;

    loadScene();
    NavMeshHit hit;
    ASSERT_TRUE(sample({4, 0.1f, 0}, 0.2f, hit));
    // The mask has one bit per area, so area 5 reads as 32 and not as 5.
    EXPECT_EQ(hit.mask, 1 << 5);
    EXPECT_FALSE(sample({-4, 1, 0}, 0.3f, hit)) << "the table top is not walkable";
    EXPECT_FALSE(sample({-4, 0, 0}, 0.5f, hit)) << "and it blocks the floor under it";
    EXPECT_TRUE(sample({0, 0, -6}, 0.1f, hit)) << "an ignored object neither blocks nor adds";
    EXPECT_NEAR(hit.position.y, 0.0f, 0.02f);
}

TEST_F(NavMeshSourcesTest, SettingsComponentOfTheSceneDrivesTheBuild) {
    addBox("Wall", {0, 1, 0}, {0.5f, 2, 20});
    GameObject& g = tw.create("NavSettings");
    // No call hands these settings over; the load finds the component in the scene. Its fields are
    // filled before loadScene, as the build reads them then.
    auto& settings = g.addComponent<NavMeshSettings>();
    settings.agentRadius = 0.25f;
    // The place in both lists is the area number: the fourth entries, at index 3, make Window area
    // 3 with cost 4.
    settings.areaNames = {"", "", "", "Window"};
    settings.areaCosts = {-1, -1, -1, 4};
    loadScene();
    auto& system = tw.world().system<NavigationSystem>();
    EXPECT_FLOAT_EQ(system.settings().agentRadius, 0.25f);
    EXPECT_EQ(NavMesh::getAreaFromName("Window"), 3);
    EXPECT_FLOAT_EQ(NavMesh::getAreaCost(3), 4.0f);
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::raycast({-3, 0, 0}, {3, 0, 0}, hit, NavMesh::AllAreas));
    // The wall face is at x -0.25, and the radius of 0.25 moves the mesh edge to -0.5. The
    // tolerance of 0.2 allows for the grid but would reject the -0.75 of a 0.5 radius.
    EXPECT_NEAR(hit.position.x, -0.5f, 0.2f) << "the wall face less the smaller radius";
}

}  // namespace
