// The player's own key handling on the rig; the hub and the registry switch it by its enabled flag.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class PlayerFunctions : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<PlayerFunctions>&) {}
};
