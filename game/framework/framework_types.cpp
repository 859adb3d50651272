/*
 * Registers the framework's types and asset loaders under text names, in one call to
 * registerFrameworkTypes. Components and the value types they hold go to TypeRegistry; data assets
 * go to AssetTypes with a loader function. The includes are needed because add is instantiated
 * with each class and the address of each load is taken.
 */
#include "game/framework/framework_types.hpp"

#include "engine/core/type_info.hpp"
#include "game/framework/game_data.hpp"
#include "engine/core/asset_types.hpp"
#include "game/framework/config_handler.hpp"
#include "game/framework/example_input.hpp"
#include "game/framework/example_input_manager.hpp"
#include "game/framework/fixed_button.hpp"
#include "game/framework/graphic_scriptable.hpp"
#include "game/framework/quality_levels.hpp"
#include "game/framework/input_controller.hpp"
#include "game/framework/input_map.hpp"
#include "game/framework/input_maper.hpp"
#include "game/framework/input_scriptable.hpp"
#include "game/framework/save_game_handler.hpp"
#include "game/framework/save_helper.hpp"
#include "game/framework/save_load_scriptable.hpp"
#include "game/framework/save_object.hpp"
#include "game/framework/saveable.hpp"
#include "game/framework/saveable_field.hpp"
#include "game/framework/preference_writer.hpp"
#include "game/framework/scene_loader.hpp"
#include "game/framework/script_manager.hpp"
#include "game/framework/ui_custom_options.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/framework/autosave.hpp"
#include "game/framework/load_manager.hpp"
#include "game/framework/save_notification.hpp"
#include "game/framework/saved_game.hpp"

// A new type needs its header included above and a line here. The text is separate from the C++
// identifier, so renaming a class does not change the name it is registered under.
void registerFrameworkTypes() {
    engine::TypeRegistry::add<GameData>("GameData");
    // configuration file and input names
    engine::TypeRegistry::add<InputMaper>("InputMaper");
    // A row type rather than a behaviour placed in a scene: InputController holds these by value
    // in InputsList.
    engine::TypeRegistry::add<InputMap>("InputMap");
    engine::TypeRegistry::add<ConfigHandler>("ConfigHandler");
    engine::TypeRegistry::add<UICustomOptions>("UICustomOptions");
    engine::TypeRegistry::add<InputController>("InputController");
    engine::TypeRegistry::add<FixedButton>("FixedButton");
    engine::TypeRegistry::add<ExampleInput>("ExampleInput");
    engine::TypeRegistry::add<ExampleInputManager>("ExampleInputManager");
    // Asset kinds register a function instead of a type, since the loader itself creates the
    // object.
    engine::AssetTypes::add("InputScriptable", &InputScriptable::load);
    // the options screen's graphics presets
    engine::TypeRegistry::add<QualityLevels>("QualityLevels");
    // The text is the "kind" value of the content files, so changing it here alone would part
    // existing files from their loader.
    engine::AssetTypes::add("GraphicScriptable", &GraphicScriptable::load);
    // the level hub and the player rig's registry
    engine::TypeRegistry::add<ZEMT_GameManager>("ZEMT_GameManager");
    engine::TypeRegistry::add<ScriptManager>("ScriptManager");
    // save games
    engine::TypeRegistry::add<SaveGameHandler>("SaveGameHandler");
    engine::TypeRegistry::add<SaveObject>("SaveObject");
    engine::TypeRegistry::add<SaveHelper>("SaveHelper");
    engine::TypeRegistry::add<BasePair>("BasePair");
    engine::TypeRegistry::add<SaveableField>("SaveableField");
    engine::TypeRegistry::add<Saveable>("Saveable");
    engine::TypeRegistry::add<Autosave>("Autosave");
    engine::TypeRegistry::add<SaveNotification>("SaveNotification");
    engine::TypeRegistry::add<SavedGame>("SavedGame");
    engine::TypeRegistry::add<LoadManager>("LoadManager");
    engine::AssetTypes::add("SaveLoadScriptable", &SaveLoadScriptable::load);
    // scene loading
    engine::TypeRegistry::add<SceneLoader>("SceneLoader");
    engine::TypeRegistry::add<PreferenceWriter>("PreferenceWriter");
}
