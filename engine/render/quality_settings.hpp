// Graphics-quality levels and the settings each loads: anti-aliasing, textures, skinning, vertical sync, shadows.
#pragma once

#include <string>
#include <vector>

#include "engine/core/json_fwd.hpp"
#include "engine/core/type_info.hpp"

namespace engine {

enum class AnisotropicFiltering { Disable = 0, Enable = 1, ForceEnable = 2 };
/// Bones that may move one vertex; the value is the count (None only where content stores 0).
enum class SkinWeights { None = 0, OneBone = 1, TwoBones = 2, FourBones = 4, Unlimited = 255 };
enum class ShadowResolution { Low = 0, Medium = 1, High = 2, VeryHigh = 3 };
enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };
enum class ShadowProjection { CloseFit = 0, StableFit = 1 };

/// One level's settings; setting a level loads all of them.
struct QualityLevel {
    std::string name;
    int pixelLightCount = 2;
    /// Multisample count: 0, 2, 4 or 8.
    int antiAliasing = 0;
    AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::Enable;
    /// 0 full size, 1 half, 2 quarter, 3 eighth.
    int masterTextureLimit = 0;
    SkinWeights skinWeights = SkinWeights::FourBones;
    /// Vertical blanks per frame, 0 to 4.
    int vSyncCount = 1;
    ShadowQuality shadows = ShadowQuality::All;
    ShadowResolution shadowResolution = ShadowResolution::Medium;
    /// 0 or 1 for none, 2 or 4.
    int shadowCascades = 2;
    ShadowProjection shadowProjection = ShadowProjection::StableFit;
    /// World units.
    float shadowDistance = 40.0f;
    float lodBias = 1.0f;
    int maximumLODLevel = 0;
    bool realtimeReflectionProbes = true;
    bool softParticles = false;
    int particleRaycastBudget = 256;

    static void describe(TypeInfo<QualityLevel>& t);
};

/// The current world's quality state (a process-wide fallback when no world runs).
///
/// The default table has four levels, cheapest last, so that the game's indices mean what it
/// expects: 0 "Ultra", 1 "High" (the normal set-up, and the level a new world starts at), 2 "Low"
/// (the lowest desktop set-up) and 3 "Mobile" (the cheapest). Content may replace the table.
/// Setters change the loaded working copy; setting a level reloads that level's values.
class QualitySettings {
public:
    static std::vector<std::string> names();
    static int levelCount();
    static int getQualityLevel();
    /// An index outside the table is refused with a warning. applyExpensiveChanges is accepted
    /// for the platform's signature; every change applies at once here.
    static void setQualityLevel(int index, bool applyExpensiveChanges = true);
    static void increaseLevel(bool applyExpensiveChanges = false);
    static void decreaseLevel(bool applyExpensiveChanges = false);

    /// The loaded working values.
    static const QualityLevel& current();
    /// The level table.
    static const std::vector<QualityLevel>& levels();
    /// Replaces the table (at least one level) and loads `level` (clamped into it).
    static void setLevels(std::vector<QualityLevel> levels, int level = 0);
    /// {"levels": [{"name": ..., field: value, ...}, ...], "level": n}; either key may be left out.
    /// False with a warning line when malformed; nothing changes then.
    static bool applyJson(const Json& settings);

    static int pixelLightCount();
    static void setPixelLightCount(int count);
    static int antiAliasing();
    /// Rounded down to 0, 2, 4 or 8.
    static void setAntiAliasing(int samples);
    static AnisotropicFiltering anisotropicFiltering();
    static void setAnisotropicFiltering(AnisotropicFiltering mode);
    static int masterTextureLimit();
    /// Clamped to 0..3.
    static void setMasterTextureLimit(int limit);
    static int globalTextureMipmapLimit() { return masterTextureLimit(); }
    static void setGlobalTextureMipmapLimit(int limit) { setMasterTextureLimit(limit); }
    static SkinWeights skinWeights();
    static void setSkinWeights(SkinWeights weights);
    static SkinWeights blendWeights() { return skinWeights(); }
    static void setBlendWeights(SkinWeights weights) { setSkinWeights(weights); }
    /// Setting it (or a level) also sets Application::vSyncCount, which the runner reads.
    static int vSyncCount();
    /// Clamped to 0..4.
    static void setVSyncCount(int count);
    static ShadowQuality shadows();
    static void setShadows(ShadowQuality quality);
    static ShadowResolution shadowResolution();
    static void setShadowResolution(ShadowResolution resolution);
    static int shadowCascades();
    /// 0, 1, 2 or 4 (other counts round down to one of them).
    static void setShadowCascades(int cascades);
    static ShadowProjection shadowProjection();
    static void setShadowProjection(ShadowProjection projection);
    static float shadowDistance();
    static void setShadowDistance(float distance);
    static float lodBias();
    static void setLodBias(float bias);
    static int maximumLODLevel();
    static void setMaximumLODLevel(int level);
    static bool realtimeReflectionProbes();
    static void setRealtimeReflectionProbes(bool on);
    static bool softParticles();
    static void setSoftParticles(bool on);
    static int particleRaycastBudget();
    static void setParticleRaycastBudget(int budget);

    /// The default four-level table.
    static std::vector<QualityLevel> defaultLevels();
    /// Every value as the state dump writes fields: {"level", "names", "current": {...}}.
    static Json toJson();
    /// The default table at level 1.
    static void resetForTests();
};

}  // namespace engine

NAREI_ENUM(engine::AnisotropicFiltering, {"Disable", 0}, {"Enable", 1}, {"ForceEnable", 2});
NAREI_ENUM(engine::SkinWeights, {"None", 0}, {"OneBone", 1}, {"TwoBones", 2}, {"FourBones", 4}, {"Unlimited", 255});
NAREI_ENUM(engine::ShadowResolution, {"Low", 0}, {"Medium", 1}, {"High", 2}, {"VeryHigh", 3});
NAREI_ENUM(engine::ShadowQuality, {"Disable", 0}, {"HardOnly", 1}, {"All", 2});
NAREI_ENUM(engine::ShadowProjection, {"CloseFit", 0}, {"StableFit", 1});
