// A room's light switch: its lights, wall lamps and the glow of the lamp meshes.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class LightSwitch : public engine::Behaviour {
public:
    bool isOn = false;

    static void describe(engine::TypeInfo<LightSwitch>& t) { t.field("isOn", &LightSwitch::isOn); }
};
