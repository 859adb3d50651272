#include "game/characters/npc_skin_manager.hpp"

#include "engine/core/field_codecs.hpp"

void NPCSkinManager::describe(engine::TypeInfo<NPCSkinManager>& t) {
    t.field("canChangeSkin", &NPCSkinManager::canChangeSkin);
    t.field("leftEyeMat", &NPCSkinManager::leftEyeMat);
    t.field("rightEyeMat", &NPCSkinManager::rightEyeMat);
    t.method("SwitchIntoUndeadSkin", &NPCSkinManager::SwitchIntoUndeadSkin);
    t.method("SwitchIntoNormalSkin", &NPCSkinManager::SwitchIntoNormalSkin);
    t.method("SetHeadBlendShape", &NPCSkinManager::SetHeadBlendShape);
    t.method("ChangeLayerOfDeattachedHead", &NPCSkinManager::ChangeLayerOfDeattachedHead);
    t.method("ChangeLayerOfDeattachedHeadBackToNormal", &NPCSkinManager::ChangeLayerOfDeattachedHeadBackToNormal);
    t.method("NightmareHairUp", &NPCSkinManager::NightmareHairUp);
    t.method("NightmareHairUDown", &NPCSkinManager::NightmareHairUDown);
}
