// Spawns and removes the apartment-door portals of the hallway maze.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/levels/hallway_teleporter.hpp"

class HallwayTeleporterManager : public engine::Behaviour {
public:
    inline static engine::Ref<HallwayTeleporterManager> instance;

    /// Placement index of a two-digit apartment number (floor digit × 8 + door digit − 9).
    int GetApartmentNumberIndex(std::string number);
    /// Destroys the oldest spawned hallway; nothing when there is none.
    void RemoveLastHallwayTeleporter();
    /// Spawns the apartment-door portal at the opposite point of placement `idex`.
    engine::Ref<HallwayTeleporter> SpawnHallwayTeleporterOpoPointAtIndex(int idex);
    /// Spawns a door portal at placement `idex` linked both ways with `cteleporter` as local portals.
    engine::Ref<HallwayTeleporter> SpawnHallwayTeleporterPointAtIndexInRoom(int idex,
                                                                           engine::Ref<HallwayTeleporter> cteleporter);

    static void describe(engine::TypeInfo<HallwayTeleporterManager>& t);
};
