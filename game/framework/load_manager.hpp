// The load-game menu: lists the save files, loads or deletes the chosen one, or starts a new game.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

class SaveLoadScriptable;

class LoadManager : public engine::Behaviour {
public:
    /// The same settings asset as the levels'.
    std::shared_ptr<SaveLoadScriptable> SaveLoadSettings;
    /// Template of one row; carries a SavedGame.
    engine::Ref<engine::GameObject> SavedGamePrefab;
    /// Parent of the rows.
    engine::Ref<engine::Transform> SavedGameContent;
    /// Shown when there is no save.
    engine::Ref<engine::Text> EmptyText;
    engine::Ref<engine::Button> loadButton;
    engine::Ref<engine::Button> deleteButton;
    /// The folder listed, ending in "/".
    std::string filepath;
    /// File names found, in listing order.
    std::vector<std::string> fi;
    /// The folder entry listed (its path).
    std::string di;
    /// The rows, in listing order.
    std::vector<engine::Ref<engine::GameObject>> saveCache;
    /// The selected row; none when nothing is selected.
    engine::Ref<engine::GameObject> save;

    void onFirstFrame() override;
    void onFrame() override;

    void LoadSaves();
    /// "LoadGame" 1, "LoadSaveName" and "LevelToLoad" from the selected row; loads build index 1.
    void Load();
    /// "LoadGame" 0 and "LevelToLoad" := Scene; loads build index 1.
    void NewGame(std::string Scene);
    /// Deletes the selected save file and lists the folder again.
    void Delete();
    void SelectSave(engine::Ref<engine::GameObject> row);
    void Deselect();
    void Quit();

    static void describe(engine::TypeInfo<LoadManager>& t);

private:
    bool listenersAdded_ = false;
};
