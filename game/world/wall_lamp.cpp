// A switched light's lamp mesh: its glow follows the light, its flicker loop follows the switch.
#include "game/world/wall_lamp.hpp"

#include "engine/animation/animation.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace {

// Switches only the emission colour, white or black. An object without a mesh renderer or a
// material is left as it is.
void glow(engine::GameObject& object, bool on) {
    if (engine::MeshRenderer* mesh = object.getComponent<engine::MeshRenderer>())
        if (auto m = mesh->material()) m->setColor("_EmissionColor", on ? engine::Color::white() : engine::Color::black());
}

// LightState disables the component when it switches off, so it has to be enabled again before
// play.
void loop(engine::Animation& anim) {
    anim.setEnabled(true);
    anim.setWrapMode(engine::WrapMode::Loop);
    anim.play();
}

}  // namespace

void WallLamp::onFirstFrame() {
    engine::Animation* anim = getComponent<engine::Animation>();
    if (anim == nullptr) return;
    // A lamp without flicker has its clip stopped and kept from starting by itself. A flickering
    // lamp that starts with isOn false is not touched here.
    if (!isFilckering) {
        anim->stop();
        anim->playAutomatically = false;
        anim->setEnabled(false);
    } else if (isOn) {
        loop(*anim);
    }
}

void WallLamp::onFrame() {
    if (onlyMaterial) {
        glow(gameObject(), isOn);
        return;
    }
    const engine::Light* light = getComponent<engine::Light>();
    engine::Transform* parent = transform().parent();
    // The light hangs under the lamp mesh, so the parent is what glows. Reading the light each
    // frame makes the mesh follow it whoever switched it.
    if (light != nullptr && parent != nullptr) glow(parent->gameObject(), light->enabled());
}

void WallLamp::LightState(bool State) {
    if (onlyMaterial) {
        // Only the flag changes here; onFrame paints it.
        isOn = State;
        return;
    }
    engine::Light* light = getComponent<engine::Light>();
    engine::Animation* anim = isFilckering ? getComponent<engine::Animation>() : nullptr;
    if (State) {
        if (light != nullptr) light->setEnabled(true);
        if (anim != nullptr) loop(*anim);
    } else {
        if (anim != nullptr) {
            // The flicker ends before the light goes off, so a clip that drives the light cannot
            // relight it.
            anim->stop();
            anim->setEnabled(false);
        }
        if (light != nullptr) light->setEnabled(false);
    }
}

void WallLamp::describe(engine::TypeInfo<WallLamp>& t) {
    t.field("onlyMaterial", &WallLamp::onlyMaterial);
    t.field("isFilckering", &WallLamp::isFilckering);
    t.field("isOn", &WallLamp::isOn);
    t.method("LightState", &WallLamp::LightState);
}
