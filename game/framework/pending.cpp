// Operations of framework classes that other code already calls; each is replaced when it is built.
#include "engine/core/log.hpp"
#include "game/framework/save_helper.hpp"
#include "game/framework/save_object.hpp"
#include "game/framework/zemt_game_manager.hpp"

engine::Json SaveObject::GetObjectData() {
    engine::log::info("not built yet: SaveObject::GetObjectData");
    return engine::Json::object();
}

void SaveObject::SetObjectData(const engine::Json&) { engine::log::info("not built yet: SaveObject::SetObjectData"); }

void SaveHelper::CallScriptGetValues() { engine::log::info("not built yet: SaveHelper::CallScriptGetValues"); }

void SaveHelper::LoadSavedValues(const engine::Json&) { engine::log::info("not built yet: SaveHelper::LoadSavedValues"); }
