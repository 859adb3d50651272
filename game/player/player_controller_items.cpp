// What the player holds in hand: keys, body parts, the journal, the brick and protective items.
#include "game/player/player_controller.hpp"

void PlayerController::describeItemsInHand(engine::TypeInfo<PlayerController>&) {}
