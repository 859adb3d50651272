// Her sneak-up behind the player: who may start it, its grace when faced and the running slash.
#include <gtest/gtest.h>

#include "darozur_controller_hunt_fixture.hpp"

namespace {

using controller_test::HuntWorld;

TEST(DarozurControllerStalkingTest, PassiveBodyIgnoresTheScare) {
    HuntWorld w;
    w.activate(AIState::Searching);
    w.mood.passiveNarei = true;
    w.narei.controller.ScarePlayer();
    EXPECT_EQ(w.state(), AIState::Searching);
    w.mood.passiveNarei = false;
    w.narei.controller.ScarePlayer();
    EXPECT_EQ(w.state(), AIState::ScarePlayer);
    EXPECT_FLOAT_EQ(w.narei.controller.scareTimer, 20.0f);
    EXPECT_FALSE(w.narei.controller.playerKnows);
}

TEST(DarozurControllerStalkingTest, FacedWithinTwoSheKeepsTheScareForThreeQuartersOfASecond) {
    HuntWorld w;
    w.activate(AIState::ScarePlayer);
    w.playerAt(1.5f);
    w.narei.controller.timeBeforeScarePlayerExpires = 1.0f;
    w.steps(37);
    EXPECT_EQ(w.state(), AIState::ScarePlayer);
    w.steps(2);
    EXPECT_EQ(w.state(), AIState::FindingSpot);
    EXPECT_TRUE(w.narei.controller.playerKnows) << "he turned and saw her";
}

TEST(DarozurControllerStalkingTest, FacedFartherThanTwoSheGivesUpAtOnce) {
    HuntWorld w;
    w.activate(AIState::ScarePlayer);
    w.playerAt(5.0f);
    w.physicsStep();
    EXPECT_EQ(w.state(), AIState::FindingSpot);
}

TEST(DarozurControllerStalkingTest, SlashNeedsMoreThanFiveSecondsOfSummedRunning) {
    HuntWorld w;
    w.activate(AIState::ScarePlayer);
    // He runs away from her, close enough to be slashed; she is armed.
    w.playerAt(3.0f, false);
    DarozurController& her = w.narei.controller;
    her.scareTimer = 20.0f;
    her.runningTimeAtBack = 4.95f;
    w.you.controller.speed = 7.0f;
    w.steps(2);
    EXPECT_NEAR(her.runningTimeAtBack, 4.99f, 1e-4f) << "not yet more than 5 s";
    w.you.controller.speed = 2.0f;
    w.steps(3);
    EXPECT_NEAR(her.runningTimeAtBack, 4.99f, 1e-4f) << "walking keeps the sum";
    w.you.controller.speed = 7.0f;
    w.physicsStep();
    EXPECT_FLOAT_EQ(her.runningTimeAtBack, 0.0f) << "the slash resets it";
}

}  // namespace
