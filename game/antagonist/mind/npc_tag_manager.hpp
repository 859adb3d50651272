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

    /// Re-collects every NPC brain, antagonist brain and detection tag and refreshes each NPC's detection data.
    void RefreshNPCDetectionTags();

    static void describe(engine::TypeInfo<NPCTagManager>& t) {
        t.field("listOfNPCActive", &NPCTagManager::listOfNPCActive);
        t.method("RefreshNPCDetectionTags", &NPCTagManager::RefreshNPCDetectionTags);
    }
};
