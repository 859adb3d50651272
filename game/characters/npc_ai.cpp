#include "game/characters/npc_ai.hpp"

#include "engine/core/field_codecs.hpp"

void NPCAI::describe(engine::TypeInfo<NPCAI>& t) {
    t.field("controller", &NPCAI::controller);
    t.field("currentState", &NPCAI::currentState);
}
