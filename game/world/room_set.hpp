// A light set: the rooms whose lamps are on while it is in force.
#pragma once

#include <vector>

#include "engine/core/component.hpp"  // type_info.hpp needs Component complete
#include "engine/core/type_info.hpp"

struct RoomSet {
    /// Indices into the room registry's `lightControlRooms`.
    std::vector<int> roomsIndexs;

    static void describe(engine::TypeInfo<RoomSet>& t);
};
