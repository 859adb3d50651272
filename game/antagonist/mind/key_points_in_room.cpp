#include "game/antagonist/mind/key_points_in_room.hpp"

void KeyPointsInRoom::describe(engine::TypeInfo<KeyPointsInRoom>& t) {
    t.field("keySpawnPoints", &KeyPointsInRoom::keySpawnPoints);
}
