/*
 * Registers the light's fields by name with its type info, enum fields included; a field added to
 * Light stays unknown there until it gets a line of its own in describe().
 */
#include "engine/render/light.hpp"

#include "engine/core/field_codecs.hpp"

namespace engine {

void Light::describe(TypeInfo<Light>& t) {
    t.field("type", &Light::type);
    t.field("color", &Light::color);
    t.field("intensity", &Light::intensity);
    t.field("bounceIntensity", &Light::bounceIntensity);
    t.field("range", &Light::range);
    t.field("spotAngle", &Light::spotAngle);
    t.field("shadows", &Light::shadows);
    t.field("shadowStrength", &Light::shadowStrength);
    t.field("cullingMask", &Light::cullingMask);
    t.field("renderMode", &Light::renderMode);
    t.field("lightmapBakeType", &Light::lightmapBakeType);
}

}  // namespace engine
