// The registry of character handles and the active NPC brains.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/characters/npc_ai.hpp"

class NPCTagManager : public engine::Behaviour {
public:
    inline static engine::Ref<NPCTagManager> instance;

    /// The active NPC brains.
    std::vector<engine::Ref<NPCAI>> listOfNPCActive;

    static void describe(engine::TypeInfo<NPCTagManager>& t) {
        t.field("listOfNPCActive", &NPCTagManager::listOfNPCActive);
    }
};
