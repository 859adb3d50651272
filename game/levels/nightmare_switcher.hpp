// Swaps the level into its nightmare mode (the antagonist's variant, the sounds and the difficulty).
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class NightmareSwitcher : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<NightmareSwitcher>& t);
};
