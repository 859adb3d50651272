// The player's side of hostile grips: stabs, chokes, pins, hold-downs and fake attacks.
#include "game/player/player_controller.hpp"

void PlayerController::describeHolds(engine::TypeInfo<PlayerController>&) {}
