#include "game/levels/levels_types.hpp"

#include "engine/core/type_info.hpp"
#include "game/levels/hallway_teleporter.hpp"
#include "game/levels/level_changer.hpp"
#include "game/levels/nightmare_switcher.hpp"
#include "game/levels/random_spawner.hpp"

void registerLevelsTypes() {
    engine::TypeRegistry::add<NightmareSwitcher>("NightmareSwitcher");
    engine::TypeRegistry::add<RandomSpawner>("RandomSpawner");
    engine::TypeRegistry::add<HallwayTeleporter>("HallwayTeleporter");
    engine::TypeRegistry::add<LevelChanger>("LevelChanger");
}
