// The bell beside a door, which characters ring.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class DoorBell : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<DoorBell>&) {}
};
