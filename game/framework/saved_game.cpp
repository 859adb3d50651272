#include "game/framework/saved_game.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/platform/preferences.hpp"

void SavedGame::describe(engine::TypeInfo<SavedGame>& t) {
    t.field("sceneName", &SavedGame::sceneName);
    t.field("dateTime", &SavedGame::dateTime);
    t.field("save", &SavedGame::save);
    t.field("scene", &SavedGame::scene);
}

void SavedGame::SetSavedGame(const std::string& SaveName, const std::string& SceneName, const std::string& DateTime) {
    if (engine::Text* text = sceneName.get()) text->setText(SceneName);
    if (engine::Text* text = dateTime.get()) text->setText(DateTime);
    save = SaveName;
    scene = SceneName;
    // Every row writes it, so after a listing it names the last file listed. A load always writes its
    // own choice, and a new game writes "LoadGame" 0, so this never picks what a level restores.
    engine::Preferences::setString("LoadSaveName", SaveName);
}
