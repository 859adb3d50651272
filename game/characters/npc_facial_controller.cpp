#include "game/characters/npc_facial_controller.hpp"

#include "engine/core/field_codecs.hpp"

void NPCFacialController::describe(engine::TypeInfo<NPCFacialController>& t) {
    t.field("controller_", &NPCFacialController::controller_);
    t.field("skinManager", &NPCFacialController::skinManager);
    t.field("lipSync", &NPCFacialController::lipSync);
}
