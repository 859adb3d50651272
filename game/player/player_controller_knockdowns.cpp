// Knock-downs, sleep and kidnap hand-offs, murder and revive.
#include "game/player/player_controller.hpp"

void PlayerController::describeKnockDowns(engine::TypeInfo<PlayerController>&) {}
