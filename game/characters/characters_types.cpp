#include "game/characters/characters_types.hpp"

#include "engine/core/type_info.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"

void registerCharactersTypes() {
    engine::TypeRegistry::add<NPCController>("NPCController");
    engine::TypeRegistry::add<NPCAI>("NPCAI");
}
