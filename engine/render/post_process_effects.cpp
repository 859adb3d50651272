/*
 * Describes the post-processing effects to the type system and converts their settings to and from
 * JSON. The describe() functions supply the field tables; toJson() writes an effect through its
 * table, and fromJson() passes the same table and the current JSON form to
 * detail::effectFromJson(), which sets the named fields. registerPostProcessEffects() gives the
 * types their names and has to run before profiles make effects by name. A new effect needs its
 * describe(), a template instantiation and a registration here.
 */
#include "engine/render/post_process_effects.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/render/post_process_profile.hpp"

namespace engine {

void PostProcessEffectSettings::describe(TypeInfo<PostProcessEffectSettings>& t) {
    t.field("enabled", &PostProcessEffectSettings::enabled);
}

// self must point to an object of the type described, because the void pointer carries no type to
// check. Keys absent from json leave their settings as they are, and settings applied before a
// failing key stay applied.
bool detail::effectFromJson(const TypeDescriptor& type, void* self, const Json& current, const Json& json,
                            std::string& error) {
    if (!json.is_object()) {
        error = "effect settings must be an object";
        return false;
    }
    NullReferenceReader reader;
    for (auto it = json.begin(); it != json.end(); ++it) {
        // toJson() adds this key to name the effect; it is not a field and would otherwise be
        // rejected as unknown.
        if (it.key() == "type") continue;
        const FieldInfo* f = type.field(it.key());
        if (!f) {
            error = type.name() + " has no setting \"" + it.key() + "\"";
            return false;
        }
        Json value = it.value();
        // The current JSON form shows which fields are parameters: intensity appears as an object
        // with overrideState, enabled as a plain boolean.
        const bool isParameter = current.contains(it.key()) && current[it.key()].is_object() &&
                                 current[it.key()].contains("overrideState");
        // A plain 0.5 for intensity becomes {"overrideState": true, "value": 0.5}. An object
        // passes unchanged, so a value can also be given with its override off.
        if (isParameter && !value.is_object()) value = Json{{"overrideState", true}, {"value", value}};
        std::string e;
        if (!f->set(self, value, reader, e)) {
            error = type.name() + "." + it.key() + ": " + e;
            return false;
        }
    }
    return true;
}

template <class Derived>
Json EffectSettings<Derived>::toJson() const {
    // The cast hands over the effect as its own type, so its parameters are written along with the
    // base's enabled.
    Json j = fieldToJson(static_cast<const Derived&>(*this), PathReferenceWriter());
    j["type"] = settingsName();
    return j;
}

template <class Derived>
bool EffectSettings<Derived>::fromJson(const Json& json, std::string& error) {
    // The cast to Derived comes before the conversion to a void pointer, so that the address
    // matches the field table of Derived.
    return detail::effectFromJson(TypeRegistry::get<Derived>(), static_cast<Derived*>(this),
                                  fieldToJson(static_cast<const Derived&>(*this), PathReferenceWriter()), json, error);
}

// The two template bodies above are visible only in this source, so each effect must be
// instantiated here or its virtual functions fail to link.
template class EffectSettings<ColorGrading>;
template class EffectSettings<Grain>;
template class EffectSettings<Bloom>;
template class EffectSettings<MotionBlur>;
template class EffectSettings<AmbientOcclusion>;
template class EffectSettings<Vignette>;
template class EffectSettings<DepthOfField>;
template class EffectSettings<ChromaticAberration>;
template class EffectSettings<AutoExposure>;
template class EffectSettings<LensDistortion>;

void ColorGrading::describe(TypeInfo<ColorGrading>& t) {
    // Brings in enabled from the base, so the effect accepts it as a key next to its own
    // parameters.
    t.base<PostProcessEffectSettings>();
    t.field("gradingMode", &ColorGrading::gradingMode);
    t.field("tonemapper", &ColorGrading::tonemapper);
    t.field("temperature", &ColorGrading::temperature);
    t.field("tint", &ColorGrading::tint);
    t.field("colorFilter", &ColorGrading::colorFilter);
    t.field("hueShift", &ColorGrading::hueShift);
    t.field("saturation", &ColorGrading::saturation);
    t.field("contrast", &ColorGrading::contrast);
    t.field("brightness", &ColorGrading::brightness);
    t.field("postExposure", &ColorGrading::postExposure);
}

void Grain::describe(TypeInfo<Grain>& t) {
    t.base<PostProcessEffectSettings>();
    t.field("colored", &Grain::colored);
    t.field("intensity", &Grain::intensity);
    t.field("size", &Grain::size);
    t.field("lumContrib", &Grain::lumContrib);
}

void Bloom::describe(TypeInfo<Bloom>& t) {
    t.base<PostProcessEffectSettings>();
    t.field("intensity", &Bloom::intensity);
    t.field("threshold", &Bloom::threshold);
    t.field("softKnee", &Bloom::softKnee);
    t.field("diffusion", &Bloom::diffusion);
    t.field("color", &Bloom::color);
}

void MotionBlur::describe(TypeInfo<MotionBlur>& t) {
    t.base<PostProcessEffectSettings>();
    t.field("shutterAngle", &MotionBlur::shutterAngle);
    t.field("sampleCount", &MotionBlur::sampleCount);
}

void AmbientOcclusion::describe(TypeInfo<AmbientOcclusion>& t) {
    t.base<PostProcessEffectSettings>();
    t.field("mode", &AmbientOcclusion::mode);
    t.field("intensity", &AmbientOcclusion::intensity);
    t.field("color", &AmbientOcclusion::color);
    t.field("radius", &AmbientOcclusion::radius);
}

void Vignette::describe(TypeInfo<Vignette>& t) {
    t.base<PostProcessEffectSettings>();
    t.field("color", &Vignette::color);
    t.field("center", &Vignette::center);
    t.field("intensity", &Vignette::intensity);
    t.field("smoothness", &Vignette::smoothness);
    t.field("roundness", &Vignette::roundness);
    // A plain false still turns the override on: {"rounded": false} overrides with false, while
    // leaving the key out keeps the current flag and value.
    t.field("rounded", &Vignette::rounded);
}

void DepthOfField::describe(TypeInfo<DepthOfField>& t) {
    t.base<PostProcessEffectSettings>();
    t.field("focusDistance", &DepthOfField::focusDistance);
    t.field("aperture", &DepthOfField::aperture);
    t.field("focalLength", &DepthOfField::focalLength);
}

void ChromaticAberration::describe(TypeInfo<ChromaticAberration>& t) {
    t.base<PostProcessEffectSettings>();
    t.field("intensity", &ChromaticAberration::intensity);
    t.field("fastMode", &ChromaticAberration::fastMode);
}

void AutoExposure::describe(TypeInfo<AutoExposure>& t) {
    t.base<PostProcessEffectSettings>();
    t.field("minLuminance", &AutoExposure::minLuminance);
    t.field("maxLuminance", &AutoExposure::maxLuminance);
    t.field("keyValue", &AutoExposure::keyValue);
}

void LensDistortion::describe(TypeInfo<LensDistortion>& t) {
    t.base<PostProcessEffectSettings>();
    t.field("intensity", &LensDistortion::intensity);
    t.field("scale", &LensDistortion::scale);
}

void registerPostProcessEffects() {
    // parameters first, so nested fields carry these names rather than demangled ones
    TypeRegistry::add<FloatParameter>("FloatParameter");
    TypeRegistry::add<IntParameter>("IntParameter");
    TypeRegistry::add<BoolParameter>("BoolParameter");
    TypeRegistry::add<ColorParameter>("ColorParameter");
    TypeRegistry::add<Vector2Parameter>("Vector2Parameter");
    // The enum parameters have no alias in the header, so their types are spelled out and named in
    // the same pattern.
    TypeRegistry::add<ParameterOverride<GradingMode>>("GradingModeParameter");
    TypeRegistry::add<ParameterOverride<Tonemapper>>("TonemapperParameter");
    TypeRegistry::add<ParameterOverride<AmbientOcclusionMode>>("AmbientOcclusionModeParameter");
    TypeRegistry::add<PostProcessEffectSettings>("PostProcessEffectSettings");
    // These names come back from settingsName() and are written under "type", so changing one
    // changes the JSON form of the effect.
    PostProcessProfile::registerEffect<ColorGrading>("ColorGrading");
    PostProcessProfile::registerEffect<Grain>("Grain");
    PostProcessProfile::registerEffect<Bloom>("Bloom");
    PostProcessProfile::registerEffect<MotionBlur>("MotionBlur");
    PostProcessProfile::registerEffect<AmbientOcclusion>("AmbientOcclusion");
    PostProcessProfile::registerEffect<Vignette>("Vignette");
    PostProcessProfile::registerEffect<DepthOfField>("DepthOfField");
    PostProcessProfile::registerEffect<ChromaticAberration>("ChromaticAberration");
    PostProcessProfile::registerEffect<AutoExposure>("AutoExposure");
    PostProcessProfile::registerEffect<LensDistortion>("LensDistortion");
}

}  // namespace engine
