// A point to search or run to, in a room or a hall.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class Waypoint : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<Waypoint>&) {}
};
