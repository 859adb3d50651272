// An NPC's face and voice; a severed head with its own face speaks instead of the body.
#pragma once

#include "engine/audio/lip_sync.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_skin_manager.hpp"

class NPCFacialController : public engine::Behaviour {
public:
    engine::Ref<NPCController> controller_;
    /// The body meshes of the character this face belongs to.
    engine::Ref<NPCSkinManager> skinManager;
    /// The mouth of the line it says; stopped when the antagonist seizes it.
    engine::Ref<engine::LipSync> lipSync;

    /// Plays voice line `index` unless the NPC has no tongue or, not `forced`, is on voice cool-down.
    void PlayVoiceNumber(int index, bool forced);
    /// Plays friendly voice line `index`, under the same gate.
    void PlayFriendlyVoiceNumber(int index, bool forced);

    static void describe(engine::TypeInfo<NPCFacialController>& t);
};
