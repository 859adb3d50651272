// A security monitor: its power and the player's step to the next camera.
#include "game/world/ctv_monitor.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/math/color.hpp"
#include "engine/render/material.hpp"
#include "engine/ui/text_label.hpp"
#include "game/world/cctv_camera_system.hpp"

namespace {

// Accepts null, so a monitor may be built without some of its parts.
void showPart(engine::GameObject* g, bool shown) {
    if (g != nullptr) g->setActive(shown);
}

}  // namespace

// A powered monitor just gets a white tint here; its picture comes from the camera system's own
// start. An unpowered one goes through LoosePower so that its screen, panel and name match the
// flag.
void CTVMonitor::onFirstFrame() {
    source = getComponent<engine::AudioSource>();
    if (hasPower) {
        if (engine::Material* screen = currentMaterial.get()) screen->setColor(engine::Color::white());
        return;
    }
    LoosePower();
}

// The panel is shown first and the final call corrects it: show hides it again when the current
// camera has power. Without a camera system it stays visible.
void CTVMonitor::GetPower() {
    hasPower = true;
    showPart(noPower.get(), true);
    if (engine::TextLabel* name = camNam.get()) showPart(&name->gameObject(), true);
    if (CCTVCameraSystem* cams = cameraSystem.get()) cams->SwitchCameraForMonitor(engine::Ref<CTVMonitor>(this), false);
}

// The camera index and the channel are left untouched, so GetPower returns to the same camera. The
// panel is hidden because it reports a dead camera on a live monitor, not a dead monitor.
void CTVMonitor::LoosePower() {
    hasPower = false;
    if (engine::Material* screen = currentMaterial.get()) screen->setColor(engine::Color::black());
    showPart(noPower.get(), false);
    if (engine::TextLabel* name = camNam.get()) showPart(&name->gameObject(), false);
}

// Without power there is neither a click nor a step. A missing sound or source does not stop the
// step.
void CTVMonitor::UseObject() {
    if (!hasPower) return;
    if (engine::AudioSource* s = source.get(); s != nullptr && clickSound) s->playOneShot(clickSound);
    if (CCTVCameraSystem* cams = cameraSystem.get()) cams->SwitchCameraForMonitor(engine::Ref<CTVMonitor>(this), true);
}

void CTVMonitor::describe(engine::TypeInfo<CTVMonitor>& t) {
    t.field("monitorIndex", &CTVMonitor::monitorIndex);
    t.field("cameraSystem", &CTVMonitor::cameraSystem);
    t.field("currentMaterial", &CTVMonitor::currentMaterial);
    t.field("currentCamera", &CTVMonitor::currentCamera);
    t.field("hasPower", &CTVMonitor::hasPower);
    t.field("camNam", &CTVMonitor::camNam);
    t.field("noPower", &CTVMonitor::noPower);
    t.field("clickSound", &CTVMonitor::clickSound);
    t.field("source", &CTVMonitor::source);
    t.method("GetPower", &CTVMonitor::GetPower);
    t.method("LoosePower", &CTVMonitor::LoosePower);
    t.method("UseObject", &CTVMonitor::UseObject);
}
