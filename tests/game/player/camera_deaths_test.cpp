/*
 * Plays the camera rig's death, revival and fatality sequences in simulated time and checks when
 * the dead panel or the bad ending appears. Some tests start a death and interrupt it partway,
 * others let it run to its end and measure the time. CameraThrowTest adds the head, throw position
 * and tip needed for the throw, which also changes the global time scale. Timing is compared with
 * a tolerance of a few frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/breakable_glass.hpp"
#include "engine/physics/physics.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "tests/game/player/camera_sequence_fixture.hpp"

using player_test::kFrameSlack;
using player_test::SequenceWorld;

namespace {

// She is not added to this world, so the plain death has to finish without her.
TEST(CameraDeathTest, PlainDeathShowsTheDeadPanelAfterFourSecondsWithoutHer) {
    SequenceWorld w;
    w.pc.controllable = true;
    w.rig.PlayDieAnim();
    EXPECT_TRUE(w.hm.isDead);
    EXPECT_FALSE(w.pc.controllable);
    EXPECT_TRUE(w.rig.isFollowingPlayerHead);
    EXPECT_NEAR(w.secondsUntil([&] { return w.deadPanelShown(); }), 4.0f, kFrameSlack);
}

TEST(CameraDeathTest, DecapitationOnTheGroundWidensTheViewAndEndsAtSevenSeconds) {
    SequenceWorld w;
    w.addHer();
    auto& camera = w.rigObject.addComponent<engine::Camera>();
    w.rigObject.setTag("MainCamera");
    w.rig.PlayDecapitateOnTheGround();
    // Read straight after the call with no frame stepped, so the wider view has to be set at once
    // and not by a later stage of the sequence.
    EXPECT_FLOAT_EQ(camera.fieldOfView, 75.0f);
    EXPECT_FALSE(w.her->isActive);
    EXPECT_NEAR(w.secondsUntil([&] { return w.deadPanelShown(); }), 7.0f, 5 * kFrameSlack);
}

/// Revive stops the running death; JustRevive brings the player back but leaves the death to show its panel.
struct RevivePairCase {
    // The member pointer is the call made during the death, and the two flags are where the two
    // methods differ: whether the panel still appears and whether the rotation message is logged.
    std::string name;
    void (CameraMotionController::*revive)();
    bool deadPanelLater;
    bool logsRotation;
};

struct RevivePairTest : ::testing::TestWithParam<RevivePairCase> {};

TEST_P(RevivePairTest, RevivingDuringTheDeath) {
    SequenceWorld w;
    w.rig.PlayDieAnim();
    w.tw.stepSeconds(1.0f);
    (w.rig.*GetParam().revive)();
    EXPECT_FALSE(w.hm.isDead);
    EXPECT_TRUE(w.pc.controllable);
    EXPECT_TRUE(w.cc.enabled());
    EXPECT_FALSE(w.rig.isFollowingPlayerHead);
    EXPECT_EQ(w.tw.logContains("camera rotate setup : "), GetParam().logsRotation);
    // Together with the first second this makes 4.5 seconds, past the 4 at which a plain death
    // shows its panel. A missing panel therefore means the death was stopped, not that it is still
    // pending.
    w.tw.stepSeconds(3.5f);
    EXPECT_EQ(w.deadPanelShown(), GetParam().deadPanelLater);
}

INSTANTIATE_TEST_SUITE_P(Pair, RevivePairTest,
                         ::testing::Values(RevivePairCase{"Revive", &CameraMotionController::Revive, false, true},
                                           RevivePairCase{"JustRevive", &CameraMotionController::JustRevive, true, false}),
                         [](const auto& info) { return info.param.name; });

// Uses the same 1 + 3.5 seconds as the revival tests, so the panel would be visible by now if the
// death were still running.
TEST(CameraDeathTest, WakeUpDuringTheDeathStopsItBeforeTheDeadPanel) {
    SequenceWorld w;
    w.rig.PlayDieAnim();
    w.tw.stepSeconds(1.0f);
    w.rig.WakeUp(false);
    w.tw.stepSeconds(3.5f);
    EXPECT_FALSE(w.deadPanelShown());
    EXPECT_FALSE(w.hm.isDead);
}

struct CameraThrowTest : ::testing::Test {
    SequenceWorld w;
    engine::GameObject& head = w.tw.create("Head");
    engine::GameObject& throwPos = w.tw.create("ThrowPos");
    engine::GameObject& throwTip = w.tw.create("ThrowTip");
    void SetUp() override {
        w.addHer();
        // The head starts as her child, which lets a test see that the throw detaches it.
        head.transform().setParent(&w.herObject->transform(), false);
        throwPos.transform().setPosition({0.0f, 2.0f, 6.0f});
        throwTip.transform().setPosition({0.0f, 0.0f, 7.0f});
        w.rig.holdingHeadYangireAttachment = &head.transform();
        w.rig.yangireThrowPos = &throwPos;
        w.rig.yangireThrowTip = &throwTip;
    }
};

TEST_F(CameraThrowTest, TheThrowShattersTheEndingWindowAsTheSlowMotionStarts) {
    engine::GameObject& pane = w.tw.create("EndingWindow");
    pane.transform().setPosition({0.0f, 1.0f, 3.0f});
    pane.addComponent<engine::BoxCollider>().setSize({2.0f, 2.0f, 0.02f});
    auto& glass = pane.addComponent<engine::BreakableGlass>();
    w.tw.create("Keys").addComponent<DoorAndKeyManager>().endingWindow = &glass;
    // The ray runs from z = 2.5 to 3.5 and so crosses the thin pane at z = 3.
    const auto blocked = [] { return engine::Physics::raycast({0.0f, 1.0f, 2.5f}, engine::Vector3::forward(), 1.0f); };
    // The intact pane has to stop the ray first, otherwise the later check that it no longer does
    // would prove nothing.
    ASSERT_TRUE(blocked());

    w.rig.BadEndingYangireFatality();
    w.tw.stepSeconds(6.0f);
    bool brokenBeforeSlowMotion = false;
    // Bounded at 400 frames so the test ends even if the slow motion does not start. The glass is
    // sampled before the step, so only frames still at normal speed count; the frame in which the
    // scale drops leaves the loop unsampled.
    for (int i = 0; i < 400 && engine::Time::timeScale() > 0.5f; ++i) {
        brokenBeforeSlowMotion = brokenBeforeSlowMotion || glass.isBroken();
        w.tw.step(1);
    }
    EXPECT_FALSE(brokenBeforeSlowMotion);
    EXPECT_TRUE(glass.isBroken());
    EXPECT_FALSE(glass.splinters().empty());
    EXPECT_TRUE(pane.activeSelf()) << "the broken pane stays in the scene as its splinters";
    EXPECT_FALSE(blocked()) << "the shattered pane no longer stops rays";
}

// Measures both edges of the slow motion in game time. The window from 0.15 to 0.8 is 0.65 game
// seconds, which at a scale of 0.4 takes about 1.6 seconds of unscaled time.
TEST_F(CameraThrowTest, SlowMotionRunsFromBlendPointZeroSevenFiveToPointFour) {
    w.rig.BadEndingYangireFatality();
    w.tw.stepSeconds(6.0f);
    // Game-time seconds into the throw at which the time scale changes.
    const float start = engine::Time::time();
    // A negative value means that the change has not been seen yet.
    float slowAt = -1.0f;
    float normalAt = -1.0f;
    for (int i = 0; i < 400 && normalAt < 0.0f; ++i) {
        w.tw.step(1);
        const float scale = engine::Time::timeScale();
        if (slowAt < 0.0f && scale < 0.5f) {
            slowAt = engine::Time::time() - start;
            EXPECT_FLOAT_EQ(scale, 0.4f);
        }
        // The return to normal speed counts only after the slow phase was seen, because the scale
        // is also 1 before it.
        if (slowAt >= 0.0f && scale == 1.0f) normalAt = engine::Time::time() - start;
    }
    EXPECT_NEAR(slowAt, 0.15f, 0.06f);
    EXPECT_NEAR(normalAt, 0.8f, 0.06f);
    EXPECT_EQ(head.transform().parent(), nullptr);
    const float ending = w.secondsUntil([&] { return w.badEndingPlayed(); }, 10.0f);
    EXPECT_GT(ending, 0.0f);
    // By the time the ending plays the head must have reached the tip, and the time scale must be
    // back at 1 so that later tests are not slowed.
    EXPECT_LT(engine::Vector3::distance(head.transform().position(), throwTip.transform().position()), 1e-3f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(CameraFatalityTest, BadEndingFatalityRidesTheDecapitationCameraAndEndsAtElevenAndAHalf) {
    SequenceWorld w;
    w.addHer();
    auto& cam = w.tw.create("DecapitationCam");
    cam.setActive(false);
    w.rig.decapitationAttachment = &cam.transform();
    // Switched on beforehand, as the camera object is switched off, so the checks at the end show
    // that the fatality itself changed both.
    w.rig.isFollowingIntroCam = true;
    w.rig.BadEndingFatality();
    const float t = w.secondsUntil([&] { return w.badEndingPlayed(); });
    EXPECT_NEAR(t, 11.5f, 8 * kFrameSlack);
    EXPECT_TRUE(w.rig.isFollowingDecapitateCam);
    EXPECT_FALSE(w.rig.isFollowingIntroCam);
    EXPECT_TRUE(w.rig.bodyDisabled);
    EXPECT_TRUE(cam.activeSelf());
}

}  // namespace
