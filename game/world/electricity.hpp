// The school's electricity: whether the building is powered.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/world/electric_puzzle.hpp"

class Electricity : public engine::Behaviour {
public:
    /// The building is powered; false at start.
    bool isPoweredOn = false;
    engine::Ref<ElectricPuzzle> electricPuzzle;

    static void describe(engine::TypeInfo<Electricity>& t) {
        t.field("isPoweredOn", &Electricity::isPoweredOn);
        t.field("electricPuzzle", &Electricity::electricPuzzle);
    }
};
