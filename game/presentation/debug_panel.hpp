// A debug panel that spawns the forest's companions at the starting hallway's waypoints.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"

class DebugPanel : public engine::Behaviour {
public:
    /// Index of the next spawn waypoint; it wraps to the start of the list past its end.
    int spawnNumber = 1;

    void SpawnDuz();
    void SpawnUlmira();

    static void describe(engine::TypeInfo<DebugPanel>& t);

private:
    /// The waypoint for this spawn, or null (logged) when the forest has none to give.
    engine::Transform* nextSpawnPoint();
    void finishSpawn();
};
