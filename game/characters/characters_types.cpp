#include "game/characters/characters_types.hpp"

#include "engine/core/type_info.hpp"
#include "game/characters/body_hit_collider.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_manager.hpp"
#include "game/characters/zombie_behaviour.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/characters/npc_skin_manager.hpp"
#include "game/characters/npc_sounds.hpp"

void registerCharactersTypes() {
    engine::TypeRegistry::add<NPCController>("NPCController");
    engine::TypeRegistry::add<NPCAI>("NPCAI");
    engine::TypeRegistry::add<NPCTask>("NPCTask");
    engine::TypeRegistry::add<NPCMemory>("NPCMemory");
    engine::TypeRegistry::add<ZombieBehaviour>("ZombieBehaviour");
    engine::TypeRegistry::add<NPCManager>("NPCManager");
    engine::TypeRegistry::add<NPCFacialController>("NPCFacialController");
    engine::TypeRegistry::add<NPCSkinManager>("NPCSkinManager");
    engine::TypeRegistry::add<BodyHitCollider>("BodyHitCollider");
    engine::TypeRegistry::add<NPCSounds>("NPCSounds");
}
