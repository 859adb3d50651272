// The player's weapons: taking and dropping them, swings, shoves, the block, the revolver and bullet marks.
#include "game/player/player_controller.hpp"

void PlayerController::describeWeapons(engine::TypeInfo<PlayerController>&) {}
