/*
 * Shoots balls at a glass pane and checks when it breaks and what a break leaves behind. A contact
 * with a rigid body at sufficient speed, or a direct call of shatter(), turns the pane into
 * splinters and switches off its collider; slow balls, character controllers and a disabled
 * component leave it whole. The ray helper tells from outside whether the pane still blocks the
 * way.
 */
#include "engine/physics/breakable_glass.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/physics.hpp"
#include "physics_test_world.hpp"

using namespace engine;
using physics_test::PhysicsWorld;

namespace {

/// A thin pane across the z axis at z = 5, and a ball on the axis flying at it, with gravity off so
/// only the pane can change its path.
struct BreakableGlassTest : ::testing::Test {
    // Members are built in the order they are declared: the world first, then the pane in it, then
    // the glass on the pane.
    PhysicsWorld w;
    GameObject& pane = w.box("Pane", Vector3(0, 1, 5), Vector3(2, 2, 0.02f));
    BreakableGlass& glass = pane.addComponent<BreakableGlass>();

    Rigidbody& ball(float speed) {
        GameObject& g = w.tw.create("Ball");
        g.transform().setPosition(Vector3(0, 1, 3));
        g.addComponent<SphereCollider>().setRadius(0.1f);
        auto& body = g.addComponent<Rigidbody>();
        body.setUseGravity(false);
        // At 30 m/s the ball covers 0.6 m in a step of 0.02 s, thirty times the pane's thickness,
        // so discrete checks could jump over it.
        body.setCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
        body.setVelocity(Vector3(0, 0, speed));
        return body;
    }

    // The ray runs from z = 4 to z = 6 through the pane at 5. A ball in that stretch would block
    // it too.
    static bool rayPasses() { return !Physics::raycast(Vector3(0, 1, 4), Vector3::forward(), 2.0f); }
};

}  // namespace

TEST_F(BreakableGlassTest, AFastBallBreaksThePaneAndFliesOnThroughIt) {
    Rigidbody& b = ball(30.0f);
    ASSERT_FALSE(rayPasses());
    // Ten steps carry an unhindered ball 6 m, from z = 3 to about 9, well clear of the ray.
    w.tw.step(10);
    EXPECT_TRUE(glass.isBroken());
    EXPECT_TRUE(rayPasses()) << "the broken pane no longer blocks rays";
    EXPECT_GT(b.position().z, 6.0f);
    EXPECT_NEAR(b.velocity().z, 30.0f, 0.5f) << "the ball keeps the speed it came in with";
}

TEST_F(BreakableGlassTest, ASlowBallBouncesOffAWholePane) {
    // The threshold is set just above the ball's 3 m/s, so the outcome does not hang on the
    // default.
    glass.breakSpeed = 4.0f;
    Rigidbody& b = ball(3.0f);
    w.tw.step(60);
    EXPECT_FALSE(glass.isBroken());
    EXPECT_FALSE(rayPasses());
    EXPECT_LT(b.position().z, 5.0f);
    EXPECT_TRUE(glass.splinters().empty());
}

TEST_F(BreakableGlassTest, ShatteringLeavesSplintersOverThePaneAndASecondTimeChangesNothing) {
    glass.splinterCount = 6;
    glass.shatter();
    ASSERT_TRUE(glass.isBroken());
    // A copy, so that the second shatter() below can be compared with the first.
    const std::vector<Vector3> first = glass.splinters();
    ASSERT_EQ(first.size(), 6u);
    for (const Vector3& s : first) {
        // The pane is 2 m square around (0, 1, 5), so splinters lie within x = -1 to 1 and y = 0
        // to 2.
        EXPECT_NEAR(s.z, 5.0f, 1e-5f);
        EXPECT_LE(std::abs(s.x), 1.0f);
        EXPECT_GE(s.y, 0.0f);
        EXPECT_LE(s.y, 2.0f);
    }
    EXPECT_FALSE(pane.getComponent<BoxCollider>()->enabled());
    glass.shatter();
    EXPECT_EQ(glass.splinters(), first);
    w.tw.step();
    EXPECT_TRUE(rayPasses());
}

TEST_F(BreakableGlassTest, AHitWithoutARigidBodyDoesNotBreakIt) {
    CharacterController& player = w.controller(Vector3(0, 1, 4));
    // The move would end at z = 6, so it runs into the pane, but a controller brings no rigid body
    // with it.
    player.move(Vector3(0, 0, 2));
    w.tw.step();
    EXPECT_FALSE(glass.isBroken());
}

TEST_F(BreakableGlassTest, ADisabledPaneStopsTheBallWithoutBreaking) {
    // Disabling the component stops it reacting to hits, yet the box collider stays and turns the
    // ball back.
    glass.setEnabled(false);
    Rigidbody& b = ball(30.0f);
    w.tw.step(10);
    EXPECT_FALSE(glass.isBroken());
    EXPECT_LT(b.position().z, 5.0f);
    glass.shatter();
    EXPECT_TRUE(glass.isBroken()) << "told to, it breaks";
}
