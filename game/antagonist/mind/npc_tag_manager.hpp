// The level's registry of characters: the NPC brains, the antagonist brains and every character handle.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/characters/npc_ai.hpp"

/// Its lists are collected from the active objects of the loaded scenes when it is created and at each
/// refresh; in between, characters that appear are missing and destroyed ones read as null.
class NPCTagManager : public engine::Behaviour {
public:
    inline static engine::Ref<NPCTagManager> instance;

    std::vector<engine::Ref<NPCAI>> listOfNPCActive;
    std::vector<engine::Ref<DarozurAI>> listOfDarozur;
    /// Every character handle, the player's included.
    std::vector<engine::Ref<NPCDetectionTag>> npcTags;
    /// NPCs leave the player out of their detection lists.
    bool ignorePlayer = false;

    void onCreate() override;

    /// Collects the three lists again, then has every listed NPC rebuild its detection list.
    void RefreshNPCDetectionTags();
    /// The live list, not a copy.
    std::vector<engine::Ref<NPCDetectionTag>>& GetListOfNPCDetectionTags() { return npcTags; }

    /// Collects the three lists again and touches no character: for the roster, whose switch of
    /// bodies at creation comes after the registry's own collection.
    void collect();

    static void describe(engine::TypeInfo<NPCTagManager>& t);
};
