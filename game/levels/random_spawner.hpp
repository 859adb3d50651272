// The antagonist's spawner: puts the active antagonist back at one of its spawn spots and remembers which.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/vector3.hpp"

class RandomSpawner : public engine::Behaviour {
public:
    /// The live antagonist body; written by the roster.
    engine::Ref<engine::Transform> aIEnemy;
    /// Spawn spots: 0 to 3 are drawn, 4 is the debug spot.
    std::vector<engine::Ref<engine::Transform>> randomPositions;
    /// For each spawn spot, where she counts in hide and seek.
    std::vector<engine::Ref<engine::Transform>> hideAndSeekPos;
    /// The spawn spot used last.
    int chosenSpot = 0;
    /// Always use the debug spot.
    bool DebugPosition = false;

    /// Places her at a spot drawn from 0 to 3 (the debug spot with DebugPosition), agent running, active.
    void SpawnEnemy();
    void SpawnEnemyDebugPosition();
    /// The same placing at a world position; chosenSpot is kept.
    void SpawnEnemyOnPosition(engine::Vector3 position);

    static void describe(engine::TypeInfo<RandomSpawner>& t);

private:
    void placeAt(engine::Vector3 position);
};
