// The antagonist's spawner, used when she is reset to a new place.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class RandomSpawner : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<RandomSpawner>&) {}
};
