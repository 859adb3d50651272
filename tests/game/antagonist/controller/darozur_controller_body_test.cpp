// Her own body: tiredness, health stages, the persona switch, knock-downs, the stun, hits and deaths.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "darozur_controller_fixture.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"
#include "game/framework/game_data.hpp"

namespace {

using controller_test::ControllerWorld;

// Runs her controller in a small simulated world and checks the states, timers and counters that
// result. A test first sets her fields by hand, then either calls one method directly or lets
// whole frames run and measures how long a state lasts. Timers are often set to half of this frame
// step, so that a single call or frame is sure to run them out: 0.01 s left minus 0.02 s is
// already below zero. The same constant turns step counts into seconds, so 100 steps are 2 s.
constexpr float kBodyFrameStep = 0.02f;

/// Her world with the game data and a body material with three blood textures.
struct BodyWorld : ControllerWorld {
    // Created in the member initialiser, which works because the world it is added to belongs to
    // the base class and is built first.
    GameData& data = tw.create("GameData").addComponent<GameData>();
    // Ordered by health stage: stage 1 shows index 0, stage 2 index 1 and stage 3 index 2.
    std::vector<std::shared_ptr<engine::Texture>> blood{std::make_shared<engine::Texture>("Blood1"),
                                                         std::make_shared<engine::Texture>("Blood2"),
                                                         std::make_shared<engine::Texture>("Blood3")};

    BodyWorld() {
        // The shared instance is pointed at this world's own data, so a test changes the
        // difficulty by writing to `data`.
        GameData::instance = &data;
        tw.step(1);  // her mind's first frame sets her searching; starters come after it
        activate(AIState::Searching);
        narei.controller.lastTimeDetected = 0.0f;  // she has just seen him: no search starts on its own
        you.controller.controllable = true;
        narei.controller.bodyMat = std::make_shared<engine::Material>("Body");
        narei.controller.bloodTextures = blood;
    }

    DarozurController& her() { return narei.controller; }
    AIState state() const { return narei.mind.currentState; }

    /// Objects whose name begins with `prefix`: a template and its copies.
    std::size_t countNamed(const std::string& prefix) {
        std::size_t n = 0;
        // Searching backwards from position 0 can match at index 0 alone, which makes this a
        // "starts with" test. Null entries in the object list are skipped.
        for (const auto& object : tw.world().objects())
            if (object && object->name().rfind(prefix, 0) == 0) ++n;
        return n;
    }

    /// Whole frames (one physics step each) while her state stays `current`, at most `seconds`; the seconds spent.
    float runWhile(AIState current, float seconds) {
        float t = 0.0f;
        // The state is checked before a step, so the frame that changes it is still counted, and a
        // state that is already different gives 0. Callers pass a limit above the length they
        // expect: a state that should last 5 s but never ends returns about 6 and fails the
        // comparison.
        for (; t < seconds && narei.mind.currentState == current; t += kBodyFrameStep) tw.step(1);
        return t;
    }
};

// -- health stages --

struct StageCase {
    std::string name;
    int startStage;
    float damage;
    bool injured;
    // The stage expected after each successive call; its length is also the number of calls made.
    // It must hold at least one entry, because the last one is read at the end of the test.
    std::vector<int> stagesPerStep;
};

// GoogleTest finds this overload by argument lookup and prints the case name in failure messages
// instead of the raw bytes of the struct. The other case types have one for the same reason.
void PrintTo(const StageCase& c, std::ostream* os) { *os << c.name; }

class DarozurControllerStageTest : public ::testing::TestWithParam<StageCase> {};

TEST_P(DarozurControllerStageTest, OneRuleAppliesPerStep) {
    const StageCase& c = GetParam();
    BodyWorld w;
    w.her().weakenStateIndex = c.startStage;
    w.her().darozurDamage = c.damage;
    w.her().healthState = c.injured ? HealthState::Injured : HealthState::Healthy;
    int before = c.startStage;
    for (std::size_t i = 0; i < c.stagesPerStep.size(); ++i) {
        w.her().CalculateDarozurHealthState();
        const int stage = c.stagesPerStep[i];
        // Fatal on purpose: the stage is used below to pick a texture, so a wrong one must end the
        // test here.
        ASSERT_EQ(w.her().weakenStateIndex, stage) << "after step " << i + 1;
        // The texture is compared on a change of stage alone. A case that starts at stage 3 and
        // stays there never has one put on by the call, so there would be nothing to compare.
        if (stage != before) {
            EXPECT_EQ(w.her().bodyMat->mainTexture(), w.blood[static_cast<std::size_t>(stage - 1)]);
        }
        before = stage;
    }
    // Restricted to cases that climb into stage 3 during the test. Starting there already, as the
    // last case does, says nothing about the tokens.
    if (c.startStage < 3 && c.stagesPerStep.back() == 3) {
        EXPECT_EQ(w.mood.mercyTokens, 0) << "stage 3 leaves no mercy";
    }
}

// The limits are strict: 90.5 reaches stage 1 while 90 stays at 0. Damage of 300 is past the
// highest level at once, yet the stage still rises by one per call and then stays at 3. Being
// injured skips stage 1 and goes straight to 2, but does not lower a 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, DarozurControllerStageTest,
    ::testing::Values(StageCase{"PastLevelThreeClimbsOneStagePerStep", 0, 300.0f, false, {1, 2, 3, 3}},
                      StageCase{"JustAboveLevelOne", 0, 90.5f, false, {1, 1}},
                      StageCase{"AtLevelOneIsNotAbove", 0, 90.0f, false, {0}},
                      StageCase{"InjuredLiftsStageZeroToTwo", 0, 0.0f, true, {2, 2}},
                      StageCase{"InjuredLiftsStageOneToTwo", 1, 0.0f, true, {2}},
                      StageCase{"InjuredAtThreeStaysThree", 3, 0.0f, true, {3}}),
    [](const ::testing::TestParamInfo<StageCase>& info) { return info.param.name; });

TEST(DarozurControllerBodyTest, GlassWearsHerDownAndTheArmBleeds) {
    BodyWorld w;
    engine::GameObject& decal = w.tw.create("Decal");
    // The copies keep a name that starts with the template's, so a count of 2 means the template
    // and one drip.
    w.her().bloodDecals = {&decal};
    w.her().armGlassStack = 2;
    // Half a frame is left, so this one call uses the timer up, drips and draws a new wait, which
    // the range check below accepts between 1 and 2 seconds.
    w.her().timeBeforeSpawnBlood = kBodyFrameStep / 2.0f;
    w.her().CalculateDarozurHealthState();
    EXPECT_NEAR(w.her().darozurDamage, 1.0f * kBodyFrameStep, 1e-6f) << "two arm stacks: 1 per second";
    EXPECT_GE(w.her().timeBeforeSpawnBlood, 1.0f);
    EXPECT_LE(w.her().timeBeforeSpawnBlood, 2.0f);
    EXPECT_EQ(w.countNamed("Decal"), 2u) << "one drip copied";

    // One stack doubles the range of the new wait to 2 to 4 seconds. The timer is redrawn even
    // while she rests; the copy is what is left out.
    w.her().armGlassStack = 1;
    w.her().feetGlassStack = 0;
    w.her().timeBeforeSpawnBlood = kBodyFrameStep / 2.0f;
    w.narei.mind.currentState = AIState::TakeRest;
    w.her().CalculateDarozurHealthState();
    EXPECT_GE(w.her().timeBeforeSpawnBlood, 2.0f);
    EXPECT_LE(w.her().timeBeforeSpawnBlood, 4.0f);
    EXPECT_EQ(w.countNamed("Decal"), 2u) << "no drip while she rests";
}

TEST(DarozurControllerBodyTest, WithoutGlassRecentDamageDecaysToZero) {
    BodyWorld w;
    // The comparison with exactly 0 also shows that the decay stops there and leaves no negative
    // remainder.
    w.her().damageDealthSoFar = kBodyFrameStep / 2.0f;
    w.her().darozurDamage = 10.0f;
    w.her().CalculateDarozurHealthState();
    EXPECT_EQ(w.her().damageDealthSoFar, 0.0f);
    EXPECT_EQ(w.her().darozurDamage, 10.0f) << "her damage never decreases";
}

TEST(DarozurControllerBodyTest, SweetAndHurtSheStopsToPullTheGlassOnceTheTimerRunsOut) {
    BodyWorld w;
    w.mood.nareiState = NareiState::Rovedov;
    w.her().armGlassStack = 1;
    w.her().damageDealthSoFar = 6.0f;
    // The timer is the last condition to be met: her sweet persona, the glass in her arm and the
    // recent damage are already in place, and this call lets it run out. It then restarts at 30
    // seconds.
    w.her().timeBeforeNextStandingAction = kBodyFrameStep / 2.0f;
    w.her().CalculateDarozurHealthState();
    EXPECT_EQ(w.state(), AIState::StandingAction);
    EXPECT_EQ(w.narei.mind.currentStandingActionType, StandingActionType::RemoveGlassArm);
    // The state she was in is kept, so that she has something to return to after the standing
    // action.
    EXPECT_EQ(w.narei.mind.prevState, AIState::Searching);
    EXPECT_EQ(w.her().timeBeforeNextStandingAction, 30.0f);
}

// -- tiredness --

struct TiredCase {
    std::string name;
    bool fromAttack;
    // How long the breather should last, in seconds.
    float seconds;
};

void PrintTo(const TiredCase& c, std::ostream* os) { *os << c.name; }

class DarozurControllerTiredTest : public ::testing::TestWithParam<TiredCase> {};

TEST_P(DarozurControllerTiredTest, SheCatchesHerBreathThenResumes) {
    const TiredCase& c = GetParam();
    BodyWorld w;
    // Nearly empty, so that the refill on the first frame can be seen.
    w.her().nareiStamina = 0.5f;
    if (c.fromAttack) w.her().NareiAttackTired();
    else w.her().NareiRunningTired();
    EXPECT_EQ(w.state(), AIState::TiredNarei);
    EXPECT_EQ(w.her().isNareiAttackTired, c.fromAttack);
    // This frame is not part of the time measured below, so a 5 s rest is measured as about 4.98
    // s. The tolerance of two and a half frames, 0.05 s, covers that and the rounding of the
    // summed steps.
    w.tw.step(1);
    EXPECT_EQ(w.her().nareiStamina, w.her().nareiTotalStamina) << "full at once";
    const float spent = w.runWhile(AIState::TiredNarei, c.seconds + 1.0f);
    EXPECT_NEAR(spent, c.seconds, 2.5f * kBodyFrameStep);
    EXPECT_EQ(w.state(), AIState::Searching) << "back to the state before";
    EXPECT_FALSE(w.her().isNareiAttackTired);
}

INSTANTIATE_TEST_SUITE_P(Cases, DarozurControllerTiredTest,
                         ::testing::Values(TiredCase{"Running", false, 5.0f}, TiredCase{"Attacking", true, 6.0f}),
                         [](const ::testing::TestParamInfo<TiredCase>& info) { return info.param.name; });

// -- the persona switch --

struct SwitchCase {
    std::string name;
    bool nightmare;
    bool superAnger;
    // How many times she may still see the book before super anger becomes permanent; the test
    // compares it with the count left afterwards.
    int bookSightings;
    float seconds;
    bool permanentlyHostile;
    int bookSightingsAfter;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class DarozurControllerSwitchTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(DarozurControllerSwitchTest, TheTransitionLastsItsLengthThenSheSearches) {
    const SwitchCase& c = GetParam();
    BodyWorld w;
    w.her().nightmare = c.nightmare;
    w.her().triggerSuperAnger = c.superAnger;
    w.mood.numberOfTimesCanSeeBook = c.bookSightings;
    // She starts sweet, so the switch has to go to the hostile persona. The persona changes during
    // the call itself, while the state goes on for the length of the transition.
    w.mood.nareiState = NareiState::Rovedov;
    w.her().SwitchNareiState();
    EXPECT_EQ(w.state(), AIState::SwitchNareiState);
    EXPECT_EQ(w.mood.nareiState, NareiState::Yangire);
    EXPECT_TRUE(w.her().newlySwitched);
    EXPECT_EQ(w.her().hasKnife, true);
    const float spent = w.runWhile(AIState::SwitchNareiState, c.seconds + 1.0f);
    EXPECT_NEAR(spent, c.seconds, 2.5f * kBodyFrameStep);
    EXPECT_EQ(w.state(), AIState::Searching);
    EXPECT_NEAR(w.her().timeBeforeNextAttack, 1.0f - kBodyFrameStep, 1e-5f) << "set to 1, then the closing duties count it";
    EXPECT_EQ(w.mood.isPermYangire, c.permanentlyHostile);
    EXPECT_EQ(w.mood.numberOfTimesCanSeeBook, c.bookSightingsAfter);
    EXPECT_FALSE(w.her().triggerSuperAnger);
}

// Super anger has two outcomes. With no sighting left it takes 10 s and makes her hostile for
// good; with one left it uses that up, 1 to 0, and runs the plain 6 s. A nightmare shortens the
// switch to 2 s and leaves the count alone.
INSTANTIATE_TEST_SUITE_P(Cases, DarozurControllerSwitchTest,
                         ::testing::Values(SwitchCase{"Plain", false, false, 1, 6.0f, false, 1},
                                           SwitchCase{"Rage", false, true, 0, 10.0f, true, 0},
                                           SwitchCase{"AngerWithABookSightingLeft", false, true, 1, 6.0f, false, 0},
                                           SwitchCase{"Nightmare", true, false, 1, 2.0f, false, 1}),
                         [](const ::testing::TestParamInfo<SwitchCase>& info) { return info.param.name; });

TEST(DarozurControllerBodyTest, SwitchingToSweetDisarmsTheNightmareBody) {
    BodyWorld w;
    // The 2 s length of the nightmare applies in this direction too, from hostile to sweet.
    w.her().nightmare = true;
    w.mood.nareiState = NareiState::Yangire;
    w.her().SwitchNareiState();
    EXPECT_EQ(w.mood.nareiState, NareiState::Rovedov);
    EXPECT_FALSE(w.her().hasKnife);
    EXPECT_EQ(w.her().transStateTimer, 2.0f);
}

// -- knock-downs --

struct PushWorld : BodyWorld {
    // Three metres behind her start, the place the knock-down tests expect her to slide to.
    engine::Transform& back = point("PushBack", tw.create("Behind"), {0.0f, 0.0f, -3.0f});
    PushWorld() { narei.controller.pushBackPoint = &back; }
};

TEST(DarozurControllerPushedTest, SheSlidesToThePushBackPointThenLiesSixSecondsAndGetsUpAtSenpai) {
    PushWorld w;
    w.her().GetsPushedDown(false);
    EXPECT_EQ(w.state(), AIState::GetsPushedDown);
    EXPECT_EQ(w.agent->speed(), 20.0f);
    EXPECT_EQ(w.her().delayBetweenGettingUp, 6.0f);
    // 100 steps are 2 s, enough for the slide at speed 20 to end while most of the six seconds
    // remain. About 4 s should then be left to measure.
    w.tw.step(100);
    EXPECT_TRUE(w.her().PathCompleted());
    EXPECT_NEAR(w.her().transform().position().z, -3.0f, 0.6f) << "slid to the point behind her";
    const float spent = w.runWhile(AIState::GetsPushedDown, 8.0f);
    EXPECT_NEAR(spent + 100 * kBodyFrameStep, 6.0f, 0.1f) << "the six seconds count while sliding and lying";
    EXPECT_EQ(w.state(), AIState::FoundYou);
}

TEST(DarozurControllerPushedTest, TheTimeRunningOutWhileSheSlidesGetsHerUpAtOnce) {
    PushWorld w;
    w.her().GetsPushedDown(false);
    // Written after the push, because the push itself sets this timer to 6. One frame then ends
    // the fall although she has barely begun to slide.
    w.her().delayBetweenGettingUp = kBodyFrameStep / 2.0f;
    w.tw.step(1);
    EXPECT_EQ(w.state(), AIState::FoundYou);
}

TEST(DarozurControllerPushedTest, PushedByAnNpcSheCountsItAndTurnsPassive) {
    PushWorld w;
    mind_test::NPCBody zazive = w.npc("Zazive", NPCCharacter::Zazive, {0.0f, 0.0f, 2.0f}, 180.0f);
    // The pusher is her current target here. This fall ends in the passive state, where the
    // player's push above ends with her finding him.
    w.her().currentTarget = &zazive.tag;
    w.her().GetsPushedDown(true);
    w.runWhile(AIState::GetsPushedDown, 7.0f);
    EXPECT_EQ(w.state(), AIState::PassiveMode);
    EXPECT_EQ(w.her().numberOfTimesPushed, 1);
}

TEST(DarozurControllerPushedTest, AShockLaysHerDownFourSecondsAndEndsPassive) {
    PushWorld w;
    w.her().GetsPushedDownByObject();
    EXPECT_TRUE(w.her().shockedByPower);
    const float spent = w.runWhile(AIState::GetsPushedDown, 6.0f);
    EXPECT_NEAR(spent, 4.0f, 0.3f);
    EXPECT_EQ(w.state(), AIState::PassiveMode);
    EXPECT_FALSE(w.her().shockedByPower);
}

TEST(DarozurControllerPushedTest, LyingLongSheReactsOncePerFall) {
    PushWorld w;
    w.mood.nareiState = NareiState::Rovedov;
    w.mood.canGetAngryWhenPushed = true;
    const int anger = w.mood.angerLevel;
    w.her().GetsPushedDown(true);
    // 150 steps are 3 s, half of the fall, so she has been down for many frames and her anger must
    // still have risen by one alone.
    w.tw.step(150);
    EXPECT_EQ(w.mood.angerLevel, anger + 1);
    EXPECT_EQ(w.her().delayAfterGetAngry, 10.0f);
}

TEST(DarozurControllerPushedTest, ADropKickOnNormalEndsWithHerDown) {
    PushWorld w;
    w.data.difficultyChosen = DifficultyChosen::Normal;
    w.her().DropKickPlayerDown(false);
    // The loop stops on the frame that leaves the kick, so the timer checked below must still show
    // its full 6 seconds.
    w.runWhile(AIState::DropKick, 3.0f);
    EXPECT_EQ(w.state(), AIState::GetsPushedDown);
    EXPECT_EQ(w.her().delayBetweenGettingUp, 6.0f);
}

// -- the stun --

enum class Brick { WithKey, AngerThreeToFour, Plain };

struct StunCase {
    std::string name;
    Brick kind;
    AIState next;
};

void PrintTo(const StunCase& c, std::ostream* os) { *os << c.name; }

class DarozurControllerStunTest : public ::testing::TestWithParam<StunCase> {};

TEST_P(DarozurControllerStunTest, ABrickDropsTheKeyEnragesHerOrStunsHer) {
    const StunCase& c = GetParam();
    BodyWorld w;
    engine::GameObject& key = w.tw.create("StolenKey");
    // The key object exists in each case but is handed to her in one. The controller is then
    // called directly without a frame, so the checks see what the call alone decided.
    if (c.kind == Brick::WithKey) w.her().stolenKey = &key;
    w.mood.angerLevel = c.kind == Brick::AngerThreeToFour ? 3 : 0;
    w.her().GetStunned();
    EXPECT_EQ(w.state(), c.next);
    // Each brick adds one to her anger: 0 becomes 1, and 3 becomes 4, which is the step that sends
    // her into the kill state.
    EXPECT_EQ(w.mood.angerLevel, c.kind == Brick::AngerThreeToFour ? 4 : 1);
    EXPECT_EQ(w.her().stunTimer, c.kind == Brick::Plain ? 5.0f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, DarozurControllerStunTest,
                         ::testing::Values(StunCase{"WithAKeyInHand", Brick::WithKey, AIState::Investigating},
                                           StunCase{"AngerAboveThree", Brick::AngerThreeToFour, AIState::Kill},
                                           StunCase{"Plain", Brick::Plain, AIState::GetStunned}),
                         [](const ::testing::TestParamInfo<StunCase>& info) { return info.param.name; });

TEST(DarozurControllerBodyTest, TheStunHoldsHerFiveSeconds) {
    BodyWorld w;
    w.her().GetStunned();
    // 249 steps are 4.98 s, one frame short of the end. The two steps further down bring the total
    // to 5.02 s and carry the timer past zero.
    w.tw.step(249);
    EXPECT_GT(w.her().stunTimer, 0.0f);
    EXPECT_TRUE(w.her().dontLookForced);
    EXPECT_TRUE(w.agent->isStopped());
    w.tw.step(2);
    EXPECT_LE(w.her().stunTimer, 0.0f);
    EXPECT_EQ(w.state(), AIState::LookingAroundCrazy) << "the stun's end hands her to the crazy look-around";
}

// -- hits and deaths --

TEST(DarozurControllerBodyTest, TheSecondHitMakesTheAttackerHerEnemy) {
    BodyWorld w;
    w.her().ScratchMe();
    EXPECT_EQ(w.her().scratchAmount, 1);
    EXPECT_EQ(w.her().agressionTimer, 10.0f);
    EXPECT_TRUE(w.narei.tag.hostile.empty()) << "the first hit only angers her";
    EXPECT_EQ(w.her().notYetAttacked, 0.0f);
    w.her().ScratchMe();
    // Fatal, because the first element is read on the next line.
    ASSERT_EQ(w.narei.tag.hostile.size(), 1u);
    EXPECT_EQ(w.narei.tag.hostile[0], NPCCharacter::Player);
    EXPECT_EQ(w.her().notYetAttacked, 10.0f);
    w.her().ScratchMe();
    EXPECT_EQ(w.narei.tag.hostile.size(), 1u) << "listed once";
}

TEST(DarozurControllerBodyTest, ABulletKillsHerUnlessSheIsInAScriptedAction) {
    BodyWorld w;
    // Added so that there is a collider for her death to switch off.
    engine::CapsuleCollider& capsule = w.narei.root.addComponent<engine::CapsuleCollider>();
    w.her().inAction = true;
    w.her().GetsKilled();
    EXPECT_EQ(w.state(), AIState::Searching) << "a bullet in a scripted action does nothing";

    w.her().inAction = false;
    // Set beforehand so that the test can see the death clear it.
    w.her().enemyKnows = true;
    w.her().GetsKilled();
    EXPECT_EQ(w.state(), AIState::GetsKilled);
    EXPECT_FALSE(w.her().enemyKnows);
    // Dying takes two physics steps: the first turns off her agent, the second marks her dead,
    // inactive and without a collider. Stepping physics by hand lets the test look between the
    // two.
    w.physicsStep();
    EXPECT_FALSE(w.agent->enabled());
    EXPECT_FALSE(w.her().isDead) << "dead on the next step";
    w.physicsStep();
    EXPECT_TRUE(w.her().isDead);
    EXPECT_FALSE(w.her().isActive);
    EXPECT_FALSE(capsule.enabled());

    w.her().GetsKilledByNPC();
    w.her().GetsMortallyWoundedByNPC();
    EXPECT_EQ(w.state(), AIState::GetsKilled) << "no death entry while dead";
}

}  // namespace
