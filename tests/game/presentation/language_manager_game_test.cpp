/*
 * Checks how a level takes over the stored language: which record is picked, which texts, fonts,
 * prompts and voice lines it rewrites, and what stays when the record lacks an entry. Control runs
 * in a fixed order: store the preference, build the level with the lifecycle held, set the
 * difficulty, then step one frame, in which the manager applies the language. Tables are filled
 * with lines that carry their own tag, kind and index, so an expected string shows where a text
 * came from. A separate table of cases covers the filling of message placeholders.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_label.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_facial_control.hpp"
#include "game/framework/game_data.hpp"
#include "game/items/interact_manager.hpp"
#include "game/presentation/language_manager_game.hpp"
#include "game/presentation/presentation_types.hpp"
#include "tests/game/presentation/language_test_support.hpp"

using namespace engine;
using langtest::font;
using langtest::lines;

namespace {

// Stands for storing nothing at all. It must differ from the values the cases really store, which
// include a negative one.
constexpr int kNoPreference = -99;

/// A voice line with its own text and its index in the dialogue table.
LipSyncVoice voice(const std::string& text, int translationMap) {
    LipSyncVoice v;
    v.voiceline = text;
    v.translationMap = translationMap;
    return v;
}

/// A level with the language manager, the texts it rewrites, and two records: "de" with every
/// font, "xx" with none and no prompts.
struct LanguageManagerGameTest : ::testing::Test {
    // Declared before the world, so it is constructed first and destroyed after it.
    langtest::PreferenceSandbox prefs;
    engine::testing::TestWorld tw;
    GameData* data = nullptr;
    LanguageManagerGame* manager = nullptr;
    Text* hint = nullptr;
    Text* sub = nullptr;
    Text* box0 = nullptr;
    Text* box1 = nullptr;
    Text* tutorial0 = nullptr;
    Text* tutorial1 = nullptr;
    Text* tag0 = nullptr;
    Text* menuText0 = nullptr;
    TextLabel* sign0 = nullptr;
    TextLabel* sign1 = nullptr;
    TextLabel* handKey = nullptr;
    InteractManager* interact = nullptr;
    // The scene fonts are objects of their own, so comparing pointers shows whether a text kept
    // its font or took the record's.
    std::shared_ptr<Font> sceneFont = font("SceneFont");
    std::shared_ptr<Font> sceneLabelFont = font("SceneLabelFont");
    std::shared_ptr<LanguageText> deutsch = langtest::record("de");
    std::shared_ptr<LanguageText> plain = langtest::record("xx");

    void SetUp() override {
        registerPresentationTypes();
        deutsch->font = font("DeText");
        deutsch->bloodFont = font("DeBlood");
        deutsch->yanFont = font("DeSweet");
        deutsch->fontAsset = font("DeLabel");
        // 17.8 tells cutting from rounding: an integer text size becomes 17 when cut and 18 when
        // rounded.
        deutsch->tutorialTagFontSize = 17.8f;
        deutsch->roomSignsFontSize = 5.5f;
        deutsch->interactTexts = {"de use", "de grab"};
    }

    Text& text(const std::string& name, const std::string& value) {
        Text& t = tw.create(name).addComponent<Text>();
        t.text = value;
        t.font = sceneFont;
        t.fontSize = 12;
        return t;
    }
    TextLabel& label(const std::string& name, const std::string& value) {
        TextLabel& l = tw.create(name).addComponent<TextLabel>();
        l.text = value;
        l.font = sceneLabelFont;
        l.fontSize = 3.0f;
        return l;
    }

    /// Built the way a scene load does; `extra` adds objects before the lifecycle runs.
    template <class F>
    void build(F&& extra) {
        // Holding the lifecycle lets the references below be filled in before any component is
        // created or started. The caller must set the preference earlier and step the world
        // afterwards.
        tw.world().holdLifecycle();
        data = &tw.create("GameData").addComponent<GameData>();
        hint = &text("Hint", "scene hint");
        sub = &text("Subtitle", "");
        box0 = &text("InteractBox0", "");
        box1 = &text("InteractBox1", "");
        tutorial0 = &text("Tutorial0", "scene tutorial 0");
        tutorial1 = &text("Tutorial1", "scene tutorial 1");
        tag0 = &text("Tag0", "(scene tag)");
        menuText0 = &text("MenuText0", "scene menu 0");
        sign0 = &label("Sign0", "scene sign 0");
        sign1 = &label("Sign1", "scene sign 1");
        handKey = &label("HandKey", "");
        interact = &tw.create("Player").addComponent<InteractManager>();
        interact->intereactText = {"use", "grab"};
        extra();

        manager = &tw.create("LanguageManager").addComponent<LanguageManagerGame>();
        // The stored language counts from 1 and this list from 0: language 1 is "de" at index 0,
        // language 2 is "xx" at index 1.
        manager->languages = {deutsch, plain};
        manager->messages = lines("base", "message", 40);
        manager->mainMenu = lines("base", "mainMenu", 4);
        manager->videoSubtitles = lines("base", "subtitle", 4);
        manager->roomSignsForKeys = lines("base", "key", 4);
        manager->hintText = hint;
        manager->subText = sub;
        manager->interactTextBox = {box0, box1};
        manager->TutorialText = {tutorial0, tutorial1};
        manager->tutorialTagText = {tag0};
        manager->mainMenuText = {menuText0};
        manager->roomSigns = {sign0, sign1};
        manager->roomSignMapping = {2, 0};
        manager->handKeyMesh = handKey;
        manager->interactManager = interact;
        tw.world().releaseLifecycle();
    }
    void build() {
        build([] {});
    }

    /// Stores the language (unless kNoPreference), builds the level and runs its first frame.
    void startLevel(int storedLanguage, DifficultyChosen difficulty = DifficultyChosen::Normal) {
        if (storedLanguage != kNoPreference) Preferences::setInt("Language", storedLanguage);
        build();
        // Set between building and the first frame, because the manager picks its language in that
        // frame and the difficulty can overrule the stored one.
        data->difficultyChosen = difficulty;
        tw.step();
    }
};

struct ChoiceCase {
    const char* name;
    int storedLanguage;
    DifficultyChosen difficulty;
    int expectedIndex;
    /// The tag of the tables in force: "base" for the built-in ones.
    const char* tag;
    // The exact number of warnings expected from the whole start, so an unexpected extra one fails
    // the case too.
    int warnings;
};

// GoogleTest finds this function by argument-dependent lookup and prints the case's name instead
// of the raw bytes of the struct.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from Test, so the parameter comes in through WithParamInterface.
// TestWithParam would add a second Test base.
class LanguageChoiceTest : public LanguageManagerGameTest, public ::testing::WithParamInterface<ChoiceCase> {};

}  // namespace

TEST_P(LanguageChoiceTest, StoredLanguagePicksTheTablesOfEveryLookup) {
    const ChoiceCase& c = GetParam();
    startLevel(c.storedLanguage, c.difficulty);
    const std::string tag = c.tag;
    const bool builtIn = tag == "base";

    EXPECT_EQ(manager->currentLanguageIndex, c.expectedIndex);
    EXPECT_EQ(manager->hasDifferentLang, !builtIn);
    EXPECT_EQ(manager->GetMessageAtIndex(3), tag + " message 3");
    // The built-in language answers from mainMenu, but a record answers from its newmainmenu
    // table. The record's mainMenu lines go to the menu texts in the level instead.
    EXPECT_EQ(manager->GetMainMenuTextAtIndex(1), builtIn ? "base mainMenu 1" : tag + " newmainmenu 1");
    EXPECT_EQ(manager->GetVideoSubtitleAtIndex(0), tag + " subtitle 0");
    // Key names have a table of their own in the built-in language; with a record they come from
    // its room signs.
    EXPECT_EQ(manager->GetRoomSignsForKey(3), builtIn ? "base key 3" : tag + " room 3");
    if (builtIn) {
        EXPECT_EQ(tutorial0->text, "scene tutorial 0") << "the level keeps its built-in texts";
        EXPECT_EQ(sign0->text, "scene sign 0");
        EXPECT_EQ(hint->font, sceneFont);
        EXPECT_EQ(handKey->font, sceneLabelFont);
        // The built-in language has no font to offer, so both font getters give null.
        EXPECT_EQ(manager->GetTextFont(), nullptr);
        EXPECT_EQ(manager->GetTextAsset(), nullptr);
    }
    EXPECT_EQ(tw.logCount(LogLevel::Warning), c.warnings) << tw.logText();
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageChoiceTest,
    ::testing::Values(ChoiceCase{"NoStoredLanguage", kNoPreference, DifficultyChosen::Normal, -1, "base", 0},
                      ChoiceCase{"LanguageZeroIsBuiltIn", 0, DifficultyChosen::Normal, -1, "base", 0},
                      ChoiceCase{"LanguageOneIsTheFirstRecord", 1, DifficultyChosen::Normal, 0, "de", 0},
                      ChoiceCase{"LanguageTwoIsTheSecondRecord", 2, DifficultyChosen::Hard, 1, "xx", 0},
                      ChoiceCase{"HalloweenIgnoresTheStoredLanguage", 1, DifficultyChosen::Halloween, -1, "base", 0},
                      ChoiceCase{"IndexPastTheRecordsFallsBackWithAWarning", 3, DifficultyChosen::Normal, -1, "base", 1},
                      ChoiceCase{"NegativeIndexIsBuiltIn", -4, DifficultyChosen::Normal, -1, "base", 0}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST_F(LanguageManagerGameTest, FallbackForAMissingRecordSaysWhichIndex) {
    startLevel(7);
    EXPECT_TRUE(tw.logContains("the stored language 7 has no record here (2 languages)")) << tw.logText();
    EXPECT_EQ(manager->GetMessageAtIndex(5), "base message 5");
}

TEST_F(LanguageManagerGameTest, InstanceIsSetAtTheFirstFrameNotOnCreation) {
    build();
    // No frame has run yet, so the instance must be empty here; one left from an earlier test
    // would fail this check as well.
    EXPECT_EQ(LanguageManagerGame::instance.get(), nullptr);
    tw.step();
    EXPECT_EQ(LanguageManagerGame::instance.get(), manager);
}

TEST_F(LanguageManagerGameTest, RecordRewritesTheLevelsTextsAndFonts) {
    startLevel(1);
    EXPECT_EQ(hint->font, deutsch->font);
    EXPECT_EQ(box0->font, deutsch->font);
    EXPECT_EQ(box1->font, deutsch->font);
    EXPECT_EQ(sub->font, deutsch->font);
    EXPECT_EQ(handKey->font, deutsch->fontAsset);
    EXPECT_EQ(manager->GetTextFont(), deutsch->font);
    EXPECT_EQ(manager->GetTextAsset(), deutsch->fontAsset);

    EXPECT_EQ(tutorial0->text, "de tutorial 0");
    EXPECT_EQ(tutorial1->text, "de tutorial 1");
    // The record's line is "de tag 0" without brackets; the manager adds them.
    EXPECT_EQ(tag0->text, "(de tag 0)") << "enclosed in brackets, nothing else added";
    EXPECT_EQ(tag0->fontSize, 17) << "the tag size is cut to a whole number";
    EXPECT_EQ(tutorial0->fontSize, 12);
    EXPECT_EQ(menuText0->text, "de mainMenu 0");

    EXPECT_EQ(sign0->text, "de room 2") << "signs go through the mapping";
    EXPECT_EQ(sign1->text, "de room 0");
    EXPECT_EQ(sign0->font, deutsch->fontAsset);
    EXPECT_FLOAT_EQ(sign0->fontSize, 5.5f);
    // The prompts are replaced as a whole list in the interact manager, in place of "use" and
    // "grab".
    EXPECT_EQ(interact->intereactText, (std::vector<std::string>{"de use", "de grab"}));
    EXPECT_EQ(tw.logCount(LogLevel::Warning), 0) << tw.logText();
}

TEST_F(LanguageManagerGameTest, RecordWithoutFontsKeepsTheScenesUiFontsAndPrompts) {
    startLevel(2);
    // UI texts and 3-D labels follow different rules: a UI text keeps its scene font when the
    // record has none, while a label's font is overwritten with null.
    EXPECT_EQ(hint->font, sceneFont);
    EXPECT_EQ(box0->font, sceneFont);
    EXPECT_EQ(sub->font, sceneFont);
    EXPECT_EQ(tag0->fontSize, 12) << "no tag size in the record";
    EXPECT_FLOAT_EQ(sign0->fontSize, 3.0f);
    EXPECT_EQ(manager->GetTextFont(), nullptr) << "callers keep their own font";
    EXPECT_EQ(manager->GetTextAsset(), nullptr);
    // the 3-D labels take the record's label font even when it has none
    EXPECT_EQ(handKey->font, nullptr);
    EXPECT_EQ(sign0->font, nullptr);
    EXPECT_EQ(sign0->text, "xx room 2");
    EXPECT_EQ(interact->intereactText, (std::vector<std::string>{"use", "grab"})) << "empty prompts change nothing";
}

TEST_F(LanguageManagerGameTest, ShortRecordTablesKeepTheRestAndLookupsOutsideGiveEmptyText) {
    auto shortRecord = langtest::record("short", 1);
    // Replaced before startLevel, because build copies this pointer into the manager's list. The
    // short record has one line per table and none of the fonts set in SetUp.
    deutsch = shortRecord;
    startLevel(1);
    EXPECT_EQ(tutorial0->text, "short tutorial 0");
    EXPECT_EQ(tutorial1->text, "scene tutorial 1") << "no line 1 in the record";
    EXPECT_EQ(sign0->text, "scene sign 0") << "mapped to room sign 2, which the record lacks";
    EXPECT_EQ(sign1->text, "short room 0");
    EXPECT_EQ(tw.logCount(LogLevel::Warning), 2) << tw.logText();

    // Clears the start's warnings, so that the 3 below belong to the three lookups. Index 1 is
    // just past the one entry, -1 lies before the table and 9 far beyond it.
    tw.clearLog();
    EXPECT_EQ(manager->GetMessageAtIndex(1), "");
    EXPECT_EQ(manager->GetMessageAtIndex(-1), "");
    EXPECT_EQ(manager->GetRoomSignsForKey(9), "");
    EXPECT_EQ(tw.logCount(LogLevel::Warning), 3);
    EXPECT_TRUE(tw.logContains("the message table of short has no entry 1 (1 entries)")) << tw.logText();
}

TEST_F(LanguageManagerGameTest, VoiceLinesFollowTranslationMapAndNegativeEntriesKeepTheirLine) {
    std::shared_ptr<Font> hostile = font("SceneHostile");
    std::shared_ptr<Font> sweet = font("SceneSweet");
    DarozurFacialControl* face = nullptr;
    DarozurFacialControl* sisterFace = nullptr;
    // Stored before build, since the manager reads it in the first frame.
    Preferences::setInt("Language", 1);
    build([&] {
        GameObject& her = tw.create("Narei");
        DarozurController& body = her.addComponent<DarozurController>();
        face = &her.addComponent<DarozurFacialControl>();
        face->controller = &body;
        face->yangireFont = hostile;
        face->darozurFont = sweet;
        // A translation index picks the dialogue line: 1 gives "de dialogue 1". In this list -1
        // marks a line that stays as it is, without a warning.
        face->voices = {voice("own voice 0", 1), voice("own voice 1", -1)};
        face->sorry = {voice("own sorry", 2)};
        face->foundYou = {voice("own found", 0)};
        face->there = {voice("own there", -1)};    // every line of this list should have a translation
        face->notHere = {voice("own not here", 9)};  // past the four dialogue lines
        face->notAllow = voice("own not allow", 3);

        GameObject& sister = tw.create("Ulmira");
        DarozurController& sisterBody = sister.addComponent<DarozurController>();
        sisterFace = &sister.addComponent<DarozurFacialControl>();
        sisterFace->controller = &sisterBody;
        sisterFace->voices = {voice("sister voice", 2), voice("sister untranslated", -1)};
        sisterFace->notAllow = voice("sister not allow", 0);
        // This link is how the manager gets from the one character to the sister's voice lines;
        // the manager is given neither of them directly.
        body.otherSister = &sisterBody;
    });
    tw.step();

    EXPECT_EQ(manager->darozurDialogues.get(), face) << "found at the first frame";
    EXPECT_EQ(face->voices[0].voiceline, "de dialogue 1");
    EXPECT_EQ(face->voices[1].voiceline, "own voice 1");
    EXPECT_EQ(face->sorry[0].voiceline, "de dialogue 2");
    EXPECT_EQ(face->foundYou[0].voiceline, "de dialogue 0");
    EXPECT_EQ(face->notAllow.voiceline, "de dialogue 3");
    EXPECT_EQ(face->there[0].voiceline, "own there");
    EXPECT_EQ(face->notHere[0].voiceline, "own not here");
    EXPECT_EQ(face->yangireFont, deutsch->bloodFont) << "hostile subtitles take the blood font";
    EXPECT_EQ(face->darozurFont, deutsch->yanFont);
    // The two warnings come from the there and notHere lists. The -1 entries in the two voices
    // lists add none.
    EXPECT_EQ(tw.logCount(LogLevel::Warning), 2) << tw.logText();
    EXPECT_TRUE(tw.logContains("there[0] has translation index -1"));
    EXPECT_TRUE(tw.logContains("notHere[0] has translation index 9"));

    EXPECT_EQ(sisterFace->voices[0].voiceline, "de dialogue 2") << "the sister speaks the same language";
    EXPECT_EQ(sisterFace->voices[1].voiceline, "sister untranslated");
    EXPECT_EQ(sisterFace->yangireFont, deutsch->bloodFont);

    // a record without fonts leaves the player's own; an index without a record changes nothing
    sisterFace->yangireFont = hostile;
    sisterFace->darozurFont = sweet;
    // This call takes the index in the record list, not the stored number, so 1 means "xx".
    manager->SetLanguageForDarozurFacial(sisterFace, 1);
    // The text changes from "de dialogue 2" to "xx dialogue 2": the lookup goes by the translation
    // index, which stays with the voice line, so a language can be applied again over another.
    EXPECT_EQ(sisterFace->voices[0].voiceline, "xx dialogue 2");
    EXPECT_EQ(sisterFace->yangireFont, hostile);
    EXPECT_EQ(sisterFace->darozurFont, sweet);
    tw.clearLog();
    // Index 2 is one past the last record. The null face in the next call must be tolerated, and
    // the two calls together log a single warning.
    manager->SetLanguageForDarozurFacial(sisterFace, 2);
    manager->SetLanguageForDarozurFacial(nullptr, 0);
    EXPECT_EQ(sisterFace->voices[0].voiceline, "xx dialogue 2");
    EXPECT_EQ(tw.logCount(LogLevel::Warning), 1) << tw.logText();
}

TEST_F(LanguageManagerGameTest, HalloweenLeavesVoiceLinesInTheBuiltInLanguage) {
    DarozurFacialControl* face = nullptr;
    Preferences::setInt("Language", 1);
    build([&] {
        face = &tw.create("Narei").addComponent<DarozurFacialControl>();
        face->voices = {voice("own voice", 0)};
    });
    data->difficultyChosen = DifficultyChosen::Halloween;
    tw.step();
    EXPECT_EQ(face->voices[0].voiceline, "own voice");
}

namespace {

struct FormatCase {
    const char* name;
    const char* format;
    const char* argument;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

// Needs no world or level, as the formatter is a static function of its two strings.
class MessageFormatTest : public ::testing::TestWithParam<FormatCase> {};

}  // namespace

TEST_P(MessageFormatTest, OnlyThePlaceholderIsFilled) {
    EXPECT_EQ(LanguageManagerGame::formatMessage(GetParam().format, GetParam().argument), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, MessageFormatTest,
    ::testing::Values(FormatCase{"OnePlaceholder", "Key of {0} picked up", "Office", "Key of Office picked up"},
                      FormatCase{"EveryPlaceholder", "{0}/{0}", "5", "5/5"},
                      FormatCase{"NoPlaceholder", "Pages collected", "5", "Pages collected"},
                      FormatCase{"PrintfDirectivesStayText", "%s %n %d%% {0}", "x", "%s %n %d%% x"},
                      FormatCase{"OtherBracesStayText", "{1} {0 } {{0}} {", "a", "{1} {0 } {a} {"},
                      FormatCase{"ArgumentIsNotExpandedAgain", "[{0}]", "{0}%s", "[{0}%s]"},
                      FormatCase{"EmptyFormat", "", "a", ""}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });
