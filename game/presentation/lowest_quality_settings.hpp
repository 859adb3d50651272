// The settings page's per-level scene set-up (lights, effects and cameras of each graphics level).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/post_process_layer.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shader.hpp"

/// Dresses the scene for the renderer's quality level: level 3 the mobile set-up, level 2 the
/// lowest, any other the normal one. Acts at its first frame and whenever the settings page or the
/// main menu asks; objects hidden by the mobile set-up are never shown again by another level.
class LowestQualitySettings : public engine::Behaviour {
public:
    /// Materials whose shader is swapped per level.
    std::vector<std::shared_ptr<engine::Material>> materials;
    std::shared_ptr<engine::Shader> diffuseShader;
    std::shared_ptr<engine::Shader> diffuseFastShader;
    std::shared_ptr<engine::Shader> diffuseMobile;
    /// Every light of the scene, found at the first frame.
    std::vector<engine::Ref<engine::Light>> lights;
    /// The camera to adjust; optional.
    engine::Ref<engine::Camera> camFov;
    /// The camera's post-processing component; optional.
    engine::Ref<engine::PostProcessLayer> PPB;
    /// Mirror renderers; empty slots are skipped.
    std::vector<engine::Ref<engine::Renderer>> mirrors;
    /// One material per mirror, in the same order.
    std::vector<std::shared_ptr<engine::Material>> normalMirrorMat;
    std::shared_ptr<engine::Material> lowqualitymirrormat;
    /// Hidden on the mobile level.
    std::vector<engine::Ref<engine::GameObject>> mobileSettingsObjectRemove;

    void onFirstFrame() override;

    /// Applies the renderer's current quality level to the scene.
    void ResetGraphicSettings();
    void SetupForMobile();
    void SetupForLowest();
    void SetupForNormal();

    static void describe(engine::TypeInfo<LowestQualitySettings>& t);

private:
    void setCamera(engine::CameraClearFlags clear, float farClip);
    void setShader(const std::shared_ptr<engine::Shader>& shader);
    void setShadows(engine::LightShadows shadows);
    void setLowMirrors();
};
