// The school's electricity: whether the building is powered.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class Electricity : public engine::Behaviour {
public:
    /// The building is powered; false at start.
    bool isPoweredOn = false;

    static void describe(engine::TypeInfo<Electricity>& t) { t.field("isPoweredOn", &Electricity::isPoweredOn); }
};
