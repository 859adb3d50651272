// The breaker puzzle that has to be solved before the power lever moves.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class ElectricPuzzle : public engine::Behaviour {
public:
    bool puzzleSolved = false;

    static void describe(engine::TypeInfo<ElectricPuzzle>& t) { t.field("puzzleSolved", &ElectricPuzzle::puzzleSolved); }
};
