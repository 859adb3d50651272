/*
 * Registers the room's list of key places; choosing among them happens elsewhere.
 */
#include "game/antagonist/mind/key_points_in_room.hpp"

#include "engine/core/field_codecs.hpp"

void KeyPointsInRoom::describe(engine::TypeInfo<KeyPointsInRoom>& t) {
    t.field("keySpawnPoints", &KeyPointsInRoom::keySpawnPoints);
}
