/*
 * Checks the scene-wide render settings and the simulated screen, both of them global state
 * reached through static functions. Settings arrive as one JSON object whose entries are applied
 * one by one, so a bad entry costs a warning and a false result but not its neighbours.
 * Constructing a TestWorld returns both classes to their defaults, which keeps the tests
 * independent of each other.
 */
#include "engine/render/render_settings.hpp"

#include <gtest/gtest.h>

#include "engine/core/json.hpp"
#include "engine/render/asset_lookup.hpp"
#include "engine/render/render_types.hpp"
#include "engine/render/screen.hpp"
#include "engine/testing/test_world.hpp"

using namespace engine;

namespace {

struct RenderSettingsTest : ::testing::Test {
    RenderSettingsTest() { registerRenderTypes(); }
    // The resolver is global, and the lambda a test installs refers to a local of that test. It
    // has to be removed here so that no later lookup calls it.
    ~RenderSettingsTest() override { AssetLookup::setResolver(nullptr); }

    engine::testing::TestWorld tw;
};

}  // namespace

TEST_F(RenderSettingsTest, SceneSettingsApplyAndBadEntriesAreSkippedWithAWarning) {
    auto sky = std::make_shared<Material>("Night");
    AssetLookup::setResolver([&](const Json&, std::string&) -> std::shared_ptr<Asset> { return sky; });
    const bool ok = RenderSettings::applyJson(Json::parse(R"({"fog": true, "fogMode": "Linear", "fogEndDistance": 30,
        "fogColor": [0.1, 0.1, 0.1], "ambientLight": "#336699", "skybox": {"asset": "materials/night.json"},
        "fogDensity": "thick", "sunshine": 1})"));
    // False reports the two bad entries, a text for "fogDensity" and the unknown "sunshine"; the
    // good ones are still applied.
    EXPECT_FALSE(ok);
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogMode(), FogMode::Linear);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance(), 30.0f);
    EXPECT_EQ(RenderSettings::fogColor(), Color(0.1f, 0.1f, 0.1f, 1.0f));
    // Hex pairs are divided by 255: 0x33 is 51, giving 0.2, 0x66 gives 0.4 and 0x99 gives 0.6.
    // Alpha is 1 when it is not written.
    EXPECT_EQ(RenderSettings::ambientLight(), Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(RenderSettings::skybox(), sky);
    // The entry of the wrong type leaves the density as it was.
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.01f);
    EXPECT_TRUE(tw.logContains("\"fogDensity\"")) << tw.logText();
    EXPECT_TRUE(tw.logContains("unknown setting \"sunshine\"")) << tw.logText();
    EXPECT_EQ(RenderSettings::toJson()["fogMode"], "Linear");
}

TEST_F(RenderSettingsTest, EachWorldStartsWithTheDefaults) {
    RenderSettings::setFog(true);
    RenderSettings::setFogEndDistance(5.0f);
    Screen::setResolution(800, 600, false);
    engine::testing::TestWorld next;
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance(), 300.0f);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_TRUE(Screen::fullScreen());
}

TEST_F(RenderSettingsTest, ScreenListsResolutionsAscendingAndTracksTheChosenOne) {
    const auto list = Screen::resolutions();
    ASSERT_FALSE(list.empty());
    // Order is by width, then height, then refresh rate. The comparison is strict, so a duplicate
    // entry fails too.
    for (std::size_t i = 1; i < list.size(); ++i) {
        const Resolution& a = list[i - 1];
        const Resolution& b = list[i];
        EXPECT_TRUE(a.width < b.width || (a.width == b.width && (a.height < b.height ||
                                                                 (a.height == b.height && a.refreshRate < b.refreshRate))));
    }
    Screen::setResolution(1280, 720, false);
    // No refresh rate was passed, and 60 is reported.
    EXPECT_EQ(Screen::currentResolution(), (Resolution{1280, 720, 60}));
    EXPECT_FALSE(Screen::fullScreen());
    EXPECT_EQ(Screen::fullScreenMode(), FullScreenMode::Windowed);
    Screen::setFullScreen(true);
    EXPECT_EQ(Screen::fullScreenMode(), FullScreenMode::FullScreenWindow);
    // A zero width refuses the whole request: the width stays 1280 and one warning is logged.
    Screen::setResolution(0, 720, true);
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(tw.logCount(LogLevel::Warning), 1);
}
