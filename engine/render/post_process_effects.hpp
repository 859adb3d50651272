// Post-processing effect settings: each effect's parameters, every one with an override flag and a value.
#pragma once

#include <memory>
#include <string>

#include "engine/core/json_fwd.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"

namespace engine {

/// A value a profile sets only when overrideState is on (volumes blend the overridden ones).
template <class T>
struct ParameterOverride {
    bool overrideState = false;
    T value{};

    ParameterOverride() = default;
    ParameterOverride(T v) : value(v) {}
    /// Turns the override on and sets the value.
    void setOverride(T v) {
        overrideState = true;
        value = v;
    }
    operator T() const { return value; }

    static void describe(TypeInfo<ParameterOverride>& t) {
        t.field("overrideState", &ParameterOverride::overrideState);
        t.field("value", &ParameterOverride::value);
    }
};

using FloatParameter = ParameterOverride<float>;
using IntParameter = ParameterOverride<int>;
using BoolParameter = ParameterOverride<bool>;
using ColorParameter = ParameterOverride<Color>;
using Vector2Parameter = ParameterOverride<Vector2>;

/// Base of one effect's settings inside a profile.
class PostProcessEffectSettings {
public:
    virtual ~PostProcessEffectSettings() = default;

    bool enabled = true;

    /// The registered type name ("ColorGrading").
    virtual std::string settingsName() const = 0;
    virtual std::shared_ptr<PostProcessEffectSettings> clone() const = 0;
    virtual Json toJson() const = 0;
    /// Fields by name; a parameter may be given as a plain value (override on) or as
    /// {"overrideState", "value"}. False with an error for an unknown field or a wrong value.
    virtual bool fromJson(const Json& json, std::string& error) = 0;

    static void describe(TypeInfo<PostProcessEffectSettings>& t);
};

namespace detail {
bool effectFromJson(const TypeDescriptor& type, void* self, const Json& current, const Json& json, std::string& error);
}  // namespace detail

/// Gives an effect type its copy and its JSON form through its type table.
template <class Derived>
class EffectSettings : public PostProcessEffectSettings {
public:
    std::string settingsName() const override { return TypeRegistry::get<Derived>().name(); }
    std::shared_ptr<PostProcessEffectSettings> clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
    // Defined in post_process_effects.cpp, once for each effect below.
    Json toJson() const override;
    bool fromJson(const Json& json, std::string& error) override;
};

enum class GradingMode { LowDefinitionRange = 0, HighDefinitionRange = 1, External = 2 };
enum class Tonemapper { None = 0, Neutral = 1, ACES = 2, Custom = 3 };

class ColorGrading : public EffectSettings<ColorGrading> {
public:
    ParameterOverride<GradingMode> gradingMode{GradingMode::HighDefinitionRange};
    ParameterOverride<Tonemapper> tonemapper{Tonemapper::None};
    /// -100 to 100.
    FloatParameter temperature{0.0f};
    FloatParameter tint{0.0f};
    ColorParameter colorFilter{Color::white()};
    /// Degrees, -180 to 180.
    FloatParameter hueShift{0.0f};
    /// -100 (grey) to 100.
    FloatParameter saturation{0.0f};
    FloatParameter contrast{0.0f};
    FloatParameter brightness{0.0f};
    /// Exposure stops.
    FloatParameter postExposure{0.0f};

    static void describe(TypeInfo<ColorGrading>& t);
};

class Grain : public EffectSettings<Grain> {
public:
    BoolParameter colored{true};
    FloatParameter intensity{0.0f};
    FloatParameter size{1.0f};
    FloatParameter lumContrib{0.8f};

    static void describe(TypeInfo<Grain>& t);
};

class Bloom : public EffectSettings<Bloom> {
public:
    FloatParameter intensity{0.0f};
    FloatParameter threshold{1.0f};
    FloatParameter softKnee{0.5f};
    FloatParameter diffusion{7.0f};
    ColorParameter color{Color::white()};

    static void describe(TypeInfo<Bloom>& t);
};

class MotionBlur : public EffectSettings<MotionBlur> {
public:
    /// Degrees.
    FloatParameter shutterAngle{270.0f};
    IntParameter sampleCount{10};

    static void describe(TypeInfo<MotionBlur>& t);
};

enum class AmbientOcclusionMode { ScalableAmbientObscurance = 0, MultiScaleVolumetricObscurance = 1 };

class AmbientOcclusion : public EffectSettings<AmbientOcclusion> {
public:
    ParameterOverride<AmbientOcclusionMode> mode{AmbientOcclusionMode::MultiScaleVolumetricObscurance};
    FloatParameter intensity{0.0f};
    ColorParameter color{Color::black()};
    FloatParameter radius{0.25f};

    static void describe(TypeInfo<AmbientOcclusion>& t);
};

class Vignette : public EffectSettings<Vignette> {
public:
    ColorParameter color{Color::black()};
    Vector2Parameter center{Vector2(0.5f, 0.5f)};
    FloatParameter intensity{0.0f};
    FloatParameter smoothness{0.2f};
    FloatParameter roundness{1.0f};
    BoolParameter rounded{false};

    static void describe(TypeInfo<Vignette>& t);
};

class DepthOfField : public EffectSettings<DepthOfField> {
public:
    /// World units.
    FloatParameter focusDistance{10.0f};
    /// f-stops.
    FloatParameter aperture{5.6f};
    /// Millimetres.
    FloatParameter focalLength{50.0f};

    static void describe(TypeInfo<DepthOfField>& t);
};

class ChromaticAberration : public EffectSettings<ChromaticAberration> {
public:
    /// 0 to 1.
    FloatParameter intensity{0.0f};
    BoolParameter fastMode{false};

    static void describe(TypeInfo<ChromaticAberration>& t);
};

class AutoExposure : public EffectSettings<AutoExposure> {
public:
    FloatParameter minLuminance{0.0f};
    FloatParameter maxLuminance{0.0f};
    FloatParameter keyValue{1.0f};

    static void describe(TypeInfo<AutoExposure>& t);
};

class LensDistortion : public EffectSettings<LensDistortion> {
public:
    FloatParameter intensity{0.0f};
    FloatParameter scale{1.0f};

    static void describe(TypeInfo<LensDistortion>& t);
};

/// Registers the parameter and effect types (named "FloatParameter", "ColorGrading", ...) so that
/// profiles can make effects by name.
void registerPostProcessEffects();

}  // namespace engine

NAREI_ENUM(engine::GradingMode, {"LowDefinitionRange", 0}, {"HighDefinitionRange", 1}, {"External", 2});
NAREI_ENUM(engine::Tonemapper, {"None", 0}, {"Neutral", 1}, {"ACES", 2}, {"Custom", 3});
NAREI_ENUM(engine::AmbientOcclusionMode, {"ScalableAmbientObscurance", 0}, {"MultiScaleVolumetricObscurance", 1});
