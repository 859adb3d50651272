// One NPC character's controller: its per-physics-step state machine, combat and paired actions.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class NPCController : public engine::Behaviour {
public:
    /// This NPC knows where the player is.
    bool playerKnows = false;

    static void describe(engine::TypeInfo<NPCController>& t) {
        t.field("playerKnows", &NPCController::playerKnows);
    }
};
