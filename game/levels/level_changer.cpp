#include "game/levels/level_changer.hpp"

#include "engine/core/field_codecs.hpp"

void LevelChanger::describe(engine::TypeInfo<LevelChanger>& t) {
    t.method("SpawnForestLevelAndLoadNightmareWithoutIntro", &LevelChanger::SpawnForestLevelAndLoadNightmareWithoutIntro);
    t.method("SpawnApartmentAndLoadNightmare", &LevelChanger::SpawnApartmentAndLoadNightmare);
    t.method("SpawnApartmentAndLoadNightmareWithoutIntro", &LevelChanger::SpawnApartmentAndLoadNightmareWithoutIntro);
    t.field("apartmentTeleportPos", &LevelChanger::apartmentTeleportPos);
    t.field("apartmentTeleportLookAt", &LevelChanger::apartmentTeleportLookAt);
    t.field("nareiApartmentTeleportPos", &LevelChanger::nareiApartmentTeleportPos);
    t.field("nareiApartmentlookAtpos", &LevelChanger::nareiApartmentlookAtpos);
    t.field("loadedApartment", &LevelChanger::loadedApartment);
    t.field("loadedNareiApartment", &LevelChanger::loadedNareiApartment);
    t.field("loadedSchoolLevel", &LevelChanger::loadedSchoolLevel);
    t.method("SpawnNareiApartment", &LevelChanger::SpawnNareiApartment);
    t.field("forestLevelGenerator", &LevelChanger::forestLevelGenerator);
}
