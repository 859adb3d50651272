/*
 * Keeps a table of quality levels and a working copy of the chosen one. Every level change goes
 * through load, which copies a table row over the working copy and passes its vertical sync count
 * to Application. Getters and setters touch only the working copy, so a setter's change lasts
 * until the next load and never reaches the table. Table, index and working copy live together in
 * the state returned by detail::qualityState().
 */
#include "engine/render/quality_settings.hpp"

#include <algorithm>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/render/render_system.hpp"

namespace engine {
namespace {

// Fetched anew on each call instead of cached, since the state belongs to the current world.
QualityLevel& active() { return detail::qualityState().active; }

// Rounds down to a supported count: 6 gives 4, and 1 or a negative number gives 0. Only
// setAntiAliasing comes through here; load copies a table's value as it stands.
int roundAntiAliasing(int samples) {
    if (samples >= 8) return 8;
    if (samples >= 4) return 4;
    if (samples >= 2) return 2;
    return 0;
}

// Rounds down too, but keeps 1: 7 gives 4, 3 gives 2, 1 stays 1 and -2 gives 0.
int roundCascades(int cascades) {
    if (cascades >= 4) return 4;
    if (cascades >= 2) return 2;
    return std::max(0, cascades);
}

// The index must already be valid, as nothing is checked here: setQualityLevel refuses bad ones
// and setLevels clamps. Loading the level that is already current still discards whatever the
// setters changed.
void load(QualityState& q, int index) {
    q.level = index;
    q.active = q.levels[static_cast<std::size_t>(index)];
    // Application holds its own count, so it must be told whenever the working copy is replaced.
    Application::setVSyncCount(q.active.vSyncCount);
}

// Arguments are matched by position and several neighbours are plain ints, so a swapped pair would
// still compile. maximumLODLevel has no parameter and keeps its default of 0.
QualityLevel makeLevel(const char* name, int pixelLights, int aa, AnisotropicFiltering aniso, int textureLimit,
                       SkinWeights weights, int vsync, ShadowQuality shadows, ShadowResolution resolution,
                       int cascades, ShadowProjection projection, float distance, float lodBias,
                       bool reflectionProbes, bool softParticles, int raycastBudget) {
    QualityLevel l;
    l.name = name;
    l.pixelLightCount = pixelLights;
    l.antiAliasing = aa;
    l.anisotropicFiltering = aniso;
    l.masterTextureLimit = textureLimit;
    l.skinWeights = weights;
    l.vSyncCount = vsync;
    l.shadows = shadows;
    l.shadowResolution = resolution;
    l.shadowCascades = cascades;
    l.shadowProjection = projection;
    l.shadowDistance = distance;
    l.lodBias = lodBias;
    l.realtimeReflectionProbes = reflectionProbes;
    l.softParticles = softParticles;
    l.particleRaycastBudget = raycastBudget;
    return l;
}

}  // namespace

// These names are the keys that applyJson reads in each entry of "levels", so renaming one breaks
// existing content.
void QualityLevel::describe(TypeInfo<QualityLevel>& t) {
    t.field("name", &QualityLevel::name);
    t.field("pixelLightCount", &QualityLevel::pixelLightCount);
    t.field("antiAliasing", &QualityLevel::antiAliasing);
    t.field("anisotropicFiltering", &QualityLevel::anisotropicFiltering);
    t.field("masterTextureLimit", &QualityLevel::masterTextureLimit);
    t.field("skinWeights", &QualityLevel::skinWeights);
    t.field("vSyncCount", &QualityLevel::vSyncCount);
    t.field("shadows", &QualityLevel::shadows);
    t.field("shadowResolution", &QualityLevel::shadowResolution);
    t.field("shadowCascades", &QualityLevel::shadowCascades);
    t.field("shadowProjection", &QualityLevel::shadowProjection);
    t.field("shadowDistance", &QualityLevel::shadowDistance);
    t.field("lodBias", &QualityLevel::lodBias);
    t.field("maximumLODLevel", &QualityLevel::maximumLODLevel);
    t.field("realtimeReflectionProbes", &QualityLevel::realtimeReflectionProbes);
    t.field("softParticles", &QualityLevel::softParticles);
    t.field("particleRaycastBudget", &QualityLevel::particleRaycastBudget);
}

// The order is part of the contract, as callers select levels by index and resetForTests loads
// index 1. Reading the "High" row: 2 pixel lights, 4 samples, full-size textures, a sync count of
// 1, 2 cascades and shadows to 70 units.
std::vector<QualityLevel> QualitySettings::defaultLevels() {
    using AF = AnisotropicFiltering;
    using SQ = ShadowQuality;
    using SR = ShadowResolution;
    using SP = ShadowProjection;
    return {
        makeLevel("Ultra", 4, 8, AF::ForceEnable, 0, SkinWeights::FourBones, 1, SQ::All, SR::VeryHigh, 4,
                  SP::StableFit, 150.0f, 2.0f, true, true, 4096),
        makeLevel("High", 2, 4, AF::Enable, 0, SkinWeights::FourBones, 1, SQ::All, SR::High, 2, SP::StableFit,
                  70.0f, 1.5f, true, true, 1024),
        makeLevel("Low", 0, 0, AF::Disable, 1, SkinWeights::TwoBones, 0, SQ::HardOnly, SR::Low, 0, SP::StableFit,
                  20.0f, 0.4f, false, false, 16),
        makeLevel("Mobile", 0, 0, AF::Disable, 1, SkinWeights::TwoBones, 0, SQ::Disable, SR::Low, 0, SP::CloseFit,
                  15.0f, 0.3f, false, false, 4),
    };
}

std::vector<std::string> QualitySettings::names() {
    std::vector<std::string> out;
    for (const QualityLevel& l : detail::qualityState().levels) out.push_back(l.name);
    return out;
}

int QualitySettings::levelCount() { return static_cast<int>(detail::qualityState().levels.size()); }

int QualitySettings::getQualityLevel() { return detail::qualityState().level; }

void QualitySettings::setQualityLevel(int index, bool /*applyExpensiveChanges*/) {
    QualityState& q = detail::qualityState();
    // The signed check comes before load casts the index to size_t, where -1 would become a huge
    // number.
    if (index < 0 || index >= static_cast<int>(q.levels.size())) {
        log::warning("Quality level " + std::to_string(index) + " does not exist; there are " +
                     std::to_string(q.levels.size()) + " levels.");
        return;
    }
    load(q, index);
}

// Moves one index up, which in the default table means from "High" (1) to "Low" (2). At the last
// index nothing happens, and no warning is logged.
void QualitySettings::increaseLevel(bool applyExpensiveChanges) {
    const int next = getQualityLevel() + 1;
    if (next < levelCount()) setQualityLevel(next, applyExpensiveChanges);
}

void QualitySettings::decreaseLevel(bool applyExpensiveChanges) {
    const int next = getQualityLevel() - 1;
    if (next >= 0) setQualityLevel(next, applyExpensiveChanges);
}

// A reference to the live working copy, so later setter calls and level changes show through it.
// Copy the struct to keep a snapshot.
const QualityLevel& QualitySettings::current() { return active(); }

// Setters do not show up here. References to single levels do not survive setLevels, which
// replaces the vector's contents.
const std::vector<QualityLevel>& QualitySettings::levels() { return detail::qualityState().levels; }

// Taking the table by value lets a caller pass levels() itself, since the copy is made before the
// stored table is overwritten.
void QualitySettings::setLevels(std::vector<QualityLevel> levels, int level) {
    if (levels.empty()) {
        log::warning("A quality table needs at least one level; the table is unchanged.");
        return;
    }
    QualityState& q = detail::qualityState();
    q.levels = std::move(levels);
    // Clamped against the new table, which is never empty here: level 7 with two levels loads
    // index 1.
    load(q, std::clamp(level, 0, static_cast<int>(q.levels.size()) - 1));
}

// Works on a copy of the table and calls setLevels only once both keys have been checked, which is
// what leaves everything unchanged on failure. An object with neither key still reloads the
// current level and so drops setter changes.
bool QualitySettings::applyJson(const Json& settings) {
    if (!settings.is_object()) {
        log::warning("Quality settings must be an object; got " + settings.dump());
        return false;
    }
    std::vector<QualityLevel> table = levels();
    if (settings.contains("levels")) {
        NullReferenceReader reader;
        std::string error;
        // An empty list can be read without an error yet is refused, because some level must be
        // loaded; error is then empty, hence the "no level" text below.
        if (!fieldFromJson(table, settings["levels"], reader, error) || table.empty()) {
            log::warning("Quality settings: \"levels\": " + (error.empty() ? std::string("no level") : error));
            return false;
        }
    }
    // Without a "level" key the current index is kept, and setLevels clamps it if the new table is
    // shorter: index 3 with two levels becomes 1.
    int level = getQualityLevel();
    if (settings.contains("level")) {
        const Json& l = settings["level"];
        // Checked against the new table, not the stored one, so an index may refer to a level that
        // arrives in the same object. Unlike the clamp in setLevels, an index out of range is an
        // error here.
        if (!l.is_number_integer() || l.get<int>() < 0 || l.get<int>() >= static_cast<int>(table.size())) {
            log::warning("Quality settings: \"level\" must be an index into the levels; got " + l.dump());
            return false;
        }
        level = l.get<int>();
    }
    setLevels(std::move(table), level);
    return true;
}

int QualitySettings::pixelLightCount() { return active().pixelLightCount; }
// Negative counts become 0.
void QualitySettings::setPixelLightCount(int count) { active().pixelLightCount = std::max(0, count); }
int QualitySettings::antiAliasing() { return active().antiAliasing; }
void QualitySettings::setAntiAliasing(int samples) { active().antiAliasing = roundAntiAliasing(samples); }
AnisotropicFiltering QualitySettings::anisotropicFiltering() { return active().anisotropicFiltering; }
void QualitySettings::setAnisotropicFiltering(AnisotropicFiltering mode) { active().anisotropicFiltering = mode; }
int QualitySettings::masterTextureLimit() { return active().masterTextureLimit; }
// A limit of 5 is stored as 3.
void QualitySettings::setMasterTextureLimit(int limit) { active().masterTextureLimit = std::clamp(limit, 0, 3); }
SkinWeights QualitySettings::skinWeights() { return active().skinWeights; }
void QualitySettings::setSkinWeights(SkinWeights weights) { active().skinWeights = weights; }

int QualitySettings::vSyncCount() { return active().vSyncCount; }

void QualitySettings::setVSyncCount(int count) {
    active().vSyncCount = std::clamp(count, 0, 4);
    // Passes on the clamped value, so a request for 9 gives 4 in both places.
    Application::setVSyncCount(active().vSyncCount);
}

ShadowQuality QualitySettings::shadows() { return active().shadows; }
void QualitySettings::setShadows(ShadowQuality quality) { active().shadows = quality; }
ShadowResolution QualitySettings::shadowResolution() { return active().shadowResolution; }
void QualitySettings::setShadowResolution(ShadowResolution resolution) { active().shadowResolution = resolution; }
int QualitySettings::shadowCascades() { return active().shadowCascades; }
void QualitySettings::setShadowCascades(int cascades) { active().shadowCascades = roundCascades(cascades); }
ShadowProjection QualitySettings::shadowProjection() { return active().shadowProjection; }
void QualitySettings::setShadowProjection(ShadowProjection projection) { active().shadowProjection = projection; }
float QualitySettings::shadowDistance() { return active().shadowDistance; }
void QualitySettings::setShadowDistance(float distance) { active().shadowDistance = std::max(0.0f, distance); }
float QualitySettings::lodBias() { return active().lodBias; }
// Stored as given, with no range applied.
void QualitySettings::setLodBias(float bias) { active().lodBias = bias; }
int QualitySettings::maximumLODLevel() { return active().maximumLODLevel; }
void QualitySettings::setMaximumLODLevel(int level) { active().maximumLODLevel = std::max(0, level); }
bool QualitySettings::realtimeReflectionProbes() { return active().realtimeReflectionProbes; }
void QualitySettings::setRealtimeReflectionProbes(bool on) { active().realtimeReflectionProbes = on; }
bool QualitySettings::softParticles() { return active().softParticles; }
void QualitySettings::setSoftParticles(bool on) { active().softParticles = on; }
int QualitySettings::particleRaycastBudget() { return active().particleRaycastBudget; }
void QualitySettings::setParticleRaycastBudget(int budget) { active().particleRaycastBudget = std::max(0, budget); }

// "current" is the working copy, so it can differ from the table row that "level" points to once a
// setter has been used.
Json QualitySettings::toJson() {
    Json j = Json::object();
    j["level"] = getQualityLevel();
    j["names"] = names();
    j["current"] = fieldToJson(active(), PathReferenceWriter());
    return j;
}

void QualitySettings::resetForTests() {
    QualityState& q = detail::qualityState();
    q.levels = defaultLevels();
    // Goes through load so that the working copy and Application's sync count are reset along with
    // the table.
    load(q, 1);
}

}  // namespace engine
