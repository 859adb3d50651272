#include "game/characters/npc_skin_manager.hpp"

void NPCSkinManager::describe(engine::TypeInfo<NPCSkinManager>& t) {
    t.method("ChangeLayerOfDeattachedHead", &NPCSkinManager::ChangeLayerOfDeattachedHead);
    t.method("ChangeLayerOfDeattachedHeadBackToNormal", &NPCSkinManager::ChangeLayerOfDeattachedHeadBackToNormal);
    t.method("NightmareHairUp", &NPCSkinManager::NightmareHairUp);
    t.method("NightmareHairUDown", &NPCSkinManager::NightmareHairUDown);
}
