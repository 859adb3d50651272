// Operations of level classes that other subsystems already call; each is replaced when its class is built.
#include "engine/core/log.hpp"
#include "game/levels/level_changer.hpp"

void LevelChanger::SpawnApartmentAndLoadNightmare() {
    engine::log::info("not built yet: LevelChanger::SpawnApartmentAndLoadNightmare");
}
