// An elevator call or panel button.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class ElevatorBtn : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<ElevatorBtn>&) {}
};
