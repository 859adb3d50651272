// Spawns and moves the level's NPC characters.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "game/characters/npc_controller.hpp"

class NPCManager : public engine::Behaviour {
public:
    inline static engine::Ref<NPCManager> instance;

    /// The level's NPC controllers by character slot; slot 1 is Duz.
    std::vector<engine::Ref<NPCController>> npcs;

    /// Moves Duz (NPC slot 1) to the point in the loaded forest level and binds that level's room.
    void SpawnDuzInForest(engine::Ref<engine::Transform> npcSpawnPoint);
    /// The same at the forest's NPC point furthest from the start tile.
    void SpawnDuzInForest();
    /// Moves Ulmira (NPC slot 3) to the point in the loaded forest level, searching.
    void SpawnUlmiraInForest(engine::Ref<engine::Transform> npcSpawnPoint);

    static void describe(engine::TypeInfo<NPCManager>& t);
};
