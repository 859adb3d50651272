/*
 * Tests how the player controller takes rock-paper-scissors input, shows a sign on the hand and
 * holds the player in the game's pose. RpsWorld extends the shared player world with a sign panel
 * and an animator whose only purpose is to collect triggers. Input goes in as button presses and
 * releases over stepped frames, while the resulting sign is read from playerChosenSign and the
 * animation from the triggers left set. BeginRPS starts the pose sequence, and clearing startedRPS
 * lets it run out.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/animation/animation_types.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/core/json.hpp"
#include "engine/input/input_feed.hpp"
#include "game/presentation/rps_ui.hpp"
#include "player_fixture.hpp"

using player_test::PlayerWorld;

namespace {

// No transition consumes the sign triggers, so each stays set until the test reads and resets it.
constexpr const char* kBody = R"({
  "name": "Body",
  "parameters": [
    {"name": "RPSSTART", "type": "Trigger"}, {"name": "RPSEND", "type": "Trigger"},
    {"name": "RPSROCK", "type": "Trigger"}, {"name": "RPSPAPER", "type": "Trigger"},
    {"name": "RPSSCISSOR", "type": "Trigger"}
  ],
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1.0, "loop": true}]}]
})";

struct RpsWorld {
    PlayerWorld w;
    engine::GameObject& panel = w.tw.create("RPSPanel");
    RPSUI& ui = panel.addComponent<RPSUI>();
    engine::Animator* body = nullptr;

    RpsWorld() {
        // Registered before the controller is parsed from JSON and before an Animator is added.
        engine::registerAnimationTypes();
        std::string error;
        auto controller = engine::AnimatorController::fromJson(engine::Json::parse(kBody), error);
        EXPECT_TRUE(controller) << error;
        // The animator hangs on the player itself and is handed to the controller after wire(), so
        // the controller sets its triggers on this body.
        body = &w.player.addComponent<engine::Animator>();
        body->setController(controller);
        w.wire();
        w.pc.playerAnimModel = body;
        w.pc.rpsUI = &ui;
        w.settle();
        // Out of the start chair, whose hold takes control away every frame until it lets go.
        w.pc.boundedInChair = false;
        w.tw.stepSeconds(0.6f);
    }
    // InputFeed is reached through static calls, so a button left down would still be held in the
    // next test.
    ~RpsWorld() { engine::InputFeed::releaseAll(); }

    /// The sign triggers set since the last call, in a fixed order.
    std::vector<std::string> shown() {
        std::vector<std::string> out;
        // RPSSTART is left out, so the start of a game never appears in the result. Resetting each
        // trigger after reading it makes the next call report only newer ones.
        for (const char* t : {"RPSEND", "RPSROCK", "RPSPAPER", "RPSSCISSOR"}) {
            if (body->getBool(t)) out.emplace_back(t);
            body->resetTrigger(t);
        }
        return out;
    }

    /// Presses the buttons in one frame and lets them go together in the next.
    void releaseTogether(const std::vector<std::string>& buttons) {
        // The choice is made on release, so the press needs a frame of its own. Releasing the
        // buttons within one frame makes them compete, which is what the precedence cases rely on.
        for (const auto& b : buttons) engine::InputFeed::pressButton(b);
        w.tw.step(1);
        for (const auto& b : buttons) engine::InputFeed::releaseButton(b);
        w.tw.step(1);
    }
};

struct PrecedenceCase {
    std::string name;
    std::vector<std::string> released;
    // The expected playerChosenSign: 0 is rock, 1 paper and 2 scissors; -1 stands for no choice
    // yet.
    int sign;
    friend void PrintTo(const PrecedenceCase& c, std::ostream* os) { *os << c.name; }
};

struct RpsPrecedenceTest : ::testing::TestWithParam<PrecedenceCase> {};

TEST_P(RpsPrecedenceTest, RockBeforeScissorsBeforePaper) {
    const PrecedenceCase& c = GetParam();
    RpsWorld r;
    // Set directly instead of through BeginRPS, so the input is tested without the pose sequence
    // running.
    r.w.pc.startedRPS = true;
    r.releaseTogether(c.released);
    EXPECT_EQ(r.w.pc.playerChosenSign, c.sign);
    EXPECT_TRUE(r.shown().empty()) << "the input only records the choice";
}

INSTANTIATE_TEST_SUITE_P(
    Rps, RpsPrecedenceTest,
    ::testing::Values(PrecedenceCase{"PaperAlone", {"RpsPaper"}, 1},
                      PrecedenceCase{"ScissorAlone", {"RpsScissor"}, 2},
                      PrecedenceCase{"PaperAndRock", {"RpsPaper", "RpsRock"}, 0},
                      PrecedenceCase{"PaperAndScissor", {"RpsPaper", "RpsScissor"}, 2},
                      PrecedenceCase{"RockAndScissor", {"RpsScissor", "RpsRock"}, 0},
                      PrecedenceCase{"AllThree", {"RpsPaper", "RpsScissor", "RpsRock"}, 0}),
    [](const auto& info) { return info.param.name; });

TEST(RpsTest, NoChoiceWhileNoGameRunsOrThePanelIsHidden) {
    RpsWorld r;
    r.releaseTogether({"RpsPaper"});
    EXPECT_EQ(r.w.pc.playerChosenSign, -1);
    // Now a game runs but the panel is hidden, so the second half fails if either condition alone
    // were enough to accept input.
    r.w.pc.startedRPS = true;
    r.panel.setActive(false);
    r.releaseTogether({"RpsPaper"});
    EXPECT_EQ(r.w.pc.playerChosenSign, -1);
}

TEST(RpsTest, FirstSignShowsNoEndAndAChangeShowsEndThenTheNewSign) {
    RpsWorld r;
    r.w.pc.BeginRPS();
    // Called for its side effect: it drops the triggers set so far, so the next read holds only
    // what SetSignOnHand adds.
    r.shown();
    r.w.pc.SetSignOnHand();
    EXPECT_EQ(r.shown(), std::vector<std::string>{"RPSROCK"}) << "nothing chosen yet shows rock";
    // A sign is already on the hand here, so the change to 2 has to end it first, giving RPSEND
    // and then RPSSCISSOR.
    r.w.pc.playerChosenSign = 2;
    r.w.pc.SetSignOnHand();
    EXPECT_EQ(r.shown(), (std::vector<std::string>{"RPSEND", "RPSSCISSOR"}));
}

TEST(RpsTest, HandSwitchRefusesSignChangesForOneSecond) {
    RpsWorld r;
    r.w.pc.BeginRPS();
    r.w.pc.playerChosenSign = 1;
    // During the switch both paths are shut: releasing a button leaves the choice at 1, and
    // SetSignOnHand sets no trigger and leaves chosenSign false.
    r.w.pc.SwitchHandTimer();
    r.releaseTogether({"RpsScissor"});
    EXPECT_EQ(r.w.pc.playerChosenSign, 1);
    r.shown();
    r.w.pc.SetSignOnHand();
    EXPECT_TRUE(r.shown().empty());
    EXPECT_FALSE(r.w.pc.chosenSign);
    r.w.tw.stepSeconds(1.0f);
    EXPECT_FALSE(r.w.pc.isInSwitchingHands);
    r.releaseTogether({"RpsScissor"});
    EXPECT_EQ(r.w.pc.playerChosenSign, 2);
}

TEST(RpsTest, ControlComesBackThreeSecondsAfterTheGameEnds) {
    RpsWorld r;
    r.w.pc.BeginRPS();
    r.w.tw.step(1);
    EXPECT_TRUE(r.w.pc.inRPSProcess);
    EXPECT_TRUE(r.w.pc.fellDown);
    EXPECT_TRUE(r.w.rig.isFollowingRPSHead);
    EXPECT_FALSE(r.w.pc.controllable);
    r.w.tw.stepSeconds(5.0f);
    EXPECT_TRUE(r.w.pc.inRPSProcess) << "the pose holds while her game runs";
    r.w.pc.startedRPS = false;
    // The three seconds count from the moment startedRPS goes false, not from BeginRPS. Checks at
    // 2.9 s and 3.1 s bracket that moment without depending on the exact frame.
    r.w.tw.stepSeconds(2.9f);
    EXPECT_FALSE(r.w.pc.controllable);
    r.w.tw.stepSeconds(0.2f);
    EXPECT_TRUE(r.w.pc.controllable);
    EXPECT_FALSE(r.w.pc.fellDown);
    EXPECT_FALSE(r.w.pc.inRPSProcess);
    EXPECT_FALSE(r.w.rig.isFollowingRPSHead);
    EXPECT_TRUE(r.w.pc.inAction) << "her controller clears it";
}

TEST(RpsTest, SecondBeginReplacesThePoseSequence) {
    RpsWorld r;
    r.w.pc.BeginRPS();
    r.w.tw.step(1);
    // The count after one begin is the baseline, since other sequences may be running too. An
    // equal count after the second begin shows that the old pose sequence did not keep running
    // beside the new one.
    const int once = r.w.tw.world().sequences().runningCount();
    r.w.pc.BeginRPS();
    r.w.tw.step(1);
    EXPECT_EQ(r.w.tw.world().sequences().runningCount(), once);
}

}  // namespace
