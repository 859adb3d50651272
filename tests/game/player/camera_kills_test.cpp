/*
 * Plays the rig's kill, gut kick and choke sequences and checks their timing and the state they
 * leave behind. The kills run from one table: the start method is called through a member pointer,
 * time is stepped until the dead panel shows, and then death, the fall and her placement are
 * checked. The kick and the choke leave the player alive, so they are judged by the flags that
 * remain.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/player/camera_sequence_fixture.hpp"

using player_test::kFrameSlack;
using player_test::SequenceWorld;

namespace {

// One kill: the rig method that starts it and the seconds from that call to the dead panel.
struct KillCase {
    std::string name;
    void (CameraMotionController::*start)();
    float deadPanelAfter;
    /// The kill places her for a paired animation.
    bool pairs;
};

/// The rig with her and the anchors her paired kills place her at.
struct KillScene {
    // Must stay the first member: the anchors below are created through w.tw, and members are
    // initialised in declaration order.
    SequenceWorld w;
    engine::GameObject& anchor = w.tw.create("Anchor");
    engine::GameObject& drop = w.tw.create("HeadDrop");
    engine::NavMeshAgent* agent = nullptr;

    KillScene() {
        w.addHer();
        agent = &w.herObject->addComponent<engine::NavMeshAgent>();
        w.her->playerAgent = agent;
        anchor.transform().setPosition({0.0f, 1.0f, 1.5f});
        // All five spots share one anchor, so the placement check holds for whichever spot a kill
        // uses.
        for (auto spot : {&PlayerController::frontSpot, &PlayerController::frontSpotcloser, &PlayerController::frontSpotnew3,
                          &PlayerController::backSpot, &PlayerController::backSpotCloser})
            w.pc.*spot = &anchor;
        drop.transform().setPosition({0.0f, 0.2f, 0.5f});
        w.rig.headDropPoint = &drop.transform();
        w.pc.controllable = true;
    }
};

struct KillFamilyTest : ::testing::TestWithParam<KillCase> {};

TEST_P(KillFamilyTest, ReachesTheDeadPanelAtItsTimeWithThePlayerDead) {
    const KillCase& c = GetParam();
    KillScene s;
    SequenceWorld& w = s.w;
    (w.rig.*c.start)();
    // Checked before time is stepped, so the follow flag has to be set by the start call itself.
    // The old neck break is exempt here and from the fellDown check, as its camera goes to the
    // drop point instead.
    EXPECT_TRUE(w.rig.isFollowingPlayerHead || c.name == "OldNeckBreak");
    const float t = w.secondsUntil([&] { return w.deadPanelShown(); });
    EXPECT_NEAR(t, c.deadPanelAfter, 6 * kFrameSlack) << c.name;
    EXPECT_TRUE(w.hm.isDead);
    EXPECT_TRUE(w.pc.fellDown || c.name == "OldNeckBreak");
    if (c.pairs) {
        // Her agent and capsule must still be off when the panel shows, with her exactly on the
        // anchor.
        EXPECT_FALSE(s.agent->enabled());
        EXPECT_FALSE(w.herCapsule->enabled());
        EXPECT_LT(engine::Vector3::distance(w.herObject->transform().position(), s.anchor.transform().position()), 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kills, KillFamilyTest,
    ::testing::Values(KillCase{"NewNeckBreak", &CameraMotionController::PlayNewNeckBreakAnimation, 6.4f, true},
                      KillCase{"StrangleChoke", &CameraMotionController::PlayStrangleChokeAnimation, 7.4f, true},
                      KillCase{"StabToDeath", &CameraMotionController::PlayStabToDeathAnimation, 10.4f, true},
                      KillCase{"HackToDeath", &CameraMotionController::PlayHackToDeathAnimation, 8.4f, true},
                      KillCase{"HackToDeathBack", &CameraMotionController::PlayHackToDeathBackAnimation, 8.4f, true},
                      KillCase{"NeckStab", &CameraMotionController::PlayNeckStabAnimation, 10.0f, true},
                      KillCase{"BackStab", &CameraMotionController::PlayBackStabAnimation, 13.1f, true},
                      KillCase{"OldNeckBreak", &CameraMotionController::PlayNeckBreakAnimation, 5.55f, false}),
    [](const auto& info) { return info.param.name; });

TEST(KillWithoutHerTest, TheKillStillEndsOnTheDeadPanel) {
    SequenceWorld w;
    w.rig.PlayNewNeckBreakAnimation();
    // The same 6.4 s as in the table: the length of the kill does not depend on her being there.
    EXPECT_NEAR(w.secondsUntil([&] { return w.deadPanelShown(); }), 6.4f, 6 * kFrameSlack);
    EXPECT_TRUE(w.hm.isDead);
}

TEST(OldNeckBreakTest, TheCameraDropsToTheHeadPointAndStaysThere) {
    SequenceWorld w;
    w.addHer();
    engine::GameObject& drop = w.tw.create("HeadDrop");
    drop.transform().setPosition({2.0f, 0.2f, 3.0f});
    w.rig.headDropPoint = &drop.transform();
    w.rig.PlayNeckBreakAnimation();
    w.tw.stepSeconds(3.3f);
    EXPECT_TRUE(w.hm.isDead);
    EXPECT_FALSE(w.rig.layingDown);  // still blending: the drop takes 1 s of physics steps
    // Now 4.6 s in, the one-second blend is over, while the dead panel is still to come at 5.55 s.
    w.tw.stepSeconds(1.3f);
    EXPECT_TRUE(w.rig.layingDown);
    EXPECT_TRUE(w.rig.bodyDisabled);
    EXPECT_LT(engine::Vector3::distance(w.rigObject.transform().position(), drop.transform().position()), 1e-4f);
}

// controlBackAfter is measured up to the frame in which fellDown clears, counted from the kick.
struct GutKickCase {
    std::string name;
    int mercyTokens;
    float controlBackAfter;
};

struct GutKickTest : ::testing::TestWithParam<GutKickCase> {};

TEST_P(GutKickTest, ControlComesBackAfterItsTimeAndTheKickHurts) {
    SequenceWorld w;
    w.addHer();
    w.mood->mercyTokens = GetParam().mercyTokens;
    w.hm.Health = 100.0f;
    w.pc.controllable = true;
    w.rig.PlayKickOnGuts();
    EXPECT_TRUE(w.pc.isStunned);
    EXPECT_TRUE(w.pc.fellDown);
    // The stun must be gone and control back by the very frame in which fellDown clears, since no
    // step follows before the checks.
    const float t = w.secondsUntil([&] { return !w.pc.fellDown; });
    EXPECT_NEAR(t, GetParam().controlBackAfter, 8 * kFrameSlack);
    EXPECT_FALSE(w.pc.isStunned);
    EXPECT_TRUE(w.pc.controllable);
    EXPECT_TRUE(w.pc.inAction);  // left as the kick set it
    EXPECT_GT(w.pc.timeUntilSlowDown, 0.0f);
}

// Zero tokens give the short version; both 2 and -1 take 3.5 s longer.
INSTANTIATE_TEST_SUITE_P(Tokens, GutKickTest,
                         ::testing::Values(GutKickCase{"NoTokens", 0, 7.6f}, GutKickCase{"TwoTokens", 2, 11.1f},
                                           GutKickCase{"NoLine", -1, 11.1f}),
                         [](const auto& info) { return info.param.name; });

TEST(ChokeFromBehindTest, LeavesThePlayerDownWithTheEyesOpen) {
    SequenceWorld w;
    w.addHer();
    w.her->isChoking = true;
    // A plain countdown from 9 would still have 2.7 left after 6.3 s, so the zero below shows that
    // the choke itself ended the timer.
    w.her->kidnapExpireTimer = 9.0f;
    w.rig.PlayChoking();
    EXPECT_TRUE(w.her->inChase);
    EXPECT_TRUE(w.pc.fellDown);
    w.tw.stepSeconds(6.3f);
    EXPECT_FALSE(w.her->isChoking);
    EXPECT_FLOAT_EQ(w.her->kidnapExpireTimer, 0.0f);  // no room door near: her kidnap timer runs out
    EXPECT_TRUE(w.pc.fellDown);
    EXPECT_FALSE(w.rig.isSequenceRunning("playChokeAnim"));
}

}  // namespace
