// An NPC's brain: tasks, memory and perception, driving its controller.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/characters/npc_controller.hpp"

class NPCAI : public engine::Behaviour {
public:
    engine::Ref<NPCController> controller;

    static void describe(engine::TypeInfo<NPCAI>& t) { t.field("controller", &NPCAI::controller); }
};
