// The player's body: stamina, lean and zoom as the controller sees them.
#include "game/player/player_controller.hpp"

void PlayerController::describeBody(engine::TypeInfo<PlayerController>&) {}
