// Moves play between the generated levels: the apartment, the hallway and the forest.
#pragma once

#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/prefab.hpp"
#include "game/levels/hallway_generator.hpp"

class LevelChanger : public engine::Behaviour {
public:
    inline static engine::Ref<LevelChanger> instance;

    /// World space; the levels are made there with no rotation.
    engine::Vector3 apartmentSpawnPosition;
    engine::Vector3 nareiApartmentSpawnPosition;
    std::shared_ptr<engine::Prefab> levelApartment;
    std::shared_ptr<engine::Prefab> levelNareiApartment;
    /// Where the nightmare apartment's wake-up places the player, and what it faces.
    engine::Ref<engine::Transform> apartmentTeleportPos, apartmentTeleportLookAt;
    /// Where the wake-up outside the antagonist's apartment places the player, and what it faces.
    engine::Ref<engine::Transform> nareiApartmentTeleportPos, nareiApartmentlookAtpos;
    /// The spawned apartment level; it carries an AIRoomManager.
    engine::Ref<engine::GameObject> loadedApartment;
    /// The antagonist's apartment once spawned; it carries an AIRoomManager.
    engine::Ref<engine::GameObject> loadedNareiApartment;
    /// The pool entry holding the forest once generated.
    engine::Ref<engine::GameObject> loadedForestLevel;
    /// The school level object once loaded in the running scene (scene-set).
    engine::Ref<engine::GameObject> loadedSchoolLevel;
    engine::Ref<HallwayGenerator> forestLevelGenerator;

    void onFirstFrame() override;

    /// Makes the apartment block once, at its spawn position, and keeps it in `loadedApartment`.
    void SpawnApartment();
    /// Makes the antagonist's apartment once, at its spawn position, and keeps it in `loadedNareiApartment`.
    void SpawnNareiApartment();
    /// Has the forest generator grow the forest once and keeps its level in `loadedForestLevel`.
    void SpawnForestLevel();

    /// Switches into the apartment level in nightmare mode, with the intro video.
    void SpawnApartmentAndLoadNightmare();
    /// Spawns the apartment and switches to the nightmare difficulty and level without its intro.
    void SpawnApartmentAndLoadNightmareWithoutIntro();
    void SpawnNareiApartmentAndLoadNightmareWithoutIntro();
    void SpawnForestLevelAndLoadNightmareWithoutIntro();

    engine::Sequence spawnApartmentAndLoadNightmare();
    engine::Sequence spawnApartmentAndLoadNightmareWithoutIntro();
    engine::Sequence spawnNareiApartmentAndLoadNightmareWithoutIntro();
    engine::Sequence spawnForestLevelAndLoadNightmareWithoutIntro();

    static void describe(engine::TypeInfo<LevelChanger>& t);

private:
    bool forestMissingLogged_ = false;
};
