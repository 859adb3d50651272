// The hall lights: dark at start without power, then on and off with it.
#include "game/world/normal_lights.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "game/world/electricity.hpp"
#include "engine/render/light.hpp"
#include "game/world/light_switch.hpp"

// Checks the power once, at the start. With no Electricity in the scene, or with power on, nothing
// is touched and isOn keeps its value.
void NormalLights::onFirstFrame() {
    if (const Electricity* power = engine::GameObject::findObjectOfType<Electricity>();
        power != nullptr && !power->isPoweredOn)
        DefaultSwitchOff();
}

void NormalLights::DefaultSwitchOn() {
    // The last argument is false, so WallLamp components are not told; the light objects and the
    // glow of their parent meshes still follow.
    lights::switchGroup(lights, true, false);
    isOn = true;
}

// Sets the state outright instead of flipping it, so calling it again on dark lights changes
// nothing.
void NormalLights::DefaultSwitchOff() {
    lights::switchGroup(lights, false, false);
    isOn = false;
}

void NormalLights::describe(engine::TypeInfo<NormalLights>& t) {
    t.field("electricity", &NormalLights::electricity);
    t.field("ElectricityOffHint", &NormalLights::ElectricityOffHint);
    t.field("lights", &NormalLights::lights);
    t.field("OnColor", &NormalLights::OnColor);
    t.field("OffColor", &NormalLights::OffColor);
    t.field("isOn", &NormalLights::isOn);
    t.field("canSwitchOn", &NormalLights::canSwitchOn);
    t.method("DefaultSwitchOn", &NormalLights::DefaultSwitchOn);
    t.method("DefaultSwitchOff", &NormalLights::DefaultSwitchOff);
}
