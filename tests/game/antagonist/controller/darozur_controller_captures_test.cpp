// Her standing strangle: the walk to his front spot, the ticks of the hold, mercy, her spell running out and his escape.
#include <gtest/gtest.h>

#include <string>

#include "darozur_controller_fixture.hpp"

namespace {

using controller_test::ControllerWorld;

/// The player 2.5 m ahead of her, facing her, with his strangle spot 0.7 m in front of him.
struct StrangleWorld {
    ControllerWorld w;
    DarozurController& her = w.narei.controller;
    PlayerController& you = w.you.controller;
    HealthManager& health = w.you.health;
    engine::GameObject& spot = w.tw.create("FrontSpotStrangle");

    StrangleWorld() {
        w.tw.step();  // the first frames: her mood's tuning and her brain's first state are in place
        w.you.root.transform().setPosition({0.0f, 0.0f, 2.5f});
        spot.transform().setParent(&w.you.root.transform(), false);
        spot.transform().setLocalPosition({0.0f, 0.0f, 0.7f});
        you.frontSpotnew2 = &spot;
        you.controllable = true;
        w.mood.timeSinceTurnedYangire = 60.0f;
        w.mood.mercyTokens = 0;
        health.Health = 100.0f;
        w.narei.mind.currentState = AIState::Attacking;
    }

    void steps(int count) {
        for (int i = 0; i < count; ++i) w.tw.step();
    }

    /// Starts the strangle and runs until the hold has begun (he is held in the quick-time event).
    void startHold() {
        her.GoOnAndStrangleStanding();
        ASSERT_EQ(w.narei.mind.currentState, AIState::StandingChoking);
        for (int i = 0; i < 300 && !you.attacked; ++i) w.tw.step();
        ASSERT_TRUE(you.attacked) << "she reached his front spot and took hold";
    }
};

TEST(DarozurControllerCapturesTest, TheHoldTakesOnePointAndOneSecondOfHerSpellEveryTick) {
    StrangleWorld s;
    s.startHold();
    EXPECT_TRUE(s.her.inAction);
    EXPECT_FALSE(s.you.controllable);
    const float startHealth = s.health.Health;
    const float startSpell = s.w.mood.timeSinceTurnedYangire;
    s.steps(50);  // one second: ten ticks
    EXPECT_NEAR(startHealth - s.health.Health, 10.0f, 1.0f);
    EXPECT_NEAR(startSpell - s.w.mood.timeSinceTurnedYangire, startHealth - s.health.Health, 0.01f)
        << "each tick takes one point of health and one second of her hostile time";
}

TEST(DarozurControllerCapturesTest, APermanentlyHostileHoldKeepsHerSpell) {
    StrangleWorld s;
    s.w.mood.isPermYangire = true;
    s.w.mood.timeSinceTurnedYangire = 0.5f;
    s.startHold();
    s.steps(50);
    EXPECT_FLOAT_EQ(s.w.mood.timeSinceTurnedYangire, 0.5f);
    EXPECT_TRUE(s.you.attacked) << "still held";
}

TEST(DarozurControllerCapturesTest, OutlastedHostileTimeMakesHerLetGoAndPushHimDown) {
    StrangleWorld s;
    s.w.mood.mercyTokens = 3;
    s.w.mood.timeSinceTurnedYangire = 0.5f;
    s.startHold();
    s.steps(25);
    EXPECT_FALSE(s.you.attacked);
    EXPECT_FALSE(s.her.inAction);
    EXPECT_FALSE(s.w.you.tag.InAction());
    EXPECT_TRUE(s.you.controllable) << "he is free again";
    EXPECT_FLOAT_EQ(s.her.timeBeforeNextAttack, 2.0f);
    EXPECT_TRUE(s.w.agent->enabled());
    EXPECT_FLOAT_EQ(s.health.Health, 98.0f) << "two ticks: the second finds her spell over";
}

struct LethalTickCase {
    std::string name;
    int tokens;
    bool fallen;
    /// 0: killed (the kill takes over), 2: let go and kicked, 5: let go and waits for him to get up.
    float nextAttack;
};

class DarozurControllerLethalTickTest : public ::testing::TestWithParam<LethalTickCase> {};

TEST_P(DarozurControllerLethalTickTest, ALethalTickKillsWithoutTokensAndIsSparedWithThem) {
    StrangleWorld s;
    s.w.mood.mercyTokens = GetParam().tokens;
    s.you.fellDown = GetParam().fallen;
    s.health.Health = 3.0f;
    s.startHold();
    s.steps(25);
    EXPECT_FLOAT_EQ(s.health.Health, 1.0f) << "the tick that would leave 0 is never dealt";
    EXPECT_FALSE(s.you.attacked);
    EXPECT_FALSE(s.her.inAction);
    EXPECT_FALSE(s.w.you.tag.InAction());
    EXPECT_TRUE(s.w.agent->enabled());
    EXPECT_FLOAT_EQ(s.her.timeBeforeNextAttack, GetParam().nextAttack);
}

INSTANTIATE_TEST_SUITE_P(Mercy, DarozurControllerLethalTickTest,
                         ::testing::Values(LethalTickCase{"NoTokensKills", 0, false, 0.0f},
                                           LethalTickCase{"ATokenLetsGoAndKicks", 1, false, 2.0f},
                                           LethalTickCase{"ATokenWithHimDownWaits", 1, true, 5.0f}),
                         [](const ::testing::TestParamInfo<LethalTickCase>& info) { return info.param.name; });

TEST(DarozurControllerCapturesTest, WinningTheQuickTimeEventFreesHim) {
    StrangleWorld s;
    s.startHold();
    s.you.attacked = false;
    s.steps(10);
    EXPECT_FALSE(s.her.inAction);
    EXPECT_FALSE(s.w.you.tag.InAction());
    EXPECT_TRUE(s.you.controllable);
    EXPECT_FALSE(s.her.isSequenceRunning("stranglingStanding"));
    EXPECT_TRUE(s.w.agent->enabled());
}

TEST(DarozurControllerCapturesTest, AnUnreachableFrontSpotWhileHeFacesHerStartsNothing) {
    StrangleWorld s;
    s.spot.transform().setLocalPosition({0.0f, 0.0f, -40.0f});  // far off the floor
    s.her.GoOnAndStrangleStanding();
    EXPECT_EQ(s.w.narei.mind.currentState, AIState::Attacking);
    EXPECT_FALSE(s.her.inAction);
    EXPECT_FALSE(s.her.isSequenceRunning("stranglingStanding"));
}

}  // namespace
