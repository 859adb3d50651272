// Lights: kind, colour, intensity, reach and shadows, as scene code switches and dims them.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/color.hpp"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };
enum class LightRenderMode { Auto = 0, ForcePixel = 1, ForceVertex = 2 };
enum class LightmapBakeType { Realtime = 4, Baked = 2, Mixed = 1 };

class Light : public Behaviour {
public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    float bounceIntensity = 1.0f;
    /// World units, for point and spot lights.
    float range = 10.0f;
    /// Degrees, for spot lights.
    float spotAngle = 30.0f;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
    int cullingMask = -1;
    LightRenderMode renderMode = LightRenderMode::Auto;
    LightmapBakeType lightmapBakeType = LightmapBakeType::Realtime;

    static void describe(TypeInfo<Light>& t);
};

}  // namespace engine

NAREI_ENUM(engine::LightType, {"Spot", 0}, {"Directional", 1}, {"Point", 2}, {"Area", 3});
NAREI_ENUM(engine::LightShadows, {"None", 0}, {"Hard", 1}, {"Soft", 2});
NAREI_ENUM(engine::LightRenderMode, {"Auto", 0}, {"ForcePixel", 1}, {"ForceVertex", 2});
NAREI_ENUM(engine::LightmapBakeType, {"Realtime", 4}, {"Baked", 2}, {"Mixed", 1});
