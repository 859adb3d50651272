// The blood overlay of the main camera: its strength and the material that draws it over each image.
#pragma once

#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/render/material.hpp"
#include "engine/render/shader.hpp"
#include "engine/render/texture.hpp"

class CameraBloodEffect : public engine::Behaviour {
public:
    /// Made from bloodShader on first use.
    std::shared_ptr<engine::Material> material;
    std::shared_ptr<engine::Texture> bloodTexture;
    std::shared_ptr<engine::Texture> bloodNormalMap;
    /// Overlay strength; only the health component writes it.
    float bloodAmount = 0.0f;
    float distortion = 1.0f;
    std::shared_ptr<engine::Shader> bloodShader;

    /// Each rendered image: without a shader the image passes unchanged, else the material is set up for it.
    void onLateFrame() override;

    static void describe(engine::TypeInfo<CameraBloodEffect>& t);
};
