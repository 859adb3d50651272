/*
 * Places named box colliders, a plane mesh and a character controller in a small world, then
 * checks what the static Physics queries and the layer matrix report about them. Queries run
 * straight after the set-up with no frame stepped between, so a passing test also shows that a
 * query sees colliders and transform changes made just before it. Hits are recognised by the name
 * of their game object. Most shapes are unit boxes on the z axis, so an expected distance is the
 * box's centre minus its half size of 0.5.
 */
#include "engine/physics/physics.hpp"

#include <gtest/gtest.h>

#include "engine/core/layer_mask.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "physics_test_world.hpp"

using namespace engine;
using physics_test::PhysicsWorld;

namespace {

// GoogleTest builds a new fixture object for each test, so w holds no shapes from an earlier test
// and the same names can be used again.
struct PhysicsTest : ::testing::Test {
    PhysicsWorld w;
};

TEST_F(PhysicsTest, RayHitsNearestColliderAndPassesThroughTriggerUnlessAsked) {
    // Created from far to near, so a query that returned the first collider made instead of the
    // closest would report Far.
    w.box("Far", Vector3(0, 0, 10), Vector3::one());
    w.box("Near", Vector3(0, 0, 5), Vector3::one());
    w.box("Volume", Vector3(0, 0, 2), Vector3::one(), 0, true);

    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.gameObject()->name(), "Near");
    // The front face of Near lies at 5 - 0.5 = 4.5. The ray starts at zero with a direction of
    // length one, so distance and point.z agree, and the normal points back at the origin.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(hit.colliderRef.get(), hit.collider);

    // An explicit interaction overrides the global setting in both directions: Collide finds the
    // trigger while the setting leaves triggers out, and Ignore further down skips it after the
    // setting has been turned on.
    ASSERT_TRUE(Physics::raycast(Vector3::zero(), Vector3::forward(), hit, Physics::kInfinity,
                                 Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.gameObject()->name(), "Volume");

    Physics::setQueriesHitTriggers(true);
    ASSERT_TRUE(Physics::raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.gameObject()->name(), "Volume");
    ASSERT_TRUE(Physics::raycast(Vector3::zero(), Vector3::forward(), hit, Physics::kInfinity,
                                 Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.gameObject()->name(), "Near");
}

TEST_F(PhysicsTest, LayerMaskAndMaxDistanceExclude) {
    w.box("Near", Vector3(0, 0, 5), Vector3::one(), 8);
    w.box("Far", Vector3(0, 0, 10), Vector3::one(), 9);
    // This is the closest box, with its face at z = 2.5, so a query below that failed to mask its
    // layer would report it first.
    w.box("Ignored", Vector3(0, 0, 3), Vector3::one(), Physics::kIgnoreRaycastLayer);

    RaycastHit hit;
    // Clearing bit 8 takes Near out and leaves layer 9 in, so the ray goes on to Far, whose face
    // at 9.5 is well within 100.
    ASSERT_TRUE(Physics::raycast(Vector3::zero(), Vector3::forward(), hit, 100.0f, Physics::kDefaultRaycastLayers & ~(1 << 8)));
    EXPECT_EQ(hit.gameObject()->name(), "Far");
    ASSERT_TRUE(Physics::raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.gameObject()->name(), "Near") << "the default mask skips Ignore Raycast";
    // The face of Near is at 4.5, so a ray of 4.4 ends 0.1 short of it.
    EXPECT_FALSE(Physics::raycast(Vector3::zero(), Vector3::forward(), 4.4f));
    EXPECT_FALSE(Physics::raycast(Vector3::zero(), Vector3::forward(), 100.0f, 1 << 10));
    EXPECT_FALSE(Physics::raycast(Vector3::zero(), Vector3::zero(), hit)) << "a zero direction hits nothing";

    // A linecast is bounded by its end point: z = 6 lies beyond the face at 4.5 and z = 4.4 does
    // not reach it. The box on the Ignore Raycast layer lies across both lines, so the second
    // check also shows that the default mask applies here.
    EXPECT_TRUE(Physics::linecast(Vector3::zero(), Vector3(0, 0, 6)));
    EXPECT_FALSE(Physics::linecast(Vector3::zero(), Vector3(0, 0, 4.4f)));
}

TEST_F(PhysicsTest, RayStartingInsideAColliderDoesNotSeeIt) {
    // Spans -1 to 1 on every axis, so the ray starts at its centre and leaves through the side at
    // z = 1. Neither the start nor the exit counts as a hit.
    w.box("Around", Vector3::zero(), Vector3(2, 2, 2));
    w.box("Ahead", Vector3(0, 0, 5), Vector3::one());
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.gameObject()->name(), "Ahead");
}

TEST_F(PhysicsTest, RaycastAllReportsEachColliderOnceNearestFirst) {
    w.box("C", Vector3(0, 0, 9), Vector3::one());
    w.box("A", Vector3(0, 0, 3), Vector3::one());
    w.box("B", Vector3(0, 0, 6), Vector3::one());
    // The front faces are at 2.5, 5.5 and 8.5, so a length of 7 takes in A and B and leaves C out.
    // C was created first, so creation order alone would not give this result.
    auto hits = Physics::raycastAll(Vector3::zero(), Vector3::forward(), 7.0f);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject()->name(), "A");
    EXPECT_EQ(hits[1].gameObject()->name(), "B");
}

TEST_F(PhysicsTest, SphereCastAllReportsStartOverlapAtZeroAndSingleCastDoesNot) {
    // Spans z from 0.1 to 1.1, so a sphere of radius 0.5 at the origin already cuts into it before
    // it moves.
    w.box("Overlapping", Vector3(0, 0, 0.6f), Vector3::one());
    w.box("Ahead", Vector3(0, 0, 6), Vector3::one());

    auto all = Physics::sphereCastAll(Vector3::zero(), 0.5f, Vector3::forward(), 10.0f);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].gameObject()->name(), "Overlapping");
    EXPECT_EQ(all[0].distance, 0.0f);
    EXPECT_EQ(all[0].point, Vector3::zero());
    EXPECT_EQ(all[1].gameObject()->name(), "Ahead");
    // Distance is how far the sphere's centre travels: the face is at 5.5 and the sphere touches
    // it 0.5 earlier, at 5.0. The contact point itself lies on the face, hence 5.5 for point.z
    // below.
    EXPECT_NEAR(all[1].distance, 5.0f, 1e-2f);

    RaycastHit hit;
    ASSERT_TRUE(Physics::sphereCast(Vector3::zero(), 0.5f, Vector3::forward(), hit, 10.0f));
    EXPECT_EQ(hit.gameObject()->name(), "Ahead");
    EXPECT_NEAR(hit.distance, 5.0f, 1e-2f);
    EXPECT_NEAR(hit.point.z, 5.5f, 1e-2f);
}

TEST_F(PhysicsTest, SphereCastAllTiesComeInCreationOrder) {
    // The two boxes span x from -0.2 to 0.8 and from -0.8 to 0.2, so both contain the origin and
    // tie at distance zero. The names run against the expected order on purpose of the check:
    // Second is created first and has to come first.
    w.box("Second", Vector3(0.3f, 0, 0), Vector3::one());
    w.box("First", Vector3(-0.3f, 0, 0), Vector3::one());
    auto all = Physics::sphereCastAll(Vector3::zero(), 0.2f, Vector3::up(), 3.0f);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].gameObject()->name(), "Second");
    EXPECT_EQ(all[1].gameObject()->name(), "First");
}

TEST_F(PhysicsTest, OverlapsReturnCollidersInCreationOrder) {
    w.box("One", Vector3(1, 0, 0), Vector3::one());
    w.box("Outside", Vector3(10, 0, 0), Vector3::one());
    w.box("Two", Vector3(-1, 0, 0), Vector3::one());
    w.box("Three", Vector3(0, 0, 1), Vector3::one(), 0, true);

    // Reduces colliders to their names in the order received, so one comparison covers both
    // membership and order.
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) out.push_back(c->gameObject().name());
        return out;
    };
    // One and Two have their nearest faces 0.5 from the origin and Outside begins at 9.5. Three is
    // also in reach but is a trigger, which the default interaction leaves out.
    EXPECT_EQ(names(Physics::overlapSphere(Vector3::zero(), 1.0f)), (std::vector<std::string>{"One", "Two"}));
    EXPECT_EQ(names(Physics::overlapSphere(Vector3::zero(), 1.0f, Physics::kAllLayers, QueryTriggerInteraction::Collide)),
              (std::vector<std::string>{"One", "Two", "Three"}));
    // The second argument holds half extents: 0.6 reaches past the faces at x = 0.5 and -0.5,
    // while a full size of 0.6 would stop at 0.3 and find nothing.
    EXPECT_EQ(names(Physics::overlapBox(Vector3::zero(), Vector3(0.6f, 0.1f, 0.1f))),
              (std::vector<std::string>{"One", "Two"}));
    EXPECT_TRUE(Physics::checkSphere(Vector3(10, 0, 0), 0.1f));
    EXPECT_FALSE(Physics::checkSphere(Vector3(5, 0, 0), 0.1f));
}

TEST_F(PhysicsTest, MovingAStaticColliderMovesItForQueries) {
    GameObject& wall = w.box("Wall", Vector3(0, 0, 5), Vector3::one());
    EXPECT_TRUE(Physics::raycast(Vector3::zero(), Vector3::forward(), 10.0f));
    wall.transform().setPosition(Vector3(5, 0, 5));
    EXPECT_FALSE(Physics::raycast(Vector3::zero(), Vector3::forward(), 10.0f));
    // The wall is centred at x = 5, so a width of 20 spans -5 to 15 and covers the ray at x = 0
    // again.
    wall.transform().setLocalScale(Vector3(20, 1, 1));
    EXPECT_TRUE(Physics::raycast(Vector3::zero(), Vector3::forward(), 10.0f)) << "scale grows the shape";
    wall.getComponent<BoxCollider>()->setEnabled(false);
    EXPECT_FALSE(Physics::raycast(Vector3::zero(), Vector3::forward(), 10.0f));
    // Enabled again before the object is deactivated, so the last miss can come from the inactive
    // object alone.
    wall.getComponent<BoxCollider>()->setEnabled(true);
    wall.setActive(false);
    EXPECT_FALSE(Physics::raycast(Vector3::zero(), Vector3::forward(), 10.0f));
}

TEST_F(PhysicsTest, MovingOrReparentingAnAncestorMovesTheCollidersUnderIt) {
    GameObject& room = w.tw.create("Room");
    GameObject& wall = w.box("Wall", Vector3(0, 0, 5), Vector3::one());
    wall.transform().setParent(&room.transform());
    EXPECT_TRUE(Physics::raycast(Vector3::zero(), Vector3::forward(), 10.0f));
    room.transform().setPosition(Vector3(5, 0, 0));
    EXPECT_FALSE(Physics::raycast(Vector3::zero(), Vector3::forward(), 10.0f)) << "the wall went with its room";
    EXPECT_TRUE(Physics::raycast(Vector3(5, 0, 0), Vector3::forward(), 10.0f));

    GameObject& shelf = w.tw.create("Shelf");
    shelf.transform().setPosition(Vector3(-20, 0, 0));
    // Passing false keeps the room's local position, so its x of 5 under a shelf at -20 puts room
    // and wall at world x = -15.
    room.transform().setParent(&shelf.transform(), false);
    EXPECT_TRUE(Physics::raycast(Vector3(-15, 0, 0), Vector3::forward(), 10.0f)) << "and with the room's new parent";
    shelf.transform().setLocalScale(Vector3(1, 1, 0.1f));
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Vector3(-15, 0, 0), Vector3::forward(), hit, 10.0f));
    // The shelf's z scale of 0.1 moves the wall's centre from 5 to 0.5 and thins it to 0.1, so its
    // front face is at 0.5 - 0.05 = 0.45.
    EXPECT_NEAR(hit.distance, 0.45f, 1e-3f) << "a scaled ancestor scales the shape";
}

TEST_F(PhysicsTest, MeshColliderHitsFrontFacesAndReportsTriangle) {
    GameObject& g = w.tw.create("Ground");
    g.addComponent<MeshCollider>().setSharedMesh(Mesh::makePlane(10, 10));
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Vector3(1, 5, 1), Vector3::down(), hit));
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    EXPECT_GE(hit.triangleIndex, 0);
    EXPECT_FALSE(Physics::raycast(Vector3(1, -5, 1), Vector3::up(), 10.0f)) << "back faces are not hit";

    g.transform().setRotation(Quaternion::euler(90, 0, 0));  // the face now looks along +z
    ASSERT_TRUE(Physics::raycast(Vector3(1, 1, 5), Vector3::back(), hit));
    // The quarter turn about x takes the plane's up normal to +z. A normal left in mesh space
    // would still point along y and have a z of 0.
    EXPECT_NEAR(hit.normal.z, 1.0f, 1e-3f) << "normals come in world space";
}

TEST_F(PhysicsTest, IgnoredLayerPairsKeepControllersApart) {
    const int wallLayer = 9;
    w.floor();
    w.box("Wall", Vector3(0, 1, 2), Vector3(4, 2, 0.2f), wallLayer);
    CharacterController& cc = w.controller(Vector3(0, 1.1f, 0));
    cc.move(Vector3(0, 0, 3));
    // The wall's near face is at 2 - 0.1 = 1.9, and the controller's own width stops its centre
    // before that. A free move would have ended at 3.
    EXPECT_LT(cc.transform().position().z, 1.5f);

    Physics::ignoreLayerCollision(0, wallLayer);
    // Set as (0, 9) and read as (9, 0), because a layer pair has no order.
    EXPECT_TRUE(Physics::getIgnoreLayerCollision(wallLayer, 0));
    cc.move(Vector3(0, 0, 3));
    // The second move starts from where the wall stopped the first, so getting past 3 means
    // crossing the wall, whose far face is at 2.1.
    EXPECT_GT(cc.transform().position().z, 3.0f);
}

}  // namespace
