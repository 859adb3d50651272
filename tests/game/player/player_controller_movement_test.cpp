/*
 * Moves the player by axes, buttons, keys and direct placement, and checks the distance covered,
 * stance, speed, fall damage and control. The fixtures build on one another: MovementTest wires
 * and settles a player on the floor, and BoundKeysTest adds an input map and grants control. Input
 * is held state, so an axis or key that a test sets stays in force over the following frames until
 * the test changes it. Frames last 0.02 s, so 50 of them make the second over which walking is
 * measured.
 */
#include <gtest/gtest.h>

#include "engine/input/input_feed.hpp"
#include "engine/input/touch_controls.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/framework/input_controller.hpp"
#include "game/levels/hallway_teleporter.hpp"
#include "player_fixture.hpp"

using engine::KeyCode;
using engine::Quaternion;
using engine::Vector3;
using player_test::PlayerWorld;

namespace {

struct FallCase {
    const char* name;
    // 0 is standing, 1 crouched and 2 prone; the threshold for harm depends on it.
    int state;
    float drop;
    // The whole drop is charged once the threshold is passed, not just the excess: 8.1 x 5 = 40.5
    // leaves 59.5, and prone 4.1 x 5 = 20.5 leaves 79.5.
    float healthLeft;  // from 100: five points per metre of a drop above the stance's threshold
    bool sound;
    // Whether the fallEffect object tilts by more than one degree soon after landing.
    bool dip;
};

void PrintTo(const FallCase& c, std::ostream* os) { *os << c.name; }

struct FallThresholdTest : ::testing::TestWithParam<FallCase> {
    PlayerWorld w;
};

// Lands the player from a measured airborne phase: the landing reads the peak and the last airborne height.
TEST_P(FallThresholdTest, LandingHurtsOnlyStrictlyAboveTheThreshold) {
    const FallCase& c = GetParam();
    w.wire();
    w.settle();
    // The player must really be on the ground, since the fall itself is faked below: the next
    // frame then sees falling and grounded together and treats it as a landing.
    ASSERT_TRUE(w.pc.grounded);
    w.pc.state = c.state;
    w.tw.step(5);  // the stance and collider settle
    // Taken after the stance has settled, so the dip is measured against a view at rest.
    const Quaternion rest = w.fallEffect.transform().localRotation();
    // Heights measured from 0 keep the drop exact in floats.
    w.pc.currentPosition = Vector3(0.0f, 0.0f, 0.0f);
    // With the last height at 0, the peak alone is the fall distance, so the boundary case is 8.0
    // exactly and carries no rounding from a world position.
    w.pc.highestPoint = c.drop;
    w.pc.falling = true;
    // Leaves only the landing's own messages in the log.
    w.tw.clearLog();
    w.tw.step(1);

    EXPECT_FALSE(w.pc.falling);
    EXPECT_NEAR(w.pc.fallDistance, c.drop, 1e-4f);
    EXPECT_EQ(w.damageCalls(), c.healthLeft < 100.0f ? 1 : 0) << w.tw.logText();
    EXPECT_NEAR(w.hm.Health, c.healthLeft, 1e-3f);
    EXPECT_EQ(w.landingSounds(), c.sound ? 1 : 0);
    // The damage is settled in the landing frame, but the tilt builds up over time and gets 15
    // more frames.
    w.tw.step(15);
    const bool dipped = Quaternion::angle(rest, w.fallEffect.transform().localRotation()) > 1.0f;
    EXPECT_EQ(dipped, c.dip);
}

// The pair 8.0 and 8.1 pins the strict comparison for standing. Sound and dip are separate
// outcomes: a standing half metre gives both without harm, exactly 8.0 gives neither, and prone
// landings dip without a sound.
INSTANTIATE_TEST_SUITE_P(
    Landings, FallThresholdTest,
    ::testing::Values(FallCase{"StandingEightMetresIsHarmless", 0, 8.0f, 100.0f, false, false},
                      FallCase{"StandingEightPointOneCostsFortyPointFive", 0, 8.1f, 59.5f, true, true},
                      FallCase{"ProneFourPointOneHurtsWithoutSound", 2, 4.1f, 79.5f, false, true},
                      FallCase{"ProneThreeMetresDipsWithoutSound", 2, 3.0f, 100.0f, false, true},
                      FallCase{"StandingHalfMetreSoundsAndDips", 0, 0.5f, 100.0f, true, true},
                      FallCase{"TenthOfAMetreNoDip", 0, 0.1f, 100.0f, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct MovementTest : ::testing::Test {
    PlayerWorld w;
    // Leaves the player standing on the floor; tests that feed movement input also set
    // controllable themselves.
    void SetUp() override {
        w.wire();
        w.settle();
    }
};

TEST_F(MovementTest, PlacingOnAHigherFloorIsNotAFall) {
    w.box("Platform", {20.0f, 19.5f, 0.0f}, {6.0f, 1.0f, 6.0f});
    // The platform's top is at 19.5 + 0.5 = 20 and the player's origin rests 1.08 above his
    // footing, hence 21.08.
    w.pc.MovePlayerToANewPoint({20.0f, 21.08f, 0.0f});
    w.tw.step(30);
    // Back down by 20 m. Taken as a fall, that would cost 20 x 5 = 100 points, his whole health.
    w.pc.MovePlayerToANewPoint({0.0f, 1.08f, 0.0f});
    w.tw.step(30);
    EXPECT_EQ(w.damageCalls(), 0) << w.tw.logText();
    EXPECT_LT(w.pc.fallDistance, 0.1f);
    EXPECT_NEAR(w.player.transform().position().y, 1.08f, 0.05f);
}

TEST_F(MovementTest, HallwayTeleportIsNotAFallAndGivesControlBackAfterTheFade) {
    w.box("Platform", {20.0f, 29.5f, 0.0f}, {6.0f, 1.0f, 6.0f});
    auto& target = w.tw.create("Target").addComponent<HallwayTeleporter>();
    for (int i = 0; i < 3; ++i) {
        auto& p = w.tw.create("Point");
        // The points lie at z = -2, 0 and 2, at standing height above the platform's top of 30;
        // the test uses the middle one.
        p.transform().setPosition({20.0f, 31.08f, 2.0f * static_cast<float>(i) - 2.0f});
        target.teleportPoints.push_back(&p.transform());
    }
    w.pc.TeleportToAnotherHallway(&target, target.teleportPoints[1], false);
    // Both flags must change inside the call, before a frame runs, so he cannot walk off during
    // the fade.
    EXPECT_TRUE(w.pc.teleportingToPosition);
    EXPECT_FALSE(w.pc.controllable);
    // 60 frames are 1.2 s, by which time the fade is over and control is back.
    w.tw.step(60);
    EXPECT_FALSE(w.pc.teleportingToPosition);
    EXPECT_TRUE(w.pc.controllable);
    EXPECT_EQ(w.pc.currentHallwayTeleporter.get(), &target);
    EXPECT_EQ(w.damageCalls(), 0);
    EXPECT_NEAR(w.player.transform().position().y, 31.08f, 0.1f);
}

TEST_F(MovementTest, CrouchFromProneStandsOnlyWithMoreThanOnePointSixMetresFree) {
    w.pc.controllable = true;
    w.pc.state = 2;
    w.tw.step(5);
    // Underside of a ceiling 1.6 m above the feet.
    auto& ceiling = w.box("Ceiling", {0.0f, 1.6f + 0.5f, 0.0f}, {6.0f, 1.0f, 6.0f});
    w.tw.step(1);
    // Sits on the limit: 1.6 m free is not enough, because standing up needs strictly more.
    EXPECT_LE(w.pc.CheckDistance(), 1.6f);
    engine::InputFeed::tapButton("Crouch");
    w.tw.step(3);
    EXPECT_EQ(w.pc.state, 2) << "no room to stand";

    // The underside is now at 3.5 - 0.5 = 3.0 m, well clear of the limit.
    ceiling.transform().setPosition({0.0f, 3.5f, 0.0f});
    w.tw.step(1);
    EXPECT_GT(w.pc.CheckDistance(), 1.6f);
    engine::InputFeed::tapButton("Crouch");
    w.tw.step(3);
    EXPECT_EQ(w.pc.state, 0) << "prone stands straight up, not to a crouch";
}

TEST_F(MovementTest, WalksAtWalkSpeedAndDiagonalsAtSeventyPercentPerAxis) {
    w.pc.controllable = true;
    engine::InputFeed::setAxis("Vertical", 1.0f);
    const Vector3 start = w.player.transform().position();
    w.tw.step(50);  // one second
    const float straight = (w.player.transform().position() - start).magnitude();
    // The 0.3 m of tolerance leaves room for the start from rest.
    EXPECT_NEAR(straight, 4.0f, 0.3f);

    engine::InputFeed::setAxis("Horizontal", 1.0f);
    // The second measurement starts from here, with the forward axis still held.
    const Vector3 from = w.player.transform().position();
    w.tw.step(50);
    const Vector3 moved = w.player.transform().position() - from;
    // 4 x 0.7071 is about 2.83 on each axis, which adds up to 4 again: a diagonal is no faster
    // than a straight line.
    EXPECT_NEAR(moved.x, 4.0f * 0.7071f, 0.3f);
    EXPECT_NEAR(moved.z, 4.0f * 0.7071f, 0.3f);
}

TEST_F(MovementTest, SprintNeedsForwardAndNoSlowDown) {
    w.pc.controllable = true;
    engine::InputFeed::pressButton("Sprint");
    engine::InputFeed::setAxis("Vertical", 1.0f);
    w.tw.step(3);
    EXPECT_TRUE(w.pc.run);
    EXPECT_FLOAT_EQ(w.pc.speed, 7.0f);
    // Ends the sprint although the button and the forward axis are both still held.
    w.pc.timeUntilSlowDown = 5.0f;
    w.tw.step(2);
    EXPECT_FALSE(w.pc.run);
    EXPECT_FLOAT_EQ(w.pc.speed, 4.0f);
    // Cleared again, so only the backward axis can be what refuses the sprint this time.
    w.pc.timeUntilSlowDown = 0.0f;
    engine::InputFeed::setAxis("Vertical", -1.0f);
    w.tw.step(2);
    EXPECT_FALSE(w.pc.run);
}

TEST_F(MovementTest, WalkingIntoALooseBodyPushesItButNotAKinematicOne) {
    // Floating, so that floor friction does not hide the push.
    auto& crate = w.box("Crate", {0.0f, 1.2f, 1.2f}, {1.0f, 1.0f, 1.0f});
    auto& body = crate.addComponent<engine::Rigidbody>();
    body.setMass(0.05f);  // the push is a tenth of the controller's own velocity as an impulse
    body.setUseGravity(false);
    auto& wall = w.box("Pillar", {3.0f, 0.5f, 1.2f}, {1.0f, 1.0f, 1.0f});
    auto& fixed = wall.addComponent<engine::Rigidbody>();
    fixed.setIsKinematic(true);
    w.tw.step(5);
    // Read after a few frames, so any movement caused by placing the boxes is not counted as a
    // push.
    const float crateStart = crate.transform().position().z;
    w.pc.controllable = true;
    engine::InputFeed::setAxis("Vertical", 1.0f);
    // 0.8 s at 4 m/s is over 3 m of walking, while the crate's near face is only 0.7 m ahead.
    w.tw.step(40);
    EXPECT_GT(crate.transform().position().z, crateStart + 0.05f);
    EXPECT_NEAR(wall.transform().position().z, 1.2f, 1e-4f);
}

TEST_F(MovementTest, LadderHasNoGravity) {
    // Set before the move, so there is no frame in mid-air with gravity on. In the second that
    // follows, free fall would take him back down by metres.
    w.pc.onLadder = true;
    w.pc.MovePlayerToANewPoint({0.0f, 6.0f, 0.0f});
    w.tw.step(50);
    EXPECT_NEAR(w.player.transform().position().y, 6.0f, 0.01f);
    EXPECT_FALSE(w.pc.falling);
}

// -- the keys the input map binds, beside the touch rig --

/// A desktop player's input map (the default content's bindings) wired to the controller, which is
/// in control; a second binding of "Forward" to the up arrow shows that only the first row counts.
struct BoundKeysTest : MovementTest {
    InputController& inputs = w.tw.create("Inputs").addComponent<InputController>();

    void SetUp() override {
        // Overriding replaces the base set-up, so it has to be called, and first: wiring and
        // settling come before control is granted.
        MovementTest::SetUp();
        inputs.InputsList = {{"Forward", KeyCode::W, nullptr},      {"Backward", KeyCode::S, nullptr},
                             {"Left", KeyCode::A, nullptr},         {"Right", KeyCode::D, nullptr},
                             {"Run", KeyCode::LeftShift, nullptr},  {"Crouch", KeyCode::C, nullptr},
                             {"Forward", KeyCode::UpArrow, nullptr}};
        w.pc.inputManager = &inputs;
        w.pc.controllable = true;
    }
    /// Where the player got to in one second (50 frames).
    Vector3 movedInASecond() {
        const Vector3 start = w.player.transform().position();
        w.tw.step(50);
        Vector3 moved = w.player.transform().position() - start;
        // Height is dropped so that settling on the floor does not count towards the magnitude.
        moved.y = 0.0f;
        return moved;
    }
};

struct KeyMoveCase {
    const char* name;
    KeyCode key;
    /// Unit direction on the ground for a player facing +z.
    Vector3 direction;
    // Defined as a friend inside the struct, where GoogleTest still finds it by argument-dependent
    // lookup.
    friend void PrintTo(const KeyMoveCase& c, std::ostream* os) { *os << c.name; }
};

// BoundKeysTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
struct BoundKeyMoveTest : BoundKeysTest, ::testing::WithParamInterface<KeyMoveCase> {};

TEST_P(BoundKeyMoveTest, AHeldBoundKeyWalksThatWay) {
    engine::InputFeed::keyDown(GetParam().key);
    const Vector3 moved = movedInASecond();
    // The up arrow's row expects zero on both axes, which shows that the second Forward binding is
    // ignored.
    EXPECT_NEAR(moved.x, 4.0f * GetParam().direction.x, 0.3f);
    EXPECT_NEAR(moved.z, 4.0f * GetParam().direction.z, 0.3f);

    engine::InputFeed::keyUp(GetParam().key);
    // Two frames to come to a halt before the measuring starts.
    w.tw.step(2);
    EXPECT_LT(movedInASecond().magnitude(), 0.05f) << "letting go stops him";
}

INSTANTIATE_TEST_SUITE_P(Bindings, BoundKeyMoveTest,
                         ::testing::Values(KeyMoveCase{"Forward", KeyCode::W, {0.0f, 0.0f, 1.0f}},
                                           KeyMoveCase{"Backward", KeyCode::S, {0.0f, 0.0f, -1.0f}},
                                           KeyMoveCase{"Left", KeyCode::A, {-1.0f, 0.0f, 0.0f}},
                                           KeyMoveCase{"Right", KeyCode::D, {1.0f, 0.0f, 0.0f}},
                                           KeyMoveCase{"OnlyTheFirstRowOfANameCounts", KeyCode::UpArrow, {0.0f, 0.0f, 0.0f}}),
                         [](const ::testing::TestParamInfo<KeyMoveCase>& info) { return std::string(info.param.name); });

TEST_F(BoundKeysTest, TheTouchStickStillWalksAndWithAKeyNeverGoesFaster) {
    engine::InputFeed::setAxis("Vertical", 1.0f);
    EXPECT_NEAR(movedInASecond().z, 4.0f, 0.3f) << "the stick alone";
    engine::InputFeed::keyDown(KeyCode::W);
    EXPECT_NEAR(movedInASecond().z, 4.0f, 0.3f) << "stick and key push the same way: still walking speed";
    // No frame runs between these three changes, so the game never sees both keys down: it goes
    // from forward to backward in one step.
    engine::InputFeed::keyDown(KeyCode::S);
    engine::InputFeed::keyUp(KeyCode::W);
    engine::InputFeed::setAxis("Vertical", 0.0f);
    EXPECT_NEAR(movedInASecond().z, -4.0f, 0.3f) << "the key alone, back";
}

TEST_F(BoundKeysTest, TheRunKeySprintsAndTheCrouchKeyTogglesOnItsRelease) {
    engine::InputFeed::keyDown(KeyCode::LeftShift);
    engine::InputFeed::keyDown(KeyCode::W);
    w.tw.step(3);
    EXPECT_TRUE(w.pc.run);
    EXPECT_FLOAT_EQ(w.pc.speed, 7.0f);
    // Both keys are let go, so the crouch part starts from a standing, idle player.
    engine::InputFeed::keyUp(KeyCode::LeftShift);
    engine::InputFeed::keyUp(KeyCode::W);
    w.tw.step(2);
    EXPECT_FALSE(w.pc.run);

    engine::InputFeed::keyDown(KeyCode::C);
    w.tw.step(3);
    // Still standing after three frames with the key held: the press alone must do nothing.
    EXPECT_EQ(w.pc.state, 0) << "the stance changes when the key is let go, as the touch button's does";
    engine::InputFeed::keyUp(KeyCode::C);
    w.tw.step(2);
    EXPECT_EQ(w.pc.state, 1);
    // Finger and key on the crouch button together are one press: it toggles once, at the last release.
    engine::InputFeed::pressButton("Crouch");
    engine::InputFeed::keyDown(KeyCode::C);
    w.tw.step(2);
    // The finger lifts first while the key stays down, so the combined press is not over and the
    // stance must not change yet.
    engine::InputFeed::releaseButton("Crouch");
    w.tw.step(2);
    EXPECT_EQ(w.pc.state, 1) << "the key still holds it";
    engine::InputFeed::keyUp(KeyCode::C);
    w.tw.step(2);
    // One toggle from crouched back to standing; two would have left him crouched.
    EXPECT_EQ(w.pc.state, 0);
}

// The hints, the dead panel and the endings switch the touch rig off to take control away: the keys
// go with it.
TEST_F(BoundKeysTest, KeysMoveNothingWhileTheTouchControlsAreOff) {
    engine::TouchControls::setCanvasEnabled(false);
    engine::InputFeed::keyDown(KeyCode::W);
    EXPECT_LT(movedInASecond().magnitude(), 0.05f);
    // W has been held all along, so he walks on with no new press. The switch is static, so this
    // also restores it for the tests that follow.
    engine::TouchControls::setCanvasEnabled(true);
    EXPECT_NEAR(movedInASecond().z, 4.0f, 0.3f);
}

}  // namespace
