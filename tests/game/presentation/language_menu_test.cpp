/*
 * Checks the main menu's language picker: when it stays open, when it applies the stored language
 * by itself, and what a pick stores for the levels. A test stores a preference, builds the menu
 * with the lifecycle held and steps one frame, in which the picker decides by the first-visit flag
 * and the difficulty. Applying a language fills the text fields, closes the picker and turns on
 * the camera animator and main panel. Later lookups answer from the language in force.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/text.hpp"
#include "game/framework/game_data.hpp"
#include "game/presentation/language_menu.hpp"
#include "game/presentation/main_menu_manager.hpp"
#include "game/presentation/presentation_types.hpp"
#include "tests/game/presentation/language_test_support.hpp"

using namespace engine;
using langtest::lines;

namespace {

/// The main menu: GameData, the picker with its two buttons, two text fields, the camera animator
/// and the main menu manager with its main panel; the records "de" and "xx".
struct LanguageMenuTest : ::testing::Test {
    langtest::PreferenceSandbox prefs;
    engine::testing::TestWorld tw;
    GameData* data = nullptr;
    LanguageMenu* menu = nullptr;
    Text* field0 = nullptr;
    Text* field1 = nullptr;
    Animator* camera = nullptr;
    Button* toggle0 = nullptr;
    EventSystem* events = nullptr;
    GameObject* mainPanel = nullptr;

    void SetUp() override { registerPresentationTypes(); }

    /// `firstVisit` is GameData's flag; the picker object starts active as in the scene.
    void build(bool firstVisit, DifficultyChosen difficulty = DifficultyChosen::Normal) {
        // The picker's references and GameData's flags must be in place before its first frame, so
        // nothing starts until the release below.
        tw.world().holdLifecycle();
        data = &tw.create("GameData").addComponent<GameData>();
        data->gameOpenFirstTime = firstVisit;
        data->difficultyChosen = difficulty;
        events = &tw.create("EventSystem").addComponent<EventSystem>();
        MainMenuManager& main = tw.create("MainMenu").addComponent<MainMenuManager>();
        MainMenuManager::instance = &main;
        mainPanel = &tw.create("MainPanel");
        // The panel and the camera animator start switched off, so finding them on later shows
        // that the picker did it.
        mainPanel->setActive(false);
        main.mainPanel = mainPanel;
        camera = &tw.create("MenuCamera").addComponent<Animator>();
        camera->setEnabled(false);
        field0 = &tw.create("Field0").addComponent<Text>();
        field0->text = "scene field 0";
        field1 = &tw.create("Field1").addComponent<Text>();
        field1->text = "scene field 1";
        toggle0 = &tw.create("English").addComponent<Button>();
        Button& toggle1 = tw.create("Deutsch").addComponent<Button>();

        GameObject& picker = tw.create("LanguagePanel");
        menu = &picker.addComponent<LanguageMenu>();
        // "xx" gets one line per table, which leaves the second text field and higher message
        // indices without an entry.
        menu->languages = {langtest::record("de"), langtest::record("xx", 1)};
        menu->textFields = {field0, field1};
        menu->menuCamAnim = camera;
        menu->languageToggles = {toggle0, &toggle1};
        menu->messages = lines("base", "message", 2);
        menu->endingLockedMessages = lines("base", "locked", 3);
        menu->videoSubtitles = lines("base", "subtitle", 3);
        tw.world().releaseLifecycle();
    }

    bool pickerShown() const { return menu->gameObject().activeSelf(); }
};

}  // namespace

TEST_F(LanguageMenuTest, FirstVisitOfARunLeavesThePickerOpen) {
    Preferences::setInt("Language", 1);
    // A stopped clock, as a paused level could leave behind; the menu's first frame has to set it
    // back to 1.
    Time::setTimeScale(0.0f);
    build(true);
    tw.step();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(data->gameOpenFirstTime) << "the next visit applies the stored language";
    EXPECT_TRUE(pickerShown());
    EXPECT_FALSE(camera->enabled());
    EXPECT_EQ(field0->text, "scene field 0");
    // -1 stands for the built-in language, and here it also shows that the stored 1 was not
    // applied.
    EXPECT_EQ(menu->currentLanguageSelected, -1);
    EXPECT_FALSE(mainPanel->activeSelf());
    EXPECT_FALSE(tw.logContains("language auto"));
}

TEST_F(LanguageMenuTest, LaterVisitAppliesTheStoredLanguageAndOpensTheMainPanel) {
    Preferences::setInt("Language", 1);
    build(false);
    tw.step();
    EXPECT_TRUE(tw.logContains("language auto"));
    // Stored language 1 becomes record index 0, the same shift by one as in the levels.
    EXPECT_EQ(menu->currentLanguageSelected, 0);
    EXPECT_EQ(field0->text, "de mainMenu 0");
    EXPECT_EQ(field1->text, "de mainMenu 1");
    EXPECT_FALSE(pickerShown());
    EXPECT_TRUE(camera->enabled());
    EXPECT_TRUE(mainPanel->activeSelf()) << "the main panel opens";
    EXPECT_EQ(menu->GetMessagesAtIndex(1), "de message 1");
    EXPECT_EQ(menu->GetEndingLockedMessagesAtIndex(2), "de locked 2");
    EXPECT_EQ(menu->GetVideoSubtitleAtIndex(0), "de subtitle 0");
}

TEST_F(LanguageMenuTest, HalloweenAppliesAndStoresTheBuiltInLanguage) {
    Preferences::setInt("Language", 2);
    build(false, DifficultyChosen::Halloween);
    tw.step();
    // The stored 2 is overwritten with 0, so the choice is lost for later visits too and not just
    // skipped for this one.
    EXPECT_EQ(Preferences::getInt("Language", -1), 0);
    EXPECT_EQ(menu->currentLanguageSelected, -1);
    EXPECT_EQ(field0->text, "scene field 0");
    EXPECT_FALSE(pickerShown());
    EXPECT_EQ(menu->GetMessagesAtIndex(0), "base message 0");
}

TEST_F(LanguageMenuTest, PickingALanguageStoresItForTheLevels) {
    build(true);
    tw.step();
    menu->ChangeLanguage(2);
    // The number is stored as picked, 2, while the index in the record list is 1.
    EXPECT_EQ(Preferences::getInt("Language", -1), 2);
    EXPECT_EQ(menu->currentLanguageSelected, 1);
    EXPECT_EQ(field0->text, "xx mainMenu 0");
    EXPECT_EQ(field1->text, "scene field 1") << "the record has one line only";
    EXPECT_EQ(tw.logCount(LogLevel::Warning), 1) << tw.logText();
    EXPECT_EQ(menu->GetEndingLockedMessagesAtIndex(2), "") << "outside the record's table";

    menu->gameObject().setActive(true);
    menu->ChangeLanguage(0);
    EXPECT_EQ(Preferences::getInt("Language", -1), 0);
    EXPECT_EQ(menu->currentLanguageSelected, -1);
    EXPECT_EQ(field0->text, "xx mainMenu 0") << "the built-in language keeps whatever the fields show";
    // Lookups return to the built-in tables at once: the same index gave an empty text under "xx",
    // which has one line.
    EXPECT_EQ(menu->GetEndingLockedMessagesAtIndex(2), "base locked 2");
}

TEST_F(LanguageMenuTest, StoredIndexWithoutARecordFallsBackToTheBuiltInLanguage) {
    Preferences::setInt("Language", 5);
    build(false);
    tw.step();
    EXPECT_TRUE(tw.logContains("there is no language 5 (2 languages)")) << tw.logText();
    // Language 5 would be index 4 of two records. The preference is corrected to 0 as well,
    // besides the fallback in the menu itself.
    EXPECT_EQ(Preferences::getInt("Language", -1), 0) << "the levels then agree with the menu";
    EXPECT_EQ(menu->currentLanguageSelected, -1);
    EXPECT_EQ(field0->text, "scene field 0");
    EXPECT_FALSE(pickerShown());
    EXPECT_EQ(menu->GetMessagesAtIndex(1), "base message 1");
}

TEST_F(LanguageMenuTest, ShowingThePickerSelectsItsFirstButton) {
    build(true);
    tw.step();
    // The selection is cleared and the picker hidden first, so the selected button can only come
    // from showing it again. No frame is stepped in between, so the selection must happen during
    // activation.
    events->setSelectedGameObject(nullptr);
    menu->gameObject().setActive(false);
    menu->gameObject().setActive(true);
    EXPECT_EQ(events->currentSelectedGameObject(), &toggle0->gameObject());
}
