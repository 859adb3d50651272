/*
 * Gives the marker an empty type description, as it has no fields to register.
 */
#include "game/antagonist/mind/room_point.hpp"

void RoomPoint::describe(engine::TypeInfo<RoomPoint>&) {}
