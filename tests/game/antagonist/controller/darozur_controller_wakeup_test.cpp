// Her wait beside the kidnapped player in the infirmary, her get-ups, and the nightmare body haunting him.
#include <gtest/gtest.h>

#include <string>

#include "darozur_controller_building_fixture.hpp"

namespace {

using controller_test::BuildingWorld;

// Puts her in the kidnapping state with the player bound in his chair and gives her a seat to wait
// on. The tests then call one of her get-up or waiting methods, or overwrite her state, and step
// the world from there.
struct WakeUpWorld : BuildingWorld {
    engine::GameObject& chair = tw.create("InfirmaryChair");

    WakeUpWorld() {
        chair.transform().setPosition({3.0f, 0.0f, -4.0f});
        chair.transform().setRotation(engine::Quaternion::euler(0.0f, 90.0f, 0.0f));
        narei.controller.infirmarySittingPosition = &chair.transform();
        activate(AIState::KidnapSenpai);
        you.controller.boundedInChair = true;
    }
    AIState state() const { return narei.mind.currentState; }

    /// Physics steps until she leaves the wait, at most `limit`.
    int stepsUntilSheGoes(int limit) {
        // The count is the measure of time: 51 steps are 1.02 s. It is 0 if she is not waiting at
        // all, and it never passes the limit, so a wait without end cannot hang the test.
        int n = 0;
        while (state() == AIState::WaitingForPlayerToWakeUp && n < limit) {
            physicsStep();
            ++n;
        }
        return n;
    }
};

struct PersonaCase {
    std::string name;
    int anger;
    /// Seconds she stays seated once the player is free, then the second she stands before going for him.
    float seatedAfterFree;
    NareiState persona;
    // Compared with numberOfTimesKidnapped, which goes up for her angry persona only, while the
    // total goes up in both cases.
    int kidnapsCounted;
};

class InfirmaryWaitTest : public ::testing::TestWithParam<PersonaCase> {};

TEST_P(InfirmaryWaitTest, SheSitsUntilThePlayerIsFreeAndGoesForHimAsHerPersonaSays) {
    const PersonaCase& c = GetParam();
    WakeUpWorld w;
    DarozurController& her = w.narei.controller;
    w.mood.angerLevel = c.anger;
    her.GoToWaitForPlayerToSleepPosition();
    ASSERT_EQ(w.state(), AIState::WaitingForPlayerToWakeUp);
    EXPECT_EQ(w.mood.nareiState, c.persona);
    // She is placed on the seat by the call itself, without walking there, since no step has run
    // yet.
    EXPECT_LT(engine::Vector3::distance(w.narei.root.transform().position(), w.chair.transform().position()), 1e-3f);
    EXPECT_EQ(w.you.controller.totalNumberOfTimesKidnapped, 1);
    EXPECT_EQ(w.you.controller.numberOfTimesKidnapped, c.kidnapsCounted);
    EXPECT_TRUE(her.hasBeenToOffice);
    EXPECT_TRUE(her.isActive);

    // 200 steps are 4 s, well beyond the 1 s after which the sweet persona leaves once he is free.
    EXPECT_EQ(w.stepsUntilSheGoes(200), 200) << "bound in the chair, he keeps her seated";
    w.you.controller.boundedInChair = false;
    // 2000 steps are 40 s, enough for the longest case of 20 + 1 = 21 s, or about 1050 steps. The
    // tolerance of 0.1 s below is five steps.
    const float seconds = static_cast<float>(w.stepsUntilSheGoes(2000)) * 0.02f;
    EXPECT_EQ(w.state(), AIState::FoundYou);
    EXPECT_NEAR(seconds, c.seatedAfterFree + 1.0f, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(DarozurControllerWakeUpTest, InfirmaryWaitTest,
                         ::testing::Values(PersonaCase{"SweetStandsAtOnce", 0, 0.0f, NareiState::Rovedov, 0},
                                           PersonaCase{"AngrySleepsTwentySecondsOnTheDesk", 3, 20.0f, NareiState::Yangire, 1}),
                         [](const auto& info) { return info.param.name; });

TEST(DarozurControllerWakeUpTest, WithoutAChairInTheLevelSheWaitsWhereSheStands) {
    WakeUpWorld w;
    DarozurController& her = w.narei.controller;
    // Cleared after the world has set it. The method must then skip the move, which is why the
    // position is compared exactly.
    her.infirmarySittingPosition = nullptr;
    const engine::Vector3 before = w.narei.root.transform().position();
    her.GoToWaitForPlayerToSleepPosition();
    EXPECT_EQ(w.state(), AIState::WaitingForPlayerToWakeUp);
    EXPECT_EQ(w.narei.root.transform().position(), before);
}

TEST(DarozurControllerWakeUpTest, RespawnAfterAnEscapeStandsHerAtHerSleepSpotAttacking) {
    WakeUpWorld w;
    DarozurController& her = w.narei.controller;
    engine::GameObject& spot = w.tw.create("GetUpSpot");
    spot.transform().setPosition({-3.0f, 0.0f, 2.0f});
    her.getUpFromSleepPosition = &spot.transform();
    her.isActive = false;
    // Not the GetUpFromSleep of the next test: the names differ in the case of one letter. This
    // one moves her and sets Attacking within the call, while the other needs frames to finish.
    her.GetUpfromSleep();
    EXPECT_EQ(w.state(), AIState::Attacking);
    EXPECT_TRUE(her.isActive);
    EXPECT_LT(engine::Vector3::distance(w.narei.root.transform().position(), spot.transform().position()), 0.5f);
}

TEST(DarozurControllerWakeUpTest, GettingUpFromSleepTakesTwoAndAHalfSecondsThenSheSearches) {
    WakeUpWorld w;
    DarozurController& her = w.narei.controller;
    w.narei.mind.currentState = AIState::TakeRest;
    her.GetUpFromSleep();
    EXPECT_TRUE(her.isGettingUpFromSleep);
    // 120 frames are 2.4 s, just before the 2.5 s are over. The ten after them reach 2.6 s.
    w.tw.step(120);
    EXPECT_TRUE(her.isGettingUpFromSleep) << "2.4 s in";
    w.tw.step(10);
    EXPECT_EQ(w.state(), AIState::Searching);
    EXPECT_FALSE(her.isGettingUpFromSleep);
}

TEST(DarozurControllerWakeUpTest, SleepPoseSwapsBetweenItsTwoValuesOnly) {
    WakeUpWorld w;
    DarozurController& her = w.narei.controller;
    her.ChangeSleepPosition();
    EXPECT_EQ(her.sleepPos, 1);
    her.ChangeSleepPosition();
    EXPECT_EQ(her.sleepPos, 0);
    // The swap knows 0 and 1 only. A pose of 2 has to come through unchanged, not be folded back
    // into the pair.
    her.sleepPos = 2;
    her.ChangeSleepPosition();
    EXPECT_EQ(her.sleepPos, 2);
}

TEST(DarozurControllerWakeUpTest, HauntLastsWhileTheNPCSheWantsHimToSeeLives) {
    WakeUpWorld w;
    DarozurController& her = w.narei.controller;
    mind_test::NPCBody victim = w.npc("Zazive", NPCCharacter::Zazive, {4.0f, 0.0f, 10.0f});
    her.targetToKill = &victim.controller;
    w.narei.mind.currentState = AIState::Haunt;
    w.physicsStep();
    EXPECT_TRUE(w.you.tag.BeingHaunted()) << "she sits on his head at once";
    // Two seconds of haunting, long enough for a timer that ran freely to drift far from 1. One
    // step of 0.02 s fits the tolerance of 0.03.
    for (int i = 0; i < 100; ++i) w.physicsStep();
    EXPECT_EQ(w.state(), AIState::Haunt);
    EXPECT_TRUE(her.isHaunting);
    EXPECT_NEAR(her.scareTimer, 1.0f, 0.03f) << "held at 1 each step";
    // The death of her target is what ends the haunt; a single step has to notice it, drop the
    // target and clear the flag.
    victim.controller.isDead = true;
    w.physicsStep();
    EXPECT_FALSE(her.isHaunting);
    EXPECT_EQ(her.targetToKill.get(), nullptr);
    EXPECT_EQ(w.state(), AIState::Haunt) << "his back spot cannot be reached here";
    EXPECT_FLOAT_EQ(her.scareTimer, 1.0f) << "she retries a second later";
}

TEST(DarozurControllerWakeUpTest, LyingStrangleTakesFivePointsEveryTwentyFramesUntilHeKicksHerOff) {
    WakeUpWorld w;
    DarozurController& her = w.narei.controller;
    w.narei.mind.currentState = AIState::Attacking;
    w.standAt(w.narei.root.transform().position());
    her.startSequence("strangled");
    // One second settling onto him and 0.7 s more before the hold: 85 frames of 0.02 s.
    w.tw.step(90);
    ASSERT_EQ(w.state(), AIState::StranglePlayer);
    ASSERT_TRUE(w.you.controller.attacked);
    const float before = w.you.health.Health;
    // Two beats of 5 points in 40 frames make the 10 expected below.
    w.tw.step(40);
    EXPECT_FLOAT_EQ(before - w.you.health.Health, 10.0f) << "each 0.01 s wait lasts one frame";
    w.you.controller.beingHoldDown = true;
    // Together with beingHoldDown this is the state of a player who has kicked her off: still on
    // the ground but no longer attacked.
    w.you.controller.attacked = false;
    // After 0.5 s the cancel is logged but the closing part still runs. The 130 frames that follow
    // give it 2.6 s more to finish, release him and reset her lerp.
    w.tw.step(25);
    EXPECT_TRUE(w.tw.logContains("cancelled strangled"));
    EXPECT_FALSE(w.tw.logContains("strangling ended"));
    w.tw.step(130);
    EXPECT_TRUE(w.tw.logContains("strangling ended"));
    EXPECT_FALSE(w.you.controller.beingHoldDown);
    EXPECT_FLOAT_EQ(her.lerpingToPos, 0.0f);
}

}  // namespace
