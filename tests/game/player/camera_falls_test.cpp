/*
 * Drives the camera rig through falls, trips, sleep and waking, and checks when the player loses
 * and regains control. A test sets flags on the player, health or antagonist in a fresh
 * SequenceWorld, starts one rig sequence and steps game time. It then either measures with
 * secondsUntil, whose -1 on a timeout misses the expected time, or checks flags after a fixed
 * wait. Deaths, stalls and stuns are injected while the sequence is already running.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/player/camera_sequence_fixture.hpp"

using player_test::kFrameSlack;
using player_test::SequenceWorld;

namespace {

// One fall and its expected outcome. slowDown matters only together with withHer, and
// controlBackAfter counts from the PlayFallDown call.
struct CameraFallCase {
    std::string name;
    bool withHer;
    bool isDropKick;
    bool isJumpedOn;
    SlowDownType slowDown;
    bool alreadyHeld;
    float controlBackAfter;
    /// The character controller stays on during the fall (pushed back instead).
    bool controllerStaysOn;
};

struct CameraFallTest : ::testing::TestWithParam<CameraFallCase> {};

TEST_P(CameraFallTest, ControlComesBackAfterItsTime) {
    const CameraFallCase& c = GetParam();
    SequenceWorld w;
    if (c.withHer) {
        w.addHer();
        w.her->slowDownType = c.slowDown;
    }
    w.pc.beingHoldDown = c.alreadyHeld;
    w.pc.controllable = true;
    w.rig.PlayFallDown(c.isDropKick, c.isJumpedOn);
    // Half a second lies inside even the shortest fall of the table (2.65 s), so the next checks
    // see it under way. It is added back to t because secondsUntil starts its own clock.
    w.tw.stepSeconds(0.5f);
    EXPECT_FALSE(w.pc.controllable);
    EXPECT_EQ(w.cc.enabled(), c.controllerStaysOn);
    EXPECT_TRUE(w.rig.isFollowingPlayerHead);
    const float t = w.secondsUntil([&] { return w.pc.controllable; });
    EXPECT_NEAR(t + 0.5f, c.controlBackAfter, 5 * kFrameSlack);
    EXPECT_TRUE(w.cc.enabled());
    EXPECT_FALSE(w.rig.isFollowingPlayerHead);
    // The fall uses up a StairDrop: she must be back to Normal by the time control returns.
    if (c.slowDown == SlowDownType::StairDrop) {
        EXPECT_EQ(w.her->slowDownType, SlowDownType::Normal);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Falls, CameraFallTest,
    ::testing::Values(
        CameraFallCase{"PushedDown", true, false, false, SlowDownType::Normal, false, 5.05f, false},
        CameraFallCase{"PushedDownWhileHeld", true, false, false, SlowDownType::Normal, true, 2.65f, false},
        CameraFallCase{"DropKickSheWillNotJump", true, true, false, SlowDownType::Normal, false, 4.05f, true},
        CameraFallCase{"NoAntagonist", false, false, false, SlowDownType::Normal, false, 4.05f, false},
        CameraFallCase{"StairDrop", true, false, false, SlowDownType::StairDrop, false, 5.05f, true},
        CameraFallCase{"OtherErrand", true, false, false, SlowDownType::StealKey, false, 7.05f, false}),
    [](const auto& info) { return info.param.name; });

/// Her ground attack stalls after it has begun (as with a clip that never plays): only the rig's bound ends the hold.
void stallHerGroundAttack(SequenceWorld& w) {
    // A fatal assertion returns from this helper alone, so the calling test carries on after a
    // failure here.
    ASSERT_TRUE(w.her->isSequenceRunning("stabbedOnTheGround"));
    w.her->stopSequence("stabbedOnTheGround");
}

TEST(CameraFallBoundTest, AGroundAttackThatNeverLetsGoEndsInTheGetUp) {
    SequenceWorld w;
    w.addHer();
    w.rig.PlayFallDown(false, true);  // jumped on: her ground attack holds the player
    w.tw.stepSeconds(1.0f);
    stallHerGroundAttack(w);
    EXPECT_TRUE(w.pc.beingHoldDown);
    const float t = w.secondsUntil([&] { return w.pc.controllable; }, 40.0f);
    // The clock started 1 s into the fall, hence t + 1. The hold limit has 0.65 s before it and
    // 1.4 s after it. A timeout would give -1 + 1 = 0 and fail.
    EXPECT_NEAR(t + 1.0f, 0.65f + CameraMotionController::kHoldDownLimit + 1.4f, 5 * kFrameSlack);
    EXPECT_FALSE(w.pc.beingHoldDown);
    EXPECT_TRUE(w.tw.logContains("the ground attack never let go"));
}

/// Jumped on and held: her ground attack holds the player through BeingHoldedDown, whose loop takes
/// control away each frame.
void heldDownOnTheFloor(SequenceWorld& w) {
    w.addHer();
    w.rig.PlayFallDown(false, true);
    w.tw.stepSeconds(1.0f);
    ASSERT_TRUE(w.pc.beingHoldDown);
    stallHerGroundAttack(w);
    // Her sequence is already stopped, so it cannot end the hold that this call starts; that is
    // left to the rig's bound.
    w.pc.BeingHoldedDown(false);  // what her ground attack does once she sits on the player
    ASSERT_TRUE(w.pc.attacked);
}

TEST(CameraFallBoundTest, TheBoundEndsTheHoldForGoodAndControlStaysBack) {
    SequenceWorld w;
    heldDownOnTheFloor(w);
    const float t = w.secondsUntil([&] { return w.pc.controllable; }, 40.0f);
    ASSERT_GT(t, 0.0f) << "the hold loop kept control away";
    EXPECT_NEAR(t + 1.0f, 0.65f + CameraMotionController::kHoldDownLimit + 1.4f, 5 * kFrameSlack);
    // A hold loop still running would take control away on its next frame, so a single frame with
    // control proves little.
    w.tw.stepSeconds(1.0f);
    EXPECT_TRUE(w.pc.controllable);
    EXPECT_FALSE(w.pc.attacked);
    EXPECT_FALSE(w.pc.beingHoldDown);
    EXPECT_FALSE(w.pc.isSequenceRunning("beingHoldedDown"));
}

TEST(CameraFallBoundTest, APlayerKilledInTheHoldStaysHeldDownWithoutControl) {
    SequenceWorld w;
    heldDownOnTheFloor(w);
    w.tw.stepSeconds(2.0f);
    w.hm.Health = 0.0f;
    w.hm.isDead = true;  // her ground stabbing ends without clearing the hold when the player dies
    // This ends limit + 5 s after the fall began, well past the limit + 2.05 s at which a living
    // player has control again.
    w.tw.stepSeconds(CameraMotionController::kHoldDownLimit + 2.0f);
    EXPECT_FALSE(w.rig.isSequenceRunning("playFallDown"));
    EXPECT_TRUE(w.pc.beingHoldDown);
    EXPECT_FALSE(w.pc.controllable);
    EXPECT_TRUE(w.rig.isFollowingPlayerHead);
    EXPECT_FALSE(w.tw.logContains("the ground attack never let go"));
}

TEST(CameraFallDeathTest, APlayerWhoDiedOnTheFloorGetsNoControlBack) {
    SequenceWorld w;
    w.rig.PlayFallDown(false, false);
    w.tw.stepSeconds(1.0f);
    w.hm.isDead = true;
    // Six seconds in total, past the 4.05 s at which a living player without an antagonist gets
    // control back.
    w.tw.stepSeconds(5.0f);
    EXPECT_FALSE(w.pc.controllable);
    EXPECT_TRUE(w.rig.isFollowingPlayerHead);
    EXPECT_FALSE(w.rig.isSequenceRunning("playFallDown"));
}

TEST(CameraTripRopeTest, FallsForFiveSecondsOfPhysicsStepsAndRefusesASecondFall) {
    SequenceWorld w;
    w.pc.controllable = true;
    w.rig.PlayFallFaceDown({1.0f, 0.0f, 0.0f});
    EXPECT_TRUE(w.pc.fellDown);
    EXPECT_TRUE(w.pc.triggeredTrap);
    EXPECT_NEAR(w.player.transform().forward().x, 1.0f, 1e-3f);
    // The opposite direction would flip the forward x to -1 if this second fall were accepted.
    w.rig.PlayFallFaceDown({-1.0f, 0.0f, 0.0f});
    EXPECT_NEAR(w.player.transform().forward().x, 1.0f, 1e-3f);
    const float t = w.secondsUntil([&] { return w.pc.controllable; });
    EXPECT_NEAR(t, 6.4f, 5 * kFrameSlack);
    EXPECT_FALSE(w.pc.fellDown);
    EXPECT_FALSE(w.pc.triggeredTrap);
}

TEST(CameraTripRopeTest, AStunnedPlayerStaysDownWithTheEyesClosed) {
    SequenceWorld w;
    w.rig.PlayFallFaceDown({0.0f, 0.0f, 1.0f});
    w.pc.isStunned = true;
    // An ordinary trip takes 6.4 s, so the 3 s below are enough only with this wait cut to zero.
    w.rig.timeBeforeGetUp = 0.0f;
    w.tw.stepSeconds(3.0f);
    EXPECT_TRUE(w.pc.fellDown);
    EXPECT_FALSE(w.pc.triggeredTrap);
    EXPECT_FALSE(w.pc.controllable);
    EXPECT_FALSE(w.rig.isSequenceRunning("playFallFaceDown"));
}

TEST(CameraSleepTest, DruggedSleepWhileSheIsAwakeEndsTiedInTheChair) {
    SequenceWorld w;
    w.addHer();
    auto& rope = w.tw.create("Rope");
    // Hidden first, so that finding it active later shows the sleep sequence switched it on.
    rope.setActive(false);
    w.rig.chairWithRope = &rope;
    w.pc.druggedToSleep = true;
    w.rig.PlaySleepAnim();
    EXPECT_FALSE(w.pc.controllable);
    w.tw.stepSeconds(4.1f);
    EXPECT_FALSE(w.pc.druggedToSleep);
    EXPECT_TRUE(w.pc.boundedInChair);
    EXPECT_TRUE(rope.activeSelf());
    EXPECT_TRUE(w.rig.isSequenceRunning("sittingInChair"));
}

TEST(CameraSleepTest, APoisonedSleeperDiesInTheSleep) {
    SequenceWorld w;
    w.addHer();
    w.her->sleeping = true;
    w.pc.isPoisoned = true;
    w.rig.PlaySleepAnim();
    const float t = w.secondsUntil([&] { return w.deadPanelShown(); });
    EXPECT_NEAR(t, 4.0f + 3.0f, 4 * kFrameSlack);
    EXPECT_TRUE(w.hm.isDead);
}

TEST(CameraWakeTest, WakingInPlaceGetsTheDruggedPlayerUpAfterTheForcedOpen) {
    SequenceWorld w;
    w.pc.isDrugged = true;
    w.pc.canBeKidnapped = true;
    w.rig.WakeUpInThePlace({3.0f, 1.08f, 0.0f});
    EXPECT_NEAR(w.player.transform().position().x, 3.0f, 1e-4f);
    const float t = w.secondsUntil([&] { return w.pc.controllable; });
    EXPECT_NEAR(t, 1.0f + 4.0f + 1.4f, 4 * kFrameSlack);
    EXPECT_FALSE(w.pc.canBeKidnapped);
    EXPECT_FALSE(w.pc.isDrugged);
}

}  // namespace
