// The level's colour profiles: the starting look, instant and blended changes, texture sets and blood splats.
#include "game/levels/level_color_settings.hpp"

#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/math/mathf.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/render/render_settings.hpp"
#include "game/framework/game_data.hpp"
#include "game/levels/apartment_morpher.hpp"
#include "game/levels/forest_tile_manager.hpp"

// `SetLevelProfile` and `SmoothLevelColorChange`, which take whole profiles, have no entry here;
// the listed methods take nothing, an index or a flag.
void LevelColorSettings::describe(engine::TypeInfo<LevelColorSettings>& t) {
    using S = LevelColorSettings;
    t.field("profiles", &S::profiles);
    t.field("mats", &S::mats);
    t.field("directionalLight", &S::directionalLight);
    t.field("playerCam", &S::playerCam);
    t.field("playerFog", &S::playerFog);
    t.field("groundMats", &S::groundMats);
    t.field("roomGroundMats", &S::roomGroundMats);
    t.field("wallStairMats", &S::wallStairMats);
    t.field("cielingMats", &S::cielingMats);
    t.field("roomCielingMat", &S::roomCielingMat);
    t.field("wallMats2", &S::wallMats2);
    t.field("podiumMat", &S::podiumMat);
    t.field("exitTileMat", &S::exitTileMat);
    t.field("groundMatsTex", &S::groundMatsTex);
    t.field("roomGroundMatsTex", &S::roomGroundMatsTex);
    t.field("wallStairMatsTex", &S::wallStairMatsTex);
    t.field("cielingMatsTex", &S::cielingMatsTex);
    t.field("roomCielingMatsTex", &S::roomCielingMatsTex);
    t.field("wallMatsTex2", &S::wallMatsTex2);
    t.field("podiumMatTex", &S::podiumMatTex);
    t.field("exitTileMatTex", &S::exitTileMatTex);
    t.field("bloodSplatsInLevel", &S::bloodSplatsInLevel);
    t.field("bedRenderer", &S::bedRenderer);
    t.field("bloodBedMat", &S::bloodBedMat);
    t.method("SetupProfile", &S::SetupProfile);
    t.method("SwitchTextureToIndex", &S::SwitchTextureToIndex);
    t.method("ToggleBloodSplatsInLevel", &S::ToggleBloodSplatsInLevel);
    t.method("SetupNormalProfile", &S::SetupNormalProfile);
    t.method("SetupFakeMorning", &S::SetupFakeMorning);
    t.method("ChangeToDreamStateColor", &S::ChangeToDreamStateColor);
}

namespace {

// `applyColors` reads indices 0 to 5, so a profile needs at least this many colours before it may
// be indexed.
constexpr std::size_t kProfileColors = 6;
constexpr float kFogVolumeWidth = 129.9072f;

// Property names on the skybox material. `of` and `writeTo` share them, so a value is written back
// under the same name it was read from.
constexpr std::string_view kSunTint = "_SunTint";
constexpr std::string_view kSunStrength = "_SunStrength";
constexpr std::string_view kAtmosphere = "_Color";
constexpr std::string_view kGround = "_GroundColor";
constexpr std::string_view kExposure = "_HdrExposure";

/// The five skybox values a blend moves.
struct SkyValues {
    // `blend` fills this struct by position, so the order of the members matters: three colours,
    // then sun strength, then exposure. Swapping the two floats would compile and mix them up.
    engine::Color sunTint, atmosphere, ground;
    float sunStrength = 0.0f, exposure = 0.0f;

    // Takes a snapshot, so later changes to the material do not reach it. Without a material the
    // result is default colours with strength and exposure 0.
    static SkyValues of(const engine::Material* m) {
        SkyValues v;
        if (m == nullptr) return v;
        v.sunTint = m->getColor(kSunTint);
        v.sunStrength = m->getFloat(kSunStrength);
        v.atmosphere = m->getColor(kAtmosphere);
        v.ground = m->getColor(kGround);
        v.exposure = m->getFloat(kExposure);
        return v;
    }
    void writeTo(engine::Material* m) const {
        if (m == nullptr) return;
        m->setColor(kSunTint, sunTint);
        m->setFloat(kSunStrength, sunStrength);
        m->setColor(kAtmosphere, atmosphere);
        m->setColor(kGround, ground);
        m->setFloat(kExposure, exposure);
    }
    // Mixes value by value: `t` 0 gives `a` and 1 gives `b`. A sun strength going from 2 to 4 is 3
    // at `t` 0.5.
    static SkyValues blend(const SkyValues& a, const SkyValues& b, float t) {
        return {engine::Color::lerp(a.sunTint, b.sunTint, t), engine::Color::lerp(a.atmosphere, b.atmosphere, t),
                engine::Color::lerp(a.ground, b.ground, t), engine::mathf::lerp(a.sunStrength, b.sunStrength, t),
                engine::mathf::lerp(a.exposure, b.exposure, t)};
    }
};

/// The fog end the quality level allows: 15 on the cheapest level, 20 on the low one, else the profile's.
float fogDistanceFor(float profileDistance) {
    // The numbers replace the profile's distance whether it is longer or shorter: on level 3 a
    // profile with 60 gets 15, and so does one with 10.
    switch (engine::QualitySettings::getQualityLevel()) {
    case 3: return 15.0f;
    case 2: return 20.0f;
    default: return profileDistance;
    }
}

// Guards the fixed indexing in `applyColors`. Colours past the sixth are accepted and not used;
// `what` only names the profile in the log line.
bool hasColors(const LevelColorProfile& p, const char* what) {
    if (p.colors.size() >= kProfileColors) return true;
    engine::log::warning(std::string("LevelColorSettings: the ") + what + " profile has " + std::to_string(p.colors.size()) +
                         " colours, needs 6; its colours are left as they are");
    return false;
}

// Does nothing in a level that has no forest tile manager.
void changeForestMusic(ForestType type) {
    if (ForestTileManager* forest = ForestTileManager::instance.get()) forest->ChangeMusicBasedOnLevel(type);
}

// A missing material is passed over without a log line, while an index outside the list is logged
// and the material keeps the texture it has.
void putTexture(const std::shared_ptr<engine::Material>& mat, const std::vector<std::shared_ptr<engine::Texture>>& list,
                int index, const char* listName) {
    if (!mat) return;
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        engine::log::warning(std::string("LevelColorSettings: ") + listName + " has no texture set " + std::to_string(index));
        return;
    }
    mat->setMainTexture(list[static_cast<std::size_t>(index)]);
}

}  // namespace

// The pointer leads into `profiles`, so it holds only as long as that vector is not resized or
// replaced. Callers use it at once or copy the profile.
const LevelColorProfile* LevelColorSettings::profileAt(int slot) const {
    if (slot >= 0 && static_cast<std::size_t>(slot) < profiles.size()) return &profiles[static_cast<std::size_t>(slot)];
    engine::log::warning("LevelColorSettings: the level has no colour profile " + std::to_string(slot));
    return nullptr;
}

engine::Material* LevelColorSettings::levelMat(std::size_t index) const {
    return index < mats.size() ? mats[index].get() : nullptr;
}

// Runs on the first frame, after `instance` was set on creation. Slots 4 and 5 are not chosen
// here: 4 belongs to the dream morning methods and 5 to the repeating floor trigger.
void LevelColorSettings::SetupProfile() {
    SwitchTextureToIndex(0);
    const GameData* data = GameData::instance.get();
    // Without game data both choices fall back to Normal, which leads to slot 1.
    const DifficultyChosen difficulty = data != nullptr ? data->difficultyChosen : DifficultyChosen::Normal;
    const ChallengeChosen challenge = data != nullptr ? data->challengeChosen : ChallengeChosen::Normal;
    // A slot the level lacks is logged by `profileAt`, and the current look stays.
    auto apply = [this](int slot) {
        if (const LevelColorProfile* p = profileAt(slot)) SetLevelProfile(*p);
    };
    switch (difficulty) {
    case DifficultyChosen::Rovedov:
        apply(0);
        ToggleBloodSplatsInLevel(false);
        return;
    case DifficultyChosen::Hard:
        apply(2);
        // Overrides the texture set 0 put on at the top, so Hard is the one difficulty here that
        // ends on set 1.
        SwitchTextureToIndex(1);
        return;
    case DifficultyChosen::Nightmare: apply(3); return;
    case DifficultyChosen::Halloween:
    case DifficultyChosen::DebugMode:
        // The challenge matters only for Halloween and DebugMode: Extreme takes slot 7, Practice
        // slot 8, and any other challenge slot 6 with the forest music left alone.
        if (challenge == ChallengeChosen::Extreme) {
            apply(7);
            changeForestMusic(ForestType::Dry);
        } else if (challenge == ChallengeChosen::Practice) {
            apply(8);
            changeForestMusic(ForestType::Morning);
        } else {
            apply(6);
        }
        return;
    case DifficultyChosen::Normal:
    case DifficultyChosen::Easy: apply(1); return;
    }
}

// Shared by the instant change and by each step of the blend. The fog colour also becomes the
// camera background, so what the fog hides and the empty space behind it match. Missing materials,
// camera or light are skipped.
void LevelColorSettings::applyColors(const engine::Color& tint, const engine::Color& mat1, const engine::Color& mat2,
                                     const engine::Color& ambient, const engine::Color& fog, const engine::Color& sun) {
    if (engine::Material* m = levelMat(0)) m->setColor("_TintColor", tint);
    if (engine::Material* m = levelMat(1)) m->setColor(mat1);
    if (engine::Material* m = levelMat(2)) m->setColor(mat2);
    engine::RenderSettings::setAmbientLight(ambient);
    engine::RenderSettings::setFogColor(fog);
    if (engine::Camera* cam = playerCam.get()) cam->backgroundColor = fog;
    if (engine::Light* light = directionalLight.get()) light->color = sun;
}

// A profile with too few colours still sets its skybox, fog, far plane and fog volume; only the
// colours stay as they were.
void LevelColorSettings::SetLevelProfile(const LevelColorProfile& profile) {
    if (hasColors(profile, "applied")) {
        const auto& c = profile.colors;
        applyColors(c[0], c[1], c[2], c[3], c[4], c[5]);
    }
    engine::RenderSettings::setSkybox(profile.skyBoxMat);
    if (engine::Transform* fog = playerFog.get()) {
        fog->gameObject().setActive(profile.enablePlayerFog);
        fog->setLocalPosition({0.0f, profile.playerFogY, 0.0f});
        fog->setLocalScale({kFogVolumeWidth, profile.playerFogYScale, kFogVolumeWidth});
    }
    // Fog end and far plane go through the same quality rule, so on levels 2 and 3 both land on
    // the same distance, 20 or 15, and the view is cut where the fog is full.
    engine::RenderSettings::setFogEndDistance(fogDistanceFor(profile.fogLength));
    if (engine::Camera* cam = playerCam.get()) cam->farClipPlane = fogDistanceFor(profile.camClip);
    // Has to follow the `skyBoxMat` call above, since the last skybox set is the one shown. The
    // pointer decides here; `isStaticSkyBox` is not read.
    if (profile.staticSkyBox) engine::RenderSettings::setSkybox(profile.staticSkyBox);
    if (profile.hasLightSettingsToSkyBox) {
        engine::RenderSettings::setAmbientMode(engine::AmbientMode::Skybox);
        engine::RenderSettings::setAmbientIntensity(profile.skyboxVal);
    }
}

// Each material in a list takes the same element of its texture list. With index 1 and two ground
// materials, both get `groundMatsTex[1]`. An empty material list is skipped without a log line.
void LevelColorSettings::SwitchTextureToIndex(int index) {
    const std::pair<const std::vector<std::shared_ptr<engine::Material>>*, const std::vector<std::shared_ptr<engine::Texture>>*>
        lists[] = {{&groundMats, &groundMatsTex},
                   {&roomGroundMats, &roomGroundMatsTex},
                   {&wallStairMats, &wallStairMatsTex},
                   {&cielingMats, &cielingMatsTex},
                   {&roomCielingMat, &roomCielingMatsTex}};
    // Matched to `lists` by position and used only in log lines; a new pair needs its name at the
    // same place.
    const char* names[] = {"groundMatsTex", "roomGroundMatsTex", "wallStairMatsTex", "cielingMatsTex", "roomCielingMatsTex"};
    for (std::size_t i = 0; i < std::size(lists); ++i)
        for (const auto& mat : *lists[i].first) putTexture(mat, *lists[i].second, index, names[i]);
    putTexture(wallMats2, wallMatsTex2, index, "wallMatsTex2");
    putTexture(podiumMat, podiumMatTex, index, "podiumMatTex");
    putTexture(exitTileMat, exitTileMatTex, index, "exitTileMatTex");
}

// The bed's material changes only when the splats are hidden; showing them returns before that
// step. Splat references that no longer lead to an object are skipped.
void LevelColorSettings::ToggleBloodSplatsInLevel(bool toggle) {
    for (const auto& splat : bloodSplatsInLevel)
        if (engine::GameObject* o = splat.get()) o->setActive(toggle);
    if (toggle) return;
    if (engine::Renderer* bed = bedRenderer.get()) bed->setSharedMaterial(bloodBedMat);
}

// The instant way to profile 4; `ChangeToDreamStateColor` blends to it and touches neither
// textures nor splats.
void LevelColorSettings::SetupFakeMorning() {
    SwitchTextureToIndex(0);
    if (const LevelColorProfile* p = profileAt(4)) SetLevelProfile(*p);
    ToggleBloodSplatsInLevel(false);
}

// Changes the profile only: the texture set and the blood splats stay as the last call left them.
void LevelColorSettings::SetupNormalProfile() {
    if (const LevelColorProfile* p = profileAt(1)) SetLevelProfile(*p);
}

// Both profiles must exist or nothing starts. At speed 0.1 the blend takes about 10 seconds of
// physics time: with a step of 0.02 s it grows by 0.002 a step, so about 500 steps.
void LevelColorSettings::ChangeToDreamStateColor() {
    const LevelColorProfile* normal = profileAt(1);
    const LevelColorProfile* dream = profileAt(4);
    if (normal != nullptr && dream != nullptr) SmoothLevelColorChange(*dream, *normal, 0.1f);
}

// The profiles are taken by value and moved into the sequence, which runs over many steps and so
// must not depend on the caller's objects or on `profiles` staying unchanged.
void LevelColorSettings::SmoothLevelColorChange(LevelColorProfile profileTo, LevelColorProfile profileFrom, float speed) {
    if (speed <= 0.0f) {
        engine::log::warning("LevelColorSettings: a colour blend at speed " + std::to_string(speed) + " never ends; it is not started");
        return;
    }
    startSequence(smoothLevelColorChange(std::move(profileTo), std::move(profileFrom), speed));
}

engine::Sequence LevelColorSettings::smoothLevelColorChange(LevelColorProfile profileTo, LevelColorProfile profileFrom,
                                                            float speed) {
    // A starting profile with a static skybox may have that one on show. Its `skyBoxMat` is put
    // back first, so that the starting values are read from the profile's own material.
    if (profileFrom.staticSkyBox) engine::RenderSettings::setSkybox(profileFrom.skyBoxMat);
    const std::shared_ptr<engine::Material> currentSky = engine::RenderSettings::skybox();
    const std::shared_ptr<engine::Material> targetSky = profileTo.skyBoxMat;
    const SkyValues from = SkyValues::of(currentSky.get());
    // The target material is blended in place; its own values are written back once the blend ends,
    // so a profile's skybox stays what the level stored for it.
    const SkyValues to = SkyValues::of(targetSky.get());
    // Must come after `to` is read, because it overwrites the values `to` was taken from. The
    // target sky then starts out with the old sky's values, so swapping the skybox does not jump
    // to the new ones.
    from.writeTo(targetSky.get());
    engine::RenderSettings::setSkybox(targetSky);
    // If either profile is short of colours, the colours are left out and sky and fog still blend.
    const bool colours = hasColors(profileTo, "target") && hasColors(profileFrom, "starting");
    const float targetFog = fogDistanceFor(profileTo.fogLength);
    float blend = 0.0f;
    // The first pass runs at blend 0, before any waiting, so the starting values are applied in
    // the same step the sequence begins.
    while (blend < 1.0f) {
        SkyValues::blend(from, to, blend).writeTo(targetSky.get());
        if (colours) {
            const auto& a = profileFrom.colors;
            const auto& b = profileTo.colors;
            auto mix = [&](std::size_t i) { return engine::Color::lerp(a[i], b[i], blend); };
            applyColors(mix(0), mix(1), mix(2), mix(3), mix(4), mix(5));
        }
        // Only the target went through the quality rule above. From 40 to a target of 20, the fog
        // end is 30 at blend 0.5.
        const float fog = engine::mathf::lerp(profileFrom.fogLength, targetFog, blend);
        engine::RenderSettings::setFogEndDistance(fog);
        // The test reads the profile's own fog length, not the quality-adjusted one. While it
        // holds, the far plane follows the fog end instead of `camClip`.
        if (profileTo.fogLength > 15.0f)
            if (engine::Camera* cam = playerCam.get()) cam->farClipPlane = fog;
        co_await engine::physicsStep();
        blend += engine::Time::fixedDeltaTime() * speed;
    }
    // The last pass of the loop ran at a blend below 1, so the material still holds a mix. This
    // gives it back exactly the values it had before the blend.
    to.writeTo(targetSky.get());
    // Waits until the end because the blend moves values on `skyBoxMat`, which has to stay on show
    // until then.
    if (profileTo.staticSkyBox) engine::RenderSettings::setSkybox(profileTo.staticSkyBox);
    // Set only once the blend is over; until then the morpher keeps the profile it had.
    if (ApartmentMorpher* morpher = ApartmentMorpher::instance.get()) morpher->currentProfile = profileTo;
}
