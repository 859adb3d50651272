/*
 * Checks the quality table and the working copy of the chosen level that sit behind the static
 * functions of QualitySettings. Choosing a level copies its row over the current values, while the
 * setters change just that copy after fitting the request to an accepted value. The state is
 * global, so the tests rely on the TestWorld in the fixture to put the defaults back, which the
 * last test pins down. Replacing the table through JSON is checked both for content that applies
 * and for content that is refused.
 */
#include "engine/render/quality_settings.hpp"

#include <gtest/gtest.h>

#include "engine/core/json.hpp"
#include "engine/platform/application.hpp"
#include "engine/render/render_types.hpp"
#include "engine/testing/test_world.hpp"

using namespace engine;

namespace {

struct QualitySettingsTest : ::testing::Test {
    // The member tw is constructed before this body runs, so Application is reset with a world
    // already in place. The destructor body likewise runs before tw is destroyed.
    QualitySettingsTest() {
        registerRenderTypes();
        Application::resetForTests();
    }
    ~QualitySettingsTest() override { Application::resetForTests(); }

    engine::testing::TestWorld tw;
};

}  // namespace

TEST_F(QualitySettingsTest, DefaultTableHasFourLevelsCheapestLastAndStartsAtTheNormalOne) {
    EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Ultra", "High", "Low", "Mobile"}));
    // Index 1 is "High": the start level is neither end of the table.
    EXPECT_EQ(QualitySettings::getQualityLevel(), 1);
    const auto& levels = QualitySettings::levels();
    EXPECT_EQ(levels[3].shadows, ShadowQuality::Disable);
    EXPECT_EQ(levels[2].shadows, ShadowQuality::HardOnly);
    EXPECT_GT(levels[0].antiAliasing, levels[3].antiAliasing);
}

TEST_F(QualitySettingsTest, SettingALevelLoadsItsSettingsOverAnyChange) {
    // Dirty the current values first, so that the comparisons below depend on the load and not on
    // leftovers.
    QualitySettings::setAntiAliasing(2);
    QualitySettings::setShadowCascades(4);
    QualitySettings::setQualityLevel(0, true);
    const QualityLevel& ultra = QualitySettings::levels()[0];
    EXPECT_EQ(QualitySettings::getQualityLevel(), 0);
    EXPECT_EQ(QualitySettings::antiAliasing(), ultra.antiAliasing);
    EXPECT_EQ(QualitySettings::anisotropicFiltering(), ultra.anisotropicFiltering);
    EXPECT_EQ(QualitySettings::masterTextureLimit(), ultra.masterTextureLimit);
    EXPECT_EQ(QualitySettings::skinWeights(), ultra.skinWeights);
    EXPECT_EQ(QualitySettings::shadowResolution(), ultra.shadowResolution);
    EXPECT_EQ(QualitySettings::shadowCascades(), ultra.shadowCascades);
    EXPECT_EQ(QualitySettings::shadowProjection(), ultra.shadowProjection);
    EXPECT_FLOAT_EQ(QualitySettings::shadowDistance(), ultra.shadowDistance);
    EXPECT_EQ(QualitySettings::vSyncCount(), ultra.vSyncCount);
    // The frame sync count is also handed on to Application, so loading a level must update both
    // places.
    EXPECT_EQ(Application::vSyncCount(), ultra.vSyncCount);

    QualitySettings::setQualityLevel(3);
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::Disable);
    EXPECT_EQ(QualitySettings::antiAliasing(), 0);
    // a change belongs to the loaded copy; the table keeps the level's own value
    QualitySettings::setAntiAliasing(8);
    EXPECT_EQ(QualitySettings::levels()[3].antiAliasing, 0);
}

// With four rows the valid indices are 0 to 3, so 4 is the first one past the end. Each refused
// call logs one warning and leaves level 2 selected.
TEST_F(QualitySettingsTest, OutOfRangeLevelIsRefused) {
    QualitySettings::setQualityLevel(2);
    QualitySettings::setQualityLevel(4);
    QualitySettings::setQualityLevel(-1);
    EXPECT_EQ(QualitySettings::getQualityLevel(), 2);
    EXPECT_EQ(tw.logCount(LogLevel::Warning), 2) << tw.logText();
}

TEST_F(QualitySettingsTest, SettersKeepValuesThePlatformAccepts) {
    // Sample counts are rounded down to an accepted one: 3 gives 2 and not 4, and 16 is cut to 8.
    QualitySettings::setAntiAliasing(3);
    EXPECT_EQ(QualitySettings::antiAliasing(), 2);
    QualitySettings::setAntiAliasing(16);
    EXPECT_EQ(QualitySettings::antiAliasing(), 8);
    QualitySettings::setShadowCascades(3);
    EXPECT_EQ(QualitySettings::shadowCascades(), 2);
    // The limit is capped rather than refused, so 7 ends as 3.
    QualitySettings::setMasterTextureLimit(7);
    EXPECT_EQ(QualitySettings::masterTextureLimit(), 3);
    QualitySettings::setVSyncCount(0);
    EXPECT_EQ(Application::vSyncCount(), 0);
    QualitySettings::setBlendWeights(SkinWeights::TwoBones);
    EXPECT_EQ(QualitySettings::skinWeights(), SkinWeights::TwoBones);
}

TEST_F(QualitySettingsTest, ContentCanReplaceTheTable) {
    // "level" indexes the new table, and the row it picks is loaded at once: the 8 samples and 4
    // cascades below come from "Fancy".
    EXPECT_TRUE(QualitySettings::applyJson(Json::parse(R"({"levels": [{"name": "Fast", "antiAliasing": 0},
        {"name": "Fancy", "antiAliasing": 8, "shadows": "All", "shadowCascades": 4}], "level": 1})")));
    EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Fast", "Fancy"}));
    EXPECT_EQ(QualitySettings::antiAliasing(), 8);
    EXPECT_EQ(QualitySettings::shadowCascades(), 4);
    // An unknown shadow name and a level outside the two rows both make the call return false. The
    // table and level from the first call must survive, so a refused table leaves no half-applied
    // rows.
    EXPECT_FALSE(QualitySettings::applyJson(Json::parse(R"({"levels": [{"shadows": "Blurry"}]})")));
    EXPECT_FALSE(QualitySettings::applyJson(Json::parse(R"({"level": 5})")));
    EXPECT_EQ(QualitySettings::names().size(), 2u);
    EXPECT_EQ(QualitySettings::getQualityLevel(), 1);
}

TEST_F(QualitySettingsTest, EachWorldStartsAtTheDefaults) {
    QualitySettings::setQualityLevel(3);
    // Constructing a second world resets the global settings even though tw is still alive.
    engine::testing::TestWorld next;
    EXPECT_EQ(QualitySettings::getQualityLevel(), 1);
}
