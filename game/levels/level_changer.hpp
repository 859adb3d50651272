// Moves play between the generated levels: the apartment, the hallway and the forest.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "game/levels/hallway_generator.hpp"

class LevelChanger : public engine::Behaviour {
public:
    inline static engine::Ref<LevelChanger> instance;

    /// Where the nightmare apartment's wake-up places the player, and what it faces.
    engine::Ref<engine::Transform> apartmentTeleportPos, apartmentTeleportLookAt;
    /// Where the wake-up outside the antagonist's apartment places the player, and what it faces.
    engine::Ref<engine::Transform> nareiApartmentTeleportPos, nareiApartmentlookAtpos;
    /// The spawned apartment level; it carries an AIRoomManager.
    engine::Ref<engine::GameObject> loadedApartment;
    /// The antagonist's apartment once spawned; it carries an AIRoomManager.
    engine::Ref<engine::GameObject> loadedNareiApartment;
    /// The school level object once loaded in the running scene (scene-set).
    engine::Ref<engine::GameObject> loadedSchoolLevel;
    engine::Ref<HallwayGenerator> forestLevelGenerator;

    /// Switches into the apartment level in nightmare mode.
    void SpawnApartmentAndLoadNightmare();

    void SpawnForestLevelAndLoadNightmareWithoutIntro();

    /// Makes the antagonist's apartment once, at its spawn position, and keeps it in `loadedNareiApartment`.
    void SpawnNareiApartment();

    static void describe(engine::TypeInfo<LevelChanger>& t);
};
