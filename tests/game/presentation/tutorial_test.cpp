/*
 * Tests the start panel of a level: which start buttons it offers, how long it refuses a press,
 * what it freezes while open, and how each difficulty hands the level to the player. Every test
 * goes through open(), which builds the panel and, on request, the level around it, then advances
 * time past or short of the press delay and calls StartGame or StartFromIntro. The stored "intro"
 * preference links one opening to the next, so tests set it before open() when they need a run
 * that has seen the intro.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/animation/animation_types.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/json.hpp"
#include "engine/input/touch_controls.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/canvas.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/script_manager.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_functions.hpp"
#include "game/presentation/presentation_types.hpp"
#include "game/presentation/tutorial.hpp"
#include "tests/game/presentation/language_test_support.hpp"

using namespace engine;

namespace {

// One looping state is enough here, since the tests read the "Sitting" parameter back and don't
// look at the pose.
constexpr const char* kBody = R"({"name": "Body", "parameters": [{"name": "Sitting", "type": "Bool"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1.0, "loop": true}]}]})";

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

    // The level around the panel, when asked for: the hub with its cover and touch controls, the
    // player rig with its registry and lean component, the camera rig, the seated body and a fake floor.
    ZEMT_GameManager* hub = nullptr;
    GameObject* blackPanel = nullptr;
    Canvas* touchRig = nullptr;
    PlayerFunctions* functions = nullptr;
    CameraMotionController* cameraRig = nullptr;
    Animator* body = nullptr;
    GameObject* fakeGround = nullptr;

    void SetUp() override {
        registerPresentationTypes();
        registerAnimationTypes();
    }
    // The touch canvas flag is static and an opening with a level turns it off. A test that ends
    // before a successful start would leave it off for later tests.
    void TearDown() override { TouchControls::setCanvasEnabled(true); }

    // Call this from open() only after panel and player exist and while the lifecycle is still
    // held, because it writes into both.
    void addLevel() {
        hub = &tw.create("GAMEMANAGER").addComponent<ZEMT_GameManager>();
        blackPanel = &tw.create("BlackPanel");
        blackPanel->setActive(false);
        hub->blackPanel = blackPanel;
        touchRig = &tw.create("TouchControls").addComponent<Canvas>();
        hub->touchControlRig = touchRig;
        panel->gamemanager = hub;

        GameObject& rig = tw.create("PlayerRig");
        // The registry shares its object with PlayerFunctions. The panel gets no direct reference
        // to that component; it is wired to the player, and the player to the registry.
        ScriptManager& registry = rig.addComponent<ScriptManager>();
        functions = &rig.addComponent<PlayerFunctions>();
        player->scriptManager = &registry;
        cameraRig = &tw.create("CameraRig").addComponent<CameraMotionController>();
        cameraRig->playerController = player;
        player->cameraMotionController = cameraRig;
        std::string error;
        auto controller = AnimatorController::fromJson(Json::parse(kBody), error);
        ASSERT_TRUE(controller) << error;
        body = &tw.create("Body").addComponent<Animator>();
        body->setController(controller);
        player->playerAnimModel = body;
        fakeGround = &tw.create("FakeGround");
        panel->fakeGround = fakeGround;
    }

    // Builds the scene for one difficulty. The difficulty is written to GameData before the
    // lifecycle is released, so the panel finds it when it starts up. Time begins at zero for the
    // caller, who steps the world to reach the freeze or the end of the press delay.
    void open(DifficultyChosen difficulty, bool level = false) {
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
        // The level must be added before the release below, so that the panel starts with its hub
        // and floor already set.
        if (level) addLevel();
        tw.world().releaseLifecycle();
        if (level) {
            // Seat flag and animator parameter are set together, so a start that stands the player
            // up has both to clear, and one that leaves the player seated must keep both.
            player->boundedInChair = true;
            body->setBool("Sitting", true);
        }
    }
};

TEST_F(TutorialTest, StartPressWithinTheFirstSecondsIsIgnored) {
    open(DifficultyChosen::Normal);
    tw.stepSeconds(1.0f);
    // At 1.0 s the press is refused and must leave no trace: the panel stays up and "intro" isn't
    // written. At 1.3 s in total the same call goes through.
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
    // With "intro" at 0, the normal start button is the one offered of the three checked.
    EXPECT_TRUE(normalStart->activeSelf());
    EXPECT_FALSE(start->activeSelf());
    EXPECT_FALSE(noIntro->activeSelf());
    tw.stepSeconds(1.3f);
    panel->StartGame();
    EXPECT_EQ(Preferences::getInt("intro", 0), 1);
    EXPECT_TRUE(player->controllable);

    panel->gameObject().setActive(true);
    // Called directly instead of waiting for the delay. "intro" is now 1, so the choice flips:
    // start and startIntro appear and normalStart goes away.
    panel->DelayActivateButton();
    EXPECT_TRUE(start->activeSelf());
    EXPECT_TRUE(startIntro->activeSelf());
    EXPECT_FALSE(normalStart->activeSelf());
}

TEST_F(TutorialTest, StartFromIntroTooEarlyOnlyResetsIntro) {
    // Stored as 1 beforehand, so that the 0 read below can come only from StartFromIntro.
    Preferences::setInt("intro", 1);
    open(DifficultyChosen::Easy);
    tw.stepSeconds(0.5f);
    panel->StartFromIntro();
    // The preference is reset before the delay is checked: at 0.5 s the panel refuses to start,
    // yet "intro" has already gone from 1 to 0. The fallback of 1 makes a missing key fail too.
    EXPECT_EQ(Preferences::getInt("intro", 1), 0);
    EXPECT_TRUE(panel->gameObject().activeSelf());
}

TEST_F(TutorialTest, HardIgnoresIntroAndShowsTheTwoHostileButtons) {
    // On Normal this value would bring up start and startIntro, so their absence shows that Hard
    // doesn't consult it.
    Preferences::setInt("intro", 1);
    open(DifficultyChosen::Hard);
    tw.stepSeconds(0.2f);
    EXPECT_TRUE(normalYangire->activeSelf());
    EXPECT_TRUE(hardYangire->activeSelf());
    EXPECT_FALSE(start->activeSelf());
    EXPECT_FALSE(startIntro->activeSelf());
    EXPECT_FALSE(noIntro->activeSelf());
}

TEST_F(TutorialTest, OpeningFreezesTheRigsLeanAndTouchControlsAndTheStartGivesThemBack) {
    open(DifficultyChosen::Normal, true);
    // Two samples bracket the freeze: still enabled at 0.1 s, disabled at 0.3 s.
    tw.stepSeconds(0.1f);
    EXPECT_TRUE(functions->enabled());
    tw.stepSeconds(0.2f);
    EXPECT_FALSE(functions->enabled()) << "frozen 0.2 s after the level opened";
    EXPECT_FALSE(touchRig->enabled());
    EXPECT_FALSE(TouchControls::canvasEnabled());
    EXPECT_FALSE(hub->uiInteractive);
    // Brings the total to 1.4 s, past the press delay, so StartGame is accepted and has to undo
    // each part of the freeze.
    tw.stepSeconds(1.1f);
    panel->StartGame();
    EXPECT_TRUE(functions->enabled());
    EXPECT_TRUE(touchRig->enabled());
    EXPECT_TRUE(TouchControls::canvasEnabled());
    EXPECT_TRUE(hub->uiInteractive);
}

struct StartCase {
    std::string name;
    DifficultyChosen difficulty;
    // Value of the "intro" preference stored before the panel opens.
    int intro;
    bool blackPanel;   // the cover goes up (the drop-down and nightmare starts)
    bool standsUp;     // out of the chair: boundedInChair and "Sitting" cleared
    bool controllable; // the first run hands control over at once, still seated
    bool dropsDown;    // the camera rig plays the drop-down collapse
    // In the cases below this is the opposite of blackPanel: a start that raises the cover leaves
    // the fake floor in place.
    bool fakeGroundHidden;
    // GoogleTest finds this by argument lookup and prints the case name in place of the raw bytes
    // of the struct.
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

// Joins the fixture with the parameter interface, so the test body can use open() and GetParam()
// together.
struct TutorialStartTest : TutorialTest, ::testing::WithParamInterface<StartCase> {};

TEST_P(TutorialStartTest, EachDifficultyHandsTheLevelOverItsWay) {
    const StartCase& c = GetParam();
    Preferences::setInt("intro", c.intro);
    open(c.difficulty, true);
    tw.stepSeconds(1.3f);
    // Stops the case here if the delay hasn't run out; the checks below would otherwise fail for a
    // reason unrelated to the difficulty.
    ASSERT_TRUE(panel->canStartGame);
    panel->StartGame();
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_TRUE(hub->uiInteractive);
    EXPECT_TRUE(functions->enabled());
    EXPECT_EQ(blackPanel->activeSelf(), c.blackPanel);
    // The chair flag and the animator parameter are checked against the same column, so they may
    // not drift apart.
    EXPECT_EQ(player->boundedInChair, !c.standsUp);
    EXPECT_EQ(body->getBool("Sitting"), !c.standsUp);
    EXPECT_EQ(player->controllable, c.controllable);
    // The sequence is looked up by name right after StartGame, with no step between, so it must
    // have been started within that call.
    EXPECT_EQ(cameraRig->isSequenceRunning("playDropDownAnim"), c.dropsDown);
    EXPECT_EQ(!fakeGround->activeSelf(), c.fakeGroundHidden);
}

// Values follow the field order of StartCase. The two Normal rows differ in "intro" alone: with 0
// the player stays seated and gets control at once, with 1 the player stands up and control isn't
// given yet. Halloween, DebugMode and Nightmare all raise the cover, but Nightmare doesn't play
// the collapse. The names become part of the test names, so they must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Branches, TutorialStartTest,
    ::testing::Values(StartCase{"NormalFirstRun", DifficultyChosen::Normal, 0, false, false, true, false, true},
                      StartCase{"NormalIntroSeen", DifficultyChosen::Normal, 1, false, true, false, false, true},
                      StartCase{"Hard", DifficultyChosen::Hard, 0, false, true, false, false, true},
                      StartCase{"Rovedov", DifficultyChosen::Rovedov, 0, false, true, false, false, true},
                      StartCase{"Halloween", DifficultyChosen::Halloween, 0, true, true, false, true, false},
                      StartCase{"DebugMode", DifficultyChosen::DebugMode, 0, true, true, false, true, false},
                      StartCase{"Nightmare", DifficultyChosen::Nightmare, 0, true, true, false, false, false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
