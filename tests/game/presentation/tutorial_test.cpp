#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/testing/test_world.hpp"
#include "game/framework/game_data.hpp"
#include "game/player/player_controller.hpp"
#include "game/presentation/presentation_types.hpp"
#include "game/presentation/tutorial.hpp"
#include "tests/game/presentation/language_test_support.hpp"

using namespace engine;

namespace {

/// A start panel with its start buttons over a level; the player's object stays inactive.
struct TutorialTest : ::testing::Test {
    langtest::PreferenceSandbox prefs;
    engine::testing::TestWorld tw;
    GameData* data = nullptr;
    PlayerController* player = nullptr;
    Tutorial* panel = nullptr;
    GameObject* normalStart = nullptr;
    GameObject* start = nullptr;
    GameObject* startIntro = nullptr;
    GameObject* noIntro = nullptr;
    GameObject* normalYangire = nullptr;
    GameObject* hardYangire = nullptr;

    void SetUp() override { registerPresentationTypes(); }

    void open(DifficultyChosen difficulty) {
        tw.world().holdLifecycle();
        data = &tw.create("GameData").addComponent<GameData>();
        data->difficultyChosen = difficulty;
        GameObject& playerObject = tw.create("Player");
        player = &playerObject.addComponent<PlayerController>();
        playerObject.setActive(false);
        panel = &tw.create("StartPanel").addComponent<Tutorial>();
        panel->playerController = player;
        normalStart = &tw.create("NormalStart");
        start = &tw.create("Start");
        startIntro = &tw.create("StartIntro");
        noIntro = &tw.create("NoIntroStart");
        normalYangire = &tw.create("NormalYangire");
        hardYangire = &tw.create("HardYangire");
        panel->normalStartButton = normalStart;
        panel->startButton = start;
        panel->startIntroButton = startIntro;
        panel->noIntroStart = noIntro;
        panel->normalYangire = normalYangire;
        panel->hardYangire = hardYangire;
        tw.world().releaseLifecycle();
    }
};

TEST_F(TutorialTest, StartPressWithinTheFirstSecondsIsIgnored) {
    open(DifficultyChosen::Normal);
    tw.stepSeconds(1.0f);
    panel->StartGame();
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_FALSE(panel->canStartGame);
    EXPECT_EQ(Preferences::getInt("intro", 0), 0);
    tw.stepSeconds(0.3f);
    EXPECT_TRUE(panel->canStartGame);
    panel->StartGame();
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(TutorialTest, FirstRunSetsIntroAndTheNextOpeningOffersTheReplay) {
    open(DifficultyChosen::Normal);
    tw.stepSeconds(0.2f);
    EXPECT_TRUE(normalStart->activeSelf());
    EXPECT_FALSE(start->activeSelf());
    EXPECT_FALSE(noIntro->activeSelf());
    tw.stepSeconds(1.3f);
    panel->StartGame();
    EXPECT_EQ(Preferences::getInt("intro", 0), 1);
    EXPECT_TRUE(player->controllable);

    panel->gameObject().setActive(true);
    panel->DelayActivateButton();
    EXPECT_TRUE(start->activeSelf());
    EXPECT_TRUE(startIntro->activeSelf());
    EXPECT_FALSE(normalStart->activeSelf());
}

TEST_F(TutorialTest, StartFromIntroTooEarlyOnlyResetsIntro) {
    Preferences::setInt("intro", 1);
    open(DifficultyChosen::Easy);
    tw.stepSeconds(0.5f);
    panel->StartFromIntro();
    EXPECT_EQ(Preferences::getInt("intro", 1), 0);
    EXPECT_TRUE(panel->gameObject().activeSelf());
}

TEST_F(TutorialTest, HardIgnoresIntroAndShowsTheTwoHostileButtons) {
    Preferences::setInt("intro", 1);
    open(DifficultyChosen::Hard);
    tw.stepSeconds(0.2f);
    EXPECT_TRUE(normalYangire->activeSelf());
    EXPECT_TRUE(hardYangire->activeSelf());
    EXPECT_FALSE(start->activeSelf());
    EXPECT_FALSE(startIntro->activeSelf());
    EXPECT_FALSE(noIntro->activeSelf());
}

}  // namespace
