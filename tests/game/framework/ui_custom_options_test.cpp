/*
 * Runs the options screen, UICustomOptions, in a test world with its controls, presets and
 * post-processing profile wired by hand, and checks what reaches the controls, the renderer
 * settings and the config text. A test first puts text into the sandbox or sets QualitySettings
 * and Screen values, then calls start(), then moves controls and applies. That order matters
 * because the screen takes in the file and the renderer's state as it starts. Choices such as
 * anti-aliasing are stored as drop-down indices, not renderer values: index 2 there means 4
 * samples. The conversion tests at the end need no world.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/render/post_process_effects.hpp"
#include "engine/render/post_process_profile.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/render/screen.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/ui_types.hpp"
#include "game/framework/config_handler.hpp"
#include "game/framework/framework_types.hpp"
#include "game/framework/graphic_scriptable.hpp"
#include "game/framework/input_controller.hpp"
#include "game/framework/ui_custom_options.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "tests/game/framework/config_test_support.hpp"

using namespace engine;

namespace {

/// A stored configuration with both sections: anti-aliasing index 2, two cascades, grain on.
const std::string kStored =
    "[Graphic]\nPostP_Grain \"True\"\nPostP_Bloom \"False\"\nPostP_MotionBlur \"False\"\n"
    "PostP_AmbientOcclusion \"False\"\nGraphicQuality \"1\"\nAntialiasing \"2\"\nAnisotropic \"0\"\n"
    "TextureQuality \"1\"\nBlendWeight \"0\"\nVSync \"2\"\nShadowResolution \"0\"\nShadowQuality \"1\"\n"
    "ShadowCascades \"1\"\nShadowProjecion \"0\"\nShadowDistance \"SHADOW\"\n\n[Game]\nVolume \"0.5\"\n"
    "Sensitivity \"3\"\n";

// Fills the SHADOW placeholder in a copy of kStored. The search is case-sensitive, so keys such as
// ShadowResolution do not match, and 6 is the placeholder's length. stored("40") gives
// ShadowDistance "40"; the text is not checked, so "far" ends up in the file as it is.
std::string stored(const std::string& shadowDistance) {
    std::string text = kStored;
    text.replace(text.find("SHADOW"), 6, shadowDistance);
    return text;
}

// List order fixes the quality indices: Low is 0, High is 1, and the Custom entry that the screen
// adds becomes 2. High sets a name and a distance and leaves its other fields at the defaults of
// QualityLevels.
std::shared_ptr<GraphicScriptable> presets() {
    auto asset = std::make_shared<GraphicScriptable>("Graphics");
    QualityLevels low;
    low.QualityName = "Low";
    low.m_Antialiasing = AntialiasingEnum::Disabled;
    low.m_AnisotropicFiltering = AnisotropicFilteringEnum::Disable;
    low.m_TextureQuality = TextureQualityEnum::HalfRes;
    low.m_BlendWeights = BlendWeightsEnum::TwoBones;
    low.m_VSync = vSyncEnum::EverySecondVBank;
    low.m_ShadowResolution = ShadowResolutionEnum::Low;
    low.m_ShadowQuality = ShadowQualityEnum::HardOnly;
    low.m_ShadowProjection = ShadowProjectionEnum::CloseFit;
    low.m_ShadowCascades = ShadowCascadesEnum::NoCascades;
    low.m_ShadowDistance = 20;
    QualityLevels high;
    high.QualityName = "High";
    high.m_ShadowDistance = 80;
    asset->qualityLevels = {low, high};
    return asset;
}

// QualitySettings and Screen are reached through static calls, not through the fixture, so values
// that must be in place at startup are set before start(). The raw pointers ui and handler refer
// to components on objects in tw and stay null until start() or a test body assigns them.
struct UICustomOptionsTest : ::testing::Test {
    config_test::Sandbox box;
    engine::testing::TestWorld tw;
    UICustomOptions* ui = nullptr;
    ConfigHandler* handler = nullptr;
    std::shared_ptr<PostProcessProfile> profile;

    // The types are registered before a test creates components. Grain starts disabled, so finding
    // it enabled later shows that the stored PostP_Grain "True" was applied.
    void SetUp() override {
        registerUiTypes();
        registerFrameworkTypes();
        profile = std::make_shared<PostProcessProfile>("Profile");
        profile->addSettings<Grain>()->enabled = false;
        profile->addSettings<Bloom>();
        profile->addSettings<MotionBlur>();
        profile->addSettings<AmbientOcclusion>();
    }

    // A count of 0 leaves the list empty, as for Resolution and Quality, whose entries come from
    // the screen at startup. The others get filler texts because the tests look at their indices;
    // 4 anti-aliasing entries give indices 0 to 3.
    Dropdown& dropdown(const std::string& name, int entries) {
        Dropdown& d = tw.create(name).addComponent<Dropdown>();
        std::vector<std::string> texts;
        for (int i = 0; i < entries; ++i) texts.push_back(name + " " + std::to_string(i));
        if (entries > 0) d.addOptions(texts);
        return d;
    }
    // The range has to cover the values the tests use: a sensitivity of 3 under the maximum 10,
    // and distances of 20, 40 and 70 under 150.
    Slider& slider(const std::string& name, float max, bool whole) {
        Slider& s = tw.create(name).addComponent<Slider>();
        s.setMaxValue(max);
        s.setWholeNumbers(whole);
        return s;
    }
    // Sets the starting state without a notification, so the set-up itself cannot look like a
    // user's change.
    Toggle& toggle(const std::string& name) {
        Toggle& t = tw.create(name).addComponent<Toggle>();
        t.setIsOnWithoutNotify(false);
        return t;
    }

    /// The screen as a scene has it; `inLevel` puts the hub beside it. Runs the first frame.
    void start(bool inLevel) {
        // Startup is held back while the fields below are still null. The presets, the profile and
        // the controls must all be assigned before releaseLifecycle(), or the screen would start
        // without them.
        tw.world().holdLifecycle();
        GameObject& object = tw.create("GAMEMANAGER");
        handler = &object.addComponent<ConfigHandler>();
        object.addComponent<InputController>();
        // The hub's presence decides the kind of start. With it, the stored renderer values are
        // applied and the file stays untouched; without it, the renderer values are kept and the
        // Graphic section is written.
        if (inLevel) object.addComponent<ZEMT_GameManager>();
        ui = &object.addComponent<UICustomOptions>();
        ui->graphicSettings = presets();
        ui->postProcessing = profile;
        ui->ResolutionDropdown = &dropdown("Resolution", 0);
        ui->QualityDropdown = &dropdown("Quality", 0);
        ui->AntialiasingDropdown = &dropdown("AA", 4);
        ui->AnisotropicDropdown = &dropdown("Aniso", 3);
        ui->TextureQualityDropdown = &dropdown("Texture", 4);
        ui->BlendWeightsDropdown = &dropdown("Blend", 3);
        ui->VSyncDropdown = &dropdown("VSync", 3);
        ui->ShadowResolutionDropdown = &dropdown("ShadowRes", 4);
        ui->ShadowQualityDropdown = &dropdown("ShadowQuality", 3);
        ui->ShadowCascadesDropdown = &dropdown("Cascades", 3);
        ui->ShadowProjecionDropdown = &dropdown("Projection", 2);
        ui->ShadowDistanceSlider = &slider("ShadowDistance", 150.0f, true);
        ui->VolumeSlider = &slider("Volume", 1.0f, false);
        ui->SensitivitySlider = &slider("Sensitivity", 10.0f, false);
        ui->GrainToggle = &toggle("Grain");
        ui->BloomToggle = &toggle("Bloom");
        ui->MotionBlurToggle = &toggle("MotionBlur");
        ui->AmbientOccToggle = &toggle("AmbientOcc");
        ui->FullscreenToggle = &toggle("Fullscreen");
        tw.world().releaseLifecycle();
        tw.step();
    }

    // A missing config turns into a marker text, so searches fail in the normal way and the
    // failure message shows why.
    std::string file() { return box.readConfig().value_or("<no file>"); }
    static bool holds(const std::string& text, const std::string& line) { return text.find(line) != std::string::npos; }
};

// With no stored config the controls are filled from the renderer through the reverse conversions:
// 8 samples give index 3, 4 cascades give index 2 and texture limit 1 gives index 2. The file then
// receives the index, hence Antialiasing "3" and not "8".
TEST_F(UICustomOptionsTest, FirstRunReadsTheRendererAndWritesGraphicOnly) {
    QualitySettings::setAntiAliasing(8);
    QualitySettings::setShadowCascades(4);
    QualitySettings::setMasterTextureLimit(1);
    start(false);

    EXPECT_EQ(ui->AntialiasingDropdown->value(), 3) << "8 samples show as index 3";
    EXPECT_EQ(ui->ShadowCascadesDropdown->value(), 2);
    EXPECT_EQ(ui->TextureQualityDropdown->value(), 2);
    EXPECT_EQ(ui->QualityDropdown->value(), QualitySettings::getQualityLevel());
    EXPECT_TRUE(ui->isLoaded);
    const std::string text = file();
    EXPECT_TRUE(holds(text, "[Graphic]")) << text;
    EXPECT_TRUE(holds(text, "Antialiasing \"3\"")) << text;
    EXPECT_TRUE(holds(text, "ShadowDistance \"70\"")) << text;
    EXPECT_FALSE(holds(text, "[Game]")) << "Game waits for the first apply:\n" << text;
    EXPECT_FALSE(ui->custom) << "filling the controls is no change of the user's";
    // The switch to Custom comes a frame after a change, so the flag has to be checked again after
    // one more step.
    tw.step();
    EXPECT_FALSE(ui->custom);
}

// Choosing a preset fills the controls at once, while the renderer and the file wait for
// ApplyAllSettings(). Half-size textures show the two scales: index 2 in the drop-down, limit 1 in
// the renderer.
TEST_F(UICustomOptionsTest, PresetFillsTheDropdownsAndApplyWritesBothSections) {
    start(false);
    ASSERT_EQ(ui->QualityDropdown->options.size(), 3u) << "Low, High, Custom";
    ui->QualityDropdown->setValue(0);  // "Low"

    EXPECT_TRUE(ui->qChanged);
    EXPECT_EQ(ui->QualityLevel, 0);
    EXPECT_EQ(ui->VSyncDropdown->value(), 2);
    EXPECT_EQ(ui->TextureQualityDropdown->value(), 2);
    EXPECT_EQ(ui->ShadowDistanceSlider->value(), 20.0f);
    EXPECT_TRUE(ui->vsyncChanged);
    // Filling the controls raises change flags too, as vsyncChanged shows. This is the frame in
    // which those flags could be mistaken for single changes by the user and switch the screen to
    // Custom.
    tw.step();
    EXPECT_FALSE(ui->custom) << "a chosen preset is not a custom set-up";

    ui->VolumeSlider->setValue(0.25f);
    ui->ApplyAllSettings();
    tw.step();
    EXPECT_EQ(QualitySettings::vSyncCount(), 2);
    EXPECT_EQ(QualitySettings::masterTextureLimit(), 1) << "half size is limit 1";
    EXPECT_EQ(QualitySettings::blendWeights(), SkinWeights::TwoBones);
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::HardOnly);
    // Applying also clears the pending flag, so the setting no longer counts as changed.
    EXPECT_FALSE(ui->vsyncChanged);
    const std::string text = file();
    EXPECT_TRUE(holds(text, "GraphicQuality \"0\"")) << text;
    EXPECT_TRUE(holds(text, "ShadowDistance \"20\"")) << text;
    // Sensitivity was neither stored nor moved, so it is written as 0. The search text spans three
    // lines and therefore also fixes their order.
    EXPECT_TRUE(holds(text, "[Game]\nVolume \"0.25\"\nSensitivity \"0\"")) << text;
}

// A single change is recorded at once in its own level and flag. The next frame then moves the
// quality drop-down to index 2, the Custom entry behind Low and High.
TEST_F(UICustomOptionsTest, OneChangeSwitchesToCustomOnTheNextFrame) {
    start(false);
    ui->AntialiasingDropdown->setValue(1);
    EXPECT_TRUE(ui->antiaChanged);
    EXPECT_EQ(ui->AntialiasingLevel, 1);
    EXPECT_FALSE(ui->custom);
    tw.step();
    EXPECT_TRUE(ui->custom);
    EXPECT_EQ(ui->QualityDropdown->value(), 2);
    EXPECT_EQ(ui->QualityLevel, 2);
    // Index 1 stands for 2 samples, so reading 4 shows that the renderer still has its earlier
    // value.
    EXPECT_EQ(QualitySettings::antiAliasing(), 4) << "nothing applies before apply";

    ui->QualityDropdown->setValue(1);  // "High", once custom: only recorded
    EXPECT_EQ(ui->QualityLevel, 1);
    EXPECT_EQ(ui->AntialiasingDropdown->value(), 1);
}

// Both renderer values are set to 0 first, so the 4 samples and 2 cascades must come from the
// file. Stored indices pass through the conversions: texture index 1 becomes limit 2, blend index
// 0 becomes one bone and cascade index 1 becomes 2 cascades.
TEST_F(UICustomOptionsTest, LevelStartAppliesEveryStoredValueWithoutWriting) {
    box.writeConfig(stored("40"));
    QualitySettings::setAntiAliasing(0);
    QualitySettings::setShadowCascades(0);
    start(true);

    EXPECT_EQ(QualitySettings::antiAliasing(), 4) << "index 2 is 4 samples";
    EXPECT_EQ(QualitySettings::shadowCascades(), 2);
    EXPECT_EQ(QualitySettings::masterTextureLimit(), 2);
    EXPECT_EQ(QualitySettings::blendWeights(), SkinWeights::OneBone);
    EXPECT_EQ(QualitySettings::vSyncCount(), 2);
    EXPECT_EQ(QualitySettings::shadowResolution(), ShadowResolution::Low);
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::HardOnly);
    EXPECT_EQ(QualitySettings::shadowProjection(), ShadowProjection::CloseFit);
    EXPECT_TRUE(profile->getSetting<Grain>()->enabled);
    EXPECT_EQ(ui->ShadowDistanceSlider->value(), 40.0f);
    EXPECT_FLOAT_EQ(ui->VolumeSlider->value(), 0.5f);
    EXPECT_FLOAT_EQ(ui->SensitivitySlider->value(), 3.0f);
    // Two more frames give a delayed write time to happen before the whole text is compared.
    tw.step(2);
    EXPECT_EQ(file(), stored("40")) << "a level start never writes the file";
}

// In the menu the stored index 2 is shown in the drop-down, but its 4 samples do not reach the
// renderer. Writing Graphic back must also preserve the Game section, which is why the volume line
// is checked.
TEST_F(UICustomOptionsTest, MenuStartAppliesOnlyThePostProcessingAndRewritesGraphic) {
    box.writeConfig(stored("40"));
    QualitySettings::setAntiAliasing(8);
    // Read back instead of assumed to be 8, so the later comparison holds whatever the setter
    // makes of the request.
    const int samples = QualitySettings::antiAliasing();
    start(false);

    EXPECT_EQ(QualitySettings::antiAliasing(), samples);
    EXPECT_TRUE(profile->getSetting<Grain>()->enabled);
    EXPECT_EQ(ui->AntialiasingDropdown->value(), 2);
    const std::string text = file();
    // The inequality is the evidence of a write, so it needs the rewritten text to differ from
    // kStored in at least one character.
    EXPECT_NE(text, stored("40")) << "Graphic is written back";
    EXPECT_TRUE(holds(text, "Antialiasing \"2\"")) << text;
    EXPECT_TRUE(holds(text, "[Game]\nVolume \"0.5\"")) << text;
}

// One stored distance that is not a whole number. The field text goes into stored(), shown is the
// slider value expected after the load, and logged is a fragment that the log must contain.
struct StoredDistance {
    const char* name;
    const char* text;
    float shown;
    const char* logged;
};

// Adds a parameter to the fixture above, whose base is plain ::testing::Test, so SetUp() and
// start() are shared with the other tests.
struct UICustomOptionsStoredDistanceTest : UICustomOptionsTest, ::testing::WithParamInterface<StoredDistance> {};

// A bad distance falls back to 0 and must not stop the load. Volume stands after the bad entry in
// the file, so its 0.5 shows that reading went on; the two renderer values start at 0, so 4 and 2
// show that the stored ones were applied.
TEST_P(UICustomOptionsStoredDistanceTest, OddValueIsReportedAndTheRestStillApplies) {
    box.writeConfig(stored(GetParam().text));
    QualitySettings::setAntiAliasing(0);
    QualitySettings::setShadowCascades(0);
    start(true);

    EXPECT_TRUE(tw.logContains(GetParam().logged)) << tw.logText();
    EXPECT_EQ(ui->ShadowDistanceSlider->value(), GetParam().shown);
    EXPECT_EQ(QualitySettings::antiAliasing(), 4);
    EXPECT_EQ(QualitySettings::shadowCascades(), 2);
    EXPECT_FLOAT_EQ(ui->VolumeSlider->value(), 0.5f);
    EXPECT_TRUE(ui->isLoaded);
}

// The fraction is rejected, not rounded to 40 or 41, and the plain text is reported with its
// section and key. The name field becomes part of the test name, so gtest needs it to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Values, UICustomOptionsStoredDistanceTest,
    ::testing::Values(StoredDistance{"FractionGivesTheDefault", "40.5", 0.0f,
                                     "ShadowDistance \"40.5\" is not a whole number; using the default 0"},
                      StoredDistance{"TextGivesTheDefault", "far", 0.0f, "Graphic/ShadowDistance holds \"far\""}),
    [](const ::testing::TestParamInfo<StoredDistance>& info) { return std::string(info.param.name); });

// Index 9 lies outside the three-entry list. It is logged and the renderer keeps its former
// filtering, while the other stored values still apply. The 15 is the length of Anisotropic "0"
// with its quotes, so the replacement leaves the line break in place.
TEST_F(UICustomOptionsTest, OutOfRangeStoredIndicesLeaveTheRendererAlone) {
    std::string text = stored("40");
    text.replace(text.find("Anisotropic \"0\""), 15, "Anisotropic \"9\"");
    box.writeConfig(text);
    const AnisotropicFiltering before = QualitySettings::anisotropicFiltering();
    start(true);
    EXPECT_EQ(QualitySettings::anisotropicFiltering(), before);
    EXPECT_TRUE(tw.logContains("anisotropic filtering index 9")) << tw.logText();
    EXPECT_EQ(QualitySettings::antiAliasing(), 4);
}

// Five modes collapse into three sizes because entries with equal width and height count once,
// whatever their third number. The input starts with 1280x720, yet 1920x1080 must come first, so
// the list is sorted. The current size is therefore preselected at index 1.
TEST_F(UICustomOptionsTest, ResolutionsAreListedOnceLargestFirst) {
    Screen::setResolutions({{1280, 720, 60}, {1280, 720, 144}, {1920, 1080, 60}, {1920, 1080, 75}, {800, 600, 60}});
    Screen::setResolution(1280, 720, true);
    start(false);

    ASSERT_EQ(ui->Resolutions.size(), 3u);
    EXPECT_EQ(ui->Resolutions[0], Vector2(1920.0f, 1080.0f));
    EXPECT_EQ(ui->Resolutions[2], Vector2(800.0f, 600.0f));
    std::vector<std::string> entries;
    for (const DropdownOption& o : ui->ResolutionDropdown->options) entries.push_back(o.text);
    EXPECT_EQ(entries, (std::vector<std::string>{"1920x1080", "1280x720", "800x600"}));
    EXPECT_EQ(ui->ResolutionDropdown->value(), 1);
    EXPECT_FALSE(ui->resChanged) << "showing the current size is no change";

    // The drop-down index stands for the entry at the same position in Resolutions, so both lists
    // must keep the same order: index 2 is 800x600.
    ui->ResolutionDropdown->setValue(2);
    ui->ApplyAllSettings();
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);
}

// The control pointers stay null here. Neither startup nor an explicit ApplyGraphic(true) may add
// a Graphic section, and the file is compared as a whole to catch any change.
TEST_F(UICustomOptionsTest, ScreenWithoutGraphicsControlsNeverWritesGraphic) {
    box.writeConfig("[Game]\nVolume \"0.5\"\n");
    tw.world().holdLifecycle();
    GameObject& object = tw.create("Options");
    object.addComponent<ConfigHandler>();
    object.addComponent<InputController>();
    ui = &object.addComponent<UICustomOptions>();
    tw.world().releaseLifecycle();
    tw.step(2);
    ui->ApplyGraphic(true);
    tw.step();
    EXPECT_EQ(file(), "[Game]\nVolume \"0.5\"\n") << "zeros in place of the player's settings";
}

// Without its companions the screen logs the error and does not fill its controls. The quality
// list is created empty, so it would have gained entries had startup gone on.
TEST_F(UICustomOptionsTest, MissingCompanionsAreReportedAndTheScreenStaysIdle) {
    tw.world().holdLifecycle();
    GameObject& object = tw.create("Options");
    ui = &object.addComponent<UICustomOptions>();
    ui->QualityDropdown = &dropdown("Quality", 0);
    tw.world().releaseLifecycle();
    tw.step(2);
    EXPECT_TRUE(tw.logContains("Options Error: UICustomOptions does not work without ConfigHandler and InputController script!"));
    EXPECT_TRUE(ui->QualityDropdown->options.empty());
    EXPECT_FALSE(ui->isLoaded);
}

/// Drop-down index to renderer value and back.
struct Conversion {
    const char* name;
    // Pointers to member functions let one test body run four pairs of conversions.
    int (UICustomOptions::*toValue)(int);
    int (UICustomOptions::*toIndex)(int);
    // Pairs here are {index, value}; in the next list they are {value, index}. The lists are not
    // mirror images, because fallbacks do not reverse: texture index 4 gives limit 0, but limit 0
    // gives index 3.
    std::vector<std::array<int, 2>> indexToValue;
    std::vector<std::array<int, 2>> valueToIndex;
};

struct UICustomOptionsConversionTest : ::testing::TestWithParam<Conversion> {};

TEST_P(UICustomOptionsConversionTest, MapsBothWays) {
    // Created without a world or controls, so the conversions have to work from their argument
    // alone.
    UICustomOptions options;
    const Conversion& c = GetParam();
    for (const auto& [index, value] : c.indexToValue) {
        // The inner parentheses are required, since a call binds more tightly than the .*
        // operator.
        EXPECT_EQ((options.*c.toValue)(index), value) << "index " << index;
    }
    for (const auto& [value, index] : c.valueToIndex) {
        EXPECT_EQ((options.*c.toIndex)(value), index) << "value " << value;
    }
}

// Unknown inputs fall back to 0, such as anti-aliasing index 7 or 6 samples. Texture quality runs
// backwards: index i gives limit 3 - i for 0 to 3, so index 1 gives 2, and the too large limit 5
// shares index 0 with limit 3. Blend weights and cascades agree on indices 1 and 2, which give 2
// and 4, but index 0 means one bone in the first and 0 cascades in the second.
INSTANTIATE_TEST_SUITE_P(
    Conversions, UICustomOptionsConversionTest,
    ::testing::Values(
        Conversion{"Antialiasing", &UICustomOptions::ConvertAALevel, &UICustomOptions::DDAntialiasingLevel,
                   {{0, 0}, {1, 2}, {2, 4}, {3, 8}, {7, 0}}, {{0, 0}, {2, 1}, {4, 2}, {8, 3}, {6, 0}}},
        Conversion{"TextureQuality", &UICustomOptions::ConvertTQLevel, &UICustomOptions::DDTextureQuality,
                   {{0, 3}, {1, 2}, {2, 1}, {3, 0}, {4, 0}, {-1, 0}}, {{0, 3}, {3, 0}, {5, 0}}},
        Conversion{"BlendWeights", &UICustomOptions::ConvertBWLevel, &UICustomOptions::DDBlendWeightsLevel,
                   {{0, 1}, {1, 2}, {2, 4}, {3, 0}}, {{4, 2}, {2, 1}, {1, 0}, {255, 0}}},
        Conversion{"ShadowCascades", &UICustomOptions::ConvertSCLevel, &UICustomOptions::DDSCascadesLevel,
                   {{0, 0}, {1, 2}, {2, 4}, {3, 0}}, {{4, 2}, {2, 1}, {1, 0}, {0, 0}}}),
    [](const ::testing::TestParamInfo<Conversion>& info) { return std::string(info.param.name); });

}  // namespace
