// Her physics step: the guards, the paired-action hold, the target hold, stamina, sighting memory and the dispatch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "darozur_controller_fixture.hpp"
#include "engine/core/type_info.hpp"

namespace {

using controller_test::ControllerWorld;

constexpr float kFrameStep = 0.02f;

TEST(DarozurControllerFrameTest, AShortSceneArrayIsNamedOnceForEachBody) {
    ControllerWorld w;
    mind_test::HerBody other = w.her({3.0f, 0.0f, 0.0f}, 0.0f, "Ulmira");
    const std::vector<int> none;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w.narei.controller.at(none, 2, "dodgePoints"), 0);
        EXPECT_EQ(other.controller.at(none, 2, "dodgePoints"), 0);
    }
    int n = 0;
    for (const auto& r : w.tw.log()) n += r.text.find("DarozurController.dodgePoints[2]") != std::string::npos ? 1 : 0;
    EXPECT_EQ(n, 2) << w.tw.logText();
}

TEST(DarozurControllerFrameTest, DeadPlayerStopsTheWholeStep) {
    ControllerWorld w;
    w.activate(AIState::FoundYou);
    DarozurController& her = w.narei.controller;
    her.timeBeforeNextAttack = 1.0f;
    her.nareiStamina = 4.0f;
    w.you.health.isDead = true;
    w.physicsStep();
    EXPECT_FLOAT_EQ(her.timeBeforeNextAttack, 1.0f);
    EXPECT_FLOAT_EQ(her.nareiStamina, 4.0f);
    EXPECT_EQ(her.prevTarget.get(), nullptr) << "not even the target refresh runs";
}

struct SightHoldCase {
    std::string name;
    AIState state;
    bool held;
};

class DarozurControllerHoldTest : public ::testing::TestWithParam<SightHoldCase> {};

TEST_P(DarozurControllerHoldTest, PairedActionHoldsHerExceptWhileSheKillsOrIsKilled) {
    ControllerWorld w;
    w.activate(GetParam().state);
    DarozurController& her = w.narei.controller;
    her.inAction = true;
    her.timeBeforeNextAttack = 1.0f;
    w.physicsStep();
    EXPECT_EQ(her.timeBeforeNextAttack == 1.0f, GetParam().held) << "a held step ends before the closing duties";
    if (GetParam().held) {
        // The player stands ahead of her looking back: she is turned to face him.
        EXPECT_NEAR(her.transform().eulerAngles().y, 0.0f, 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(States, DarozurControllerHoldTest,
                         ::testing::Values(SightHoldCase{"Searching", AIState::Searching, true},
                                           SightHoldCase{"FoundYou", AIState::FoundYou, true},
                                           SightHoldCase{"KillFromFront", AIState::KillFromFront, false},
                                           SightHoldCase{"KillFromBehind", AIState::KillFromBehind, false},
                                           SightHoldCase{"GetsKilled", AIState::GetsKilled, false}),
                         [](const ::testing::TestParamInfo<SightHoldCase>& info) { return info.param.name; });

TEST(DarozurControllerFrameTest, AgressionTimerHoldsTheTargetUntilItIsExactlyZero) {
    ControllerWorld w;
    w.activate(AIState::Searching);
    DarozurController& her = w.narei.controller;
    her.agressionTimer = 0.03f;
    w.physicsStep();
    EXPECT_NEAR(her.agressionTimer, 0.01f, 1e-6f);
    EXPECT_EQ(her.prevTarget.get(), nullptr) << "no refresh while the timer runs";
    w.physicsStep();
    EXPECT_EQ(her.agressionTimer, 0.0f) << "clamped to exactly 0";
    EXPECT_EQ(her.prevTarget.get(), nullptr);
    w.physicsStep();
    EXPECT_EQ(her.prevTarget.get(), &w.you.tag) << "the first step at 0 refreshes the target";
    EXPECT_EQ(her.currentTarget.get(), &w.you.tag) << "seeing nobody falls back to the previous target";
}

TEST(DarozurControllerFrameTest, RunningTargetNeverAgesHerSightingMemory) {
    ControllerWorld w;
    // A state that keeps her sighting memory and, in this bare world, stays where it is.
    w.activate(AIState::Kill);
    DarozurController& her = w.narei.controller;
    her.lastTimeDetected = 0.5f;
    w.you.controller.run = true;
    for (int i = 0; i < 10; ++i) w.physicsStep();
    EXPECT_FLOAT_EQ(her.lastTimeDetected, 0.5f);
    EXPECT_EQ(her.lastPlayerPos, w.you.root.transform().position()) << "within the short prediction she tracks him";

    w.you.controller.run = false;
    w.physicsStep();
    EXPECT_NEAR(her.lastTimeDetected, 0.5f + kFrameStep, 1e-6f);
}

TEST(DarozurControllerFrameTest, MemoryRunsOutIntoAnInvestigationOfTheLastKnownPosition) {
    ControllerWorld w;
    w.activate(AIState::FoundYou);
    DarozurController& her = w.narei.controller;
    her.lastTimeDetected = her.maxTimeBeforeLoseSight - kFrameStep / 2.0f;
    her.lastPlayerPos = {4.0f, 0.0f, 4.0f};
    her.enemyKnows = true;
    her.inChase = true;
    her.playerKnows = true;  // an aware player is chased, not sneaked up on
    w.physicsStep();
    EXPECT_EQ(w.narei.mind.currentState, AIState::Investigating);
    EXPECT_FALSE(her.enemyKnows);
    EXPECT_FALSE(her.inChase);
    EXPECT_EQ(her.wayPointChosenLocation, (engine::Vector3{4.0f, 0.0f, 4.0f}));
}

TEST(DarozurControllerFrameTest, StaminaDrainsOnlyWhileSheChasesAtFullSpeed) {
    ControllerWorld w;
    w.activate(AIState::Searching);
    DarozurController& her = w.narei.controller;
    her.nareiStamina = 5.0f;
    her.PatrolToDestination({0.0f, 0.0f, -15.0f});
    ASSERT_GE(w.agent->speed(), her.chaseSpeed);
    w.physicsStep();
    EXPECT_NEAR(her.nareiStamina, 5.0f - kFrameStep, 1e-5f);

    her.nareiStamina = her.nareiTotalStamina - kFrameStep / 2.0f;
    w.agent->setSpeed(her.runSpeed);
    w.physicsStep();
    EXPECT_FLOAT_EQ(her.nareiStamina, her.nareiTotalStamina) << "recovery stops at the ceiling";
}

class DarozurControllerDispatchTest : public ::testing::TestWithParam<int> {};

TEST_P(DarozurControllerDispatchTest, EveryStateValueReachesItsBranchAndThenTheClosingDuties) {
    ControllerWorld w;
    w.activate(static_cast<AIState>(GetParam()));
    DarozurController& her = w.narei.controller;
    her.timeBeforeNextAttack = 1.0f;
    her.playerKnows = true;  // in FoundYou an unaware player would be sneaked up on, which ends the step
    w.physicsStep();
    // In this bare world (no rooms, no hall corner, no key in her hand, no stalk point, no floor tile) these branches
    // end the step before the closing duties (behind a desk she gives up at once on a target in no room; giving space,
    // she goes back to FoundYou from a player 10 m off; leading him with no path she has arrived at once and goes
    // back to following him; with no lines her intro ends at once; the waiting sister off every tile only heads back
    // to the office).
    const AIState value = static_cast<AIState>(GetParam());
    const bool endsWithoutRooms = value == AIState::Intro || value == AIState::Stalking || value == AIState::SearchInsideTheRoom ||
                                  value == AIState::LookForPlayerInRoom || value == AIState::TeasePlayerWithKey ||
                                  value == AIState::CloseDoorFromInside || value == AIState::JamDoorFromInside ||
                                  value == AIState::LockTheDoorFromInside || value == AIState::LookThroughWindows ||
                                  value == AIState::Ambushing || value == AIState::CountingTen || value == AIState::HallwayAmbush ||
                                  value == AIState::HideBehindDesk || value == AIState::GiveSpace ||
                                  value == AIState::TakeToRoom || value == AIState::WaitingIdle;
    // With no gift countdown running, the gift comes out of her hand at once, and that ends the step.
    const bool endsOnItsFirstStep = value == AIState::GiveSenpaiGift;
    if (endsWithoutRooms || endsOnItsFirstStep) EXPECT_FLOAT_EQ(her.timeBeforeNextAttack, 1.0f) << "the branch ended the step";
    else EXPECT_NEAR(her.timeBeforeNextAttack, 1.0f - kFrameStep, 1e-6f) << "the closing duties ran";
}

INSTANTIATE_TEST_SUITE_P(AllValues, DarozurControllerDispatchTest, ::testing::Values(
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
    32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60,
    61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89,
    90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114,
    115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137,
    138, 139, 140, 141, 142, 143, 200),
    [](const ::testing::TestParamInfo<int>& info) {
        const std::string_view name = engine::enumName(static_cast<AIState>(info.param));
        return name.empty() ? "OutOfRange" + std::to_string(info.param) : std::string(name);
    });

}  // namespace
