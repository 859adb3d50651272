/*
 * Covers post-processing profiles, which hold at most one settings object per effect type, and the
 * volumes that apply them. Parameters pair a value with an override flag, and the JSON form can
 * give the value alone or both. Profiles are shared by pointer, so the volume tests check when a
 * caller gets its own copy and when it gets the shared object. The layer is then asked which
 * volumes act on it.
 */
#include "engine/render/post_process_profile.hpp"

#include <gtest/gtest.h>

#include "engine/core/json.hpp"
#include "engine/render/post_process_layer.hpp"
#include "engine/render/post_process_volume.hpp"
#include "engine/render/render_types.hpp"
#include "engine/testing/test_world.hpp"

using namespace engine;

namespace {

struct PostProcessProfileTest : ::testing::Test {
    PostProcessProfileTest() { registerRenderTypes(); }

    // A refused profile comes back as null with the reason in error. The text must already be
    // valid JSON.
    std::shared_ptr<PostProcessProfile> load(const char* json, std::string& error) {
        return std::dynamic_pointer_cast<PostProcessProfile>(PostProcessProfile::load(Json::parse(json), error));
    }

    engine::testing::TestWorld tw;
};

}  // namespace

TEST_F(PostProcessProfileTest, LoadsEffectsWithPlainAndExplicitParameters) {
    std::string error;
    auto p = load(R"({"name": "Greyscale", "settings": [
        {"type": "ColorGrading", "saturation": -100, "tonemapper": "ACES",
         "contrast": {"overrideState": false, "value": 12}},
        {"type": "Grain", "enabled": false, "intensity": 0.4},
        {"type": "Vignette", "center": [0.4, 0.6], "color": "#FF0000"}]})",
                  error);
    ASSERT_TRUE(p) << error;
    ColorGrading* grading = nullptr;
    ASSERT_TRUE(p->tryGetSettings(grading));
    // A plain value in the document means that the parameter is overridden. The object form used
    // for contrast sets the flag by itself, so 12 is stored but not in force.
    EXPECT_TRUE(grading->saturation.overrideState);
    EXPECT_FLOAT_EQ(grading->saturation, -100.0f);
    EXPECT_EQ(grading->tonemapper.value, Tonemapper::ACES);
    EXPECT_FALSE(grading->contrast.overrideState);
    EXPECT_FLOAT_EQ(grading->contrast.value, 12.0f);
    // A parameter that the document leaves out stays without an override.
    EXPECT_FALSE(grading->temperature.overrideState);
    EXPECT_FALSE(p->getSetting<Grain>()->enabled);
    EXPECT_EQ(p->getSetting<Vignette>()->center.value, Vector2(0.4f, 0.6f));
    EXPECT_EQ(p->getSetting<Vignette>()->color.value, Color::red());
    EXPECT_FALSE(p->hasSettings<Bloom>());
    // Writing uses the explicit object form even for a parameter that was read as a plain value,
    // hence the extra "value" step.
    EXPECT_EQ(p->toJson()["settings"][0]["saturation"]["value"], -100.0f);
}

TEST_F(PostProcessProfileTest, MalformedProfilesAreRefusedWithAReason) {
    // Covers an unknown effect, a missing type, an unknown parameter, a value of the wrong type
    // and the same effect listed twice. Unknown names are errors and are not skipped, so a typing
    // mistake in a profile can't go unnoticed.
    for (const char* bad : {R"({"settings": [{"type": "Sparkle"}]})", R"({"settings": [{"intensity": 1}]})",
                            R"({"settings": [{"type": "Bloom", "glow": 1}]})",
                            R"({"settings": [{"type": "Bloom", "intensity": "lots"}]})",
                            R"({"settings": [{"type": "Bloom"}, {"type": "Bloom"}]})"}) {
        std::string error;
        EXPECT_FALSE(load(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST_F(PostProcessProfileTest, SettingsCanBeAddedAndRemovedOncePerType) {
    PostProcessProfile p("Menu");
    auto bloom = p.addSettings<Bloom>();
    bloom->intensity.setOverride(3.0f);
    // Adding a type that is already there returns the existing object with a warning, so the
    // override set above is not lost.
    EXPECT_EQ(p.addSettings<Bloom>(), bloom);
    EXPECT_TRUE(tw.logContains("already has Bloom")) << tw.logText();
    EXPECT_EQ(p.settings.size(), 1u);
    EXPECT_TRUE(p.removeSettings<Bloom>());
    // The second removal finds nothing and reports it by returning false.
    EXPECT_FALSE(p.removeSettings<Bloom>());
    EXPECT_FALSE(p.hasSettings<Bloom>());
}

TEST_F(PostProcessProfileTest, VolumeProfileIsItsOwnCopyUnlessAssigned) {
    auto shared = std::make_shared<PostProcessProfile>("Level");
    shared->addSettings<ChromaticAberration>();
    auto& volume = tw.create("volume").addComponent<PostProcessVolume>();
    volume.isGlobal = true;
    volume.sharedProfile = shared;

    // Asking for profile() gives the volume a private copy of the shared one, which then becomes
    // its active profile. Edits through it must not reach other users of sharedProfile.
    auto own = volume.profile();
    ASSERT_NE(own, shared);
    own->getSetting<ChromaticAberration>()->intensity.setOverride(1.0f);
    // The copy is deep: the settings object was duplicated too, so the shared intensity is still
    // 0.
    EXPECT_FLOAT_EQ(shared->getSetting<ChromaticAberration>()->intensity, 0.0f);
    EXPECT_EQ(volume.activeProfile(), own);

    auto mobile = std::make_shared<PostProcessProfile>("Mobile");
    volume.setProfile(mobile);
    // An assigned profile is returned as it is, with no further copy, so the caller and the volume
    // work on the same object.
    EXPECT_EQ(volume.profile(), mobile);

    auto& layer = tw.create("camera").addComponent<PostProcessLayer>();
    EXPECT_EQ(layer.activeVolumes(), std::vector<PostProcessVolume*>{&volume});
    // A global volume acts wherever it is. Once the flag is off, position counts, and at 10 units
    // from the layer's object it no longer applies.
    volume.isGlobal = false;
    volume.transform().setPosition(Vector3(0, 0, 10));
    EXPECT_TRUE(layer.activeVolumes().empty());
}

TEST_F(PostProcessProfileTest, SettingsHeldByValueAreCopies) {
    auto p = std::make_shared<PostProcessProfile>("Hub");
    p->addSettings<ColorGrading>()->saturation.setOverride(1.0f);
    // Dereferencing into a local copies the settings with their parameter values, so changing
    // working leaves the profile's saturation at 1.
    ColorGrading working = *p->getSetting<ColorGrading>();
    working.saturation.value = 0.0f;
    EXPECT_FLOAT_EQ(p->getSetting<ColorGrading>()->saturation, 1.0f);
}
