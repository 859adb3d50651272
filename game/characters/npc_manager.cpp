#include "game/characters/npc_manager.hpp"

#include "engine/core/field_codecs.hpp"
#include "game/levels/hallway_teleporter.hpp"
#include "game/world/ai_room_manager.hpp"

void NPCManager::onFirstFrame() {
    instance = this;
    startSequence("spawnTimer");
}

void NPCManager::describe(engine::TypeInfo<NPCManager>& t) {
    t.field("npcs", &NPCManager::npcs);
    t.field("deadNarei", &NPCManager::deadNarei);
    t.field("canStartSpawningNPC", &NPCManager::canStartSpawningNPC);
    t.field("teleporter", &NPCManager::teleporter);
    t.field("aiSpawnPoint", &NPCManager::aiSpawnPoint);
    t.field("currentNPCToRollOut", &NPCManager::currentNPCToRollOut);
    t.field("debug", &NPCManager::debug);
    t.sequence("spawnTimer", &NPCManager::spawnTimer);
    t.method("SpawnDeadNareiInForest", &NPCManager::SpawnDeadNareiInForest);
    t.method("SpawnDuzInForest", static_cast<void (NPCManager::*)(engine::Ref<engine::Transform>)>(&NPCManager::SpawnDuzInForest));
    t.method("SpawnUlmiraInForest", &NPCManager::SpawnUlmiraInForest);
    t.method("MoveDuzToPosition", &NPCManager::MoveDuzToPosition);
    t.method("MoveUlmiraToPosition", &NPCManager::MoveUlmiraToPosition);
    t.method("MoveDeadNareiToPosition", &NPCManager::MoveDeadNareiToPosition);
}
