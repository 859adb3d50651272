// Builds the maze of apartment hallways, or the forest, out of tiles.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/levels/hallway_teleporter.hpp"

class HallwayGenerator : public engine::Behaviour {
public:
    inline static engine::Ref<HallwayGenerator> instance;

    /// The start tile's portal of the latest maze; the tile also carries its HallWayConnector.
    engine::Ref<HallwayTeleporter> startingHallway;

    static void describe(engine::TypeInfo<HallwayGenerator>& t);
};
