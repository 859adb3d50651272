/*
 * Enters the character components and their plain records, such as `NPCTask` and `NPCMemory`, into
 * the engine's type registry, each under a string equal to its C++ name. The whole list runs in
 * one call and keeps no state of its own.
 */
#include "game/characters/characters_types.hpp"

#include "engine/core/type_info.hpp"
#include "game/characters/animation_relays.hpp"
#include "game/characters/attack_trigger.hpp"
#include "game/characters/body_hit_collider.hpp"
#include "game/characters/npc_health.hpp"
#include "game/characters/npc_look_at.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_manager.hpp"
#include "game/characters/zombie_behaviour.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/characters/npc_skin_manager.hpp"
#include "game/characters/npc_sounds.hpp"

// The strings are what stored data refers to, so renaming a class here must leave its string alone
// or existing scenes and saves lose the type. A new character type needs both its header above and
// a line here before it can be found by name.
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
    engine::TypeRegistry::add<NPCHealth>("NPCHealth");
    engine::TypeRegistry::add<NPCBodyPart>("NPCBodyPart");
    engine::TypeRegistry::add<AttackTrigger>("AttackTrigger");
    engine::TypeRegistry::add<AnimationEvent>("AnimationEvent");
    engine::TypeRegistry::add<AnimationPlayEvent>("AnimationPlayEvent");
    engine::TypeRegistry::add<AnimationUpdate>("AnimationUpdate");
    engine::TypeRegistry::add<NPCLookAt>("NPCLookAt");
    engine::TypeRegistry::add<NPCSounds>("NPCSounds");
}
