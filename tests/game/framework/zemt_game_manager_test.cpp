/*
 * Runs the hub in a small level and checks its pause handling, locks, notifications, status icons,
 * play timer and start-up choices. A test calls build(), changes whatever the hub reads at
 * creation, then calls start(), which releases the lifecycle and runs one frame. After that it
 * changes player or hub fields, steps the world and reads the result from panels, icons,
 * preferences or the log. Two derived fixtures repeat one test over a table of page counts and of
 * configured volumes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_listener.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_feed.hpp"
#include "engine/input/touch_controls.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/framework/config_handler.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/input_controller.hpp"
#include "game/framework/script_manager.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/interact_manager.hpp"
#include "game/items/inventory.hpp"
#include "game/items/item_switcher.hpp"
#include "game/player/player_functions.hpp"
#include "game/player/health_manager.hpp"
#include "game/player/player_controller.hpp"
#include "tests/game/framework/config_test_support.hpp"

namespace {

using engine::GameObject;

/// A level with the hub, its panels and icons, a player and the player rig, built with the
/// lifecycle held so every field is in place before the hub's creation runs.
struct HubTest : ::testing::Test {
    // Declared before the world, so it is constructed first and destroyed last, and the world runs
    // wholly within its lifetime.
    config_test::Sandbox box;
    engine::testing::TestWorld tw;
    GameData* data = nullptr;
    ZEMT_GameManager* hub = nullptr;
    PlayerController* player = nullptr;
    HealthManager* health = nullptr;
    ScriptManager* rig = nullptr;
    InteractManager* interact = nullptr;
    PlayerFunctions* functions = nullptr;
    GameObject* pauseMenu = nullptr;
    GameObject* hud = nullptr;
    GameObject* notePad = nullptr;
    engine::Slider* slider = nullptr;
    engine::Text* totalPages = nullptr;
    std::vector<GameObject*> icons;
    std::vector<engine::Image*> fills;

    // Stays held until start(); a test that never calls start() would look at a hub whose creation
    // has not run.
    HubTest() { tw.world().holdLifecycle(); }

    /// Everything but the release of the lifecycle; tests adjust fields between build() and start().
    void build() {
        data = &tw.create("GameData").addComponent<GameData>();

        GameObject& playerRoot = tw.create("Player");
        player = &playerRoot.addComponent<PlayerController>();
        health = &playerRoot.addComponent<HealthManager>();
        player->hm = health;

        GameObject& rigObject = tw.create("Rig");
        rig = &rigObject.addComponent<ScriptManager>();
        interact = &rigObject.addComponent<InteractManager>();
        functions = &rigObject.addComponent<PlayerFunctions>();

        GameObject& manager = tw.create("GAMEMANAGER");
        hub = &manager.addComponent<ZEMT_GameManager>();
        // The hub and the rig refer to each other, so both must exist before either link is set.
        rig->m_GameManager = hub;
        hub->Player = playerRoot;
        hub->scriptManager = rig;

        pauseMenu = &tw.create("PauseGamePanel");
        hud = &tw.create("MainGamePanel");
        notePad = &tw.create("notePanel");
        // Closed from the outset, because an open note pad takes the pause release for itself. The
        // pause panel needs no such line, since the hub has it hidden after the first frame.
        notePad->setActive(false);
        hub->PauseGamePanel = pauseMenu;
        hub->MainGamePanel = hud;
        hub->notePanel = notePad;
        slider = &tw.create("MouseSlider").addComponent<engine::Slider>();
        // Leaves room for the sensitivities 3.5 and 4.0 used by the tests.
        slider->setMaxValue(10.0f);
        hub->mouseSlider = slider;
        totalPages = &tw.create("TotalPages").addComponent<engine::Text>();
        // A marker: a test that still finds "scene" knows that the hub did not write the page
        // total.
        totalPages->text = "scene";
        hub->totalPageText = totalPages;
        // Ten entries, since the fear icon is at index 9. The tests also read index 1 for poison,
        // 3 for the ward and 4 for bleeding.
        for (int i = 0; i < 10; ++i) {
            icons.push_back(&tw.create("Icon" + std::to_string(i)));
            hub->icons.emplace_back(icons.back());
        }
        // The bars have their own numbering: 0 belongs to the ward, 1 to bleeding and 3 to fear.
        for (int i = 0; i < 4; ++i) {
            fills.push_back(&tw.create("Fill" + std::to_string(i)).addComponent<engine::Image>());
            hub->iconsImg.emplace_back(fills.back());
        }
    }

    /// Creation, enable and the first frame.
    void start() {
        tw.world().releaseLifecycle();
        tw.step();
    }

    // The hub acts when the button is let go, so a single step would end before anything had
    // happened.
    void releasePause() {
        engine::InputFeed::tapButton("Pause");
        tw.step(2);  // down in the first frame, released in the second
    }
};

// The open note pad takes precedence: the release closes it and the pause panel stays hidden, even
// though isPaused was already set.
TEST_F(HubTest, PauseReleasedWithNotePadOpenClosesOnlyTheNotePad) {
    build();
    start();
    notePad->setActive(true);
    hub->isPaused = true;
    releasePause();
    EXPECT_TRUE(tw.logContains("closed note pad")) << tw.logText();
    EXPECT_FALSE(pauseMenu->activeSelf());
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_FALSE(hub->isPressed);
    EXPECT_TRUE(engine::TouchControls::canvasEnabled());
}

// With reallyPause left at its default, pausing swaps the panels and turns the controls off while
// the time scale stays at 1.
TEST_F(HubTest, PauseWithoutReallyPauseKeepsTimeRunningWithControlsOff) {
    build();
    start();
    ASSERT_FALSE(pauseMenu->activeSelf());
    releasePause();
    EXPECT_TRUE(hub->isPaused);
    EXPECT_TRUE(pauseMenu->activeSelf());
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(engine::TouchControls::canvasEnabled());
    EXPECT_FALSE(functions->enabled());
    EXPECT_TRUE(engine::Input::cursorVisible());
    // The rig is off, so a second release of the touch button is not seen.
    releasePause();
    EXPECT_TRUE(hub->isPaused);
}

// reallyPause is what makes the pause set the time scale to 0. Unpause has to undo each effect of
// the pause, and it also clears inUse and stores the slider's value as the mouse sensitivity.
TEST_F(HubTest, ReallyPauseStopsTimeAndUnpauseRestoresIt) {
    build();
    hub->reallyPause = true;
    start();
    // Set by hand so that the later check proves Unpause clears it.
    interact->inUse = true;
    releasePause();
    ASSERT_TRUE(hub->isPaused);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);

    // Moved while paused, as a player would do in the menu; the preference is checked after
    // Unpause.
    slider->setValue(3.5f);
    hub->Unpause();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(hub->isPaused);
    EXPECT_FALSE(pauseMenu->activeSelf());
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_TRUE(engine::TouchControls::canvasEnabled());
    EXPECT_TRUE(functions->enabled());
    EXPECT_FALSE(interact->inUse);
    EXPECT_FLOAT_EQ(engine::Preferences::getFloat("mouseSensitive"), 3.5f);
}

// The first argument chooses between locking and releasing. The second reaches the interact
// manager's inUse, and the third reaches both the player's controllable flag and the
// PlayerFunctions component. A part whose argument is false keeps its state, as controllable does
// in the first call.
TEST_F(HubTest, LockStatesLocksOnlyTheNamedParts) {
    build();
    start();
    player->controllable = true;
    hub->LockStates(true, true, false, true, 3);
    EXPECT_TRUE(interact->inUse);
    EXPECT_TRUE(player->controllable);
    EXPECT_TRUE(functions->enabled());
    hub->LockStates(true, false, true, false, 0);
    EXPECT_FALSE(player->controllable);
    EXPECT_FALSE(functions->enabled());
    EXPECT_FALSE(hub->CheckController());
    hub->LockStates(false, true, true, false, 0);
    EXPECT_FALSE(interact->inUse);
    EXPECT_TRUE(player->controllable);
    EXPECT_TRUE(functions->enabled());
}

TEST_F(HubTest, FiveNotificationsLeaveTheNewestThreeRows) {
    build();
    start();
    // A second list of references, kept because the hub drops old rows from its own; a reference
    // here reads null once its object is destroyed.
    std::vector<engine::Ref<GameObject>> rows;
    for (int i = 0; i < 5; ++i) {
        rows.emplace_back(&tw.create("Row" + std::to_string(i)));
        hub->Notifications.push_back(rows.back());
    }
    tw.step(4);
    ASSERT_EQ(hub->Notifications.size(), 3u);
    EXPECT_TRUE(rows[0].isNull());
    EXPECT_TRUE(rows[1].isNull());
    // The two oldest rows are gone, so row 2 is now entry 0 and row 4 is entry 2.
    for (int i = 2; i < 5; ++i) EXPECT_EQ(hub->Notifications[i - 2].get(), rows[i].get()) << "row " << i;
}

// Four increases of 30 would make 120, and the level stops at 100. The bar runs the other way
// round: full fear gives a fill of 0.
TEST_F(HubTest, FearLevelCapsAtHundredAndEmptiesTheFearIcon) {
    build();
    player->setEnabled(false);  // the player resets fear to 0 while no nightmare-form antagonist is near
    start();
    for (int i = 0; i < 4; ++i) hub->IncreaseFearLevel(30.0f);
    EXPECT_FLOAT_EQ(hub->fearLevel, 100.0f);
    tw.step(3);  // at least one physics step
    EXPECT_TRUE(icons[9]->activeSelf());
    EXPECT_FLOAT_EQ(fills[3]->fillAmount(), 0.0f);
}

// Each bar is the time left divided by the full time: bleeding gives 5 / 20 = 0.25. Icons whose
// condition does not hold, such as poison and fear, must stay hidden.
TEST_F(HubTest, StatusIconsFollowThePlayerEachPhysicsStep) {
    build();
    start();
    player->isBleeding = true;
    player->bleedingTimer = 5.0f;
    player->totalBleedingTimer = 20.0f;
    player->protectedByWardTime = 10.0f;
    tw.step(3);
    EXPECT_TRUE(icons[4]->activeSelf());
    EXPECT_FLOAT_EQ(fills[1]->fillAmount(), 0.25f);
    EXPECT_TRUE(icons[3]->activeSelf());
    EXPECT_FLOAT_EQ(fills[0]->fillAmount(), 1.0f);  // clamped
    EXPECT_FALSE(icons[1]->activeSelf());
    EXPECT_FALSE(icons[9]->activeSelf());

    // A full bleeding length of 0 reads as an empty bar, not a division by zero.
    player->totalBleedingTimer = 0.0f;
    tw.step(3);
    EXPECT_FLOAT_EQ(fills[1]->fillAmount(), 0.0f);
}

// Death stops the play timer and the pause button, but the poison icon still appears because the
// icons are updated separately from that frame work.
TEST_F(HubTest, DeadPlayerStopsTheFrameWorkButNotTheIcons) {
    build();
    start();
    health->isDead = true;
    // Taken after the first frame, so the comparison covers just the frames that run with the
    // player dead.
    const float timeBefore = hub->timeBeforeUpdateSeconds;
    player->isPoisoned = true;
    releasePause();
    tw.step(30);
    EXPECT_FLOAT_EQ(hub->timeBeforeUpdateSeconds, timeBefore);
    EXPECT_FALSE(hub->isPaused);
    EXPECT_FALSE(pauseMenu->activeSelf());
    EXPECT_TRUE(icons[1]->activeSelf());
}

TEST_F(HubTest, PlayTimerCountsWholeSecondsUntilStopped) {
    build();
    // Must come before start(), which already runs a frame. Quarter seconds are exact in binary,
    // so the sum meets 2.0 without rounding.
    tw.setFrameTime(0.25f);
    start();  // one frame
    tw.step(6);
    // One frame from start() and six more make 7 * 0.25 = 1.75, which is 1 whole second; the next
    // frame reaches 2.0. The eight frames after the stop would have added two seconds.
    EXPECT_FLOAT_EQ(hub->timeBeforeUpdateSeconds, 1.75f);
    EXPECT_EQ(hub->seconds, 1);
    tw.step(1);
    EXPECT_EQ(hub->seconds, 2);
    hub->stopTimer = true;
    tw.step(8);
    EXPECT_EQ(hub->seconds, 2);
}

// One row of the page table: the chosen settings, the expected total and the text expected on the
// label.
struct PagesCase {
    const char* name;
    DifficultyChosen difficulty;
    ChallengeChosen challenge;
    int total;
    const char* text;
};

// Inherits the level from HubTest and adds the parameter, so build() and start() work as in the
// plain tests.
struct HubPagesTest : HubTest, ::testing::WithParamInterface<PagesCase> {};

TEST_P(HubPagesTest, PagesToCollectFollowDifficultyAndChallenge) {
    build();
    // Set between build() and start(), because the hub works out its page total while it starts.
    data->difficultyChosen = GetParam().difficulty;
    data->challengeChosen = GetParam().challenge;
    start();
    EXPECT_EQ(hub->totalNumberOfPagesCollected, GetParam().total);
    EXPECT_EQ(totalPages->text, GetParam().text);
}

// On Easy the challenge matters: Easy asks for 5 pages, Normal and Extreme for 7. The Hard row has
// a total of 9 while the label keeps its scene text. The row names become part of the test names,
// so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Pages, HubPagesTest,
    ::testing::Values(PagesCase{"Normal", DifficultyChosen::Normal, ChallengeChosen::Hard, 9, "9"},
                      PagesCase{"EasyEasy", DifficultyChosen::Easy, ChallengeChosen::Easy, 5, "5"},
                      PagesCase{"EasyNormal", DifficultyChosen::Easy, ChallengeChosen::Normal, 7, "7"},
                      PagesCase{"EasyExtreme", DifficultyChosen::Easy, ChallengeChosen::Extreme, 7, "7"},
                      PagesCase{"HardKeepsSceneText", DifficultyChosen::Hard, ChallengeChosen::Easy, 9, "scene"}),
    [](const ::testing::TestParamInfo<PagesCase>& info) { return std::string(info.param.name); });

TEST_F(HubTest, JoystickPreferenceOneSelectsGamePadPrompts) {
    // Written before the lifecycle is released, as the hub reads the preference while starting; 1
    // is the value that selects the game pad.
    engine::Preferences::setInt("joystick", 1);
    build();
    start();
    EXPECT_TRUE(hub->joystickActive);
}

TEST_F(HubTest, JoystickPreferenceMissingOrOtherKeepsKeyboardPrompts) {
    // A value that is set but is not 1 leaves the game pad prompts off.
    engine::Preferences::setInt("joystick", 2);
    build();
    start();
    EXPECT_FALSE(hub->joystickActive);
}

// Start-up splits the six quick-time images by index: 0 to 3 end hidden and 4 and 5 shown. It also
// hides the rps image, puts the stored sensitivity on the slider and fills the static instance and
// the player reference.
TEST_F(HubTest, CreationReadsTheSensitivityAndShowsTheQuickTimeImages) {
    engine::Preferences::setFloat("mouseSensitive", 4.0f);
    build();
    std::vector<GameObject*> images;
    for (int i = 0; i < 6; ++i) {
        images.push_back(&tw.create("Quick" + std::to_string(i)));
        hub->quickTimeBtnImages.emplace_back(images.back());
    }
    GameObject& rps = tw.create("Rps");
    hub->rpsBtnImages.emplace_back(&rps);
    start();
    EXPECT_FLOAT_EQ(slider->value(), 4.0f);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(images[i]->activeSelf(), i >= 4) << "image " << i;
    EXPECT_FALSE(rps.activeSelf());
    EXPECT_EQ(ZEMT_GameManager::instance.get(), hub);
    EXPECT_EQ(hub->playerController.get(), player);
}

// With no player set, the timer and the fear icon must still work, and the calls that would
// involve the player must log no error.
TEST_F(HubTest, MissingPlayerIsReportedOnceAndTheHubCarriesOn) {
    build();
    hub->Player = nullptr;
    player->setEnabled(false);  // the player resets fear to 0 while no nightmare-form antagonist is near
    hub->gameButtons.clear();  // shorter than the fire button's index
    start();
    hub->IncreaseFearLevel(10.0f);
    tw.step(10);
    hub->DecreaseBullets();
    EXPECT_GT(hub->timeBeforeUpdateSeconds, 0.0f);
    EXPECT_TRUE(icons[9]->activeSelf());
    int playerWarnings = 0;
    // Counts log lines that mention PlayerController over all eleven frames; a report repeated
    // each frame would push the count above one.
    for (const auto& line : tw.log()) {
        if (line.text.find("PlayerController") != std::string::npos) ++playerWarnings;
    }
    EXPECT_EQ(playerWarnings, 1) << tw.logText();
    EXPECT_EQ(tw.logCount(engine::LogLevel::Error), 0) << tw.logText();
}

// One row of the volume table: the text written to the configuration and the listener volume it
// should lead to.
struct VolumeCase {
    const char* name;
    const char* value;
    float expected;
};

struct HubVolumeTest : HubTest, ::testing::WithParamInterface<VolumeCase> {};

TEST_P(HubVolumeTest, ConfiguredVolumeIsReadTolerantlyEachFrame) {
    // The file has to exist before start(), which is when the ConfigHandler added below first
    // runs.
    box.writeConfig(std::string("[Game]\nVolume \"") + GetParam().value + "\"\n");
    build();
    hub->gameObject().addComponent<ConfigHandler>();
    // A starting volume that no configured value equals, so a refused entry shows up as 0.8.
    engine::Preferences::setFloat("MasterVolume", 0.8f);
    start();
    tw.step(5);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), GetParam().expected);
    EXPECT_EQ(tw.logCount(engine::LogLevel::Error), 0) << tw.logText();
}

// A decimal comma is accepted, so "0,25" reads as 0.25. Text that is no number and a negative
// number are both refused and leave the volume as it was.
INSTANTIATE_TEST_SUITE_P(Volume, HubVolumeTest,
                         ::testing::Values(VolumeCase{"Invariant", "0.5", 0.5f}, VolumeCase{"DecimalComma", "0,25", 0.25f},
                                           VolumeCase{"NotANumberKeepsVolume", "loud", 0.8f},
                                           VolumeCase{"NegativeKeepsVolume", "-1", 0.8f}),
                         [](const ::testing::TestParamInfo<VolumeCase>& info) { return std::string(info.param.name); });

// The six types are reached in different ways: some sit on the rig itself, the switcher on a
// child, the input controller in a rig field and the inventory in a field of the hub.
TEST_F(HubTest, ScriptManagerReturnsEachOfItsSixTypes) {
    build();
    GameObject& rigObject = rig->gameObject();
    GameObject& hand = tw.create("Hand");
    hand.transform().setParent(&rigObject.transform());
    // Inactive on purpose: the lookup has to find the switcher on a hidden child too.
    hand.setActive(false);
    auto& switcher = hand.addComponent<ItemSwitcher>();
    auto& inventory = tw.create("Inventory").addComponent<Inventory>();
    hub->inventoryScript = inventory;
    GameObject& inputObject = tw.create("Input");
    inputObject.setActive(false);  // its first frame would build the input list
    auto& input = inputObject.addComponent<InputController>();
    rig->m_InputController = input;
    start();

    EXPECT_EQ(rig->GetScript<ItemSwitcher>(), &switcher);
    EXPECT_EQ(rig->GetScript<InputController>(), &input);
    EXPECT_EQ(rig->GetScript<ZEMT_GameManager>(), hub);
    EXPECT_EQ(rig->GetScript<InteractManager>(), interact);
    EXPECT_EQ(rig->GetScript<Inventory>(), &inventory);
    EXPECT_EQ(rig->GetScript<PlayerFunctions>(), functions);
    // Both components exist in this level, yet they are not among the types the rig hands out, so
    // the answer is null.
    EXPECT_EQ(rig->GetScript<PlayerController>(), nullptr);
    EXPECT_EQ(rig->GetScript<HealthManager>(), nullptr);
    EXPECT_TRUE(rig->SetScriptEnabledGlobal);
}

}  // namespace
