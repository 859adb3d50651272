#include "game/characters/npc_manager.hpp"

#include "engine/core/field_codecs.hpp"

void NPCManager::describe(engine::TypeInfo<NPCManager>& t) {
    t.field("npcs", &NPCManager::npcs);
    t.method("SpawnDuzInForest", static_cast<void (NPCManager::*)(engine::Ref<engine::Transform>)>(&NPCManager::SpawnDuzInForest));
    t.method("SpawnUlmiraInForest", &NPCManager::SpawnUlmiraInForest);
}
