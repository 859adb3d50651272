/*
 * Drives the settings page through a small world of toggles, marks and a volume slider, and checks
 * what it stores, shows and applies. A test first writes the preferences it needs, then calls
 * build() to assemble the scene with the page inactive, then open() to activate the page and step
 * once. That order matters, because the stored choices have to be in place before the page wakes.
 * After opening, tests call the page's handlers directly and compare the preferences, quality
 * level, audio volume and active marks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_listener.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/slider.hpp"
#include "game/presentation/custom_button.hpp"
#include "game/presentation/lowest_quality_settings.hpp"
#include "game/presentation/presentation_types.hpp"
#include "game/presentation/settings_page.hpp"
#include "tests/game/presentation/language_test_support.hpp"

using namespace engine;

namespace {

/// The page with `toggleCount` quality toggles, each with its selection marker, and its marks.
struct SettingsPageTest : ::testing::Test {
    // The tests depend on keys being absent until written: the control type test expects no
    // "joystick" key after opening the page.
    langtest::PreferenceSandbox prefs;
    engine::testing::TestWorld tw;
    GameObject* pageObject = nullptr;
    SettingsPage* page = nullptr;
    EventSystem* events = nullptr;
    GameObject* checkMark = nullptr;
    GameObject* joystick = nullptr;
    GameObject* keyboard = nullptr;

    void SetUp() override { registerPresentationTypes(); }

    // Wires a complete page while the lifecycle is held, so no component starts with half of its
    // references set. The page object itself stays inactive after the release, which leaves its
    // start-up to open().
    void build(int toggleCount = 4) {
        tw.world().holdLifecycle();
        events = &tw.create("EventSystem").addComponent<EventSystem>();
        pageObject = &tw.create("SettingsPage");
        // Deactivated before the component is added, so the step at the end of build() does not
        // open the page.
        pageObject->setActive(false);
        page = &pageObject->addComponent<SettingsPage>();
        for (int i = 0; i < toggleCount; ++i) {
            CustomButton& toggle = tw.create("Quality" + std::to_string(i)).addComponent<CustomButton>();
            // The index ties a toggle to the stored "QualitySettings" number, so it must match the
            // position in mobileToggles.
            toggle.index = i;
            GameObject& marker = tw.create("Selected" + std::to_string(i));
            toggle.selected = &marker;
            page->mobileToggles.emplace_back(&toggle);
        }
        page->masterVolume = &tw.create("MasterVolume").addComponent<Slider>();
        page->qualitySettings = &tw.create("Quality").addComponent<LowestQualitySettings>();
        checkMark = &tw.create("CheckMark");
        joystick = &tw.create("JoystickMark");
        // Starts in the keyboard state: joystick mark hidden, keyboard mark shown.
        joystick->setActive(false);
        keyboard = &tw.create("KeyboardMark");
        page->checkMark = checkMark;
        page->joystickSelection = joystick;
        page->keyboardSelection = keyboard;
        tw.world().releaseLifecycle();
        tw.step();
    }

    void open() {
        pageObject->setActive(true);
        tw.step();
    }

    // Reads the markers' own active flags in toggle order, so a whole selection can be compared at
    // once; with toggle 1 chosen out of four the result is false, true, false, false.
    std::vector<bool> markers() {
        std::vector<bool> out;
        for (const auto& t : page->mobileToggles) out.push_back(t->selected->activeSelf());
        return out;
    }
};

// A stored toggle number and the renderer level it must lead to. The two scales run in opposite
// directions: toggle 0 gives level 3, toggle 1 gives 2, and toggles 2 and 3 both give 1.
struct ToggleCase {
    const char* name;
    int toggle;
    int rendererLevel;
};

// SettingsPageTest derives from the plain Test class, so the parameter has to come in through
// WithParamInterface.
struct SettingsPageToggleTest : SettingsPageTest, ::testing::WithParamInterface<ToggleCase> {};

TEST_P(SettingsPageToggleTest, StoredChoiceSelectsItsToggleAndLevel) {
    const ToggleCase& c = GetParam();
    // Stored before build() so that opening the page finds it, as if left by an earlier session.
    Preferences::setInt("QualitySettings", c.toggle);
    build();
    open();
    EXPECT_EQ(QualitySettings::getQualityLevel(), c.rendererLevel);
    EXPECT_EQ(Preferences::getInt("QualitySettings", -1), c.toggle);
    EXPECT_EQ(page->currentGraphicIndexSelected, c.toggle);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(page->mobileToggles[static_cast<std::size_t>(i)]->isOn, i == c.toggle) << "toggle " << i;
        EXPECT_EQ(markers()[static_cast<std::size_t>(i)], i == c.toggle) << "marker " << i;
    }
    // The page logs the toggle and then the resulting level, for example "0 3" for the first case.
    EXPECT_TRUE(tw.logContains(std::to_string(c.toggle) + " " + std::to_string(c.rendererLevel)));
}

INSTANTIATE_TEST_SUITE_P(Levels, SettingsPageToggleTest,
                         ::testing::Values(ToggleCase{"Mobile", 0, 3}, ToggleCase{"Lowest", 1, 2},
                                           ToggleCase{"Normal", 2, 1}, ToggleCase{"FourthToggleIsNormalToo", 3, 1}),
                         [](const ::testing::TestParamInfo<ToggleCase>& info) { return std::string(info.param.name); });

// Toggle 4 has no level of its own. Choosing it after toggle 1 leaves level 2 and preference 1 as
// they were, yet the markers, the recorded index, the log line and the fog are all updated.
TEST_F(SettingsPageTest, FifthToggleKeepsLevelAndPreferenceButStillResetsAndRecords) {
    build(5);
    open();
    page->OnValueChange(1);
    ASSERT_EQ(QualitySettings::getQualityLevel(), 2);
    // Drops the line logged for toggle 1, so the "4 2" found below can come only from the second
    // call.
    tw.clearLog();

    page->OnValueChange(4);
    EXPECT_EQ(QualitySettings::getQualityLevel(), 2);
    EXPECT_EQ(Preferences::getInt("QualitySettings", -1), 1);
    EXPECT_EQ(page->currentGraphicIndexSelected, 4);
    EXPECT_EQ(markers(), (std::vector<bool>{false, false, false, false, true}));
    EXPECT_TRUE(tw.logContains("4 2"));
    EXPECT_EQ(RenderSettings::fogEndDistance(), 20.0f) << "the scene is dressed for the current level again";
}

TEST_F(SettingsPageTest, MasterVolumeIsLoadedSelectedAndStored) {
    Preferences::setFloat("MasterVolume", 0.4f);
    build();
    open();
    EXPECT_FLOAT_EQ(page->masterVolume->value(), 0.4f);
    EXPECT_EQ(events->currentSelectedGameObject(), &page->masterVolume->gameObject());

    page->masterVolume->setValue(0.7f);
    // Called by hand, since the handler is what copies the slider's value to the listener and the
    // preference.
    page->OnMasterVolumeChange();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.7f);
    EXPECT_FLOAT_EQ(Preferences::getFloat("MasterVolume", 0.0f), 0.7f);
}

TEST_F(SettingsPageTest, InvertMouseFollowsTheCheckMark) {
    Preferences::setInt("InvertMouse", 0);
    build();
    open();
    EXPECT_FALSE(checkMark->activeSelf());
    page->ToggleCheckMark();
    EXPECT_TRUE(checkMark->activeSelf());
    EXPECT_EQ(Preferences::getInt("InvertMouse", -1), 1);
    page->ToggleCheckMark();
    EXPECT_EQ(Preferences::getInt("InvertMouse", -1), 0);
}

// The two handlers are one-way. ToggleKeyboardControlType acts while the keyboard mark is shown
// and moves to joystick; ToggleControlType acts while the joystick mark is shown and moves back. A
// call from the other state writes no preference.
TEST_F(SettingsPageTest, ControlTypeSwitchesOnlyFromTheShownMark) {
    build();
    open();
    ASSERT_TRUE(keyboard->activeSelf());
    page->ToggleControlType();
    EXPECT_TRUE(keyboard->activeSelf()) << "the keyboard mark is already shown: nothing to do";
    EXPECT_FALSE(Preferences::hasKey("joystick"));

    page->ToggleKeyboardControlType();
    EXPECT_TRUE(joystick->activeSelf());
    EXPECT_FALSE(keyboard->activeSelf());
    EXPECT_EQ(Preferences::getInt("joystick", -1), 1);

    page->ToggleControlType();
    EXPECT_FALSE(joystick->activeSelf());
    EXPECT_TRUE(keyboard->activeSelf());
    EXPECT_EQ(Preferences::getInt("joystick", -1), 0);
}

TEST_F(SettingsPageTest, StoredJoystickShowsItsMarkWhenOpened) {
    Preferences::setInt("joystick", 1);
    build();
    open();
    EXPECT_TRUE(joystick->activeSelf());
    EXPECT_FALSE(keyboard->activeSelf());
}

}  // namespace
