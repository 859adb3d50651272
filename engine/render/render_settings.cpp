/*
 * Reads and writes the current world's fog, ambient, skybox and reflection values, all held in one
 * RenderSettingsState. The accessors, applyJson, toJson and reset all reach it through state(), so
 * a change made by one is seen by the others at once. describe supplies the field names by which
 * applyJson finds the member for each JSON key.
 */
#include "engine/render/render_settings.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/render/asset_lookup.hpp"
#include "engine/render/render_system.hpp"

namespace engine {

void RenderSettingsState::describe(TypeInfo<RenderSettingsState>& t) {
    t.field("fog", &RenderSettingsState::fog);
    t.field("fogColor", &RenderSettingsState::fogColor);
    t.field("fogMode", &RenderSettingsState::fogMode);
    t.field("fogDensity", &RenderSettingsState::fogDensity);
    t.field("fogStartDistance", &RenderSettingsState::fogStartDistance);
    t.field("fogEndDistance", &RenderSettingsState::fogEndDistance);
    t.field("ambientMode", &RenderSettingsState::ambientMode);
    t.field("ambientLight", &RenderSettingsState::ambientLight);
    // A second key for the same member as "ambientLight". If an object holds both, the one visited
    // later wins.
    t.field("ambientSkyColor", &RenderSettingsState::ambientLight);
    t.field("ambientEquatorColor", &RenderSettingsState::ambientEquatorColor);
    t.field("ambientGroundColor", &RenderSettingsState::ambientGroundColor);
    t.field("ambientIntensity", &RenderSettingsState::ambientIntensity);
    t.field("skybox", &RenderSettingsState::skybox);
    t.field("reflectionIntensity", &RenderSettingsState::reflectionIntensity);
    // Has no accessor in RenderSettings; it is reached through applyJson or state().
    t.field("reflectionBounces", &RenderSettingsState::reflectionBounces);
}

// Returns a mutable reference, so writing through it has the same effect as using the setters.
RenderSettingsState& RenderSettings::state() { return detail::renderSettingsState(); }

// The setters below store values exactly as given, with no clamping or check of one against
// another, such as fog start against fog end.
bool RenderSettings::fog() { return state().fog; }
void RenderSettings::setFog(bool on) { state().fog = on; }
Color RenderSettings::fogColor() { return state().fogColor; }
void RenderSettings::setFogColor(const Color& c) { state().fogColor = c; }
FogMode RenderSettings::fogMode() { return state().fogMode; }
void RenderSettings::setFogMode(FogMode mode) { state().fogMode = mode; }
float RenderSettings::fogDensity() { return state().fogDensity; }
void RenderSettings::setFogDensity(float density) { state().fogDensity = density; }
float RenderSettings::fogStartDistance() { return state().fogStartDistance; }
void RenderSettings::setFogStartDistance(float distance) { state().fogStartDistance = distance; }
float RenderSettings::fogEndDistance() { return state().fogEndDistance; }
void RenderSettings::setFogEndDistance(float distance) { state().fogEndDistance = distance; }
AmbientMode RenderSettings::ambientMode() { return state().ambientMode; }
void RenderSettings::setAmbientMode(AmbientMode mode) { state().ambientMode = mode; }
Color RenderSettings::ambientLight() { return state().ambientLight; }
void RenderSettings::setAmbientLight(const Color& c) { state().ambientLight = c; }
Color RenderSettings::ambientEquatorColor() { return state().ambientEquatorColor; }
void RenderSettings::setAmbientEquatorColor(const Color& c) { state().ambientEquatorColor = c; }
Color RenderSettings::ambientGroundColor() { return state().ambientGroundColor; }
void RenderSettings::setAmbientGroundColor(const Color& c) { state().ambientGroundColor = c; }
float RenderSettings::ambientIntensity() { return state().ambientIntensity; }
void RenderSettings::setAmbientIntensity(float intensity) { state().ambientIntensity = intensity; }
std::shared_ptr<Material> RenderSettings::skybox() { return state().skybox; }
// Null clears the skybox. The state shares ownership, so the material lives at least as long as it
// is set here.
void RenderSettings::setSkybox(std::shared_ptr<Material> material) { state().skybox = std::move(material); }
float RenderSettings::reflectionIntensity() { return state().reflectionIntensity; }
void RenderSettings::setReflectionIntensity(float intensity) { state().reflectionIntensity = intensity; }

// Entries are applied one by one, and good ones stay even when others fail. With {"fog": true,
// "fogg": 1}, fog is switched on, "fogg" is logged and the result is false. An empty object
// changes nothing and returns true.
bool RenderSettings::applyJson(const Json& settings, ReferenceReader* reader) {
    if (!settings.is_object()) {
        log::warning("Render settings must be an object; got " + settings.dump());
        return false;
    }
    AssetLookupReader ownReader;
    // The caller's reader takes precedence; ownReader serves only when none was passed.
    ReferenceReader& r = reader ? *reader : ownReader;
    const TypeDescriptor& d = TypeRegistry::get<RenderSettingsState>();
    RenderSettingsState& s = state();
    bool ok = true;
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        const FieldInfo* f = d.field(it.key());
        if (!f) {
            log::warning("Render settings: unknown setting \"" + it.key() + "\"");
            ok = false;
            // Moves on instead of returning, so that one call reports every bad key.
            continue;
        }
        // a bad value leaves the setting as it was
        RenderSettingsState trial = s;
        std::string error;
        // The setter writes into trial, a copy of the whole state, because a failed read could
        // leave a member half written. The pointer carries no type check, so trial must be the
        // very type that d describes.
        if (!f->set(&trial, it.value(), r, error)) {
            log::warning("Render settings: \"" + it.key() + "\": " + error);
            ok = false;
            continue;
        }
        // Committed before the next entry, whose trial then starts from this result and keeps it.
        s = std::move(trial);
    }
    return ok;
}

Json RenderSettings::toJson() { return fieldToJson(state(), PathReferenceWriter()); }

// Assigns over the existing object, so references obtained from state() stay valid and see the
// defaults. The state's hold on the skybox material is released.
void RenderSettings::reset() { state() = RenderSettingsState{}; }

}  // namespace engine
