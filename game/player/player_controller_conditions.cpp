// Drugs, poison, bleeding and blood on the player.
#include "game/player/player_controller.hpp"

void PlayerController::describeConditions(engine::TypeInfo<PlayerController>&) {}
