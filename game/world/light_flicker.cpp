// Her flicker and break of a lamp: the 2-s flicker, the spark burst and the dark for good.
#include "game/world/light_flicker.hpp"

#include <algorithm>

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/math/mathf.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace {
constexpr float kFlickerSeconds = 2.0f;
constexpr float kBreakSeconds = 1.0f;
}  // namespace

// The material at index 1 is the one whose glow is driven. A mesh with fewer than two materials
// leaves mat untouched, and while mat is null the glow and emission setters do nothing.
void LightFlicker::onFirstFrame() {
    anim = getComponent<engine::Animator>();
    rend = getComponent<engine::MeshRenderer>();
    source = getComponent<engine::AudioSource>();
    setSource(false);
    if (engine::MeshRenderer* r = rend.get()) {
        const auto materials = r->materials();
        if (materials.size() > 1) mat = materials[1];
    }
}

void LightFlicker::onPhysicsStep() {
    // The glow follows the animator only during a flicker or a burst. Outside those, the colour
    // last written by ToggleFlicker or StopAllAnimation stays, since this step would otherwise
    // overwrite it.
    if ((!isFlickering && !isLightBroken) || !animatorOn() || !mat) return;
    const float t = anim.get()->getFloat("lightFlicker");
    // The animated float is the blend weight: at 0.25 the glow lies a quarter of the way from
    // colors[0] to colors[1].
    setGlow(engine::Color::lerp(colour(0), colour(1), t));
}

void LightFlicker::ToggleFlicker(bool toggle) {
    // Both directions are refused during and after a burst. If a flicker starts at 0 s and Break
    // comes at 1.5 s, the stop due at 2 s returns here and the burst runs on to 2.5 s.
    if (isBroke || isLightBroken) return;
    if (!toggle) {
        if (!animatorOn()) return;
        setSource(false);
        setAnimator(false);
        if (engine::Light* l = light.get()) l->setEnabled(isLightOn);
        setEmission(false);
        setGlow(isLightOn ? colour(1) : colour(0));
        isFlickering = false;
        setLightObject(false);
        return;
    }
    // A second start during a flicker is dropped, so it neither queues another stop nor overwrites
    // the remembered isLightOn.
    if (isFlickering || animatorOn()) return;
    setLightObject(true);
    isFlickering = true;
    const engine::Light* l = light.get();
    // Remembers the light component's own enabled flag, which the stop path writes back and uses
    // to choose the resting glow.
    isLightOn = l != nullptr && l->enabled();
    setAnimator(true);
    setEmission(true);
    setSource(true);
    if (engine::AudioSource* s = source.get()) s->play();
    callLater("StopFlickerLight", kFlickerSeconds);
}

void LightFlicker::StopFlickerLight() { ToggleFlicker(false); }

void LightFlicker::Break() {
    if (isBroke || isLightBroken) return;
    const engine::GameObject* sparks = sparkParticlePrefab.get();
    // Tested before any state changes: without a spark prefab the call has no effect and the lamp
    // can still flicker.
    if (sparks == nullptr) return;
    // Keeps onPhysicsStep writing the glow although isFlickering is cleared below, and locks out
    // ToggleFlicker until isBroke takes over.
    isLightBroken = true;
    setLightObject(true);
    isFlickering = false;
    const engine::Light* l = light.get();
    isLightOn = l != nullptr && l->enabled();
    setAnimator(true);
    if (engine::Animator* a = anim.get()) a->setTrigger("broken");
    setEmission(true);
    setSource(true);
    if (engine::AudioSource* s = source.get()) {
        // Cuts a buzz that may still be playing from a flicker before the burst clip starts.
        s->stop();
        s->setVolume(0.5f);
        // The first two clips are the bursts; with fewer, what there is plays.
        const int count = static_cast<int>(std::min<std::size_t>(lightXplosion.size(), 2));
        // An empty list gives count 0 and no sound. With three clips count is 2, so the index must
        // be 0 or 1 and the third is not picked.
        if (count > 0) {
            const auto& clip = lightXplosion[static_cast<std::size_t>(engine::Random::range(0, count))];
            if (clip) s->playOneShot(clip);
        }
    }
    // Without a light the sparks appear at this object's own position.
    const engine::Vector3 at = l != nullptr ? l->transform().position() : transform().position();
    engine::instantiate(*sparks, at, engine::Quaternion::identity());
    callLater("StopAllAnimation", kBreakSeconds);
}

// Ends the burst. isLightBroken is released but isBroke is set in the same call, so ToggleFlicker
// and Break stay blocked with no gap between the two flags.
void LightFlicker::StopAllAnimation() {
    isLightBroken = false;
    isLightOn = false;
    isFlickering = false;
    setLightObject(false);
    if (engine::Light* l = light.get()) l->setEnabled(false);
    setAnimator(false);
    setEmission(false);
    setGlow(colour(0));
    setSource(false);
    isBroke = true;
}

// A missing animator reads as off, which also lets onPhysicsStep use anim without a further null
// test.
bool LightFlicker::animatorOn() const {
    const engine::Animator* a = anim.get();
    return a != nullptr && a->enabled();
}

void LightFlicker::setAnimator(bool on) {
    if (engine::Animator* a = anim.get()) a->setEnabled(on);
}

void LightFlicker::setSource(bool on) {
    engine::AudioSource* s = source.get();
    if (s == nullptr) return;
    if (!on) s->stop();
    s->setEnabled(on);
}

// Acts on the light's whole object, separate from the component's enabled flag that isLightOn
// records.
void LightFlicker::setLightObject(bool shown) {
    if (engine::Light* l = light.get()) l->gameObject().setActive(shown);
}

void LightFlicker::setEmission(bool on) {
    if (!mat) return;
    if (on) mat->enableKeyword("_EMISSION");
    else mat->disableKeyword("_EMISSION");
}

void LightFlicker::setGlow(const engine::Color& c) {
    if (mat) mat->setColor("_EmissionColor", c);
}

// An index past the list gives black, so an unfilled colors list means no glow instead of a read
// out of bounds.
engine::Color LightFlicker::colour(std::size_t i) const {
    return i < colors.size() ? colors[i] : engine::Color::black();
}

void LightFlicker::describe(engine::TypeInfo<LightFlicker>& t) {
    t.field("anim", &LightFlicker::anim);
    t.field("rend", &LightFlicker::rend);
    t.field("mat", &LightFlicker::mat);
    t.field("source", &LightFlicker::source);
    t.field("lightXplosion", &LightFlicker::lightXplosion);
    t.field("sparkParticlePrefab", &LightFlicker::sparkParticlePrefab);
    t.field("light", &LightFlicker::light);
    t.field("isLightOn", &LightFlicker::isLightOn);
    t.field("isFlickering", &LightFlicker::isFlickering);
    t.field("colors", &LightFlicker::colors);
    t.field("isLightBroken", &LightFlicker::isLightBroken);
    t.field("isBroke", &LightFlicker::isBroke);
    // The two Stop methods registered below carry the same names that callLater is given as
    // strings; a rename has to change both places.
    t.method("ToggleFlicker", &LightFlicker::ToggleFlicker);
    t.method("Break", &LightFlicker::Break);
    t.method("StopFlickerLight", &LightFlicker::StopFlickerLight);
    t.method("StopAllAnimation", &LightFlicker::StopAllAnimation);
}
