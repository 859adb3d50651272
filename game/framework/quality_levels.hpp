// One graphics preset of the options screen, with the enumerations of its drop-downs' entries.
#pragma once

#include <string>

#include "engine/core/component.hpp"  // type_info.hpp needs Component complete
#include "engine/core/type_info.hpp"

// Each value is the entry index of the matching drop-down of the options screen.
enum class AntialiasingEnum : int { Disabled = 0, m_2x = 1, m_4x = 2, m_8x = 3 };
enum class AnisotropicFilteringEnum : int { Disable = 0, Enable = 1, ForceEnable = 2 };
enum class TextureQualityEnum : int { EightRes = 0, QuarterRes = 1, HalfRes = 2, FullRes = 3 };
enum class BlendWeightsEnum : int { OneBone = 0, TwoBones = 1, FourBones = 2 };
enum class vSyncEnum : int { DontSync = 0, EveryVBank = 1, EverySecondVBank = 2 };
enum class ShadowResolutionEnum : int { Low = 0, Medium = 1, High = 2, VeryHigh = 3 };
enum class ShadowQualityEnum : int { Disable = 0, HardOnly = 1, All = 2 };
enum class ShadowProjectionEnum : int { CloseFit = 0, StableFit = 1 };
enum class ShadowCascadesEnum : int { NoCascades = 0, TwoCascades = 1, FourCascades = 2 };

/// A preset: the quality drop-down shows QualityName; choosing it fills the nine drop-downs and
/// the shadow-distance slider.
struct QualityLevels {
    std::string QualityName;
    AntialiasingEnum m_Antialiasing = AntialiasingEnum::m_8x;
    AnisotropicFilteringEnum m_AnisotropicFiltering = AnisotropicFilteringEnum::ForceEnable;
    TextureQualityEnum m_TextureQuality = TextureQualityEnum::FullRes;
    BlendWeightsEnum m_BlendWeights = BlendWeightsEnum::FourBones;
    vSyncEnum m_VSync = vSyncEnum::DontSync;
    ShadowResolutionEnum m_ShadowResolution = ShadowResolutionEnum::VeryHigh;
    ShadowQualityEnum m_ShadowQuality = ShadowQualityEnum::All;
    ShadowProjectionEnum m_ShadowProjection = ShadowProjectionEnum::StableFit;
    ShadowCascadesEnum m_ShadowCascades = ShadowCascadesEnum::NoCascades;
    /// World units, whole numbers.
    int m_ShadowDistance = 0;

    static void describe(engine::TypeInfo<QualityLevels>& t);
};

NAREI_ENUM(AntialiasingEnum, {"Disabled", 0}, {"m_2x", 1}, {"m_4x", 2}, {"m_8x", 3});
NAREI_ENUM(AnisotropicFilteringEnum, {"Disable", 0}, {"Enable", 1}, {"ForceEnable", 2});
NAREI_ENUM(TextureQualityEnum, {"EightRes", 0}, {"QuarterRes", 1}, {"HalfRes", 2}, {"FullRes", 3});
NAREI_ENUM(BlendWeightsEnum, {"OneBone", 0}, {"TwoBones", 1}, {"FourBones", 2});
NAREI_ENUM(vSyncEnum, {"DontSync", 0}, {"EveryVBank", 1}, {"EverySecondVBank", 2});
NAREI_ENUM(ShadowResolutionEnum, {"Low", 0}, {"Medium", 1}, {"High", 2}, {"VeryHigh", 3});
NAREI_ENUM(ShadowQualityEnum, {"Disable", 0}, {"HardOnly", 1}, {"All", 2});
NAREI_ENUM(ShadowProjectionEnum, {"CloseFit", 0}, {"StableFit", 1});
NAREI_ENUM(ShadowCascadesEnum, {"NoCascades", 0}, {"TwoCascades", 1}, {"FourCascades", 2});
