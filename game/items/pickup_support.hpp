// What the world pickups, body parts and projectiles share: the player they hand things to, the
// difficulty of the run and the hint line.
#pragma once

#include <string>

#include "game/framework/shared_types.hpp"

class PlayerController;
class SoundManager;

namespace pickup {

/// The level's player, through the hub; null before the hub knows him.
PlayerController* player();
/// The level's sound director, or null.
SoundManager* sounds();
/// Whether the run is on `difficulty`; a scene without its game data is on none.
bool onDifficulty(DifficultyChosen difficulty);
/// Shows the text on the hub's hint line, when there is a hub.
void hint(const std::string& text);
/// Entry `index` of the level's message table ("" without a language manager).
std::string message(int index);

}  // namespace pickup
