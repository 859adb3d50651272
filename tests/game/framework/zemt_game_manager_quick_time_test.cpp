/*
 * Plays the hub's quick-time sequences frame by frame through tapped touch buttons and compares
 * the hub's press count with the buttons shown and the player's state. Each test sets the player's
 * captive flag (attacked or boundedInChair) first, then starts a sequence, then taps. An attack
 * sequence ends by clearing attacked, while the escape hands over to the camera controller's own
 * sequence. Timing is counted in whole frames, so an added or dropped step changes what a test
 * proves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation_types.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/json.hpp"
#include "engine/input/input_feed.hpp"
#include "engine/testing/test_world.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/player_controller.hpp"

namespace {

using engine::GameObject;

/// A hub with its normal and quick-time touch buttons and a player; 60 frames a second.
struct QuickTimeTest : ::testing::Test {
    // Owns the objects and components; the raw pointers below borrow them and are not deleted
    // here.
    engine::testing::TestWorld tw;
    ZEMT_GameManager* hub = nullptr;
    PlayerController* player = nullptr;
    std::vector<GameObject*> normalButtons;
    std::vector<GameObject*> quickButtons;

    QuickTimeTest() {
        // Held so that the hub's creation runs after its player and button lists are filled; the
        // release below lets it run.
        tw.world().holdLifecycle();
        GameObject& playerRoot = tw.create("Player");
        player = &playerRoot.addComponent<PlayerController>();
        player->cameraMotionController = &tw.create("Camera").addComponent<CameraMotionController>();
        hub = &tw.create("GAMEMANAGER").addComponent<ZEMT_GameManager>();
        hub->Player = playerRoot;
        // Eight buttons, because the fire button sits at index 7.
        for (int i = 0; i < 8; ++i) {
            normalButtons.push_back(&tw.create("Button" + std::to_string(i)));
            hub->gameButtons.emplace_back(normalButtons.back());
        }
        for (int i = 0; i < 2; ++i) {
            quickButtons.push_back(&tw.create("Quick" + std::to_string(i)));
            hub->quickTimeButtons.emplace_back(quickButtons.back());
        }
        tw.world().releaseLifecycle();
        tw.step();
    }

    /// One press of a touch button: down in one frame, released (and counted) in the next.
    void press(const char* button) {
        engine::InputFeed::tapButton(button);
        tw.step(2);
    }

    void pressAlternately(int count, bool leftFirst = true) {
        // The two sides must take turns to count. With leftFirst false and i = 0 the test reads
        // true == false, so the right button goes first; i = 1 then gives the left.
        for (int i = 0; i < count; ++i) press((i % 2 == 0) == leftFirst ? "QuickLeft" : "QuickRight");
    }

    /// The fire button [7] is left out: the hub's own per-frame work shows it only with a book in hand.
    bool normalButtonsShown() const {
        for (std::size_t i = 0; i < 7; ++i) {
            if (!normalButtons[i]->activeSelf()) return false;
        }
        return true;
    }
};

// Each press takes two frames. The ten idle frames after the eighth show that the sequence waits
// for another press rather than for time to pass.
TEST_F(QuickTimeTest, AttackEventHoldsAfterEightPressesAndFreesOnTheFrameAfterTheNinth) {
    player->attacked = true;
    hub->StartQuickTimeEvents();
    EXPECT_FALSE(hub->mobileButtons) << "the first step runs at the start";
    EXPECT_FALSE(normalButtons[4]->activeSelf());
    EXPECT_TRUE(quickButtons[0]->activeSelf());

    pressAlternately(8);
    tw.step(10);
    EXPECT_EQ(hub->numberOfTimeQuickClicked, 8);
    EXPECT_TRUE(player->attacked);

    engine::InputFeed::tapButton("QuickLeft");
    tw.step(2);  // the ninth press is counted in the second frame
    EXPECT_EQ(hub->numberOfTimeQuickClicked, 9);
    EXPECT_TRUE(player->attacked);
    tw.step();
    EXPECT_FALSE(player->attacked);
    EXPECT_TRUE(hub->mobileButtons);
    EXPECT_TRUE(normalButtonsShown());
    EXPECT_FALSE(quickButtons[0]->activeSelf());
    EXPECT_FALSE(quickButtons[1]->activeSelf());
}

// After a counted left press the hub expects the right one, so the second left leaves the count at
// 1 and the right button stays the visible one.
TEST_F(QuickTimeTest, RepeatedLeftCountsOnceAndTheButtonsFollowTheExpectation) {
    player->attacked = true;
    hub->StartQuickTimeEvents();
    press("QuickLeft");
    press("QuickLeft");
    EXPECT_EQ(hub->numberOfTimeQuickClicked, 1);
    EXPECT_FALSE(quickButtons[0]->activeSelf());
    EXPECT_TRUE(quickButtons[1]->activeSelf());
    press("QuickRight");
    EXPECT_EQ(hub->numberOfTimeQuickClicked, 2);
    tw.step();  // the left button returns from the frame after the press
    EXPECT_TRUE(quickButtons[0]->activeSelf());
    EXPECT_FALSE(quickButtons[1]->activeSelf());
}

// The pause blocks the counting but not the check of attacked, so clearing that flag restores the
// buttons although isPaused is still true.
TEST_F(QuickTimeTest, PausedPressesAreIgnoredButTheEndIsStillSeen) {
    player->attacked = true;
    hub->StartQuickTimeEvents();
    hub->isPaused = true;
    press("QuickLeft");
    EXPECT_EQ(hub->numberOfTimeQuickClicked, 0);
    player->attacked = false;  // the attacker let go
    tw.step();
    EXPECT_TRUE(hub->mobileButtons);
    EXPECT_TRUE(normalButtonsShown());
}

// Stopping ends the sequence and brings the buttons back but does not free the player, so attacked
// must still be true here.
TEST_F(QuickTimeTest, StopRestoresTheButtonsWhileStillAttacked) {
    player->attacked = true;
    hub->StartQuickTimeEvents();
    tw.step(3);
    hub->StopQuickTimeEvents();
    tw.step();
    EXPECT_FALSE(hub->isSequenceRunning("startQuickTimeEvents"));
    EXPECT_TRUE(player->attacked);
    EXPECT_TRUE(hub->mobileButtons);
    EXPECT_TRUE(normalButtonsShown());
    EXPECT_FALSE(quickButtons[0]->activeSelf());
}

// With 4 given, four presses hold the player and the fifth frees him. The four end on the right
// button, so the fifth has to be the left one.
TEST_F(QuickTimeTest, SpecificEventNeedsMoreThanTheGivenCount) {
    player->attacked = true;
    hub->StartQuickTimeEventsSpecific(4);
    pressAlternately(4);
    tw.step(3);
    EXPECT_TRUE(player->attacked);
    press("QuickLeft");
    tw.step();
    EXPECT_FALSE(player->attacked);
}

// Two presses use four frames, about 0.07 s, and fall within the grace time. Thirty more frames
// bring the total to 34, about 0.57 s, and from there a press counts.
TEST_F(QuickTimeTest, EscapePressesInTheFirstHalfSecondDoNotCount) {
    player->boundedInChair = true;
    hub->StartEscapeKidnapQuickTimeEvents();
    EXPECT_FALSE(hub->mobileButtons);
    press("QuickLeft");
    press("QuickRight");
    EXPECT_EQ(hub->numberOfTimeQuickClicked, 0);
    tw.step(30);  // past the grace time
    press("QuickLeft");
    EXPECT_EQ(hub->numberOfTimeQuickClicked, 1);

    pressAlternately(13, false);  // right, left, ..., right: 14 in all
    EXPECT_EQ(hub->numberOfTimeQuickClicked, 14);
    EXPECT_FALSE(player->cameraMotionController->isSequenceRunning("escapeKidnap"));
    // The fifteenth counted press ends the struggle; the extra frame lets the sequence notice it
    // and start escapeKidnap.
    press("QuickLeft");
    tw.step();
    EXPECT_TRUE(player->cameraMotionController->isSequenceRunning("escapeKidnap")) << tw.logText();
    EXPECT_TRUE(hub->mobileButtons);
    EXPECT_TRUE(normalButtonsShown());
}

// Forty frames without a press pass the grace time and start nothing; clearing boundedInChair is
// enough to start the escape, with no count reached.
TEST_F(QuickTimeTest, EscapeRunsWhenThePlayerIsFreedByOtherMeans) {
    player->boundedInChair = true;
    hub->StartEscapeKidnapQuickTimeEvents();
    tw.step(40);
    EXPECT_FALSE(player->cameraMotionController->isSequenceRunning("escapeKidnap"));
    player->boundedInChair = false;
    tw.step();
    EXPECT_TRUE(player->cameraMotionController->isSequenceRunning("escapeKidnap"));
    EXPECT_TRUE(hub->mobileButtons);
}

// The trigger is expected at every fourth press starting from the third.
TEST_F(QuickTimeTest, EscapeStrugglesComeWithTheThirdSeventhEleventhAndFifteenthPress) {
    engine::registerAnimationTypes();
    std::string error;
    // A single looping state with no transitions, so nothing in the controller uses up the Resist
    // trigger before the test reads it.
    auto controller = engine::AnimatorController::fromJson(engine::Json::parse(R"({"name": "Body",
        "parameters": [{"name": "Resist", "type": "Trigger"}],
        "layers": [{"name": "Base Layer", "defaultState": "Sit", "states": [{"name": "Sit", "length": 1.0, "loop": true}]}]})"),
                                                         error);
    ASSERT_TRUE(controller) << error;
    engine::Animator& body = tw.create("Body").addComponent<engine::Animator>();
    body.setController(controller);
    player->playerAnimModel = &body;
    player->boundedInChair = true;
    hub->StartEscapeKidnapQuickTimeEvents();
    tw.step(31);  // past the grace time

    std::vector<int> struggles;
    for (int n = 1; n <= 15; ++n) {
        press(n % 2 == 1 ? "QuickLeft" : "QuickRight");
        if (body.getBool("Resist")) struggles.push_back(n);
        // Cleared after each reading; a trigger left over from press 3 would otherwise be recorded
        // for press 4 as well.
        body.resetTrigger("Resist");
    }
    EXPECT_EQ(struggles, (std::vector<int>{3, 7, 11, 15}));
    EXPECT_EQ(hub->numberOfTimeQuickClicked, 15);
}

}  // namespace
