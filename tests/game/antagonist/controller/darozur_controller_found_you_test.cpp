// Her found-you hub: reach by attack timer, the chase speeds, the unreachable target and the sneak-up hand-over.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "darozur_controller_hunt_fixture.hpp"

namespace {

using controller_test::HuntWorld;
using controller_test::kStep;

/// She has found the player and he knows it, so she neither sneaks up nor leaves the hub on her own.
struct FoundWorld : HuntWorld {
    explicit FoundWorld(float distance, std::vector<engine::NavMeshBuildSource> floors = {controller_test::floorQuad(-20, -20, 20, 20)})
        : HuntWorld(std::move(floors)) {
        activate(AIState::FoundYou);
        playerAt(distance);
        narei.controller.playerKnows = true;
    }
};

TEST(DarozurControllerFoundYouTest, WithinTwoWhileTheAttackTimerRunsIsNotWithinReach) {
    // With the Surprise kind and the book in her hand, a strike within reach is the laughing reveal.
    FoundWorld w(1.5f);
    DarozurController& her = w.narei.controller;
    her.currentAttackState = AttackState::Surprise;
    her.haveBook = true;
    her.timeBeforeNextAttack = 0.5f;
    w.physicsStep();
    EXPECT_EQ(w.state(), AIState::FoundYou);
    her.timeBeforeNextAttack = 0.0f;
    w.physicsStep();
    EXPECT_EQ(w.state(), AIState::Dialogue);
    EXPECT_EQ(w.narei.mind.stateBeforeDialogue, AIState::FoundYou);
}

struct ChaseCase {
    std::string name;
    bool bookInHand;
    int anger;
    float bonus;
    AIState expected;
};

class DarozurControllerChaseTest : public ::testing::TestWithParam<ChaseCase> {};

TEST_P(DarozurControllerChaseTest, FastChaseAddsTwoAndTurnsTheRoomTacticsIntoAnAttack) {
    const ChaseCase& c = GetParam();
    FoundWorld w(12.0f);
    w.you.controller.hasBookInHand = c.bookInHand;
    w.mood.angerLevel = c.anger;
    w.physicsStep();
    EXPECT_FLOAT_EQ(w.agent->speed(), w.narei.controller.chaseSpeed + c.bonus);
    EXPECT_EQ(w.state(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Speeds, DarozurControllerChaseTest,
                         ::testing::Values(ChaseCase{"Plain", false, 0, 0.0f, AIState::FoundYou},
                                           ChaseCase{"BookInHandEvenWithoutAnger", true, 0, 2.0f, AIState::Attacking},
                                           ChaseCase{"AngerTwo", false, 2, 2.0f, AIState::Attacking},
                                           ChaseCase{"AngerOne", false, 1, 0.0f, AIState::FoundYou}),
                         [](const ::testing::TestParamInfo<ChaseCase>& info) { return info.param.name; });

TEST(DarozurControllerFoundYouTest, FarTargetOutsideEveryRoomIsLookedForFromASpot) {
    FoundWorld w(16.0f);
    w.physicsStep();
    EXPECT_EQ(w.state(), AIState::FindingSpot);
}

TEST(DarozurControllerFoundYouTest, UnreachableTargetInSightDrawsAThrowAfterFiveSeconds) {
    // The floor ends at z = 5: the player stands beyond it, still in sight.
    FoundWorld w(10.0f, {controller_test::floorQuad(-20, -20, 20, 5)});
    w.mood.canThrowKnife = 0.0f;
    w.steps(250);
    EXPECT_NEAR(w.mood.deathTimer, 5.0f, 1e-3f);
    EXPECT_FLOAT_EQ(w.mood.canThrowKnife, 0.0f);
    w.steps(2);
    EXPECT_FLOAT_EQ(w.mood.canThrowKnife, w.mood.timeBetweenKnifeThrow);
    EXPECT_GT(w.narei.controller.timeBeforeNextAttack, 1.9f);
    w.playerAt(4.0f);
    w.physicsStep();
    EXPECT_LT(w.mood.deathTimer, 5.1f - kStep) << "the timer runs back down once he is reachable";
}

TEST(DarozurControllerFoundYouTest, UnawarePlayerIsSneakedUpOnFromBehind) {
    FoundWorld w(8.0f);
    w.narei.controller.playerKnows = false;
    w.physicsStep();
    EXPECT_EQ(w.state(), AIState::ScarePlayer);
    EXPECT_FLOAT_EQ(w.narei.controller.scareTimer, 20.0f);
}

TEST(DarozurControllerFoundYouTest, EveryStepMarksTheChase) {
    FoundWorld w(8.0f);
    w.physicsStep();
    EXPECT_TRUE(w.narei.controller.enemyKnows);
    EXPECT_TRUE(w.narei.controller.inChase);
}

}  // namespace
