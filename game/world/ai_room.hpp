// A room of the building: its doors, lights and how long the player has been in it.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class AIRoom : public engine::Behaviour {
public:
    /// Seconds since the player was last in the room.
    float timeSincePlayerInRoom = 0.0f;

    static void describe(engine::TypeInfo<AIRoom>& t) {
        t.field("timeSincePlayerInRoom", &AIRoom::timeSincePlayerInRoom);
    }
};
