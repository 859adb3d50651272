/*
 * Drives the main menu by setting toggles and calling its handlers directly, then reads the
 * results from the shared game data, the play button, the music source, the preference store and
 * the quality level. The fixture wires the menu while the lifecycle is held, runs one frame and
 * clears the audio records so that counts start at zero. Difficulty can be chosen through toggles
 * or through a text; the text route also prepares a new game by writing the preferences that name
 * the level to load.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/toggle.hpp"
#include "game/framework/game_data.hpp"
#include "game/presentation/main_menu_manager.hpp"
#include "game/presentation/presentation_types.hpp"
#include "tests/game/presentation/language_test_support.hpp"

using namespace engine;

namespace {

/// A menu with its five difficulty toggles, the play button and the music source.
struct MainMenuManagerTest : ::testing::Test {
    // Declared before the world, so it is constructed first and destroyed last. The world is gone
    // by the time the store is reset and its folder removed.
    langtest::PreferenceSandbox prefs;
    engine::testing::TestWorld tw;
    GameData* data = nullptr;
    MainMenuManager* menu = nullptr;
    AudioSource* music = nullptr;

    void SetUp() override {
        registerPresentationTypes();
        tw.world().holdLifecycle();
        data = &tw.create("GameData").addComponent<GameData>();
        tw.create("EventSystem").addComponent<EventSystem>();
        menu = &tw.create("MainMenu").addComponent<MainMenuManager>();
        for (int i = 0; i < 5; ++i) {
            Toggle& toggle = tw.create("Toggle" + std::to_string(i)).addComponent<Toggle>();
            // Set without notification so that wiring does not trigger the menu's own handler.
            toggle.setIsOnWithoutNotify(false);
            menu->toggles.emplace_back(&toggle);
        }
        menu->playBtn = &tw.create("Play").addComponent<Button>();
        music = &tw.create("Music").addComponent<AudioSource>();
        menu->audioS = music;
        menu->normalAudio = std::make_shared<AudioClip>("menu", 60.0f);
        menu->nightmareAudio = std::make_shared<AudioClip>("nightmare", 60.0f);
        tw.world().releaseLifecycle();
        tw.step(1);
        // Drops whatever the first frame played, so `musicStarts` counts from here.
        tw.world().system<AudioSystem>().clearRecords();
    }

    // Leaves exactly one toggle on and then calls the handler once. The silent setter matters:
    // notifying setters could run the handler while the toggles are half changed.
    void choose(int toggleIndex) {
        for (int i = 0; i < 5; ++i) menu->toggles[static_cast<std::size_t>(i)]->setIsOnWithoutNotify(i == toggleIndex);
        menu->OnValueChange(true);
    }

    // Counts the records of the whole audio system, not of `music` alone, so another source
    // playing in this scene would raise the number.
    int musicStarts() { return static_cast<int>(tw.world().system<AudioSystem>().records().size()); }
};

TEST_F(MainMenuManagerTest, DifficultyPageAlwaysOpensAtNormal) {
    // Starts from another difficulty so that the reset to Normal, the toggle at index 1, is
    // visible.
    data->difficultyChosen = DifficultyChosen::Nightmare;
    menu->OpenDiffPage();
    EXPECT_EQ(data->difficultyChosen, DifficultyChosen::Normal);
    EXPECT_TRUE(menu->toggles[1]->isOn());
    EXPECT_TRUE(menu->playBtn->interactable());
}

TEST_F(MainMenuManagerTest, NightmareDisablesPlayUntilAnotherModeIsChosen) {
    // Toggle 4 is Nightmare and toggle 2 is Hard. Going back to Hard must enable the button again,
    // not just change the stored difficulty.
    choose(4);
    EXPECT_EQ(data->difficultyChosen, DifficultyChosen::Nightmare);
    EXPECT_FALSE(menu->playBtn->interactable());
    EXPECT_EQ(music->clip, menu->nightmareAudio);
    choose(2);
    EXPECT_EQ(data->difficultyChosen, DifficultyChosen::Hard);
    EXPECT_TRUE(menu->playBtn->interactable());
}

TEST_F(MainMenuManagerTest, MusicRestartsOnlyWhenTheClipChanges) {
    // The counts run 1, 1, 2: Hard starts the music, choosing Hard again leaves it alone, and
    // Nightmare brings its own clip and so a new start. The pitch follows the difficulty, 1.44 for
    // Hard and 1.1 for Nightmare.
    choose(2);
    ASSERT_EQ(musicStarts(), 1);
    EXPECT_FLOAT_EQ(music->pitch(), 1.44f);
    choose(2);
    EXPECT_EQ(musicStarts(), 1) << "Hard twice keeps the music playing";
    choose(4);
    EXPECT_EQ(musicStarts(), 2) << "Nightmare after Hard restarts it with its own clip";
    EXPECT_FLOAT_EQ(music->pitch(), 1.1f);
}

TEST_F(MainMenuManagerTest, SeveralTogglesOnLetTheLastWin) {
    // Toggles 0 and 3 are both on when the handler runs, and the higher index decides.
    menu->toggles[0]->setIsOnWithoutNotify(true);
    menu->toggles[3]->setIsOnWithoutNotify(true);
    menu->OnValueChange(true);
    EXPECT_EQ(data->difficultyChosen, DifficultyChosen::Rovedov);
}

// `text` is the argument passed to the menu; the other two values are the choices expected
// afterwards.
struct DifficultyChoiceCase {
    const char* name;
    const char* text;
    DifficultyChosen difficulty;
    ChallengeChosen challenge;
};

struct ChooseDifficultyTest : MainMenuManagerTest, ::testing::WithParamInterface<DifficultyChoiceCase> {};

TEST_P(ChooseDifficultyTest, SetsTheChoiceAndStartsANewGameThroughTheLoader) {
    // No recognised text leads to Rovedov or Practice, so any change shows, and the unknown text
    // can expect exactly these values. LoadGame starts at 1 so that the 0 below must have been
    // written by the call.
    data->difficultyChosen = DifficultyChosen::Rovedov;
    data->challengeChosen = ChallengeChosen::Practice;
    Preferences::setInt("LoadGame", 1);
    const std::string level = menu->newGameLevel;  // the menu goes with its scene when the loader replaces it
    menu->ChooseDifficulty(GetParam().text);
    EXPECT_EQ(data->difficultyChosen, GetParam().difficulty);
    EXPECT_EQ(data->challengeChosen, GetParam().challenge);
    EXPECT_EQ(Preferences::getInt("LoadGame", -1), 0) << "a new game never restores an old save";
    EXPECT_EQ(Preferences::getString("LevelToLoad"), level);
}

// The texts do not map one to one: "NORMAL" gives Easy difficulty with the Normal challenge, and
// "HARD" gives Normal with Hard. Matching is case-sensitive, so "normal" leaves both choices
// alone, yet the preference checks apply to that row too and the new game still starts.
INSTANTIATE_TEST_SUITE_P(
    Texts, ChooseDifficultyTest,
    ::testing::Values(DifficultyChoiceCase{"Easy", "EASY", DifficultyChosen::Easy, ChallengeChosen::Easy},
                      DifficultyChoiceCase{"NormalIsEasyWithNormalChallenge", "NORMAL", DifficultyChosen::Easy,
                                 ChallengeChosen::Normal},
                      DifficultyChoiceCase{"Hard", "HARD", DifficultyChosen::Normal, ChallengeChosen::Hard},
                      DifficultyChoiceCase{"UnknownChangesNothing", "normal", DifficultyChosen::Rovedov,
                                 ChallengeChosen::Practice}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuManagerTest, ChallengeGameSetsOnlyTheChallenge) {
    data->difficultyChosen = DifficultyChosen::Hard;
    menu->StartChallengeGame("EASY");
    EXPECT_EQ(data->challengeChosen, ChallengeChosen::Easy);
    EXPECT_EQ(data->difficultyChosen, DifficultyChosen::Hard);
    // The default of -1 tells a missing key apart from a stored 0.
    EXPECT_EQ(Preferences::getInt("LoadGame", -1), 0);
}

TEST_F(MainMenuManagerTest, StoredQualityMapsToEngineLevels) {
    if (QualitySettings::levelCount() < 4) GTEST_SKIP() << "needs four quality levels";
    // Stored values rise with quality while engine levels fall: 0 becomes level 3, 1 becomes 2,
    // and both 2 and 3 become 1. Level 3 is why at least four levels are needed.
    for (auto [stored, level] : {std::pair{0, 3}, {1, 2}, {2, 1}, {3, 1}}) {
        menu->SetInitialGraphicSettings(stored);
        EXPECT_EQ(QualitySettings::getQualityLevel(), level) << "stored " << stored;
    }
    // The loop ended with stored 3, which set level 1, so 1 is the level that must remain.
    menu->SetInitialGraphicSettings(7);
    EXPECT_EQ(QualitySettings::getQualityLevel(), 1) << "an unknown value leaves the level";
}

}  // namespace
