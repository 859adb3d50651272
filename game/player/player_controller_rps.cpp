// The player's side of rock-paper-scissors: the game pose and choosing a sign.
#include "game/player/player_controller.hpp"

void PlayerController::describeRockPaperScissors(engine::TypeInfo<PlayerController>&) {}
