/*
 * Tests the countdown panel of the sign game: a bar whose width and colour follow the time left,
 * and three sign images of which the chosen one is highlighted. `StartCount` gives the total time
 * and opens the panel; in the frames that follow, the panel reads the time left from the
 * controller and the sign from the player, and closes itself when the time is up.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/player/player_controller.hpp"
#include "game/presentation/presentation_types.hpp"
#include "game/presentation/rps_ui.hpp"

using namespace engine;

namespace {

struct RPSUITest : ::testing::Test {
    engine::testing::TestWorld tw;
    RPSUI* ui = nullptr;
    DarozurController* darozur = nullptr;
    PlayerController* player = nullptr;
    Image* bar = nullptr;
    RectTransform* rect = nullptr;
    Image* signs[3] = {};

    void SetUp() override {
        registerPresentationTypes();
        tw.world().holdLifecycle();
        GameObject& body = tw.create("Darozur");
        darozur = &body.addComponent<DarozurController>();
        // This object and the player are switched off before the lifecycle is released, so they
        // only hold values. The tests write the time left and the chosen sign by hand.
        body.setActive(false);
        GameObject& playerObject = tw.create("Player");
        player = &playerObject.addComponent<PlayerController>();
        playerObject.setActive(false);
        player->darozurController = darozur;
        GameObject& panel = tw.create("RPSPanel");
        ui = &panel.addComponent<RPSUI>();
        GameObject& barObject = tw.create("Bar");
        bar = &barObject.addComponent<Image>();
        rect = &barObject.addComponent<RectTransform>();
        ui->staminaImg = bar;
        ui->bartransform = rect;
        ui->player = player;
        ui->minSize = 100.0f;
        ui->maxSize = 300.0f;
        ui->lowstamina = Color(1, 0, 0, 1);
        ui->fullstamina = Color(0, 1, 0, 1);
        ui->chosenColor = Color(1, 1, 0, 1);
        ui->notChosenColor = Color(0.5f, 0.5f, 0.5f, 1);
        for (int i = 0; i < 3; ++i) {
            signs[i] = &tw.create("Sign" + std::to_string(i)).addComponent<Image>();
            ui->chosenSigns.emplace_back(signs[i]);
        }
        // The panel starts closed, so the tests rely on `StartCount` to activate it.
        panel.setActive(false);
        tw.world().releaseLifecycle();
    }
};

TEST_F(RPSUITest, HalfTimeLeftDrawsTheBarHalfWayInTheMiddleColour) {
    ui->StartCount(4.0f);
    EXPECT_TRUE(ui->gameObject().activeSelf());
    // 2 of 4 seconds left is one half: the width is 100 + 0.5 * 200 = 200, and red and green mix
    // to 0.5 each. The step does not reduce the time, or 1.9 seconds would give 195.
    darozur->timeAfterResultShown = 2.0f;
    player->playerChosenSign = 2;
    tw.stepSeconds(0.1f);
    EXPECT_FLOAT_EQ(rect->sizeDelta.x, 200.0f);
    EXPECT_FLOAT_EQ(rect->sizeDelta.y, 2.0f);
    EXPECT_FLOAT_EQ(bar->color.r, 0.5f);
    EXPECT_FLOAT_EQ(bar->color.g, 0.5f);
    EXPECT_EQ(signs[2]->color, ui->chosenColor);
    EXPECT_EQ(signs[0]->color, ui->notChosenColor);
}

TEST_F(RPSUITest, NoSignYetHighlightsTheFirstAndTimeOutClosesThePanel) {
    ui->StartCount(4.0f);
    darozur->timeAfterResultShown = 1.0f;
    // -1 means that no sign is chosen, and the highlight falls back to index 0 instead of indexing
    // with -1.
    player->playerChosenSign = -1;
    tw.stepSeconds(0.1f);
    EXPECT_EQ(signs[0]->color, ui->chosenColor);
    darozur->timeAfterResultShown = 0.0f;
    tw.stepSeconds(0.1f);
    EXPECT_FALSE(ui->startedCount);
    EXPECT_FALSE(ui->gameObject().activeSelf());
}

TEST_F(RPSUITest, ZeroLengthCountdownEndsWithoutDividingByZero) {
    // With a total of 0 there is no valid fraction, so the bar falls back to its minimum width of
    // 100. The count goes on because 0.5 seconds are still left; the time left ends it, not the
    // total.
    ui->StartCount(0.0f);
    darozur->timeAfterResultShown = 0.5f;
    tw.stepSeconds(0.1f);
    EXPECT_FLOAT_EQ(rect->sizeDelta.x, 100.0f);
    EXPECT_TRUE(ui->startedCount);
}

// 5 lies halfway between 0 and 10, so the result is 100 + 0.5 * (300 - 100) = 200.
TEST(RPSUIScaleTest, MapsOneRangeOntoAnother) { EXPECT_FLOAT_EQ(RPSUI::scale(5.0f, 0.0f, 10.0f, 100.0f, 300.0f), 200.0f); }

}  // namespace
