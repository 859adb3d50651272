/*
 * Enters the level types in the engine's type registry under text names, all from one function.
 * Each call pairs a C++ type with its string, which is why the headers of these types are gathered
 * here. What a type exposes under its name is set out in its own `describe`, as with the colour
 * profile and the small level objects, so a new field is added there and only a new type needs a
 * line here.
 */
#include "game/levels/levels_types.hpp"

#include "engine/core/type_info.hpp"
#include "game/levels/hall_way_connector.hpp"
#include "game/levels/hallway_generator.hpp"
#include "game/levels/hallway_teleporter.hpp"
#include "game/levels/level_changer.hpp"
#include "game/levels/apartment_morpher.hpp"
#include "game/levels/ending_sequence_controller.hpp"
#include "game/levels/hallway_generator.hpp"
#include "game/levels/level_color_profile.hpp"
#include "game/levels/level_color_settings.hpp"
#include "game/levels/hallway_teleporter_manager.hpp"
#include "game/levels/nightmare_switcher.hpp"
#include "game/levels/page_spawn_manager.hpp"
#include "game/levels/random_spawner.hpp"
#include "game/levels/items_manager.hpp"
#include "game/levels/hallway_trigger.hpp"
#include "game/levels/apartment_number.hpp"
#include "game/levels/ai_spawner.hpp"
#include "game/levels/end_game_trigger.hpp"
#include "game/levels/exit_player_runner.hpp"
#include "game/levels/extreme_yangire_activator.hpp"
#include "game/levels/mode_switch.hpp"
#include "game/levels/repeat_apartment_floor_trigger.hpp"
#include "game/levels/scene_controller.hpp"
#include "game/levels/teleporter.hpp"
#include "game/levels/trigger_ending.hpp"
#include "game/levels/forest_tile_manager.hpp"

// Has to run before anything looks these types up by name.
void registerLevelsTypes() {
    engine::TypeRegistry::add<NightmareSwitcher>("NightmareSwitcher");
    engine::TypeRegistry::add<RandomSpawner>("RandomSpawner");
    engine::TypeRegistry::add<HallwayTeleporter>("HallwayTeleporter");
    engine::TypeRegistry::add<LevelChanger>("LevelChanger");
    engine::TypeRegistry::add<HallwayGenerator>("HallwayGenerator");
    engine::TypeRegistry::add<LevelColorSettings>("LevelColorSettings");
    // A plain struct and not a behaviour: `LevelColorSettings` holds a list of them in its
    // `profiles` field.
    engine::TypeRegistry::add<LevelColorProfile>("LevelColorProfile");
    engine::TypeRegistry::add<HallwayTeleporterManager>("HallwayTeleporterManager");
    engine::TypeRegistry::add<ApartmentMorpher>("ApartmentMorpher");
    engine::TypeRegistry::add<EndingSequenceController>("EndingSequenceController");
    engine::TypeRegistry::add<HallwayGenerator>("HallwayGenerator");
    // Spelled with a capital W, unlike the other hallway names. The string follows the class name
    // exactly, and a lookup that compares case would miss any other spelling.
    engine::TypeRegistry::add<HallWayConnector>("HallWayConnector");
    engine::TypeRegistry::add<PageSpawnManager>("PageSpawnManager");
    engine::TypeRegistry::add<ItemsManager>("ItemsManager");
    engine::TypeRegistry::add<HallwayTrigger>("HallwayTrigger");
    engine::TypeRegistry::add<ApartmentNumber>("ApartmentNumber");
    engine::TypeRegistry::add<ModeSwitch>("ModeSwitch");
    engine::TypeRegistry::add<Teleporter>("Teleporter");
    engine::TypeRegistry::add<RepeatApartmentFloorTrigger>("RepeatApartmentFloorTrigger");
    engine::TypeRegistry::add<SceneController>("SceneController");
    engine::TypeRegistry::add<AISpawner>("AISpawner");
    engine::TypeRegistry::add<ExtremeYangireActivator>("ExtremeYangireActivator");
    engine::TypeRegistry::add<EndGameTrigger>("EndGameTrigger");
    engine::TypeRegistry::add<TriggerEnding>("TriggerEnding");
    engine::TypeRegistry::add<ExitPlayerRunner>("ExitPlayerRunner");
    engine::TypeRegistry::add<ForestTileManager>("ForestTileManager");
    // This type and the two after it have no include of their own name above; their declarations
    // come in through one of the other headers.
    engine::TypeRegistry::add<ForestTile>("ForestTile");
    engine::TypeRegistry::add<ForestTree>("ForestTree");
    engine::TypeRegistry::add<PointToSpawnForTile>("PointToSpawnForTile");
}
