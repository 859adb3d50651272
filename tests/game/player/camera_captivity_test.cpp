/*
 * Plays the camera rig's chair, kidnap and bed sequences in simulated time and checks the player,
 * chair and rope at chosen moments. The fixture nests a chair under corner, furniture and room,
 * wires it into the rig and lets the rig store its pose. A test then starts a sequence, steps the
 * clock and reads control flags, parents and endings. The moments follow from the waits inside the
 * sequences, so changing one wait shifts the later checks too.
 */
#include <gtest/gtest.h>

#include "game/world/ai_room.hpp"
#include "game/world/ai_room_manager.hpp"
#include "tests/game/player/camera_sequence_fixture.hpp"

using player_test::kFrameSlack;
using player_test::SequenceWorld;

namespace {

/// A chair three levels below the room, an infirmary spot and the seat the player is put on.
struct CameraCaptivityTest : ::testing::Test {
    // Declared first because the references below are initialised by creating objects in its
    // world.
    SequenceWorld w;
    engine::GameObject& room = w.tw.create("Room");
    engine::GameObject& furniture = w.tw.create("Furniture");
    engine::GameObject& corner = w.tw.create("Corner");
    engine::GameObject& chair = w.tw.create("Chair");
    engine::Animator& chairAnim = chair.addComponent<engine::Animator>();
    engine::GameObject& infirmarySpot = w.tw.create("InfirmarySpot");
    engine::GameObject& seat = w.tw.create("Seat");
    engine::GameObject& lookAt = w.tw.create("LookAt");
    engine::GameObject& rope = w.tw.create("Rope");

    void SetUp() override {
        furniture.transform().setParent(&room.transform(), false);
        corner.transform().setParent(&furniture.transform(), false);
        corner.transform().setLocalPosition({1.0f, 0.0f, 0.0f});
        chair.transform().setParent(&corner.transform(), false);
        chair.transform().setLocalPosition({0.5f, 0.0f, 0.25f});
        // The stored pose has both an offset and a turn, so a chair that was merely reset to zero
        // would not pass as restored.
        chair.transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
        infirmarySpot.transform().setPosition({10.0f, 0.0f, 10.0f});
        seat.transform().setPosition({2.0f, 1.08f, 2.0f});
        // Same x and height as the seat and 3 units further along z, so a player facing this point
        // has a forward vector of (0, 0, 1).
        lookAt.transform().setPosition({2.0f, 1.08f, 5.0f});
        // Hidden at first, so a test that finds it active knows the kidnap showed it.
        rope.setActive(false);
        w.rig.chairTransform = &chair.transform();
        w.rig.chairOriginalParent = &corner.transform();
        w.rig.chairAnim = &chairAnim;
        w.rig.chairPosInfirmary = &infirmarySpot.transform();
        w.rig.chairWithRope = &rope;
        w.pc.kidnappedSpot = &seat.transform();
        w.pc.kidnappedLookingAt = &lookAt.transform();
        w.rig.onFirstFrame();  // the rig's first frame (already run by the fixture) stores the chair's pose
    }
};

// Sitting bound in the start seat must not lead to a death or an ending by itself, which the three
// seconds of waiting check. Control returns only at the end of the escape.
TEST_F(CameraCaptivityTest, TheStartSeatOnlyHoldsControlUntilTheEscapeFreesThePlayer) {
    w.pc.boundedInChair = true;
    w.rig.SittingInChair();
    w.tw.stepSeconds(3.0f);
    EXPECT_FALSE(w.pc.controllable);
    EXPECT_TRUE(w.rig.isFollowingIntroCam);
    EXPECT_LT(engine::Vector3::distance(w.player.transform().position(), seat.transform().position()), 1e-3f);
    EXPECT_NEAR(w.player.transform().forward().z, 1.0f, 1e-3f);
    EXPECT_FALSE(w.deadPanelShown());
    EXPECT_FALSE(w.badEndingPlayed());
    w.rig.EscapeChair();
    const float t = w.secondsUntil([&] { return w.pc.controllable; });
    // The waits add up to 9 seconds. The tolerance is several frames wide because each wait can
    // end a little late.
    EXPECT_NEAR(t, 1.0f + 1.0f + 3.0f + 4.0f, 5 * kFrameSlack);
    EXPECT_FALSE(w.pc.boundedInChair);
    EXPECT_TRUE(w.cc.enabled());
    EXPECT_FALSE(w.rig.isFollowingPlayerHead);
}

// After 3.7 seconds the chair has moved from the corner up to the room, two levels higher. Sitting
// down again must restore the parent as well as the local offset and turn that SetUp gave it.
TEST_F(CameraCaptivityTest, TheEscapeReparentsTheChairAndTheNextSeatPutsItBack) {
    w.pc.boundedInChair = true;
    w.rig.SittingInChair();
    w.rig.EscapeKidnap();
    w.tw.stepSeconds(1.0f + 2.7f);
    EXPECT_EQ(chair.transform().parent(), &room.transform());
    w.tw.stepSeconds(3.0f);
    w.rig.SittingInChair();
    EXPECT_EQ(chair.transform().parent(), &corner.transform());
    EXPECT_LT(engine::Vector3::distance(chair.transform().localPosition(), {0.5f, 0.0f, 0.25f}), 1e-4f);
    EXPECT_NEAR(chair.transform().localEulerAngles().y, 90.0f, 1e-2f);
}

// Follows one kidnap through three moments. At 4.1 seconds the rope shows and the player is bound;
// at 4.6 the chair stands in the infirmary but the escape event has not begun; at 8.6 the event is
// running and the player still has no control.
TEST_F(CameraCaptivityTest, FirstKidnapMovesTheChairToTheInfirmaryAndStartsTheEscapeEvent) {
    w.addHer();
    auto& manager = w.tw.create("Rooms").addComponent<AIRoomManager>();
    AIRoomManager::instance = &manager;
    auto& infirmary = w.tw.create("Infirmary").addComponent<AIRoom>();
    manager.infirmaryRoom = &infirmary;
    w.hub.Player = &w.player;  // the escape event struggles against this player's ropes
    w.pc.canBeKidnapped = true;
    w.pc.hasShoes = false;
    w.rig.PlayKidnapAnim();
    EXPECT_FALSE(w.pc.controllable);
    EXPECT_FALSE(w.cc.enabled());
    w.tw.stepSeconds(4.1f);
    EXPECT_TRUE(rope.activeSelf());
    EXPECT_TRUE(w.pc.boundedInChair);
    w.tw.stepSeconds(0.5f);
    EXPECT_FALSE(w.pc.canBeKidnapped);
    EXPECT_EQ(w.pc.currentRoom.get(), &infirmary);
    EXPECT_LT(engine::Vector3::distance(chair.transform().position(), infirmarySpot.transform().position()), 1e-3f);
    EXPECT_FALSE(w.hub.isSequenceRunning("startEscapeKidnapQuickTimeEvents"));
    w.tw.stepSeconds(4.0f);
    EXPECT_TRUE(w.hub.isSequenceRunning("startEscapeKidnapQuickTimeEvents"));
    EXPECT_FALSE(w.badEndingPlayed());
    EXPECT_FALSE(w.pc.controllable);
}

// Input and result of one kidnap; timesKidnapped is the count before it starts, so 0 means the
// first.
struct KidnapOutcomeCase {
    const char* name;
    DifficultyChosen difficulty;
    int timesKidnapped;
    bool badEnding;
    bool ropeShown;
};

struct KidnapOutcomeTest : CameraCaptivityTest, ::testing::WithParamInterface<KidnapOutcomeCase> {};

TEST_P(KidnapOutcomeTest, TheOutcomeFollowsDifficultyAndCount) {
    const KidnapOutcomeCase& c = GetParam();
    w.addHer();
    w.gameData.difficultyChosen = c.difficulty;
    // The count is set directly, so a later kidnap can be tested without playing an earlier one.
    w.pc.numberOfTimesKidnapped = c.timesKidnapped;
    w.pc.canBeKidnapped = true;
    w.rig.PlayKidnapAnim();
    w.tw.stepSeconds(5.0f);
    EXPECT_EQ(w.badEndingPlayed(), c.badEnding);
    EXPECT_EQ(rope.activeSelf(), c.ropeShown);
    EXPECT_EQ(w.pc.canBeKidnapped, c.badEnding);  // only the first kidnap clears it
}

// On Normal a count of 0 shows the rope without an ending, and a count of 1 shows the rope and
// then ends the game. On Hard the first kidnap already ends it, with no rope.
INSTANTIATE_TEST_SUITE_P(Outcomes, KidnapOutcomeTest,
                         ::testing::Values(KidnapOutcomeCase{"FirstOnNormal", DifficultyChosen::Normal, 0, false, true},
                                           KidnapOutcomeCase{"LaterOnNormal", DifficultyChosen::Normal, 1, true, true},
                                           KidnapOutcomeCase{"FirstOnHard", DifficultyChosen::Hard, 0, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraCaptivityTest, TiedToTheBedReachesTheBadEndingAfterThirtyTwoPointThreeSeconds) {
    w.addHer();
    auto& bed = w.tw.create("Bed");
    bed.transform().setPosition({5.0f, 1.08f, 0.0f});
    auto& gate = w.tw.create("Gate");
    auto& bedside = w.tw.create("Bedside");
    // The bedside lies 3 units from the bed along z at the same height, which matches the forward
    // check after the player is tied down.
    bedside.transform().setPosition({5.0f, 1.08f, 3.0f});
    w.rig.bedSpot = &bed.transform();
    w.rig.darozurEndingStandPos = {&gate.transform(), &bedside.transform()};
    w.rig.TiedToBed();
    EXPECT_FALSE(w.pc.controllable);
    EXPECT_NEAR(w.player.transform().forward().z, 1.0f, 1e-3f);
    const float t = w.secondsUntil([&] { return w.badEndingPlayed(); });
    // This is a long sequence, so the allowance for late frames is wider than in the shorter
    // tests.
    EXPECT_NEAR(t, 32.3f, 12 * kFrameSlack);
    EXPECT_EQ(w.her->currentBehaviourPhase, BehaviourPhase::Second);
    EXPECT_TRUE(w.her->isActive);
}

}  // namespace
