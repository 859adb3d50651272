// A marker with no data: it only marks an object as a room point.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class RoomPoint : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<RoomPoint>& t);
};
