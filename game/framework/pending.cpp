// Operations of framework classes that other code already calls; each is replaced when it is built.
#include "engine/core/log.hpp"
#include "game/framework/zemt_game_manager.hpp"

