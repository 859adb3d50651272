// A lamp of a room: static, normal or flickering, switched on and off with its light.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class Lamp : public engine::Behaviour {
public:
    bool isOn = false;

    /// After a load: a flickering lamp that is on restarts its flicker loop.
    void OnLoad();

    static void describe(engine::TypeInfo<Lamp>& t) {
        t.field("isOn", &Lamp::isOn);
        t.method("OnLoad", &Lamp::OnLoad);
    }
};
