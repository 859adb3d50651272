/*
 * Steps simulated bodies at 0.02 s a frame and checks where they end up, how forces, constraints
 * and detection modes act on them, and when they sleep or wake. The first group shares a fixture
 * with a crate above a floor, while the later tests build their own worlds, some of them driven by
 * a table of cases. The wake tests follow one order: let the bodies fall asleep, move a static
 * box, run a query so the world takes in the move, then read the sleep state.
 */
#include "engine/physics/rigidbody.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/physics.hpp"
#include "physics_test_world.hpp"

using namespace engine;
using physics_test::PhysicsWorld;

namespace {

// Members are initialised in the order declared, so w has to come first and crate before body. The
// references point to objects owned by w. The crate starts with its centre at y = 4 and has 3.5 to
// fall before it rests at 0.5.
struct RigidbodyTest : ::testing::Test {
    PhysicsWorld w;
    GameObject& floor = w.floor();
    GameObject& crate = w.box("Crate", Vector3(0, 4, 0), Vector3::one());
    Rigidbody& body = crate.addComponent<Rigidbody>();
};

TEST_F(RigidbodyTest, FallsAndRestsOnTheFloorWritingItsPoseBack) {
    w.tw.step(5);
    EXPECT_LT(crate.transform().position().y, 4.0f);
    EXPECT_LT(body.velocity().y, -0.5f);
    // 200 steps are 4 s, ample for the fall and for the contact to settle. The crate then rests at
    // half its height, y = 0.5, with its top at 1.0, where the ray below meets it.
    w.tw.step(200);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(body.velocity().magnitude(), 0.0f, 0.05f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Vector3(0, 5, 0), Vector3::down(), hit));
    EXPECT_EQ(hit.rigidbody, &body) << "queries see the body where it came to rest";
    EXPECT_NEAR(hit.point.y, 1.0f, 0.03f);
}

TEST_F(RigidbodyTest, KinematicBodyHoldsItsTransformPose) {
    body.setIsKinematic(true);
    w.tw.step(20);
    // Compared exactly, because a kinematic body has no simulated motion to write back into the
    // transform.
    EXPECT_EQ(crate.transform().position(), Vector3(0, 4, 0));
    crate.transform().setPosition(Vector3(0, 6, 0));
    w.tw.step(5);
    EXPECT_EQ(crate.transform().position(), Vector3(0, 6, 0));
    body.setIsKinematic(false);
    w.tw.step(5);
    // Falling from 6 shows that the body took over the transform's latest position when it became
    // simulated.
    EXPECT_LT(crate.transform().position().y, 6.0f);
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityAsDocumented) {
    body.setUseGravity(false);
    body.setMass(2.0f);
    body.addForce(Vector3(4, 0, 0), ForceMode::Impulse);
    // An impulse is divided by the mass and shows in the velocity without a step: 4 / 2 = 2.
    // VelocityChange ignores the mass, so the next call adds the full 1 and gives 3, not 2.5.
    EXPECT_NEAR(body.velocity().x, 2.0f, 1e-4f);
    body.addForce(Vector3(1, 0, 0), ForceMode::VelocityChange);
    EXPECT_NEAR(body.velocity().x, 3.0f, 1e-4f);
    body.addForce(Vector3(0, 0, 100), ForceMode::Force);  // one step of 0.02 s: dv = F dt / m
    w.tw.step();
    // Force acts over the step: 100 * 0.02 / 2 = 1.
    EXPECT_NEAR(body.velocity().z, 1.0f, 1e-3f);
    EXPECT_NEAR(crate.transform().position().y, 4.0f, 1e-4f) << "no gravity";
}

TEST_F(RigidbodyTest, ConstraintsFreezeAxes) {
    body.setUseGravity(false);
    body.setConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation);
    // The push is applied 0.5 above the crate's centre, so it would turn the crate if rotation
    // were free. Its x and z parts are equal, so the difference in travel comes from the frozen x
    // axis.
    body.addForceAtPosition(Vector3(10, 0, 10), Vector3(0, 4.5f, 0), ForceMode::Impulse);
    w.tw.step(10);
    EXPECT_NEAR(crate.transform().position().x, 0.0f, 1e-4f);
    EXPECT_GT(crate.transform().position().z, 0.5f);
    EXPECT_EQ(crate.transform().rotation(), Quaternion::identity());
    EXPECT_TRUE(body.freezeRotation());
}

TEST_F(RigidbodyTest, CollidersOnChildrenMoveWithTheBody) {
    GameObject& handle = w.tw.create("Handle");
    handle.transform().setParent(&crate.transform(), false);
    // Two units to the side puts the sphere clear of the crate, whose half width is 0.5, so the
    // ray down at x = 2 meets the handle and not the crate.
    handle.transform().setLocalPosition(Vector3(2, 0, 0));
    handle.addComponent<SphereCollider>().setRadius(0.25f);
    w.tw.step(200);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Vector3(2, 5, 0), Vector3::down(), hit));
    // The hit names the child that carries the collider, while rigidbody and attachedRigidbody
    // lead to the body on its parent. The sphere has no body of its own.
    EXPECT_EQ(hit.gameObject(), &handle);
    EXPECT_EQ(hit.rigidbody, &body);
    EXPECT_EQ(hit.collider->attachedRigidbody(), &body);
    EXPECT_LT(handle.transform().position().y, 1.0f) << "the child fell with its body";
}

TEST_F(RigidbodyTest, SleepsAndWakes) {
    // 400 steps are 8 s, which covers the fall and the quiet time a body needs before it sleeps.
    w.tw.step(400);
    EXPECT_TRUE(body.isSleeping());
    body.wakeUp();
    // Waking takes effect at once, with no step in between.
    EXPECT_FALSE(body.isSleeping());
}

}  // namespace

namespace {

struct DetectionCase {
    // Becomes the suffix of the test's name, so it must be unique in its table and hold only
    // characters GoogleTest accepts there.
    std::string name;
    CollisionDetectionMode mode;
    bool passesThrough;
};

struct CollisionDetectionModeTest : ::testing::TestWithParam<DetectionCase> {};

}  // namespace

TEST_P(CollisionDetectionModeTest, AFastSmallBallAndAThinWall) {
    PhysicsWorld w;
    w.box("Wall", Vector3(0, 1, 5), Vector3(4, 4, 0.05f));
    GameObject& ball = w.tw.create("Ball");
    // The start is chosen with the speed: at 1.2 a step the ball stands at 4.3 and then 5.5, on
    // either side of a wall that spans 4.975 to 5.025. With a radius of 0.05 it touches the wall
    // at neither place, so a mode that tests end positions alone misses it. Another start could
    // land a step inside the wall.
    ball.transform().setPosition(Vector3(0, 1, 3.1f));
    ball.addComponent<SphereCollider>().setRadius(0.05f);
    auto& body = ball.addComponent<Rigidbody>();
    body.setUseGravity(false);
    body.setCollisionDetectionMode(GetParam().mode);
    body.setVelocity(Vector3(0, 0, 60));  // 1.2 m a step
    w.tw.step(5);
    EXPECT_EQ(body.collisionDetectionMode(), GetParam().mode);
    // A free ball would be at 3.1 + 5 * 1.2 = 9.1 after these steps, and one stopped by the wall
    // stays below 5.
    EXPECT_EQ(ball.transform().position().z > 5.0f, GetParam().passesThrough) << ball.transform().position().z;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, CollisionDetectionModeTest,
    ::testing::Values(DetectionCase{"DiscreteTunnels", CollisionDetectionMode::Discrete, true},
                      DetectionCase{"ContinuousStops", CollisionDetectionMode::Continuous, false},
                      DetectionCase{"ContinuousDynamicStops", CollisionDetectionMode::ContinuousDynamic, false},
                      DetectionCase{"ContinuousSpeculativeStops", CollisionDetectionMode::ContinuousSpeculative, false}),
    [](const auto& info) { return info.param.name; });

namespace {

/// A crate asleep on the floor at the origin, and a static box that then moves from one place to another.
struct WakeCase {
    std::string name;
    Vector3 from;
    Vector3 to;
    bool wakes;
    // GoogleTest finds this by argument lookup and prints the case's name in place of the raw
    // bytes of the struct.
    friend void PrintTo(const WakeCase& c, std::ostream* os) { *os << c.name; }
};

struct StaticMoveWakeTest : ::testing::TestWithParam<WakeCase> {};

}  // namespace

TEST_P(StaticMoveWakeTest, ASleepingBodyWakesOnlyWhenTheMoveTouchesItsSurroundings) {
    PhysicsWorld w;
    w.floor();
    GameObject& crate = w.box("Crate", Vector3(0, 0.5f, 0), Vector3::one());
    Rigidbody& body = crate.addComponent<Rigidbody>();
    GameObject& mover = w.box("Mover", GetParam().from, Vector3(0.5f, 0.5f, 0.5f));
    w.tw.step(400);
    // Must hold before the move, since a crate that was still awake would make the waking cases
    // pass without proving anything.
    ASSERT_TRUE(body.isSleeping());
    mover.transform().setPosition(GetParam().to);
    RaycastHit hit;
    Physics::raycast(Vector3(20, 5, 20), Vector3::down(), hit);  // a query brings the world up to date
    EXPECT_EQ(!body.isSleeping(), GetParam().wakes);
}

// Both ends of a move count: arriving beside the crate wakes it, and so does leaving, since a
// sleeping body may have been leaning on what went away. At x = 0.8 the mover's face is at 0.55, a
// gap of 0.05 to the crate's face at 0.5, so near is enough without touching. At x = 2.0 the gap
// is 1.25 and the crate sleeps on.
INSTANTIATE_TEST_SUITE_P(
    Moves, StaticMoveWakeTest,
    ::testing::Values(WakeCase{"FarToFar", Vector3(10, 1, 10), Vector3(10, 1, 12), false},
                      WakeCase{"FarToBeside", Vector3(10, 1, 10), Vector3(0.8f, 0.5f, 0), true},
                      WakeCase{"BesideToFar", Vector3(0.8f, 0.5f, 0), Vector3(10, 1, 10), true},
                      WakeCase{"JustOutOfReach", Vector3(10, 1, 10), Vector3(2.0f, 0.5f, 0), false}),
    [](const auto& info) { return info.param.name; });

TEST(KinematicBodyTest, ItsVelocityIsTheLastStepsMove) {
    PhysicsWorld w;
    w.floor();
    GameObject& platform = w.box("Platform", Vector3(0, 1, 0), Vector3(2, 0.2f, 2));
    Rigidbody& body = platform.addComponent<Rigidbody>();
    body.setIsKinematic(true);
    w.tw.step(3);
    for (int i = 1; i <= 3; ++i) {
        // Starts at 0.1 because the platform already stands at x = 0, so each of the three steps
        // covers the same 0.1.
        body.movePosition(Vector3(0.1f * static_cast<float>(i), 1, 0));
        w.tw.step();
    }
    EXPECT_NEAR(body.velocity().x, 5.0f, 1e-3f) << "0.1 m in a step of 0.02 s";
    // With no new target the platform stays put, so the velocity derived from its movement drops
    // to zero instead of keeping the last value.
    w.tw.step(2);
    EXPECT_NEAR(body.velocity().x, 0.0f, 1e-4f) << "still again";
}

namespace {

/// Two crates on the floor, A at the origin and B at x = 5, and a static box far from both. A first move
/// of the box wakes nothing; then B changes, everything falls asleep again, and the box moves beside the
/// watched crate, which must wake as if B had been as it is now from the start.
struct LaterBodyCase {
    std::string name;
    std::function<void(GameObject& b)> before;  // B before the first move
    std::function<void(GameObject& b)> change;  // B after it
    // False watches A, for the case where B has no body left to ask.
    bool watchB;
    friend void PrintTo(const LaterBodyCase& c, std::ostream* os) { *os << c.name; }
};

struct LaterBodyWakeTest : ::testing::TestWithParam<LaterBodyCase> {};

}  // namespace

TEST_P(LaterBodyWakeTest, AStaticMoveWakesTheBodiesAsTheyAreNow) {
    PhysicsWorld w;
    w.floor();
    GameObject& a = w.box("A", Vector3(0, 0.5f, 0), Vector3::one());
    a.addComponent<Rigidbody>();
    GameObject& b = w.box("B", Vector3(5, 0.5f, 0), Vector3::one());
    GetParam().before(b);
    GameObject& mover = w.box("Mover", Vector3(10, 1, 10), Vector3(0.5f, 0.5f, 0.5f));
    // Both parts matter: the steps give the bodies time to fall asleep, and the query makes the
    // world take in pending changes before the next one is made. The hit itself is not used.
    auto settle = [&] {
        w.tw.step(400);
        RaycastHit hit;
        Physics::raycast(Vector3(20, 5, 20), Vector3::down(), hit);  // a query brings the world up to date
    };
    settle();
    // Moves between two places far from both crates. It makes the world handle a static move while
    // B is still in its earlier state, so anything remembered about the bodies from then is out of
    // date after the change.
    mover.transform().setPosition(Vector3(10, 1, 12));
    settle();
    GetParam().change(b);
    settle();
    GameObject& watched = GetParam().watchB ? b : a;
    ASSERT_TRUE(watched.getComponent<Rigidbody>()->isSleeping());
    // Follows the watched crate's present position. An offset of 0.8 less the half widths 0.5 and
    // 0.25 leaves a gap of 0.05, close enough to wake it without overlap.
    mover.transform().setPosition(watched.transform().position() + Vector3(0.8f, 0, 0));
    RaycastHit hit;
    // Applies the move without stepping, so the crate has no time to fall asleep again before the
    // check.
    Physics::raycast(Vector3(20, 5, 20), Vector3::down(), hit);
    EXPECT_FALSE(watched.getComponent<Rigidbody>()->isSleeping());
}

// The first three cases give B a simulated body after the first move, by adding one, by ending its
// kinematic state or by activating its object, and B must wake. The last removes B's body but
// leaves its collider, and A must still wake.
INSTANTIATE_TEST_SUITE_P(
    Changes, LaterBodyWakeTest,
    ::testing::Values(
        LaterBodyCase{"BGetsItsBody", [](GameObject&) {}, [](GameObject& b) { b.addComponent<Rigidbody>(); }, true},
        LaterBodyCase{"BTurnsFromKinematicToSimulated",
                      [](GameObject& b) { b.addComponent<Rigidbody>().setIsKinematic(true); },
                      [](GameObject& b) { b.getComponent<Rigidbody>()->setIsKinematic(false); }, true},
        LaterBodyCase{"BIsActivated",
                      [](GameObject& b) {
                          b.addComponent<Rigidbody>();
                          b.setActive(false);
                      },
                      [](GameObject& b) { b.setActive(true); }, true},
        LaterBodyCase{"BLosesItsBody", [](GameObject& b) { b.addComponent<Rigidbody>(); },
                      [](GameObject& b) { World::require().destroyImmediate(*b.getComponent<Rigidbody>()); }, false}),
    [](const auto& info) { return info.param.name; });
