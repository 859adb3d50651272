#include "game/characters/npc_manager.hpp"

#include "engine/core/field_codecs.hpp"

void NPCManager::describe(engine::TypeInfo<NPCManager>& t) {
    t.field("npcs", &NPCManager::npcs);
    t.method("SpawnDuzInForest", &NPCManager::SpawnDuzInForest);
    t.method("SpawnUlmiraInForest", &NPCManager::SpawnUlmiraInForest);
}
