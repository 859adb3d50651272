// Scene-wide render settings: fog, ambient light, skybox and reflections, kept per world.
#pragma once

#include <memory>

#include "engine/core/json_fwd.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/color.hpp"
#include "engine/render/material.hpp"

namespace engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };

/// The values behind RenderSettings; their field names are the keys of a scene's "render" settings.
struct RenderSettingsState {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    AmbientMode ambientMode = AmbientMode::Skybox;
    /// The flat ambient colour; also the sky colour of the trilight mode, as on the platform.
    Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
    Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1.0f};
    Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1.0f};
    float ambientIntensity = 1.0f;
    std::shared_ptr<Material> skybox;
    float reflectionIntensity = 1.0f;
    int reflectionBounces = 1;

    static void describe(TypeInfo<RenderSettingsState>& t);
};

/// Static access to the current world's render settings (a process-wide fallback when no world
/// runs). A new world starts with the defaults above; scenes set theirs through applyJson.
class RenderSettings {
public:
    static bool fog();
    static void setFog(bool on);
    static Color fogColor();
    static void setFogColor(const Color& c);
    static FogMode fogMode();
    static void setFogMode(FogMode mode);
    static float fogDensity();
    static void setFogDensity(float density);
    static float fogStartDistance();
    static void setFogStartDistance(float distance);
    static float fogEndDistance();
    static void setFogEndDistance(float distance);
    static AmbientMode ambientMode();
    static void setAmbientMode(AmbientMode mode);
    static Color ambientLight();
    static void setAmbientLight(const Color& c);
    static Color ambientSkyColor() { return ambientLight(); }
    static void setAmbientSkyColor(const Color& c) { setAmbientLight(c); }
    static Color ambientEquatorColor();
    static void setAmbientEquatorColor(const Color& c);
    static Color ambientGroundColor();
    static void setAmbientGroundColor(const Color& c);
    static float ambientIntensity();
    static void setAmbientIntensity(float intensity);
    static std::shared_ptr<Material> skybox();
    static void setSkybox(std::shared_ptr<Material> material);
    static float reflectionIntensity();
    static void setReflectionIntensity(float intensity);

    static RenderSettingsState& state();

    /// Applies a scene's "render" settings object: any subset of the field names of
    /// RenderSettingsState (enums by name or number, colours as arrays or "#RRGGBBAA", the skybox as
    /// an asset reference). Assets resolve through `reader` when given, else through AssetLookup.
    /// Every bad entry gets a warning line and is skipped; false when any was bad.
    static bool applyJson(const Json& settings, ReferenceReader* reader = nullptr);
    /// Every value, as the state dump writes fields.
    static Json toJson();
    /// Back to the defaults.
    static void reset();
};

}  // namespace engine

NAREI_ENUM(engine::FogMode, {"Linear", 1}, {"Exponential", 2}, {"ExponentialSquared", 3});
NAREI_ENUM(engine::AmbientMode, {"Skybox", 0}, {"Trilight", 1}, {"Flat", 3}, {"Custom", 4});
