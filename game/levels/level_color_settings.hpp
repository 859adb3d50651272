// The level's colour profiles and texture sets: the starting look by difficulty, instant and blended changes.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "game/levels/level_color_profile.hpp"

class LevelColorSettings : public engine::Behaviour {
public:
    inline static engine::Ref<LevelColorSettings> instance;

    /// The level's looks by slot: 0 Rovedov, 1 normal, 2 Hard, 3 Nightmare, 4 the dream morning, 5 the
    /// nightmare floor, 6 Halloween and DebugMode, 7 the same on Extreme, 8 the same on Practice.
    std::vector<LevelColorProfile> profiles;
    /// The shared level materials tinted by colours 0, 1 and 2.
    std::vector<std::shared_ptr<engine::Material>> mats;
    engine::Ref<engine::Light> directionalLight;
    engine::Ref<engine::Camera> playerCam;
    /// The fog volume that follows the player.
    engine::Ref<engine::Transform> playerFog;

    // Texture sets: each material takes element `set` of its texture list.
    std::vector<std::shared_ptr<engine::Material>> groundMats, roomGroundMats, wallStairMats, cielingMats, roomCielingMat;
    std::shared_ptr<engine::Material> wallMats2, podiumMat, exitTileMat;
    std::vector<std::shared_ptr<engine::Texture>> groundMatsTex, roomGroundMatsTex, wallStairMatsTex, cielingMatsTex,
        roomCielingMatsTex, wallMatsTex2, podiumMatTex, exitTileMatTex;

    std::vector<engine::Ref<engine::GameObject>> bloodSplatsInLevel;
    engine::Ref<engine::Renderer> bedRenderer;
    /// What the bed shows once the blood splats are hidden.
    std::shared_ptr<engine::Material> bloodBedMat;

    void onCreate() override { instance = this; }
    void onFirstFrame() override { SetupProfile(); }

    /// Texture set 0, then the profile of the chosen difficulty and challenge.
    void SetupProfile();
    /// Applies a profile at once.
    void SetLevelProfile(const LevelColorProfile& profile);
    void SwitchTextureToIndex(int index);
    void ToggleBloodSplatsInLevel(bool toggle);
    /// Texture set 0, colour profile 4 and the level's blood splats hidden.
    void SetupFakeMorning();
    /// Applies colour profile 1.
    void SetupNormalProfile();
    /// Blends from colour profile 1 to profile 4 at speed 0.1.
    void ChangeToDreamStateColor();
    /// Blends from `profileFrom` to `profileTo`, adding physics step x `speed` to the blend each step;
    /// at the end the apartment morpher's current profile becomes `profileTo`.
    void SmoothLevelColorChange(LevelColorProfile profileTo, LevelColorProfile profileFrom, float speed);

    static void describe(engine::TypeInfo<LevelColorSettings>& t);

private:
    engine::Sequence smoothLevelColorChange(LevelColorProfile profileTo, LevelColorProfile profileFrom, float speed);
    /// Profile `slot`, or null with a log line when the level has none there.
    const LevelColorProfile* profileAt(int slot) const;
    /// Level material `index`, or null when the level has none there.
    engine::Material* levelMat(std::size_t index) const;
    void applyColors(const engine::Color& tint, const engine::Color& mat1, const engine::Color& mat2,
                     const engine::Color& ambient, const engine::Color& fog, const engine::Color& sun);
};
