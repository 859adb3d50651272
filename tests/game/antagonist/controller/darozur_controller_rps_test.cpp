// Her rock-paper-scissors game: the sign rules, the throws, the rigged extreme sign, what follows a game,
// the invitations and a game that follows a lost one.
#include <gtest/gtest.h>

#include <string>

#include "darozur_controller_fixture.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "game/antagonist/mind/multi_npc_director.hpp"
#include "game/presentation/rps_ui.hpp"
#include "game/presentation/steam_achievement_manager.hpp"

namespace {

using controller_test::ControllerWorld;

// -- the sign rules --

struct SignCase {
    // Signs are numbered 0 rock, 1 paper, 2 scissors. Row names tell his sign first, while the
    // values give hers first.
    std::string name;
    int hers;
    int his;
    bool heWins;
};

class RpsSignRulesTest : public ::testing::TestWithParam<SignCase> {};

// The order of the arguments matters: (0, 1) is his paper against her rock and wins, (1, 0) is his
// rock against her paper and does not. A false result covers both a draw and a loss.
TEST_P(RpsSignRulesTest, HeWinsOnlyWhenHisSignBeatsHers) {
    const SignCase& c = GetParam();
    EXPECT_EQ(CheckIfRPSWinner(c.hers, c.his), c.heWins);
}

// All nine pairs, then two with -1 for no sign. A missing sign gives him no win whichever side it
// is on, so a late choice cannot beat her and an unset sign of hers cannot be beaten.
INSTANTIATE_TEST_SUITE_P(
    AllThrows, RpsSignRulesTest,
    ::testing::Values(SignCase{"RockDrawsRock", 0, 0, false}, SignCase{"PaperBeatsRock", 0, 1, true},
                      SignCase{"ScissorsLoseToRock", 0, 2, false}, SignCase{"RockLosesToPaper", 1, 0, false},
                      SignCase{"PaperDrawsPaper", 1, 1, false}, SignCase{"ScissorsBeatPaper", 1, 2, true},
                      SignCase{"RockBeatsScissors", 2, 0, true}, SignCase{"PaperLosesToScissors", 2, 1, false},
                      SignCase{"ScissorsDrawScissors", 2, 2, false}, SignCase{"NoSignNeverWins", 0, -1, false},
                      SignCase{"AgainstNoSignNothingWins", -1, 1, false}),
    [](const ::testing::TestParamInfo<SignCase>& info) { return info.param.name; });

// The counter sign is not his own and does not lose to him, and with three signs that leaves only
// the one that beats him. For his rock, 0, the counter is 1 and the losing sign is 2.
TEST(RpsSignRulesTest, TheCounterSignBeatsHimAndTheLosingSignLosesToHim) {
    for (int his = 0; his < 3; ++his) {
        SCOPED_TRACE("his sign " + std::to_string(his));
        EXPECT_NE(GetCounterRPSSign(his), his);
        EXPECT_FALSE(CheckIfRPSWinner(GetCounterRPSSign(his), his));
        EXPECT_TRUE(CheckIfRPSWinner(GetLoseRPSSign(his), his));
    }
    // Out-of-range signs fall back to 0 on both sides of the range, so callers still get a sign
    // that can be shown.
    EXPECT_EQ(GetCounterRPSSign(-1), 0);
    EXPECT_EQ(GetLoseRPSSign(3), 0);
}

// -- the game --

constexpr const char* kRpsHerAnimator = R"({"kind": "AnimatorController", "name": "Her",
  "parameters": [{"name": "RPSPOSE", "type": "Bool"}, {"name": "RPSSTART", "type": "Trigger"},
    {"name": "RPSGAMESTART", "type": "Trigger"}, {"name": "RPSEND", "type": "Trigger"},
    {"name": "RPSCOMPLETE", "type": "Trigger"}, {"name": "RPSROCK", "type": "Trigger"},
    {"name": "RPSPAPER", "type": "Trigger"}, {"name": "RPSSCISSOR", "type": "Trigger"},
    {"name": "RPSWIN0", "type": "Trigger"}, {"name": "RPSWIN1", "type": "Trigger"}, {"name": "RPSWIN2", "type": "Trigger"},
    {"name": "RPSLOOSE0", "type": "Trigger"}, {"name": "RPSLOOSE1", "type": "Trigger"},
    {"name": "RPSLOOSE2", "type": "Trigger"}, {"name": "GiveGiftTaken", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "length": 1, "loop": true}]},
             {"name": "Top", "states": [{"name": "TopIdle", "length": 1, "loop": true}]}]})";

/// Her 2 m from the player on open ground, facing each other; his front spot 1 m ahead of him; the hub
/// with its countdown panel and the achievement hook.
struct RpsWorld {
    // Must stay the first member: the references and components below are initialized from it in
    // the order they are declared.
    ControllerWorld w;
    DarozurController& her = w.narei.controller;
    PlayerController& you = w.you.controller;
    DarozurMoodController& mood = w.mood;
    engine::Animator& anim = w.narei.root.addComponent<engine::Animator>();
    engine::CapsuleCollider& capsule = w.narei.root.addComponent<engine::CapsuleCollider>();
    RPSUI& panel = w.tw.create("RPSPanel").addComponent<RPSUI>();
    SteamAchievementManager& achievements = w.tw.create("Achievements").addComponent<SteamAchievementManager>();
    engine::GameObject& frontSpot = w.tw.create("frontSpot");

    RpsWorld() {
        std::string error;
        anim.setController(engine::AnimatorController::fromJson(engine::Json::parse(kRpsHerAnimator), error));
        her.anim = &anim;
        ZEMT_GameManager::instance->rpsUI = &panel;
        you.rpsUI = &panel;
        panel.player = &you;
        you.darozurController = &her;
        // As a child of his root the spot moves and turns with him, so it stays 1 m ahead of him
        // after playerAt.
        frontSpot.transform().setParent(&w.you.root.transform(), false);
        frontSpot.transform().setLocalPosition({0.0f, 0.0f, 1.0f});
        you.frontSpot = &frontSpot;
        // his head collider: her sight of him meets it
        engine::GameObject& head = w.tw.create("head");
        head.transform().setParent(&w.you.head, false);
        head.addComponent<engine::SphereCollider>().setRadius(0.15f);
        w.narei.root.transform().setPosition({0.0f, 0.0f, 8.0f});
        w.narei.root.transform().setRotation(engine::Quaternion::euler(0.0f, 0.0f, 0.0f));
        // The step runs before the mood is set, so it cannot wear down the values that the tests
        // start from.
        w.tw.step();
        mood.mercyTokens = 0;
        sweetPersona();
    }

    // The constructor ends with this persona, so a test for the other one calls hostilePersona
    // afterwards.
    void sweetPersona() {
        mood.nareiState = NareiState::Rovedov;
        mood.timeSinceTurnedDarozur = 100.0f;
    }
    // Marked as permanent as well, so the persona is meant to hold for the whole test.
    void hostilePersona() {
        mood.nareiState = NareiState::Yangire;
        mood.isPermYangire = true;
    }

    void steps(int count) {
        for (int i = 0; i < count; ++i) w.tw.step();
    }
    /// Steps until the condition holds, at most `limit` steps; false when it never did.
    template <typename Pred>
    bool stepUntil(Pred pred, int limit = 2000) {
        // The condition is tested before each step, so one that already holds costs no step. With
        // a limit of 5 there are at most five steps and six checks.
        for (int i = 0; i < limit; ++i) {
            if (pred()) return true;
            w.tw.step();
        }
        return pred();
    }
    AIState state() const { return w.narei.mind.currentState; }
    // Moves him without turning him. She stands at z = 8, so playerAt(4) is 4 m from her and
    // playerAt(-2) is 10 m.
    void playerAt(float z) { w.you.root.transform().setPosition({0.0f, 0.0f, z}); }

    /// A game at its first throw: she stands at his front spot with the count run out.
    void gameAtFirstThrow() {
        // The state is entered first and the phase and timer are written after it, so nothing done
        // on entry can replace them. With the timer at 0 the throw comes with the next steps. It
        // sets everything a throw needs, so loops may call it again in the same world.
        w.activate(AIState::PlayRPS);
        w.you.tag.InAction(true);
        you.startedRPS = true;
        her.currentRPSState = RPSGAMESTATE::Start;
        her.timeAfterResultShown = 0.0f;
    }

    /// Plays the throw with his sign chosen against hers once she has shown it: `beat` beats her,
    /// else he loses.
    void throwAgainstHer(bool beat) {
        // Her sign is known only once she waits for his; a choice made earlier would be matched
        // against the sign of the throw before. A failed ASSERT here leaves only this helper, not
        // the test that called it.
        ASSERT_TRUE(stepUntil([&] { return her.currentRPSState == RPSGAMESTATE::Wait; }));
        // Against her rock, 0, the counter is paper, 1, and he wins; the losing sign is scissors,
        // 2. Neither can be a draw.
        you.playerChosenSign = beat ? GetCounterRPSSign(her.signType) : GetLoseRPSSign(her.signType);
        // Leaving Wait means the throw has been judged, so callers can read the result at once.
        ASSERT_TRUE(stepUntil([&] { return her.currentRPSState != RPSGAMESTATE::Wait; }));
    }

    // Reached through a static pointer, so it must be set before she throws. Tests that only need
    // the challenge to be active can drop the returned reference.
    MultiNPCDirector& extremeChallenge() {
        MultiNPCDirector& director = w.tw.create("MultiNPCDirector").addComponent<MultiNPCDirector>();
        MultiNPCDirector::director = &director;
        director.extremeYangireActive = true;
        return director;
    }
};

TEST(DarozurControllerRpsTest, ADrawRepeatsTheThrowAfterTwoSecondsWithTheCountRestarted) {
    RpsWorld g;
    g.gameAtFirstThrow();
    ASSERT_TRUE(g.stepUntil([&] { return g.her.currentRPSState == RPSGAMESTATE::Wait; }));
    // Copying her sign makes a draw certain whatever she has drawn.
    g.you.playerChosenSign = g.her.signType;
    ASSERT_TRUE(g.stepUntil([&] { return g.her.currentRPSState != RPSGAMESTATE::Wait; }));
    EXPECT_EQ(g.her.currentRPSState, RPSGAMESTATE::Start);
    // The tolerance of 0.03 leaves room for one step already taken off the new timer.
    EXPECT_NEAR(g.her.timeAfterResultShown, 2.0f, 0.03f);
    EXPECT_FLOAT_EQ(g.panel.maxTimeLeft, 2.0f);
    EXPECT_TRUE(g.panel.gameObject().activeSelf());
    EXPECT_TRUE(g.you.startedRPS) << "a draw does not end his side of the game";
    // the next throw comes 2 s later and closes the sign she showed before
    g.steps(99);
    EXPECT_EQ(g.her.currentRPSState, RPSGAMESTATE::Start);
    g.steps(3);
    EXPECT_EQ(g.her.currentRPSState, RPSGAMESTATE::Wait);
}

TEST(DarozurControllerRpsTest, HerSignIsDrawnFreshEachThrow) {
    RpsWorld g;
    // A fixed seed makes the thirty signs the same on each run, so the test cannot fail by chance.
    engine::Random::initState(7);
    bool seen[3] = {false, false, false};
    // One world serves all throws, as gameAtFirstThrow resets the phase and the timer each time.
    // The range is asserted before the sign is used as an index into seen.
    for (int i = 0; i < 30; ++i) {
        g.gameAtFirstThrow();
        ASSERT_TRUE(g.stepUntil([&] { return g.her.currentRPSState == RPSGAMESTATE::Wait; }));
        ASSERT_GE(g.her.signType, 0);
        ASSERT_LE(g.her.signType, 2);
        seen[g.her.signType] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

// -- the rigged extreme sign --

struct RigCase {
    // Two conditions that each switch the rigging off, and whether it is expected to be on.
    std::string name;
    bool hurt;
    bool unlimitedStamina;
    bool rigged;
};

class DarozurControllerRpsRigTest : public ::testing::TestWithParam<RigCase> {};

// Plays many throws in the extreme challenge and counts those in which her sign loses to his. A
// rigged sign loses every time; a random one cannot be expected to.
TEST_P(DarozurControllerRpsRigTest, InTheExtremeChallengeAnUnhurtPlayerAlwaysWinsTheThrow) {
    const RigCase& c = GetParam();
    RpsWorld g;
    g.extremeChallenge();
    g.w.you.health.gotHurtOnce = c.hurt;
    g.you.unlimitedStamina = c.unlimitedStamina;
    engine::Random::initState(11);
    int herLosingSigns = 0;
    constexpr int kThrows = 24;
    for (int i = 0; i < kThrows; ++i) {
        g.gameAtFirstThrow();
        // His sign is chosen before she throws, since a rigged sign has to be fitted to it. The
        // remainder goes through all three signs, eight times each in 24 throws.
        g.you.playerChosenSign = i % 3;
        ASSERT_TRUE(g.stepUntil([&] { return g.her.currentRPSState == RPSGAMESTATE::Wait; }));
        if (CheckIfRPSWinner(g.her.signType, g.you.playerChosenSign)) ++herLosingSigns;
    }
    // The unrigged bound is loose on purpose: one throw that she does not lose is enough to show
    // that her sign no longer follows his.
    if (c.rigged) EXPECT_EQ(herLosingSigns, kThrows);
    else EXPECT_LT(herLosingSigns, kThrows) << "her sign is random again";
}

INSTANTIATE_TEST_SUITE_P(Extreme, DarozurControllerRpsRigTest,
                         ::testing::Values(RigCase{"NeverHurt", false, false, true}, RigCase{"HurtOnce", true, false, false},
                                           RigCase{"UnlimitedStamina", false, true, false}),
                         [](const ::testing::TestParamInfo<RigCase>& info) { return info.param.name; });

// -- outcomes --

struct OutcomeCase {
    // The persona, whether the extreme challenge is on, who wins, and the state and phase she ends
    // in.
    std::string name;
    bool hostile;
    bool extreme;
    bool heWins;
    AIState expected;
    RPSGAMESTATE phase;
};

class DarozurControllerRpsOutcomeTest : public ::testing::TestWithParam<OutcomeCase> {};

// Follows one judged throw through the 3 s in which the result is shown, then checks that he and
// her body are released and that the persona decides what comes next.
TEST_P(DarozurControllerRpsOutcomeTest, ThreeSecondsAfterTheResultTheGameEndsByPersona) {
    const OutcomeCase& c = GetParam();
    RpsWorld g;
    if (c.hostile) g.hostilePersona();
    if (c.extreme) g.extremeChallenge();
    g.w.you.health.gotHurtOnce = true;  // her sign stays random in the extreme challenge
    g.gameAtFirstThrow();
    // A real start leaves her capsule and agent off, but gameAtFirstThrow skips that part. They
    // are switched off here so the checks below show that the end of the game turns them on again.
    g.capsule.setEnabled(false);
    g.w.agent->setEnabled(false);
    g.throwAgainstHer(c.heWins);
    // The phases are named from his side: Win when he beats her, Loose when he loses.
    EXPECT_EQ(g.her.currentRPSState, c.heWins ? RPSGAMESTATE::Win : RPSGAMESTATE::Loose);
    // His side of the game ends with the result, but inAction stays set until the 3 s are over, so
    // the two flags must not be taken for one another.
    EXPECT_FALSE(g.you.startedRPS);
    EXPECT_EQ(g.her.lostTheGameOfDeath, c.hostile && !c.heWins);
    // 148 steps are 2.96 s; at most five more must release him.
    g.steps(148);
    EXPECT_TRUE(g.you.inAction) << "held for the 3 s of the result";
    ASSERT_TRUE(g.stepUntil([&] { return !g.you.inAction; }, 5));
    EXPECT_TRUE(g.capsule.enabled());
    EXPECT_TRUE(g.w.agent->enabled());
    EXPECT_FALSE(g.her.hasTopAnimationForced);
    // In the bad ending her object is switched off, so the test stops here and the state and phase
    // of that row are not compared.
    if (c.extreme && !c.heWins) {
        EXPECT_FALSE(g.w.narei.root.activeSelf()) << "the bad ending hides her";
        return;
    }
    EXPECT_EQ(g.state(), c.expected);
    EXPECT_EQ(g.her.currentRPSState, c.phase);
}

// Only the persona and the challenge separate the outcomes. When he wins, all three go to PostRPS
// and the phase tells them apart; when he loses, the state does.
INSTANTIATE_TEST_SUITE_P(
    Personas, DarozurControllerRpsOutcomeTest,
    ::testing::Values(
        OutcomeCase{"SweetLosesAndOffersAKey", false, false, true, AIState::PostRPS, RPSGAMESTATE::TakeOutKey},
        OutcomeCase{"HostileLosesAndLetsHimGo", true, false, true, AIState::PostRPS, RPSGAMESTATE::WaitingLetGo},
        OutcomeCase{"HostileLosesTheExtremeGameAndGoesToTheExit", true, true, true, AIState::PostRPS,
                    RPSGAMESTATE::GoToExitGate},
        OutcomeCase{"SweetWinsAndFindsHim", false, false, false, AIState::FoundYou, RPSGAMESTATE::Loose},
        OutcomeCase{"HostileWinsAndIsEnraged", true, false, false, AIState::Kill, RPSGAMESTATE::Loose},
        OutcomeCase{"TheExtremeGameLostIsTheBadEnding", true, true, false, AIState::Kill, RPSGAMESTATE::Loose}),
    [](const ::testing::TestParamInfo<OutcomeCase>& info) { return info.param.name; });

TEST(DarozurControllerRpsTest, TheHostileLetGoEndsAfterAboutSixSecondsWithAchievement26) {
    RpsWorld g;
    g.hostilePersona();
    g.w.activate(AIState::PostRPS);
    // Enters the aftermath directly in its first phase, with 1 s on the timer; the 60 steps
    // allowed are 1.2 s.
    g.her.currentRPSState = RPSGAMESTATE::WaitingLetGo;
    g.her.timeAfterResultShown = 1.0f;
    ASSERT_TRUE(g.stepUntil([&] { return g.her.currentRPSState == RPSGAMESTATE::LetGo; }, 60));
    // An exact match is possible because stepUntil stops on the step that changes the phase,
    // before the new timer has lost anything.
    EXPECT_FLOAT_EQ(g.her.timeAfterResultShown, 5.0f);
    // 4.8 s of the 5 s pass without a change. With the first second this makes the six seconds of
    // the whole let-go.
    g.steps(240);
    EXPECT_EQ(g.state(), AIState::PostRPS);
    ASSERT_TRUE(g.stepUntil([&] { return g.state() != AIState::PostRPS; }, 20));
    EXPECT_EQ(g.state(), AIState::FoundYou);
    // Fatal because back() on an empty list is undefined behaviour.
    ASSERT_FALSE(g.achievements.reportedAchievements.empty());
    EXPECT_EQ(g.achievements.reportedAchievements.back(), 26);
}

TEST(DarozurControllerRpsTest, WithNoLockedRoomKeyToGiveSheFindsHimInstead) {
    RpsWorld g;
    g.w.activate(AIState::PostRPS);
    g.her.currentRPSState = RPSGAMESTATE::TakeOutKey;
    // One step's worth of time, so the attempt to take out a key comes almost at once. This world
    // sets up no keys, so there is none for her to give.
    g.her.timeAfterResultShown = 0.02f;
    ASSERT_TRUE(g.stepUntil([&] { return g.state() != AIState::PostRPS; }, 3));
    EXPECT_EQ(g.state(), AIState::FoundYou);
    EXPECT_FLOAT_EQ(g.w.agent->stoppingDistance(), 1.0f);
}

TEST(DarozurControllerRpsTest, AfterTheExtremeWinSheRunsForTheExitASecondLater) {
    RpsWorld g;
    g.hostilePersona();
    g.extremeChallenge();
    g.w.activate(AIState::PostRPS);
    // The phase is set by hand with 1 s left: 45 steps are 0.9 s and she still waits, and ten more
    // take it past the second.
    g.her.currentRPSState = RPSGAMESTATE::GoToExitGate;
    g.her.timeAfterResultShown = 1.0f;
    g.steps(45);
    EXPECT_EQ(g.state(), AIState::PostRPS);
    ASSERT_TRUE(g.stepUntil([&] { return g.state() != AIState::PostRPS; }, 10));
    EXPECT_EQ(g.state(), AIState::WaitForPlayerToCloseCloseToExit);
}

// -- a game that follows a lost one --

TEST(DarozurControllerRpsTest, AGameAfterALostOneWaitsForHerToStandAtHisFrontSpot) {
    RpsWorld g;
    g.w.activate(AIState::LetsPlayRPS);
    // Sets her well away from his front spot, so the game cannot begin before she has walked
    // there.
    g.w.agent->warp({0.0f, 0.0f, 2.0f});
    // Written before StartRPSGame, which must cope with the phase a lost game leaves behind.
    g.her.currentRPSState = RPSGAMESTATE::Loose;  // left from the game before
    g.her.StartRPSGame();
    ASSERT_EQ(g.state(), AIState::PlayRPS);
    EXPECT_TRUE(g.you.inAction);
    // she walks 6 m: far longer than the 1 s the leftover phase would have run
    g.steps(60);
    EXPECT_EQ(g.state(), AIState::PlayRPS);
    EXPECT_EQ(g.her.currentRPSState, RPSGAMESTATE::Loose);
    EXPECT_TRUE(g.you.inAction);
    // He is held from the start of her walk, but his side of the game opens only when she has
    // arrived.
    EXPECT_FALSE(g.you.startedRPS);
    ASSERT_TRUE(g.stepUntil([&] { return g.you.startedRPS; }));
    EXPECT_EQ(g.her.currentRPSState, RPSGAMESTATE::Start);
    // A new game opens with a 3 s count, against the 2 s that follow a draw.
    EXPECT_NEAR(g.her.timeAfterResultShown, 3.0f, 0.03f);
    // Collider and agent are off while she plays, so neither can move her from the exact spot
    // checked below.
    EXPECT_FALSE(g.capsule.enabled());
    EXPECT_FALSE(g.w.agent->enabled());
    EXPECT_LT(engine::Vector3::distance(g.w.narei.root.transform().position(), g.frontSpot.transform().position()), 0.01f);
    // The loss belongs to the game before and must not carry over.
    EXPECT_FALSE(g.her.lostTheGameOfDeath);
    // and the new game is played out
    g.throwAgainstHer(true);
    EXPECT_EQ(g.her.currentRPSState, RPSGAMESTATE::Win);
}

TEST(DarozurControllerRpsTest, AHitOnHerWayCallsTheGameOffAndFreesHim) {
    RpsWorld g;
    g.w.activate(AIState::LetsPlayRPS);
    g.her.StartRPSGame();
    g.steps(10);
    // Proves that the hit lands during the walk; without this check the test could pass with no
    // sequence to stop.
    ASSERT_TRUE(g.her.isSequenceRunning("startRPSAnim"));
    g.her.ScratchMe();
    EXPECT_FALSE(g.her.isSequenceRunning("startRPSAnim"));
    // The sequence that would have let him go is stopped, so the hit has to free him itself, or he
    // would stay held with no game to end it.
    EXPECT_FALSE(g.you.inAction);
    EXPECT_EQ(g.state(), AIState::FoundYou);
    EXPECT_TRUE(g.w.agent->enabled());
    EXPECT_TRUE(g.capsule.enabled());
}

TEST(DarozurControllerRpsTest, AnUnreachableFrontSpotLeavesTheInvitationAsItWas) {
    RpsWorld g;
    g.w.activate(AIState::LetsPlayRPS);
    g.frontSpot.transform().setPosition({0.0f, 0.0f, 60.0f});  // off the mesh
    g.her.StartRPSGame();
    // The call is refused as a whole: no new state, no sequence and no hold on him. Holding him
    // first would leave him stuck.
    EXPECT_EQ(g.state(), AIState::LetsPlayRPS);
    EXPECT_FALSE(g.her.isSequenceRunning("startRPSAnim"));
    EXPECT_FALSE(g.you.inAction);
}

// -- the invitation --

struct PresenceCase {
    // His distance from her and whether she still takes him as present after one step.
    std::string name;
    float distance;
    AIState expected;
};

class DarozurControllerRpsInvitationTest : public ::testing::TestWithParam<PresenceCase> {};

TEST_P(DarozurControllerRpsInvitationTest, PresentMeansWithinFiveMetresAndInSight) {
    const PresenceCase& c = GetParam();
    RpsWorld g;
    // Measured back from her place at z = 8: 5 m puts him at z = 3, and 5.01 m at 2.99.
    g.playerAt(8.0f - c.distance);
    // With the agent running she could close the last centimetre and blur the limit.
    g.w.agent->setEnabled(false);  // she stands where she is
    g.her.LetsPlayRPS();
    g.w.activate(AIState::LetsPlayRPS);
    g.steps(1);
    EXPECT_EQ(g.state(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Distances, DarozurControllerRpsInvitationTest,
                         ::testing::Values(PresenceCase{"ExactlyFiveIsPresent", 5.0f, AIState::LetsPlayRPS},
                                           PresenceCase{"JustOverFiveGivesUp", 5.01f, AIState::FoundYou}),
                         [](const ::testing::TestParamInfo<PresenceCase>& info) { return info.param.name; });

TEST(DarozurControllerRpsTest, HerPatienceRunsOutAfterTenSeconds) {
    RpsWorld g;
    g.playerAt(4.0f);
    // She stays put at 4 m, inside the five metres, so only her patience can end the invitation.
    g.w.agent->setEnabled(false);
    g.her.LetsPlayRPS();
    g.w.activate(AIState::LetsPlayRPS);
    // 490 steps are 9.8 s; the 20 that may follow go up to 10.2 s.
    g.steps(490);
    EXPECT_EQ(g.state(), AIState::LetsPlayRPS);
    ASSERT_TRUE(g.stepUntil([&] { return g.state() != AIState::LetsPlayRPS; }, 20));
    EXPECT_EQ(g.state(), AIState::FoundYou);
    // Ignoring her costs half of the usual wait before the next locked-room key, not the whole of
    // it.
    EXPECT_FLOAT_EQ(g.mood.canGiveLockedRoomKey, g.mood.timeBeforeCanGiveLockedRoomKey / 2.0f);
}

TEST(DarozurControllerRpsTest, WalkingAwayFromTheHostileInvitationEnragesHer) {
    RpsWorld g;
    g.hostilePersona();
    // 10 m from her, twice the distance that still counts as present, so the first step already
    // takes him as gone.
    g.playerAt(-2.0f);
    g.her.LetsPlayRPS();
    g.w.activate(AIState::LetsPlayRPS);
    g.steps(1);
    EXPECT_TRUE(g.her.dontWannaPlay);
    EXPECT_EQ(g.state(), AIState::Kill);
}

TEST(DarozurControllerRpsTest, AwayFromTheKeyInvitationSheFollowsUntilAKeyInHisHandAfterTwoSeconds) {
    RpsWorld g;
    g.playerAt(-2.0f);
    g.w.agent->setEnabled(false);  // she stands: he stays 10 m away
    g.her.LetsPlayRPSKey();
    g.w.activate(AIState::LetsPlayRPSKey);
    // 3 s, well past the two seconds, to show that the time alone does not end this invitation.
    g.steps(150);
    EXPECT_EQ(g.state(), AIState::LetsPlayRPSKey) << "without a key in his hand she follows without end";
    EXPECT_GE(g.her.timeBeforeHarrassExpires, 2.0f);
    // With the two seconds already gone, the key is the last condition and works on the very next
    // step.
    g.w.you.tag.HasKeyInHand(true);
    g.steps(1);
    EXPECT_EQ(g.state(), AIState::FoundYou);
    // The timer goes back to zero, so a later key invitation starts its two seconds anew.
    EXPECT_FLOAT_EQ(g.her.timeBeforeHarrassExpires, 0.0f);
}

TEST(DarozurControllerRpsTest, TheExtremeInvitationTurnsToAKillAfterASecondAway) {
    RpsWorld g;
    g.hostilePersona();
    g.playerAt(-2.0f);
    g.her.LetsPlayRPSKeyExtreme();
    EXPECT_EQ(g.her.currentKeyForRPS, KeyForRPS::ButBeforeThat);
    g.w.activate(AIState::LetsPlayRPSKeyExtreme);
    // 0.9 s away is still tolerated, and ten more steps reach 1.1 s. The plain hostile invitation
    // above allows no such delay.
    g.steps(45);
    EXPECT_EQ(g.state(), AIState::LetsPlayRPSKeyExtreme);
    ASSERT_TRUE(g.stepUntil([&] { return g.state() != AIState::LetsPlayRPSKeyExtreme; }, 10));
    EXPECT_EQ(g.state(), AIState::Kill);
    // With no stopping distance she goes right up to him instead of halting a little short.
    EXPECT_FLOAT_EQ(g.w.agent->stoppingDistance(), 0.0f);
}

}  // namespace
