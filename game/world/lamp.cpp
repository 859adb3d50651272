// A free-standing lamp: the player's use, its glow and its flicker loop.
#include "game/world/lamp.hpp"

#include "engine/animation/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace {
constexpr float kLampSwitchVolume = 0.75f;
}

void Lamp::onCreate() {
    // onFrame looks for the mesh renderer on this object, so the default makes a lamp with its
    // mesh on itself work without set-up.
    if (EmissionObject.get() == nullptr) EmissionObject = &gameObject();
}

// Brings the light and the flicker in line with the stored isOn without going through SwitchLamp,
// so no switch sound plays at start.
void Lamp::onFirstFrame() {
    if (m_lampType == LampType::Flickering && isOn) loopFlicker();
    if (engine::Light* light = switchLight.get()) light->setEnabled(isOn);
}

void Lamp::onFrame() {
    // A Static lamp keeps whatever emission colour its material has.
    if (m_lampType == LampType::Static) return;
    const engine::Light* light = switchLight.get();
    engine::GameObject* glowing = EmissionObject.get();
    engine::MeshRenderer* mesh = glowing != nullptr ? glowing->getComponent<engine::MeshRenderer>() : nullptr;
    if (mesh == nullptr) return;
    // The glow follows the light component rather than isOn, so anything that turns the light off
    // for a moment darkens the mesh as well. A lamp without a light is drawn black.
    const bool lit = light != nullptr && light->enabled();
    if (auto m = mesh->material()) m->setColor("_EmissionColor", lit ? engine::Color::white() : engine::Color::black());
}

void Lamp::UseObject() { SwitchLamp(!isOn); }

// The requested state is not compared with isOn: asking for the current state again still plays
// the clip.
void Lamp::SwitchLamp(bool LampState) {
    if (m_lampType == LampType::Flickering) {
        if (LampState) loopFlicker();
        else if (engine::Animation* anim = animationObject.get()) anim->stop();
    }
    // Set after the animation call, so a flicker that is stopped does not decide how the light is
    // left.
    if (engine::Light* light = switchLight.get()) light->setEnabled(LampState);
    isOn = LampState;
    if (const Clip& clip = LampState ? SwitchOn : SwitchOff)
        engine::AudioSource::playClipAtPoint(clip, transform().position(), kLampSwitchVolume);
}

void Lamp::OnLoad() {
    if (m_lampType == LampType::Flickering && isOn) loopFlicker();
}

// The loop mode is set before each play, so the flicker repeats instead of ending after one pass.
void Lamp::loopFlicker() {
    engine::Animation* anim = animationObject.get();
    if (anim == nullptr) return;
    anim->setWrapMode(engine::WrapMode::Loop);
    anim->play();
}

void Lamp::describe(engine::TypeInfo<Lamp>& t) {
    t.field("m_lampType", &Lamp::m_lampType);
    t.field("switchLight", &Lamp::switchLight);
    t.field("animationObject", &Lamp::animationObject);
    t.field("EmissionObject", &Lamp::EmissionObject);
    t.field("isOn", &Lamp::isOn);
    t.field("SwitchOn", &Lamp::SwitchOn);
    t.field("SwitchOff", &Lamp::SwitchOff);
    t.field("canSwitchOn", &Lamp::canSwitchOn);
    t.method("UseObject", &Lamp::UseObject);
    t.method("SwitchLamp", &Lamp::SwitchLamp);
    t.method("OnLoad", &Lamp::OnLoad);
}
