/*
 * Moves a capsule-shaped controller through small scenes of boxes and checks where it stops, what
 * it climbs and what it reports. The fixture stands it on a floor, and most tests call move()
 * directly, which acts at once without a world step; tests with pushers, thrown bodies or
 * simpleMove also step the world. Moves carry a small downward part to keep contact with the
 * floor, so that the flags and the grounded state mean something. Expected stops leave room for
 * the radius and the skin.
 */
#include "engine/physics/character_controller.hpp"

#include <gtest/gtest.h>

#include "engine/physics/physics.hpp"
#include "physics_test_world.hpp"

using namespace engine;
using physics_test::ContactLog;
using physics_test::PhysicsWorld;

namespace {

/// A controller standing on a floor at y = 0: its centre is 1 m (half height) plus the skin above it.
struct CharacterControllerTest : ::testing::Test {
    // Declared first because the floor and the controller are created in it.
    PhysicsWorld w;
    GameObject& floor = w.floor();
    CharacterController& cc = w.controller(Vector3(0, 1.08f, 0));

    // The capsule's lowest point, 1 m below its centre. On flat ground it reads the skin width and
    // not 0.
    float feet() const { return cc.transform().position().y - 1.0f; }
    /// Walks along +z in 2 cm steps with a little gravity, as a game would each frame.
    void walk(float distance) {
        // walk(4) makes about 200 moves. Steps this short let the controller meet a stair or slope
        // gradually, as it would in play.
        for (float d = 0; d < distance; d += 0.02f) cc.move(Vector3(0, -0.01f, 0.02f));
    }
};

TEST_F(CharacterControllerTest, ReportsBelowWhenGroundedAndKeepsItsSkinAboveTheFloor) {
    // The push down is larger than the skin, so the floor has to stop it.
    const CollisionFlags flags = cc.move(Vector3(0, -0.1f, 0));
    EXPECT_TRUE(hasFlag(flags, CollisionFlags::Below));
    EXPECT_TRUE(cc.isGrounded());
    EXPECT_NEAR(feet(), cc.skinWidth(), 0.01f);
}

TEST_F(CharacterControllerTest, StopsAtAWallWithSides) {
    w.box("Wall", Vector3(0, 1, 3), Vector3(6, 2, 0.2f));
    CollisionFlags last = CollisionFlags::None;
    // Asks for 10 m in all with the wall 3 m away, so the later moves press against it and the
    // last flags show both contacts.
    for (int i = 0; i < 100; ++i) last = cc.move(Vector3(0, -0.01f, 0.1f));
    EXPECT_TRUE(hasFlag(last, CollisionFlags::Sides));
    EXPECT_TRUE(hasFlag(last, CollisionFlags::Below));
    // From the wall's centre at 3, take half its thickness, the radius of 0.5 and the skin: with a
    // skin of 0.08 that is 2.32.
    EXPECT_NEAR(cc.transform().position().z, 3.0f - 0.1f - 0.5f - cc.skinWidth(), 0.03f);
}

TEST_F(CharacterControllerTest, SlidesAlongAWallMetAtAnAngle) {
    w.box("Wall", Vector3(0, 1, 3), Vector3(20, 2, 0.2f));
    // The moves add up to 3 m along each axis. The wall takes the rest of the z part, while x has
    // to keep nearly all of its 3 m.
    for (int i = 0; i < 60; ++i) cc.move(Vector3(0.05f, -0.01f, 0.05f));
    EXPECT_GT(cc.transform().position().x, 2.5f) << "keeps the part of the motion along the wall";
    EXPECT_LT(cc.transform().position().z, 2.45f);
}

TEST_F(CharacterControllerTest, NeverTunnelsThroughAThinWall) {
    w.box("Sheet", Vector3(0, 1, 1.5f), Vector3(6, 2, 0.02f));
    // Brings the front of the capsule to z = 1.4, just short of the sheet's face at 1.49. The next
    // move would end far behind the sheet, so comparing only start and end positions would miss
    // it.
    cc.move(Vector3(0, 0, 0.9f));  // 54 m/s at 60 frames per second
    EXPECT_LT(cc.transform().position().z, 1.5f);
    cc.move(Vector3(0, 0, 5.0f));
    EXPECT_LT(cc.transform().position().z, 1.5f);
}

// Something that moves into the controller shoves it out of the way at the next move; however fast
// the shove, the controller stops at a wall in its way and never comes out beyond it.
struct PushCase {
    const char* name;
    /// The pusher carries a kinematic body (else it is a bare collider moved by its transform).
    bool kinematic;
    friend void PrintTo(const PushCase& c, std::ostream* os) { *os << c.name; }
};

// Takes the floor and controller from the base fixture and adds the parameter, so each case starts
// in a fresh world.
struct CharacterControllerPushTest : CharacterControllerTest, ::testing::WithParamInterface<PushCase> {};

TEST_P(CharacterControllerPushTest, APushOfThirtyMetresASecondStopsAtTheWall) {
    // The near face of the wall; the box is 0.1 m thick, hence its centre 0.05 further on.
    const float wallNear = 1.0f;
    w.box("Wall", Vector3(0, 1, wallNear + 0.05f), Vector3(6, 2, 0.1f));
    // Its front face starts at z = -1.2, behind the capsule's back at -0.5. Moving 0.6 m a frame,
    // it overlaps the capsule in the second frame and later passes through the wall's place
    // itself.
    GameObject& pusher = w.box("Pusher", Vector3(0, 1, -1.5f), Vector3(1.2f, 1.8f, 0.6f));
    if (GetParam().kinematic) {
        Rigidbody& body = pusher.addComponent<Rigidbody>();
        body.setIsKinematic(true);
        body.setUseGravity(false);
    }
    const float stepTime = 0.02f;
    for (int frame = 0; frame < 12; ++frame) {
        Vector3 p = pusher.transform().position();
        p.z += 30.0f * stepTime;
        pusher.transform().setPosition(p);
        // The step lets physics take in the pusher's new place before the controller moves; the
        // move that follows then resolves the overlap.
        w.tw.step(1);
        cc.move(Vector3(0, -0.01f, 0));
        SCOPED_TRACE("frame " + std::to_string(frame) + ", pusher at " + std::to_string(p.z));
        // Checked every frame, so that a brief jump through the wall is caught too. The centre may
        // reach at most 1 - 0.5 = 0.5, plus a centimetre of tolerance.
        ASSERT_LT(cc.transform().position().z, wallNear - cc.radius() + 0.01f) << "came out beyond the wall";
    }
    // Guards against passing by never being pushed at all.
    EXPECT_GT(cc.transform().position().z, 0.0f) << "the pusher moves it towards the wall";
    EXPECT_NEAR(cc.transform().position().y, 1.0f + cc.skinWidth(), 0.05f) << "still on the floor";
}

INSTANTIATE_TEST_SUITE_P(Pushers, CharacterControllerPushTest,
                         ::testing::Values(PushCase{"ColliderMovedByItsTransform", false}, PushCase{"KinematicBody", true}),
                         [](const ::testing::TestParamInfo<PushCase>& info) { return std::string(info.param.name); });

struct StepCase {
    const char* name;
    float height;
    bool climbs;
    friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name << " step of " << c.height << " m"; }
};

struct CharacterControllerStepTest : CharacterControllerTest, ::testing::WithParamInterface<StepCase> {};

TEST_P(CharacterControllerStepTest, ClimbsStepsUpToItsOffset) {
    const StepCase& c = GetParam();
    // Centred at half its height, so the box stands on the floor with its top at c.height. It
    // reaches from z = 2 to z = 4.
    w.box("Step", Vector3(0, c.height * 0.5f, 3), Vector3(6, c.height, 2));
    walk(4.0f);
    if (c.climbs) {
        EXPECT_NEAR(feet(), c.height + cc.skinWidth(), 0.03f);
        EXPECT_GT(cc.transform().position().z, 3.0f);
    } else {
        // A step too high leaves the controller on the floor in front of it, with the side contact
        // still in the flags of the last move.
        EXPECT_NEAR(feet(), cc.skinWidth(), 0.03f);
        EXPECT_LT(cc.transform().position().z, 2.0f);
        EXPECT_TRUE(hasFlag(cc.collisionFlags(), CollisionFlags::Sides));
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, CharacterControllerStepTest,
                         ::testing::Values(StepCase{"Low", 0.2f, true}, StepCase{"AtOffset", 0.28f, true},
                                           StepCase{"TooHigh", 0.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SlopeCase {
    const char* name;
    float degrees;
    bool climbs;
    friend void PrintTo(const SlopeCase& c, std::ostream* os) { *os << c.name << " slope of " << c.degrees << " degrees"; }
};

struct CharacterControllerSlopeTest : CharacterControllerTest, ::testing::WithParamInterface<SlopeCase> {};

TEST_P(CharacterControllerSlopeTest, RefusesSlopesSteeperThanItsLimit) {
    const SlopeCase& c = GetParam();
    // a long slab tilted about x, rising towards +z from its near edge at z = 2
    GameObject& ramp = w.box("Ramp", Vector3::zero(), Vector3(6, 0.2f, 8));
    // A negative angle about x lifts the far end, so the slab rises towards +z.
    const Quaternion tilt = Quaternion::euler(-c.degrees, 0, 0);
    ramp.transform().setRotation(tilt);
    // The rotated offset runs from the slab's near top edge to its centre. That keeps the edge at
    // (0, 0, 2) for any angle, so the ramp begins at floor level without a lip.
    ramp.transform().setPosition(Vector3(0, 0, 2) + tilt * Vector3(0, -0.1f, 4.0f));
    walk(4.0f);
    // Two of the four metres lie on the ramp, and at 25 degrees they rise about 0.9 m. On the
    // steep slab a small rise at the foot is allowed, but no climb.
    if (c.climbs) EXPECT_GT(feet(), 0.5f);
    else EXPECT_LT(feet(), 0.35f);
}

INSTANTIATE_TEST_SUITE_P(Slopes, CharacterControllerSlopeTest,
                         ::testing::Values(SlopeCase{"Gentle", 25.0f, true}, SlopeCase{"Steep", 60.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterControllerTest, FallsUnderGravityWithSimpleMove) {
    cc.transform().setPosition(Vector3(0, 20, 0));
    const float start = cc.transform().position().y;
    // simpleMove reads the frame's delta time, so drive it from a behaviour
    struct Driver : Behaviour {
        CharacterController* cc = nullptr;
        // The upward 5 has to be ignored: simpleMove takes only the horizontal speed and adds
        // gravity itself.
        void onFrame() override { cc->simpleMove(Vector3(1, 5, 0)); }
    };
    // Set before the first step, since onFrame uses the pointer without a check.
    cc.gameObject().addComponent<Driver>().cc = &cc;
    // Fifty steps of 0.02 s make one second: a fall of 0.5 * 9.81 = 4.9 m, and 1 m sideways at 1
    // m/s.
    w.tw.step(50);
    const float fallen = start - cc.transform().position().y;
    EXPECT_NEAR(fallen, 0.5f * 9.81f, 0.4f);
    EXPECT_NEAR(cc.transform().position().x, 1.0f, 0.05f);
    EXPECT_NEAR(cc.velocity().y, -9.81f, 0.3f);
    EXPECT_FALSE(cc.isGrounded());
    // The whole drop of about 18.9 m takes just under two seconds, so three seconds in all leave
    // time to land.
    w.tw.step(100);
    EXPECT_TRUE(cc.isGrounded());
    EXPECT_NEAR(feet(), cc.skinWidth(), 0.02f);
}

TEST_F(CharacterControllerTest, DisabledNeitherMovesNorBlocksRays) {
    cc.setEnabled(false);
    const Vector3 before = cc.transform().position();
    EXPECT_EQ(cc.move(Vector3(0, 0, 1)), CollisionFlags::None);
    EXPECT_EQ(cc.transform().position(), before);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Vector3(0, 1, -5), Vector3::forward(), hit, 10.0f, Physics::kAllLayers) == false);
    cc.setEnabled(true);
    // The same ray as before now hits, which shows that the miss came from the disabled state. The
    // controller is itself the collider reported.
    ASSERT_TRUE(Physics::raycast(Vector3(0, 1, -5), Vector3::forward(), hit, 10.0f));
    EXPECT_EQ(hit.collider, &cc);
}

TEST_F(CharacterControllerTest, ReportsEveryContactOfAMoveGroundIncluded) {
    w.box("Wall", Vector3(0, 1, 1.0f), Vector3(6, 2, 0.2f));
    auto& log = cc.gameObject().addComponent<ContactLog>();
    // The wall's face is at z = 0.9 and the capsule's front at 0.5, so half a metre forward runs
    // into it while the downward part meets the floor.
    cc.move(Vector3(0, -0.05f, 0.5f));
    ASSERT_EQ(log.hits.size(), 2u);
    // The order is part of the check: the sideways contact is reported before the one with the
    // ground.
    EXPECT_EQ(log.hits[0].gameObject->name(), "Wall");
    EXPECT_NEAR(log.hits[0].normal.z, -1.0f, 1e-2f);
    EXPECT_EQ(log.hits[1].gameObject->name(), "Floor");
    EXPECT_NEAR(log.hits[1].normal.y, 1.0f, 1e-2f);
    EXPECT_EQ(log.hits[1].controller, &cc);
}

TEST_F(CharacterControllerTest, IgnoredColliderDoesNotBlock) {
    GameObject& crate = w.box("Crate", Vector3(0, 0.5f, 2), Vector3::one());
    // The crate is 1 m high, too tall to step onto, and fills z = 1.5 to 2.5. Only walking through
    // it can bring the controller past 2.5.
    Physics::ignoreCollision(cc, *crate.getComponent<BoxCollider>());
    walk(3.0f);
    EXPECT_GT(cc.transform().position().z, 2.5f);
}

// A thrown body that strikes the player hears of it (a knife's hit, a bottle bursting on him), and
// so does the player.
TEST_F(CharacterControllerTest, ABodyThrownAtItReportsTheCollisionOnBothSides) {
    // Both logs write into this one list through a pointer, so it has to outlive the steps below.
    std::vector<std::string> events;
    GameObject& ball = w.tw.create("Ball");
    ball.transform().setPosition(Vector3(0, 1.2f, -3));
    ball.addComponent<SphereCollider>();
    Rigidbody& body = ball.addComponent<Rigidbody>();
    body.setUseGravity(false);
    ball.addComponent<ContactLog>().events = &events;
    cc.gameObject().addComponent<ContactLog>().events = &events;
    w.tw.step(1);
    body.setVelocity(Vector3(0, 0, 10));
    // At 10 m/s, 40 steps would cover 8 m, more than enough for the 3 m to the player.
    w.tw.step(40);
    auto seen = [&](const std::string& prefix) {
        for (const std::string& e : events)
            if (e.rfind(prefix, 0) == 0) return true;
        return false;
    };
    EXPECT_TRUE(seen("collisionEnter:Player@")) << ::testing::PrintToString(events);
    EXPECT_TRUE(seen("collisionEnter:Ball@")) << ::testing::PrintToString(events);
}

}  // namespace
