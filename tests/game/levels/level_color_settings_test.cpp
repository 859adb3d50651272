/*
 * Builds colour profiles whose values reveal their slot, then checks which one the settings apply
 * to camera, fog, sun, sky and materials. The first part covers the choice made at the start from
 * difficulty, challenge and quality. The second part runs timed blends between profiles, directly
 * and through the stairs trigger that starts the morpher. Render and quality settings are global,
 * so each world sets them up again before its checks.
 */
#include "game/levels/level_color_settings.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/time.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/testing/test_world.hpp"
#include "game/framework/game_data.hpp"
#include "game/levels/apartment_morpher.hpp"
#include "game/levels/repeat_apartment_floor_trigger.hpp"

namespace {

/// Slot s of the profiles carries colours whose red channel is s / 10, fog s x 10 + 25 m and its own skybox.
LevelColorProfile profileFor(int slot) {
    LevelColorProfile p;
    const float r = static_cast<float>(slot) / 10.0f;
    // Green carries the colour's index, so a swap between colours of one profile shows as well:
    // colour 4 of slot 3 is (0.3, 0.4, 0.5).
    for (int i = 0; i < 6; ++i) p.colors.push_back({r, static_cast<float>(i) / 10.0f, 0.5f, 1.0f});
    p.fogLength = static_cast<float>(slot) * 10.0f + 25.0f;
    // The clip distance is kept 5 m from the fog length so that a test can tell which of the two
    // was used. Slot 4 has fog 65 and clip 70.
    p.camClip = p.fogLength + 5.0f;
    p.skyBoxMat = std::make_shared<engine::Material>("sky" + std::to_string(slot));
    p.skyBoxMat->setColor("_SunTint", {r, r, r, 1.0f});
    p.skyBoxMat->setFloat("_SunStrength", r);
    p.skyBoxMat->setColor("_Color", {r, 0.0f, 0.0f, 1.0f});
    p.skyBoxMat->setColor("_GroundColor", {0.0f, r, 0.0f, 1.0f});
    p.skyBoxMat->setFloat("_HdrExposure", 1.0f + r);
    return p;
}

// A level with nine profiles and one object for each thing the settings touch. BlendWorld builds
// on it for the tests that run over time.
struct ColourWorld {
    engine::testing::TestWorld tw{0.02f};
    GameData& data = tw.create("GameData").addComponent<GameData>();
    engine::GameObject& settingsObject = tw.create("LevelColorSettings");
    LevelColorSettings* settings = nullptr;
    engine::Camera& cam = tw.create("PlayerCam").addComponent<engine::Camera>();
    engine::Light& sun = tw.create("Sun").addComponent<engine::Light>();
    engine::GameObject& fog = tw.create("PlayerFog");
    engine::GameObject& splat = tw.create("BloodSplat");
    engine::MeshRenderer& bed = tw.create("Bed").addComponent<engine::MeshRenderer>();
    std::shared_ptr<engine::Texture> set0 = std::make_shared<engine::Texture2D>(), set1 = std::make_shared<engine::Texture2D>();

    explicit ColourWorld(DifficultyChosen d = DifficultyChosen::Normal, ChallengeChosen c = ChallengeChosen::Normal,
                         int quality = 1) {
        GameData::instance = &data;
        data.difficultyChosen = d;
        data.challengeChosen = c;
        engine::QualitySettings::setQualityLevel(quality);
        // The object stays inactive while its fields are filled, so that the component does not
        // start with empty lists. Activating it and stepping once then runs the set-up on complete
        // data.
        settingsObject.setActive(false);
        settings = &settingsObject.addComponent<LevelColorSettings>();
        for (int slot = 0; slot < 9; ++slot) settings->profiles.push_back(profileFor(slot));
        for (int i = 0; i < 3; ++i) settings->mats.push_back(std::make_shared<engine::Material>("level" + std::to_string(i)));
        settings->playerCam = &cam;
        settings->directionalLight = &sun;
        settings->playerFog = &fog.transform();
        settings->groundMats = {std::make_shared<engine::Material>("ground")};
        // The two textures are told apart by pointer only; their contents play no part.
        settings->groundMatsTex = {set0, set1};
        settings->podiumMat = std::make_shared<engine::Material>("podium");
        settings->podiumMatTex = {set0, set1};
        settings->bloodSplatsInLevel = {&splat};
        settings->bedRenderer = &bed;
        // This material is put on the bed when the splats are hidden, whatever its field name
        // suggests. With the splats shown, the bed does not wear it.
        settings->bloodBedMat = std::make_shared<engine::Material>("cleanBed");
        settingsObject.setActive(true);
        tw.step();
    }

    /// The slot whose colours level material 1 shows.
    int shownSlot() const { return static_cast<int>(settings->mats[1]->color().r * 10.0f + 0.5f); }
    // Anything other than set1 counts as set 0, including a material without a texture.
    int textureSet() const { return settings->groundMats[0]->mainTexture() == set1 ? 1 : 0; }
};

// One start configuration with the profile slot, texture set and splat state it must lead to. A
// farPlane above 0 replaces both the clip distance and the fog end.
struct StartCase {
    const char* name;
    DifficultyChosen difficulty;
    ChallengeChosen challenge;
    int quality;
    int slot;
    int textureSet;
    bool splatsShown;
    float farPlane;  // 0: the profile's own
};

class SetupProfileTest : public testing::TestWithParam<StartCase> {};

TEST_P(SetupProfileTest, PicksTheProfileTextureSetAndSplats) {
    const StartCase& c = GetParam();
    ColourWorld w(c.difficulty, c.challenge, c.quality);
    EXPECT_EQ(w.shownSlot(), c.slot);
    EXPECT_EQ(w.textureSet(), c.textureSet);
    EXPECT_EQ(w.settings->podiumMat->mainTexture(), c.textureSet == 1 ? w.set1 : w.set0);
    EXPECT_EQ(w.splat.activeSelf(), c.splatsShown);
    EXPECT_EQ(w.bed.sharedMaterial() == w.settings->bloodBedMat, !c.splatsShown);
    const LevelColorProfile& p = w.settings->profiles[static_cast<std::size_t>(c.slot)];
    // A quality cap applies to camera and fog alike. Slot 1 has clip 40 and fog 35, and both
    // become 15 at quality 3.
    EXPECT_EQ(w.cam.farClipPlane, c.farPlane > 0.0f ? c.farPlane : p.camClip);
    EXPECT_EQ(engine::RenderSettings::fogEndDistance(), c.farPlane > 0.0f ? c.farPlane : p.fogLength);
    EXPECT_EQ(engine::RenderSettings::skybox(), p.skyBoxMat);
    // Each use has a fixed colour index: 4 for the background, 5 for the sun, 0 for the tint of
    // the first level material.
    EXPECT_EQ(w.cam.backgroundColor, p.colors[4]);
    EXPECT_EQ(w.sun.color, p.colors[5]);
    EXPECT_EQ(w.settings->mats[0]->getColor("_TintColor"), p.colors[0]);
}

// Rovedov, Normal, Hard and Nightmare lead to slots 0 to 3, and Easy shares slot 1. Halloween and
// DebugMode are paired with a challenge and lead to slots 6 to 8. Slots 4 and 5 do not occur here;
// the blend tests use them as targets.
INSTANTIATE_TEST_SUITE_P(
    Starts, SetupProfileTest,
    testing::Values(StartCase{"Normal", DifficultyChosen::Normal, ChallengeChosen::Normal, 1, 1, 0, true, 0.0f},
                    StartCase{"Easy", DifficultyChosen::Easy, ChallengeChosen::Normal, 1, 1, 0, true, 0.0f},
                    StartCase{"RovedovHidesTheSplats", DifficultyChosen::Rovedov, ChallengeChosen::Normal, 1, 0, 0, false, 0.0f},
                    StartCase{"HardTakesTextureSet1", DifficultyChosen::Hard, ChallengeChosen::Normal, 1, 2, 1, true, 0.0f},
                    StartCase{"Nightmare", DifficultyChosen::Nightmare, ChallengeChosen::Normal, 1, 3, 0, true, 0.0f},
                    StartCase{"HalloweenOnHard", DifficultyChosen::Halloween, ChallengeChosen::Hard, 1, 6, 0, true, 0.0f},
                    StartCase{"HalloweenOnExtreme", DifficultyChosen::Halloween, ChallengeChosen::Extreme, 1, 7, 0, true, 0.0f},
                    StartCase{"DebugModeOnPractice", DifficultyChosen::DebugMode, ChallengeChosen::Practice, 1, 8, 0, true, 0.0f},
                    StartCase{"CheapestQualityCapsAt15", DifficultyChosen::Normal, ChallengeChosen::Normal, 3, 1, 0, true, 15.0f},
                    StartCase{"LowQualityCapsAt20", DifficultyChosen::Hard, ChallengeChosen::Normal, 2, 2, 1, true, 20.0f}),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

TEST(LevelColorSettingsTest, ShortProfileListsAndTextureListsAreLoggedNotRead) {
    ColourWorld w(DifficultyChosen::Hard);
    // Two profiles leave slots 0 and 1. Hard asks for slot 2 and the fake morning for slot 4, so
    // both are out of range, as is texture set 1 in a list of one.
    w.settings->profiles.resize(2);
    w.settings->groundMatsTex.resize(1);
    // Clearing the log drops what the constructor's own set-up wrote, so the messages below come
    // from these two calls.
    w.tw.clearLog();
    w.settings->SetupProfile();
    w.settings->SetupFakeMorning();
    EXPECT_TRUE(w.tw.logContains("no colour profile 2")) << w.tw.logText();
    EXPECT_TRUE(w.tw.logContains("no colour profile 4")) << w.tw.logText();
    EXPECT_TRUE(w.tw.logContains("groundMatsTex has no texture set 1")) << w.tw.logText();
}

struct BlendWorld : ColourWorld {
    engine::GameObject& apartment = tw.create("Apartment");
    ApartmentMorpher& morpher = apartment.addComponent<ApartmentMorpher>();
    // The base has already stepped before the morpher exists, so one more step is needed for the
    // morpher to start.
    BlendWorld() { tw.step(); }

    /// Physics steps until the morpher's current profile is the one with fog `fogLength`.
    int stepsUntilCurrentIs(float fogLength, int limit) {
        int steps = 0;
        // The fog length serves as the profile's identity, since it differs for every slot. If the
        // profile never arrives, the result equals limit, which the caller's check on the step
        // count then rejects.
        while (morpher.currentProfile.fogLength != fogLength && steps < limit) {
            tw.step();
            ++steps;
        }
        return steps;
    }
};

TEST(LevelColorSettingsTest, ABlendAtSpeedPoint1TakesAbout500StepsAndLeavesTheTargetSkyboxAsStored) {
    BlendWorld w;
    ASSERT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    LevelColorProfile from = w.settings->profiles[1];
    // The struct is a copy, but skyBoxMat is a shared pointer. Changes made to the sky during the
    // blend therefore reach the material stored in the profile, which is why its values are noted
    // before the blend.
    LevelColorProfile to = w.settings->profiles[4];
    to.staticSkyBox = std::make_shared<engine::Material>("staticSky");
    const engine::Color storedTint = to.skyBoxMat->getColor("_SunTint");
    const float storedExposure = to.skyBoxMat->getFloat("_HdrExposure");

    w.settings->SmoothLevelColorChange(to, from, 0.1f);
    EXPECT_EQ(engine::RenderSettings::skybox(), to.skyBoxMat) << "the target skybox is shown from the first step";
    EXPECT_EQ(to.skyBoxMat->getColor("_SunTint"), from.skyBoxMat->getColor("_SunTint")) << "starting from the shown sky";
    // Five seconds are 250 steps of 0.02 s, half of the blend. Between red 0.1 and 0.4 the middle
    // is 0.25, and the wide bounds leave the shape of the curve open.
    w.tw.stepSeconds(5.0f);
    const float halfway = w.settings->mats[1]->color().r;
    EXPECT_GT(halfway, 0.12f);
    EXPECT_LT(halfway, 0.38f);

    // At speed 0.1 a step adds 0.1 * 0.02 = 0.002, so the full blend takes 500 steps, of which 250
    // have already run.
    const int steps = 250 + w.stepsUntilCurrentIs(to.fogLength, 400);
    EXPECT_NEAR(steps, 500, 3);
    // Once the blend is over, the static skybox takes the place of the blended one.
    EXPECT_EQ(engine::RenderSettings::skybox(), to.staticSkyBox);
    EXPECT_EQ(to.skyBoxMat->getColor("_SunTint"), storedTint) << "the profile's own skybox is not left drifted";
    EXPECT_EQ(to.skyBoxMat->getFloat("_HdrExposure"), storedExposure);
    EXPECT_NEAR(w.settings->mats[1]->color().r, 0.4f, 0.002f) << "the level keeps the last blend value";
    // The tolerance leaves room for a last value just short of the target: from 35 to 65, one
    // linear step of 0.002 is 0.06.
    EXPECT_NEAR(engine::RenderSettings::fogEndDistance(), to.fogLength, 0.1f);
    // The far plane ends at the fog length of 65, not at the profile's camClip of 70.
    EXPECT_NEAR(w.cam.farClipPlane, to.fogLength, 0.1f) << "a target fog beyond 15 m moves the far plane along";
}

TEST(LevelColorSettingsTest, TheRepeatStairsLiftThePlayerEachTimeAndMorphOnlyTheFirst) {
    BlendWorld w;
    // The stairs are climbed with slot 4 as the current profile, the starting point of the blend
    // to slot 5.
    w.morpher.currentProfile = w.settings->profiles[4];
    engine::GameObject& player = w.tw.create("Player");
    player.setTag("Player");
    player.transform().setPosition({1.0f, 2.0f, 3.0f});
    engine::BoxCollider& body = player.addComponent<engine::BoxCollider>();
    RepeatApartmentFloorTrigger& stairs = w.tw.create("Stairs").addComponent<RepeatApartmentFloorTrigger>();
    engine::GameObject& stranger = w.tw.create("Crate");
    engine::BoxCollider& crate = stranger.addComponent<engine::BoxCollider>();

    // The untagged crate goes first, while the morph is still available, to show that it neither
    // moves nor uses it up.
    stairs.onTriggerEnter(crate);
    EXPECT_EQ(stranger.transform().position(), engine::Vector3::zero()) << "only the player is lifted";
    EXPECT_TRUE(w.morpher.apartmentIsSpawned);

    stairs.onTriggerEnter(body);
    // Each climb adds 3 to the height and leaves x and z alone: 2 becomes 5, and 8 on the second
    // climb.
    EXPECT_EQ(player.transform().position(), (engine::Vector3{1.0f, 5.0f, 3.0f}));
    EXPECT_FALSE(w.morpher.apartmentIsSpawned);
    w.tw.stepSeconds(2.1f);
    EXPECT_TRUE(w.morpher.musicTurnedDown) << "the nightmare floor turns the pitch down";
    // At speed 0.5 a blend needs about 100 steps, or 2 seconds, so 25 seconds leave ample room for
    // any waits around it.
    w.tw.stepSeconds(25.0f);
    EXPECT_EQ(w.morpher.currentProfile.fogLength, w.settings->profiles[5].fogLength) << "blended to profile 5 at 0.5";

    // The flag is cleared by hand so that a second morph would have to set it again. The 3 seconds
    // below are longer than the 2.1 after which the first morph had set it.
    w.morpher.musicTurnedDown = false;
    stairs.onTriggerEnter(body);
    EXPECT_EQ(player.transform().position(), (engine::Vector3{1.0f, 8.0f, 3.0f}));
    w.tw.stepSeconds(3.0f);
    EXPECT_FALSE(w.morpher.musicTurnedDown) << "no second morph";
}

}  // namespace
