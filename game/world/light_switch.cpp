// A room's light switch: the player's and her use, the power-driven switching and its save record.
#include "game/world/light_switch.hpp"

#include "engine/animation/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/framework/save_helper.hpp"
#include "game/world/electricity.hpp"
#include "game/world/letters_puzzle_board.hpp"
#include "game/world/wall_lamp.hpp"

namespace {
constexpr float kSwitchVolume = 0.6f;
}

// Shared by LightSwitch and NormalLights. Empty references are skipped, and a light without a
// parent or a parent mesh still has its object switched.
void lights::switchGroup(const std::vector<engine::Ref<engine::Light>>& group, bool on, bool wallLamps) {
    for (const engine::Ref<engine::Light>& ref : group) {
        engine::Light* light = ref.get();
        if (light == nullptr) continue;
        // The WallLamp is looked up on the light's own object, while the glowing mesh is looked up
        // on its parent.
        if (wallLamps)
            if (WallLamp* wall = light->getComponent<WallLamp>()) wall->LightState(on);
        if (engine::Transform* parent = light->transform().parent())
            if (engine::MeshRenderer* mesh = parent->gameObject().getComponent<engine::MeshRenderer>()) {
                const auto materials = mesh->materials();
                // The glow sits in the second material; a mesh with one material, or an empty
                // second slot, keeps its emission as it is.
                if (materials.size() > 1 && materials[1]) {
                    if (on) materials[1]->enableKeyword("_EMISSION");
                    else materials[1]->disableKeyword("_EMISSION");
                }
            }
        light->gameObject().setActive(on);
    }
}

void LightSwitch::onFirstFrame() {
    electricity = engine::GameObject::findObjectOfType<Electricity>();
    // Acts only when an Electricity exists and is off. With power, or in a scene without
    // Electricity, the lights stay as they were set up.
    if (const Electricity* power = electricity.get(); power != nullptr && !power->isPoweredOn) DefaultSwitchOff();
}

// Refreshes canSwitchOn each frame. UseObject does not read it but asks Electricity itself, so its
// decision does not depend on which ran first.
void LightSwitch::onFrame() {
    const Electricity* power = electricity.get();
    canSwitchOn = power == nullptr || power->isPoweredOn;
}

void LightSwitch::UseObject() {
    if (Electricity* power = electricity.get(); power != nullptr && !power->isPoweredOn) {
        // Without power the use ends in the hint: isOn, the lights, the lever and the board are
        // left alone.
        power->ElectricityOff(ElectricityOffHint);
        return;
    }
    // Flipped first because everything below reads the new value. From off, isOn becomes true, the
    // lights go on, SwitchOn sounds, AnimSwitchOn plays and the board is passed true.
    isOn = !isOn;
    lights::switchGroup(switchLight, isOn, true);
    playSound(isOn ? SwitchOn : SwitchOff);
    playLever(isOn ? AnimSwitchOn : AnimSwitchOff);
    TogglePuzzleLight();
}

// Forces the on state without asking for power. It sets instead of flipping, so a repeated call
// keeps the lights on, though sound and lever play again.
void LightSwitch::DefaultSwitchOn() {
    lights::switchGroup(switchLight, true, true);
    playSound(SwitchOn);
    playLever(AnimSwitchOn);
    isOn = true;
    TogglePuzzleLight();
}

// The silent counterpart, also used at the first frame when the power is off.
void LightSwitch::DefaultSwitchOff() {
    lights::switchGroup(switchLight, false, true);
    playLever(AnimSwitchOff);
    // Has to precede TogglePuzzleLight, which passes on the current isOn.
    isOn = false;
    TogglePuzzleLight();
}

void LightSwitch::TogglePuzzleLight() {
    if (LettersPuzzleBoard* board = puzzle.get()) board->ToggleChalkBoardVisibility(isOn);
}

void LightSwitch::OnSave() {
    // The record holds the single key that OnLoad requires; on an object without a SaveHelper
    // nothing is written.
    if (SaveHelper* helper = getComponent<SaveHelper>()) helper->SetArray({{"isOn", isOn}});
}

void LightSwitch::OnLoad(std::string token) {
    // The last argument turns parse exceptions off, so malformed text yields a value that is not
    // an object and ends in the warning below.
    const engine::Json record = engine::Json::parse(token, nullptr, false);
    // The order matters: the key is read only after the record is known to be an object that
    // contains it.
    if (!record.is_object() || !record.contains("isOn") || !record["isOn"].is_boolean()) {
        engine::log::warning("LightSwitch " + gameObject().name() + ": the saved record has no \"isOn\"; kept as it is");
        return;
    }
    isOn = record["isOn"].get<bool>();
    // Applies the loaded state straight to the lights, so loading plays no switch sound.
    lights::switchGroup(switchLight, isOn, true);
}

void LightSwitch::playLever(const std::string& clip) {
    engine::GameObject* lever = SwitchAnim.get();
    // A switch without a lever object or clip name works without animation.
    if (lever == nullptr || clip.empty()) return;
    if (engine::Animation* anim = lever->getComponent<engine::Animation>()) anim->play(clip);
}

void LightSwitch::playSound(const Clip& clip) {
    // Played at the switch's position, so the object needs no audio source of its own. An unset
    // clip is silent.
    if (clip) engine::AudioSource::playClipAtPoint(clip, transform().position(), kSwitchVolume);
}

void LightSwitch::describe(engine::TypeInfo<LightSwitch>& t) {
    t.field("electricity", &LightSwitch::electricity);
    t.field("ElectricityOffHint", &LightSwitch::ElectricityOffHint);
    t.field("switchLight", &LightSwitch::switchLight);
    t.field("SwitchAnim", &LightSwitch::SwitchAnim);
    t.field("AnimSwitchOn", &LightSwitch::AnimSwitchOn);
    t.field("AnimSwitchOff", &LightSwitch::AnimSwitchOff);
    t.field("SwitchOn", &LightSwitch::SwitchOn);
    t.field("SwitchOff", &LightSwitch::SwitchOff);
    t.field("isOn", &LightSwitch::isOn);
    t.field("canSwitchOn", &LightSwitch::canSwitchOn);
    t.field("puzzle", &LightSwitch::puzzle);
    t.field("OnColor", &LightSwitch::OnColor);
    t.field("OffColor", &LightSwitch::OffColor);
    t.method("UseObject", &LightSwitch::UseObject);
    t.method("DefaultSwitchOn", &LightSwitch::DefaultSwitchOn);
    t.method("DefaultSwitchOff", &LightSwitch::DefaultSwitchOff);
    t.method("TogglePuzzleLight", &LightSwitch::TogglePuzzleLight);
    t.method("OnSave", &LightSwitch::OnSave);
    t.method("OnLoad", &LightSwitch::OnLoad);
}
