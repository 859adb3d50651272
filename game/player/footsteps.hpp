// Footstep, landing and ladder sounds of the player by floor kind, and the water state.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class Footsteps : public engine::Behaviour {
public:
    /// Standing in a water volume (set by the volume each physics step).
    bool inWater = false;

    void PlayLadderSound();
    /// Starts the landing-sound sequence.
    void JumpLand();

    static void describe(engine::TypeInfo<Footsteps>& t) {
        t.field("inWater", &Footsteps::inWater);
        t.method("PlayLadderSound", &Footsteps::PlayLadderSound);
        t.method("JumpLand", &Footsteps::JumpLand);
    }
};
