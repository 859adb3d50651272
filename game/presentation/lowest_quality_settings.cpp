/*
 * Fits camera, fog, shaders, shadows, mirrors and post-processing to the renderer's quality level.
 * ResetGraphicSettings reads the level, handles post-processing itself and leaves the rest to one
 * of three set-ups, which pass different values to the same small helpers. The light list must be
 * filled before a set-up runs, since shadows are changed only on the lights in it.
 */
#include "game/presentation/lowest_quality_settings.hpp"

#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/render/post_process_volume.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/render/render_settings.hpp"
#include "game/framework/zemt_game_manager.hpp"

void LowestQualitySettings::onFirstFrame() {
    // Replaces whatever the scene data put in the list, so no light is entered twice. Lights added
    // to the scene later are not in it.
    lights.clear();
    for (engine::Light* light : engine::GameObject::findObjectsOfType<engine::Light>()) lights.emplace_back(light);
    ResetGraphicSettings();
}

void LowestQualitySettings::ResetGraphicSettings() {
    const int level = engine::QualitySettings::getQualityLevel();
    // Post-processing stays on for levels 0 and 1 and goes off from level 2 up.
    if (engine::PostProcessLayer* layer = PPB.get()) layer->setEnabled(level < 2);
    if (ZEMT_GameManager* hub = ZEMT_GameManager::instance.get()) {
        // Profile 0 serves the levels below 3, profile 1 the others. With a single profile in the
        // hub, level 3 keeps the one already set.
        const std::size_t wanted = level < 3 ? 0 : 1;
        engine::PostProcessVolume* volume = hub->postProcessVolume.get();
        if (volume != nullptr && wanted < hub->profiles.size()) volume->setProfile(hub->profiles[wanted]);
    }
    engine::log::info(std::to_string(level));
    if (level == 3) {
        SetupForMobile();
    } else if (level == 2) {
        SetupForLowest();
    } else {
        SetupForNormal();
    }
}

void LowestQualitySettings::SetupForMobile() {
    setCamera(engine::CameraClearFlags::SolidColor, 15.0f);
    // The fog ends at the far clip distance, 15 for both, so linear fog covers distant geometry
    // where the camera cuts it off.
    engine::RenderSettings::setFogEndDistance(15.0f);
    setShader(diffuseMobile);
    setShadows(engine::LightShadows::None);
    setLowMirrors();
    for (const engine::Ref<engine::GameObject>& object : mobileSettingsObjectRemove) {
        if (engine::GameObject* o = object.get()) o->setActive(false);
    }
}

void LowestQualitySettings::SetupForLowest() {
    setCamera(engine::CameraClearFlags::SolidColor, 20.0f);
    engine::RenderSettings::setFogEndDistance(20.0f);
    setShader(diffuseFastShader);
    setShadows(engine::LightShadows::None);
    setLowMirrors();
}

void LowestQualitySettings::SetupForNormal() {
    setCamera(engine::CameraClearFlags::Skybox, 50.0f);
    engine::RenderSettings::setFogEndDistance(30.0f);
    setShader(diffuseShader);
    setShadows(engine::LightShadows::Hard);
    // The low set-ups give all mirrors one material; here each gets its own back by position. With
    // 3 mirrors and 2 materials, mirror 2 keeps its current one and is reported.
    for (std::size_t i = 0; i < mirrors.size(); ++i) {
        engine::Renderer* mirror = mirrors[i].get();
        if (mirror == nullptr) continue;
        if (i < normalMirrorMat.size()) {
            mirror->setSharedMaterial(normalMirrorMat[i]);
        } else {
            engine::log::warning("LowestQualitySettings: mirror " + std::to_string(i) + " has no normal material");
        }
    }
}

void LowestQualitySettings::setCamera(engine::CameraClearFlags clear, float farClip) {
    engine::Camera* camera = camFov.get();
    // The callers set the fog themselves, so it changes even without a camera.
    if (camera == nullptr) return;
    camera->clearFlags = clear;
    camera->farClipPlane = farClip;
}

void LowestQualitySettings::setShader(const std::shared_ptr<engine::Shader>& shader) {
    // A level whose shader the scene leaves unset keeps the materials as they are.
    if (!shader) return;
    // Materials are held by shared_ptr, so the new shader shows wherever else the same material is
    // used.
    for (const auto& material : materials) {
        if (material) material->setShader(shader);
    }
}

void LowestQualitySettings::setShadows(engine::LightShadows shadows) {
    for (const engine::Ref<engine::Light>& light : lights) {
        if (engine::Light* l = light.get()) l->shadows = shadows;
    }
}

void LowestQualitySettings::setLowMirrors() {
    if (!lowqualitymirrormat) return;
    for (const engine::Ref<engine::Renderer>& mirror : mirrors) {
        if (engine::Renderer* m = mirror.get()) m->setSharedMaterial(lowqualitymirrormat);
    }
}

void LowestQualitySettings::describe(engine::TypeInfo<LowestQualitySettings>& t) {
    using L = LowestQualitySettings;
    t.field("materials", &L::materials);
    t.field("diffuseShader", &L::diffuseShader);
    t.field("diffuseFastShader", &L::diffuseFastShader);
    t.field("diffuseMobile", &L::diffuseMobile);
    t.field("lights", &L::lights);
    t.field("camFov", &L::camFov);
    t.field("PPB", &L::PPB);
    t.field("mirrors", &L::mirrors);
    t.field("normalMirrorMat", &L::normalMirrorMat);
    t.field("lowqualitymirrormat", &L::lowqualitymirrormat);
    t.field("mobileSettingsObjectRemove", &L::mobileSettingsObjectRemove);
    t.method("ResetGraphicSettings", &L::ResetGraphicSettings);
    t.method("SetupForMobile", &L::SetupForMobile);
    t.method("SetupForLowest", &L::SetupForLowest);
    t.method("SetupForNormal", &L::SetupForNormal);
}
