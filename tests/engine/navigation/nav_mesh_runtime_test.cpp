// Levels made while the scene runs: instantiated, deactivated and destroyed trees of colliders change the mesh.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/navigation_system.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/testing/test_world.hpp"

using namespace engine;

namespace {

/// A loaded scene with a 20 m floor at the origin and an agent on it, and a dormant template of a 10 m
/// room: a floor with a wall across its middle that leaves a 2 m gap at its north end.
struct NavMeshRuntimeTest : ::testing::Test {
    engine::testing::TestWorld tw{1.0f / 60.0f};
    GameObject* room = nullptr;
    NavMeshAgent* agent = nullptr;

    void SetUp() override {
        // Centre -0.1 less or plus half the height of 0.2 puts the top face at y 0, the height at
        // which the tests sample.
        addBox(nullptr, "Floor", {0, -0.1f, 0}, {20, 0.2f, 20});
        GameObject& a = tw.create("Agent");
        // Added while there is no mesh yet. The scene load below builds it and places the waiting
        // agent, which the assertion confirms.
        agent = &a.addComponent<NavMeshAgent>();
        tw.world().notifySceneLoaded(tw.world().activeScene());
        ASSERT_TRUE(agent->isOnNavMesh());

        Scene& templates = tw.world().createScene("Templates", -1, true);
        // The root has no collider of its own. Floor and wall are children, so a copy brings its
        // geometry only if the whole tree is searched.
        room = &tw.world().createObject("Room", &templates);
        addBox(room, "RoomFloor", {0, -0.1f, 0}, {10, 0.2f, 10});
        // Centred at z -1 with a length of 8, the wall runs from z = -5 to 3, and the gap is what
        // remains up to the floor's edge at z = 5.
        addBox(room, "RoomWall", {0, 1, -1}, {0.4f, 2, 8});
    }

    // With a parent, the new object goes into the parent's scene, which keeps the parts of the
    // template dormant like their root. Without one, the local position set below is also the
    // world position.
    BoxCollider& addBox(GameObject* parent, const char* name, const Vector3& centre, const Vector3& size) {
        GameObject& g = parent ? tw.world().createObject(name, &parent->scene()) : tw.create(name);
        if (parent) g.transform().setParent(&parent->transform(), false);
        g.transform().setLocalPosition(centre);
        auto& box = g.addComponent<BoxCollider>();
        box.setSize(size);
        return box;
    }

    static bool sample(const Vector3& p, float reach = 0.3f) {
        NavMeshHit hit;
        return NavMesh::samplePosition(p, hit, reach, NavMesh::AllAreas);
    }
};

TEST_F(NavMeshRuntimeTest, AgentOnARoomInstantiatedFarAwaySamplesPathsAndWalksThereInTheFrameAfter) {
    const Vector3 at(200, 0, 30);
    EXPECT_FALSE(sample(at));
    GameObject& made = tw.world().instantiate(*room, at, Quaternion::identity());
    // The copy belongs to the active scene and not to the template's; in the dormant one it would
    // add nothing to the mesh.
    ASSERT_EQ(made.scene().name(), tw.world().activeScene().name());
    tw.step();

    ASSERT_TRUE(sample(at + Vector3(-3, 0, 0))) << "the grid grew 200 m beyond its first bounds";
    // This is the middle of the wall, and the reach of 0.3 is too short to find the floor beside
    // it.
    EXPECT_FALSE(sample(at + Vector3(0, 0, -1))) << "the wall is baked too";
    ASSERT_TRUE(agent->warp(at + Vector3(-3, 0, -3)));
    EXPECT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->setDestination(at + Vector3(3, 0, -3)));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    // Both points are at z -3 and the wall ends at z 3, so the way is at least 6 m up and 6 m
    // down, against 6 m straight through the wall.
    EXPECT_GT(agent->remainingDistance(), 12.0f) << "round the north end of the wall";
    for (int i = 0; i < 600 && agent->hasPath(); ++i) tw.step();
    EXPECT_LT(Vector3::distance(agent->transform().position(), at + Vector3(3, 0, -3)), 0.3f);

    EXPECT_TRUE(sample({5, 0, 5})) << "the first floor is still there";
}

TEST_F(NavMeshRuntimeTest, DestroyingTheRoomRemovesTheMeshUnderIt) {
    const Vector3 at(200, 0, 30);
    GameObject& made = tw.world().instantiate(*room, at, Quaternion::identity());
    tw.step();
    // The agent stands on the room on purpose: when the mesh under it goes, it must lose its place
    // rather than keep a stale one.
    ASSERT_TRUE(agent->warp(at + Vector3(-3, 0, 2)));

    tw.world().destroy(made);
    tw.step();  // removed at the end of this frame, taken out of the mesh in the next
    tw.step();
    // The wide reach of 2 also rules out leftover pieces of mesh near the point.
    EXPECT_FALSE(sample(at + Vector3(-3, 0, 2), 2.0f));
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_TRUE(sample({5, 0, 5}));
}

TEST_F(NavMeshRuntimeTest, DeactivatingTakesTheRoomOutAndActivatingPutsItBack) {
    // The room covers x -45 to -35 and the first floor ends at x -10, so a hit here can come only
    // from the room.
    const Vector3 at(-40, 0, 0);
    GameObject& made = tw.world().instantiate(*room, at, Quaternion::identity());
    tw.step();
    ASSERT_TRUE(sample(at + Vector3(3, 0, 0)));

    made.setActive(false);
    tw.step();
    // The object still exists while inactive, yet its colliders count as gone after one frame, as
    // if it had been destroyed.
    EXPECT_FALSE(sample(at + Vector3(3, 0, 0), 2.0f));
    made.setActive(true);
    tw.step();
    EXPECT_TRUE(sample(at + Vector3(3, 0, 0)));
}

TEST_F(NavMeshRuntimeTest, DisablingAWallOfTheSceneOpensTheWayAtTheNextFrame) {
    // As long as the floor is deep, so there is no way round it and the path is partial while it
    // stands.
    BoxCollider& wall = addBox(nullptr, "Wall", {0, 1, 0}, {0.4f, 2, 20});
    // A second load notice builds the mesh anew with the wall in it; the one in SetUp came before
    // the wall existed.
    tw.world().notifySceneLoaded(tw.world().activeScene());
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::calculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);

    // Only the collider is switched, not the object, so this change must be noticed apart from
    // activation.
    wall.setEnabled(false);
    tw.step();
    ASSERT_TRUE(NavMesh::calculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    wall.setEnabled(true);
    tw.step();
    ASSERT_TRUE(NavMesh::calculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
}

TEST_F(NavMeshRuntimeTest, RoomsAddedToAnEmptyWorldMakeAMesh) {
    // Drops the mesh made in SetUp, so the room has to start a new one instead of extending
    // existing bounds.
    NavMesh::clear();
    ASSERT_FALSE(NavMesh::hasMesh());
    tw.world().instantiate(*room, Vector3(500, 3, -500), Quaternion::identity());
    tw.step();
    EXPECT_TRUE(NavMesh::hasMesh());
    // Three metres from the room's centre, to stay clear of its wall, and at y 3, since the room
    // was placed at that height.
    EXPECT_TRUE(sample({503, 3, -500}));
}

}  // namespace
