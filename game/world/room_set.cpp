/*
 * Registers a light set's room index list by name.
 */
#include "game/world/room_set.hpp"

#include "engine/core/field_codecs.hpp"

void RoomSet::describe(engine::TypeInfo<RoomSet>& t) { t.field("roomsIndexs", &RoomSet::roomsIndexs); }
