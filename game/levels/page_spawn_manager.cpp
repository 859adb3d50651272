#include "game/levels/page_spawn_manager.hpp"

#include "engine/core/field_codecs.hpp"

void PageSpawnManager::describe(engine::TypeInfo<PageSpawnManager>& t) {
    t.field("pagesTex", &PageSpawnManager::pagesTex);
    t.method("RespawnJournal", &PageSpawnManager::RespawnJournal);
}
