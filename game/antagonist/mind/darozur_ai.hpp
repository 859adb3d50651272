// The antagonist's brain: sight, hearing and distance queries, waypoints, stalk points and hiding spots.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class DarozurAI : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<DarozurAI>&) {}
};
