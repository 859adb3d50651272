// The glow of a switched light's lamp mesh, with an optional looping flicker.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class WallLamp : public engine::Behaviour {
public:
    /// Sits on a lamp mesh with no light of its own.
    bool onlyMaterial = false;
    /// The light carries a looping flicker animation.
    bool isFilckering = false;
    /// Used with `onlyMaterial`.
    bool isOn = false;

    void onFirstFrame() override;
    void onFrame() override;
    void LightState(bool State);

    static void describe(engine::TypeInfo<WallLamp>& t);
};
