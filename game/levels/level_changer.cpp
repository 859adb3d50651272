/*
 * Makes the apartments and the forest on demand and moves the game into them. The LoadNightmare
 * methods each start a sequence that makes the level, waits a frame, updates the asset bundle for
 * the difficulty, waits a second and then hands over to ZEMT_GameManager. The loaded references
 * are the shared state: a spawn method does nothing while its level's reference is set, so the
 * sequences can call it without checking first.
 */
#include "game/levels/level_changer.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/player_controller.hpp"
#include "game/presentation/asset_loader.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/world/ai_room_manager.hpp"

void LevelChanger::describe(engine::TypeInfo<LevelChanger>& t) {
    t.field("apartmentSpawnPosition", &LevelChanger::apartmentSpawnPosition);
    t.field("nareiApartmentSpawnPosition", &LevelChanger::nareiApartmentSpawnPosition);
    t.field("levelApartment", &LevelChanger::levelApartment);
    t.field("levelNareiApartment", &LevelChanger::levelNareiApartment);
    t.field("apartmentTeleportPos", &LevelChanger::apartmentTeleportPos);
    t.field("apartmentTeleportLookAt", &LevelChanger::apartmentTeleportLookAt);
    t.field("nareiApartmentTeleportPos", &LevelChanger::nareiApartmentTeleportPos);
    t.field("nareiApartmentlookAtpos", &LevelChanger::nareiApartmentlookAtpos);
    t.field("loadedApartment", &LevelChanger::loadedApartment);
    t.field("loadedNareiApartment", &LevelChanger::loadedNareiApartment);
    t.field("loadedForestLevel", &LevelChanger::loadedForestLevel);
    t.field("loadedSchoolLevel", &LevelChanger::loadedSchoolLevel);
    t.field("forestLevelGenerator", &LevelChanger::forestLevelGenerator);
    t.method("SpawnApartment", &LevelChanger::SpawnApartment);
    t.method("SpawnNareiApartment", &LevelChanger::SpawnNareiApartment);
    t.method("SpawnForestLevel", &LevelChanger::SpawnForestLevel);
    t.method("SpawnApartmentAndLoadNightmare", &LevelChanger::SpawnApartmentAndLoadNightmare);
    t.method("SpawnApartmentAndLoadNightmareWithoutIntro", &LevelChanger::SpawnApartmentAndLoadNightmareWithoutIntro);
    t.method("SpawnNareiApartmentAndLoadNightmareWithoutIntro", &LevelChanger::SpawnNareiApartmentAndLoadNightmareWithoutIntro);
    t.method("SpawnForestLevelAndLoadNightmareWithoutIntro", &LevelChanger::SpawnForestLevelAndLoadNightmareWithoutIntro);
    // The methods below start their sequences by these exact strings, so a rename has to change
    // both places.
    t.sequence("spawnApartmentAndLoadNightmare", &LevelChanger::spawnApartmentAndLoadNightmare);
    t.sequence("spawnApartmentAndLoadNightmareWithoutIntro", &LevelChanger::spawnApartmentAndLoadNightmareWithoutIntro);
    t.sequence("spawnNareiApartmentAndLoadNightmareWithoutIntro",
               &LevelChanger::spawnNareiApartmentAndLoadNightmareWithoutIntro);
    t.sequence("spawnForestLevelAndLoadNightmareWithoutIntro", &LevelChanger::spawnForestLevelAndLoadNightmareWithoutIntro);
}

namespace {

// Gives null, with an error logged, when the prefab or its root is missing. The caller stores that
// null, so its next call tries again.
engine::GameObject* makeLevel(engine::World& world, const std::shared_ptr<engine::Prefab>& level,
                              const engine::Vector3& at, const char* name) {
    engine::GameObject* original = level ? level->root() : nullptr;
    if (original == nullptr) {
        engine::log::error(std::string("LevelChanger: no ") + name + " template; the level is not made");
        return nullptr;
    }
    return &world.instantiate(*original, at, engine::Quaternion::identity());
}

// The difficulty is written first because the loader is then given the value just stored. With
// false the chosen difficulty stays and only the bundle is updated; without game data the loader
// gets Nightmare in either case.
void forceNightmareAndUpdateBundle(bool forceNightmare) {
    GameData* data = GameData::instance.get();
    if (data != nullptr && forceNightmare) data->difficultyChosen = DifficultyChosen::Nightmare;
    if (AssetLoader* loader = AssetLoader::loader.get())
        loader->UpdateBundle(data != nullptr ? data->difficultyChosen : DifficultyChosen::Nightmare);
}

void turnOffPitch() {
    if (SoundManager* sound = SoundManager::instance.get()) sound->TurnOffPitch();
}

/// The player's level becomes the one made, so the portals and NPCs find her there.
void putPlayerInto(const engine::GameObject* level) {
    ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
    PlayerController* player = hub != nullptr ? hub->playerController.get() : nullptr;
    if (player == nullptr) return;
    // A null level clears the player's room manager instead of leaving the one of the level she
    // came from.
    player->activeRoomManager = level != nullptr ? level->getComponentInChildren<AIRoomManager>(true) : nullptr;
}

}  // namespace

// Set on the first frame, not at creation, so code that runs earlier cannot count on instance
// pointing here.
void LevelChanger::onFirstFrame() { instance = this; }

void LevelChanger::SpawnApartment() {
    // An apartment that is already there is kept, so repeated calls never make a second one beside
    // it.
    if (loadedApartment.get() != nullptr) return;
    loadedApartment = makeLevel(gameObject().world(), levelApartment, apartmentSpawnPosition, "apartment");
}

void LevelChanger::SpawnNareiApartment() {
    if (loadedNareiApartment.get() != nullptr) return;
    loadedNareiApartment = makeLevel(gameObject().world(), levelNareiApartment, nareiApartmentSpawnPosition, "her apartment");
}

void LevelChanger::SpawnForestLevel() {
    if (loadedForestLevel.get() != nullptr) return;
    HallwayGenerator* forest = forestLevelGenerator.get();
    if (forest == nullptr) {
        // The flag limits the warning to one per LevelChanger, however often the spawn is asked
        // for; the reference stays null, so a generator set later is still used.
        if (!forestMissingLogged_) engine::log::warning("LevelChanger: no forest generator; no forest is made");
        forestMissingLogged_ = true;
        return;
    }
    // No template or position is passed, unlike for the apartments: the generator builds the
    // layout and returns the object that is kept as the loaded level.
    loadedForestLevel = forest->RandomGenerateLevelLayout();
}

void LevelChanger::SpawnApartmentAndLoadNightmare() { startSequence("spawnApartmentAndLoadNightmare"); }

void LevelChanger::SpawnApartmentAndLoadNightmareWithoutIntro() { startSequence("spawnApartmentAndLoadNightmareWithoutIntro"); }

void LevelChanger::SpawnNareiApartmentAndLoadNightmareWithoutIntro() {
    startSequence("spawnNareiApartmentAndLoadNightmareWithoutIntro");
}

void LevelChanger::SpawnForestLevelAndLoadNightmareWithoutIntro() {
    startSequence("spawnForestLevelAndLoadNightmareWithoutIntro");
}

// The only sequence that asks for two levels. The forest comes after the hand-over, so it may not
// exist yet when TransferToDifferentModeWithIntro is called.
engine::Sequence LevelChanger::spawnApartmentAndLoadNightmare() {
    SpawnApartment();
    co_await engine::nextFrame();
    forceNightmareAndUpdateBundle(true);
    co_await engine::seconds(1.0f);
    turnOffPitch();
    // The hub is looked up after the waits, not held across them, and a missing hub skips only the
    // hand-over.
    if (ZEMT_GameManager* hub = ZEMT_GameManager::instance.get()) hub->TransferToDifferentModeWithIntro();
    SpawnForestLevel();
}

// Differs from the intro variant in its last step: it goes straight to the Apartment mode and
// makes no forest. The player's room manager is not touched here, unlike in the next two
// sequences.
engine::Sequence LevelChanger::spawnApartmentAndLoadNightmareWithoutIntro() {
    SpawnApartment();
    co_await engine::nextFrame();
    forceNightmareAndUpdateBundle(true);
    co_await engine::seconds(1.0f);
    turnOffPitch();
    if (ZEMT_GameManager* hub = ZEMT_GameManager::instance.get()) hub->TransferToDifferentMode(LevelFlag::Apartment);
}

engine::Sequence LevelChanger::spawnNareiApartmentAndLoadNightmareWithoutIntro() {
    SpawnNareiApartment();
    co_await engine::nextFrame();
    forceNightmareAndUpdateBundle(true);
    co_await engine::seconds(1.0f);
    // Done before the hand-over, so the player already has the new level's room manager when the
    // mode changes.
    putPlayerInto(loadedNareiApartment.get());
    turnOffPitch();
    if (ZEMT_GameManager* hub = ZEMT_GameManager::instance.get()) hub->TransferToDifferentMode(LevelFlag::Apartment2);
}

engine::Sequence LevelChanger::spawnForestLevelAndLoadNightmareWithoutIntro() {
    SpawnForestLevel();
    co_await engine::nextFrame();
    // False keeps the difficulty the player chose, so this sequence does not force Nightmare
    // despite its name.
    forceNightmareAndUpdateBundle(false);
    co_await engine::seconds(1.0f);
    // If no forest could be made, the reference is null: the player's room manager is cleared and
    // the change to Forest mode is still requested.
    putPlayerInto(loadedForestLevel.get());
    turnOffPitch();
    if (ZEMT_GameManager* hub = ZEMT_GameManager::instance.get()) hub->TransferToDifferentMode(LevelFlag::Forest);
}
