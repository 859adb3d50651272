/*
 * Runs the eight subsystem registrars, framework first and levels last, for both a game run and
 * the type listing; the leading :: picks the global functions rather than names inside narei.
 */
#include "app/game_types.hpp"

#include "game/antagonist/antagonist_types.hpp"
#include "game/characters/characters_types.hpp"
#include "game/framework/framework_types.hpp"
#include "game/items/items_types.hpp"
#include "game/levels/levels_types.hpp"
#include "game/player/player_types.hpp"
#include "game/presentation/presentation_types.hpp"
#include "game/world/world_types.hpp"

namespace narei {

void registerGameTypes() {
    ::registerFrameworkTypes();
    ::registerPresentationTypes();
    ::registerPlayerTypes();
    ::registerItemsTypes();
    ::registerWorldTypes();
    ::registerAntagonistTypes();
    ::registerCharactersTypes();
    ::registerLevelsTypes();
}

}  // namespace narei
