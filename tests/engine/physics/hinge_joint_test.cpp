/*
 * Drives a door through its hinge to check limits, motor, angle sign and the case of a missing
 * Rigidbody. The fixture sets up anchor and axis before each test, and the tests then step the
 * world and read hinge.angle() or the door's transform.
 */
#include "engine/physics/hinge_joint.hpp"

#include <gtest/gtest.h>

#include "physics_test_world.hpp"

using namespace engine;
using physics_test::PhysicsWorld;

namespace {

/// A 1 m wide door hanging on a vertical hinge at its left edge (x = 0), without gravity.
struct HingeJointTest : ::testing::Test {
    PhysicsWorld w;
    // Members are initialised in declaration order: the world has to exist before the door, and
    // the door gets its body before the hinge that needs one.
    GameObject& door = w.box("door", Vector3(0.5f, 1, 0), Vector3(1, 2, 0.1f));
    Rigidbody& body = door.addComponent<Rigidbody>();
    HingeJoint& hinge = door.addComponent<HingeJoint>();

    void SetUp() override {
        body.setUseGravity(false);
        // The anchor is local to the door: centre x = 0.5 minus half the width gives world x = 0.
        hinge.setAnchor(Vector3(-0.5f, 0, 0));
        hinge.setAxis(Vector3::up());
    }
};

TEST_F(HingeJointTest, PushedDoorSwingsWithinItsLimits) {
    hinge.setUseLimits(true);
    hinge.setLimits(JointLimits{-10.0f, 60.0f, 0.0f});
    float lowest = 0.0f, highest = 0.0f;
    auto swing = [&](float push) {
        body.addForceAtPosition(Vector3(0, 0, push), door.transform().transformPoint(Vector3(0.5f, 0, 0)),
                                ForceMode::Impulse);
        for (int i = 0; i < 100; ++i) {
            w.tw.step();
            // The extremes are sampled after each step and carried over both swings, so a short
            // overshoot past a limit is caught too.
            lowest = std::min(lowest, hinge.angle());
            highest = std::max(highest, hinge.angle());
        }
    };
    swing(-1.2f);  // pushing the free edge towards -z turns the door positively about +y
    EXPECT_GT(highest, 55.0f);
    EXPECT_LT(highest, 62.0f);
    swing(2.0f);
    EXPECT_LT(lowest, -7.0f);
    EXPECT_GT(lowest, -12.0f);
}

TEST_F(HingeJointTest, MotorTurnsTheDoorAboutItsHinge) {
    EXPECT_NEAR(hinge.angle(), 0.0f, 1e-3f);
    hinge.setUseMotor(true);
    hinge.setMotor(JointMotor{90.0f, 100.0f, false});
    w.tw.step(25);
    EXPECT_NEAR(hinge.velocity(), 90.0f, 5.0f);
    // At 90 degrees a second, 30 degrees take a third of a second.
    EXPECT_GT(hinge.angle(), 30.0f);
    EXPECT_NEAR(door.transform().eulerAngles().y, hinge.angle(), 0.5f) << "positive about +y, as angleAxis turns";
    // The anchor's local point must stay at the world position it started from, x = 0 and z = 0.
    const Vector3 edge = door.transform().transformPoint(Vector3(-0.5f, 0, 0));
    EXPECT_NEAR(edge.x, 0.0f, 0.01f) << "the door turns about its hinge";
    EXPECT_NEAR(edge.z, 0.0f, 0.01f);
}

TEST(HingeJointWithoutBodyTest, LogsAndDoesNothing) {
    PhysicsWorld w;
    GameObject& g = w.tw.create("door");
    HingeJoint& hinge = g.addComponent<HingeJoint>();
    w.tw.step();
    EXPECT_TRUE(w.tw.logContains("HingeJoint on 'door' needs a Rigidbody"));
    EXPECT_EQ(hinge.angle(), 0.0f);
}

}  // namespace
