// One look of a level: skybox, material tints, ambient light, fog, camera far plane and the player's fog volume.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.hpp"  // type_info.hpp needs Component complete
#include "engine/core/type_info.hpp"
#include "engine/math/color.hpp"
#include "engine/render/material.hpp"

struct LevelColorProfile {
    std::shared_ptr<engine::Material> skyBoxMat;
    /// Replaces the skybox once the profile is fully applied; none keeps `skyBoxMat`.
    std::shared_ptr<engine::Material> staticSkyBox;
    /// [0] tint of level material 0, [1] and [2] colours of materials 1 and 2, [3] ambient, [4] fog and
    /// camera background, [5] the sun.
    std::vector<engine::Color> colors;
    /// Metres.
    float fogLength = 0.0f;
    /// Metres.
    float camClip = 0.0f;
    bool isStaticSkyBox = false;
    bool hasLightSettingsToSkyBox = false;
    float skyboxVal = 0.0f;
    bool enablePlayerFog = true;
    float playerFogY = 0.5f;
    float playerFogYScale = 63.46194f;

    static void describe(engine::TypeInfo<LevelColorProfile>& t);
};
