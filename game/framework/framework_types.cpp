#include "game/framework/framework_types.hpp"

#include "engine/core/type_info.hpp"
#include "game/framework/game_data.hpp"

void registerFrameworkTypes() { engine::TypeRegistry::add<GameData>("GameData"); }
