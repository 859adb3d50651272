/*
 * Tests subtitle scripts in two layers: parseScript turns a string into cues, and the component
 * plays them while its screen is shown. A script alternates a wait in seconds with an index into
 * LanguageMenu::videoSubtitles, separated by semicolons. The component sits under the
 * PrimaryPlayer object, so activating that object starts the script chosen by currentScriptIndex
 * and deactivating it blanks the text. The index has to be set before the screen is shown.
 */
#include "game/presentation/video_subtitles_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/text.hpp"
#include "game/presentation/language_menu.hpp"
#include "game/presentation/presentation_types.hpp"

using namespace engine;

namespace {

// For an invalid script, cues holds what was read before the fault: "1;0;x;1" fails but still
// yields the cue (1.0, 0).
struct ScriptCase {
    const char* name;
    const char* script;
    std::vector<std::pair<float, int>> cues;
    bool valid;
};

class VideoSubtitlesScriptTest : public ::testing::TestWithParam<ScriptCase> {};

struct VideoSubtitlesManagerTest : ::testing::Test {
    engine::testing::TestWorld tw{0.05f};
    GameObject* screen = nullptr;
    VideoSubtitlesManager* subtitles = nullptr;
    Text* text = nullptr;

    void SetUp() override {
        registerPresentationTypes();
        tw.world().holdLifecycle();
        auto& menu = tw.create("LanguageMenu").addComponent<LanguageMenu>();
        menu.videoSubtitles = {"zero", "one", "two"};
        text = &tw.create("Subtitle").addComponent<Text>();
        screen = &tw.create("PrimaryPlayer");
        // The screen starts hidden, so releasing the lifecycle starts no script and each test
        // picks the moment itself.
        screen->setActive(false);
        GameObject& holder = tw.create("Subtitles");
        holder.transform().setParent(&screen->transform());
        subtitles = &holder.addComponent<VideoSubtitlesManager>();
        subtitles->subtitleText = text;
        subtitles->languagesMenu = &menu;
        subtitles->scripts = {"0.5;1;1;2;3", "1;0"};
        tw.world().releaseLifecycle();
    }
};

}  // namespace

TEST_P(VideoSubtitlesScriptTest, ParsesAlternatingWaitsAndLines) {
    const ScriptCase& c = GetParam();
    std::vector<VideoSubtitlesManager::Cue> cues;
    std::string error;
    EXPECT_EQ(VideoSubtitlesManager::parseScript(c.script, cues, error), c.valid) << error;
    // The sizes have to match before the loop, which uses one index for both lists.
    ASSERT_EQ(cues.size(), c.cues.size());
    for (std::size_t i = 0; i < cues.size(); ++i) {
        EXPECT_FLOAT_EQ(cues[i].wait, c.cues[i].first) << "cue " << i;
        EXPECT_EQ(cues[i].line, c.cues[i].second) << "cue " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VideoSubtitlesScriptTest,
    ::testing::Values(ScriptCase{"Empty", "", {}, true}, ScriptCase{"Even", "1.5;3;2;4", {{1.5f, 3}, {2.0f, 4}}, true},
                      ScriptCase{"OddIgnoresLastWait", "1;0;2.25", {{1.0f, 0}}, true},
                      ScriptCase{"BadWaitStopsThere", "1;0;x;1", {{1.0f, 0}}, false},
                      ScriptCase{"BadLineStopsThere", "1;a", {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VideoSubtitlesManagerTest, ShowingTheScreenRunsTheScriptAndTheLastLineStaysUntilItCloses) {
    text->text = "stale";
    subtitles->currentScriptIndex = 0;
    screen->setActive(true);
    EXPECT_EQ(subtitles->currentScript, "0.5;1;1;2;3");
    EXPECT_EQ(text->text, "") << "each run starts blank";
    tw.stepSeconds(0.45f);
    EXPECT_EQ(text->text, "");
    tw.stepSeconds(0.1f);
    EXPECT_EQ(text->text, "one");
    tw.stepSeconds(1.0f);
    EXPECT_EQ(text->text, "two");
    // Five seconds go beyond the trailing 3, so that number does not end the last line either.
    tw.stepSeconds(5.0f);
    EXPECT_EQ(text->text, "two") << "the last line has no time of its own: it stays with the video";
    screen->setActive(false);
    EXPECT_EQ(text->text, "");
}

TEST_F(VideoSubtitlesManagerTest, ReenablingRestartsTheChosenScriptAndABadIndexShowsNothing) {
    subtitles->currentScriptIndex = 0;
    screen->setActive(true);
    tw.stepSeconds(0.3f);
    screen->setActive(false);
    subtitles->currentScriptIndex = 1;
    screen->setActive(true);
    tw.stepSeconds(1.05f);
    EXPECT_EQ(text->text, "zero");
    screen->setActive(false);

    // Only indices 0 and 1 exist. A bad index is logged and leaves both script and text empty
    // instead of keeping the previous ones.
    subtitles->currentScriptIndex = 7;
    screen->setActive(true);
    tw.stepSeconds(2.0f);
    EXPECT_EQ(subtitles->currentScript, "");
    EXPECT_EQ(text->text, "");
    EXPECT_TRUE(tw.logContains("no subtitle script 7"));
}
