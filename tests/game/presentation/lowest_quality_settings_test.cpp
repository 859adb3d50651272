/*
 * Checks how one component adapts a small scene to the current quality level: camera, fog, wall
 * shader, light shadows, mirror material, post-processing and an object to hide. `start` sets the
 * level, wires the scene while the lifecycle is held and runs the first frame. A table of four
 * levels checks the result of that frame. The remaining tests change the level afterwards and call
 * `ResetGraphicSettings` themselves, since they look at what a second pass changes and what it
 * leaves as it was.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/post_process_layer.hpp"
#include "engine/render/post_process_profile.hpp"
#include "engine/render/post_process_volume.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/shader.hpp"
#include "engine/testing/test_world.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/presentation/lowest_quality_settings.hpp"
#include "game/presentation/presentation_types.hpp"

using namespace engine;

namespace {

/// A scene with a camera and its post-processing, two lights, a swapped material, two mirror
/// slots (one empty) and an object hidden on mobile.
struct LowestQualitySettingsTest : ::testing::Test {
    engine::testing::TestWorld tw;
    LowestQualitySettings* quality = nullptr;
    Camera* camera = nullptr;
    PostProcessLayer* layer = nullptr;
    Light* lamp = nullptr;
    Light* sun = nullptr;
    MeshRenderer* mirror = nullptr;
    GameObject* clutter = nullptr;
    // A new fixture object is built for each test, so a shader set on these materials in one test
    // does not carry over to the next.
    std::shared_ptr<Material> wall = std::make_shared<Material>("Wall");
    std::shared_ptr<Material> mirrorMat = std::make_shared<Material>("Mirror");
    std::shared_ptr<Material> cheapMirror = std::make_shared<Material>("CheapMirror");

    void SetUp() override { registerPresentationTypes(); }

    // The level is set before the scene exists so that the first frame already sees it. The
    // lifecycle is held until all fields are assigned; otherwise the component could start up with
    // empty references.
    void start(int level) {
        QualitySettings::setQualityLevel(level);
        tw.world().holdLifecycle();
        GameObject& cam = tw.create("Camera");
        camera = &cam.addComponent<Camera>();
        layer = &cam.addComponent<PostProcessLayer>();
        lamp = &tw.create("Lamp").addComponent<Light>();
        sun = &tw.create("Sun").addComponent<Light>();
        mirror = &tw.create("Mirror").addComponent<MeshRenderer>();
        clutter = &tw.create("Clutter");
        quality = &tw.create("Quality").addComponent<LowestQualitySettings>();
        // The null entry stands for an unassigned slot, which the component has to pass over. The
        // mirror lists below have one too.
        quality->materials = {wall, nullptr};
        quality->diffuseShader = Shader::find("Legacy/Diffuse");
        quality->diffuseFastShader = Shader::find("Legacy/DiffuseFast");
        quality->diffuseMobile = Shader::find("Mobile/Diffuse");
        quality->camFov = camera;
        quality->PPB = layer;
        quality->mirrors = {mirror, nullptr};
        // Matches `mirrors` by position: entry 0 is the material that the mirror in slot 0 gets
        // back at the higher levels.
        quality->normalMirrorMat = {mirrorMat, nullptr};
        quality->lowqualitymirrormat = cheapMirror;
        quality->mobileSettingsObjectRemove = {clutter};
        tw.world().releaseLifecycle();
        tw.step();
    }
};

// One row of expectations: the level to start at, followed by the state the scene must have after
// its first frame.
struct LevelCase {
    const char* name;
    int level;
    CameraClearFlags clear;
    float farClip;
    float fogEnd;
    const char* shader;
    LightShadows shadows;
    bool cheapMirror;
    bool postProcessing;
    bool clutterShown;
};

struct LowestQualitySettingsLevelTest : LowestQualitySettingsTest, ::testing::WithParamInterface<LevelCase> {};

TEST_P(LowestQualitySettingsLevelTest, FirstFrameDressesTheSceneForTheLevel) {
    const LevelCase& c = GetParam();
    start(c.level);
    // `start` never fills `lights`, so the component must have collected the lamp and the sun
    // itself.
    EXPECT_EQ(quality->lights.size(), 2u);
    EXPECT_EQ(camera->clearFlags, c.clear);
    EXPECT_EQ(camera->farClipPlane, c.farClip);
    EXPECT_EQ(RenderSettings::fogEndDistance(), c.fogEnd);
    EXPECT_EQ(wall->shaderName(), c.shader);
    EXPECT_EQ(lamp->shadows, c.shadows);
    EXPECT_EQ(sun->shadows, c.shadows);
    // Compares shared pointers, so the mirror must hold the very same material object and not an
    // equal copy.
    EXPECT_EQ(mirror->sharedMaterial(), c.cheapMirror ? cheapMirror : mirrorMat);
    EXPECT_EQ(layer->enabled(), c.postProcessing);
    EXPECT_EQ(clutter->activeSelf(), c.clutterShown);
    EXPECT_TRUE(tw.logContains(std::to_string(c.level)));
}

// Levels 0 and 1 expect the same scene. At levels 2 and 3 the fog ends exactly at the far clip
// plane, 20 and 15, while above them it ends at 30 with the plane at 50. The clutter disappears at
// level 3 alone.
INSTANTIATE_TEST_SUITE_P(
    Levels, LowestQualitySettingsLevelTest,
    ::testing::Values(
        LevelCase{"Ultra", 0, CameraClearFlags::Skybox, 50, 30, "Legacy/Diffuse", LightShadows::Hard, false, true, true},
        LevelCase{"Normal", 1, CameraClearFlags::Skybox, 50, 30, "Legacy/Diffuse", LightShadows::Hard, false, true, true},
        LevelCase{"Lowest", 2, CameraClearFlags::SolidColor, 20, 20, "Legacy/DiffuseFast", LightShadows::None, true,
                  false, true},
        LevelCase{"Mobile", 3, CameraClearFlags::SolidColor, 15, 15, "Mobile/Diffuse", LightShadows::None, true, false,
                  false}),
    [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

// Going from level 3 to level 1 brings back the far clip plane and the normal mirror material, but
// the hidden object is not switched on again. Code that raises the level must not count on its
// return.
TEST_F(LowestQualitySettingsTest, ObjectsHiddenOnMobileStayHiddenAtHigherLevels) {
    start(3);
    ASSERT_FALSE(clutter->activeSelf());
    QualitySettings::setQualityLevel(1);
    quality->ResetGraphicSettings();
    EXPECT_FALSE(clutter->activeSelf());
    EXPECT_EQ(camera->farClipPlane, 50.0f);
    EXPECT_EQ(mirror->sharedMaterial(), mirrorMat);
}

TEST_F(LowestQualitySettingsTest, WithoutCameraOnlyTheCameraIsLeftAlone) {
    start(1);
    // The camera still exists and keeps the 50 it got at level 1. Fog and wall shader must move on
    // to their level 3 values, which shows that a missing camera does not end the pass early.
    quality->camFov = nullptr;
    QualitySettings::setQualityLevel(3);
    quality->ResetGraphicSettings();
    EXPECT_EQ(camera->farClipPlane, 50.0f);
    EXPECT_EQ(RenderSettings::fogEndDistance(), 15.0f);
    EXPECT_EQ(wall->shaderName(), "Mobile/Diffuse");
}

TEST_F(LowestQualitySettingsTest, HubVolumeTakesTheMobileProfileOnlyAtTheMobileLevel) {
    // The hub is complete before `start` runs, so it is there for the first frame.
    GameObject& hubObject = tw.create("GAMEMANAGER");
    ZEMT_GameManager& hub = hubObject.addComponent<ZEMT_GameManager>();
    PostProcessVolume& volume = hubObject.addComponent<PostProcessVolume>();
    auto normal = std::make_shared<PostProcessProfile>("Normal");
    auto mobile = std::make_shared<PostProcessProfile>("Mobile");
    hub.postProcessVolume = &volume;
    // The order matters: index 0 is used at level 2 and index 1 at level 3.
    hub.profiles = {normal, mobile};
    start(3);
    EXPECT_EQ(volume.activeProfile(), mobile);
    QualitySettings::setQualityLevel(2);
    quality->ResetGraphicSettings();
    EXPECT_EQ(volume.activeProfile(), normal);

    // With a single profile there is no index 1 to take at level 3. The volume keeps the normal
    // profile from the previous pass, and the far clip plane still drops from 20 to 15, so the
    // rest of the pass is carried out.
    hub.profiles = {normal};
    QualitySettings::setQualityLevel(3);
    quality->ResetGraphicSettings();
    EXPECT_EQ(volume.activeProfile(), normal) << "a hub without the mobile profile keeps its profile";
    EXPECT_EQ(camera->farClipPlane, 15.0f);
}

}  // namespace
