#include "game/world/room_set.hpp"

void RoomSet::describe(engine::TypeInfo<RoomSet>& t) { t.field("roomsIndexs", &RoomSet::roomsIndexs); }
