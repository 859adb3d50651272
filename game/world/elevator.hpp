// An elevator car and its queue of floors.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class Elevator : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<Elevator>&) {}
};
