// Operations of NPC classes still to be built; each is replaced when its class or area is built.
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/characters/npc_manager.hpp"
#include "game/characters/npc_skin_manager.hpp"


// -- the NPC controller: each logs once per controller --------------------------------------------


