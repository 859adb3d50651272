#include "game/characters/npc_manager.hpp"

void NPCManager::describe(engine::TypeInfo<NPCManager>& t) {
    t.field("npcs", &NPCManager::npcs);
    t.method("SpawnDuzInForest", &NPCManager::SpawnDuzInForest);
    t.method("SpawnUlmiraInForest", &NPCManager::SpawnUlmiraInForest);
}
