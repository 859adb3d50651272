// Moves play between the generated levels: the apartment, the hallway and the forest.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

class LevelChanger : public engine::Behaviour {
public:
    inline static engine::Ref<LevelChanger> instance;

    /// Switches into the apartment level in nightmare mode.
    void SpawnApartmentAndLoadNightmare();

    static void describe(engine::TypeInfo<LevelChanger>& t) {
        t.method("SpawnApartmentAndLoadNightmare", &LevelChanger::SpawnApartmentAndLoadNightmare);
    }
};
