// One row of the load-game menu: a save's scene and date, and its file name.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/ui/text.hpp"

class SavedGame : public engine::Behaviour {
public:
    engine::Ref<engine::Text> sceneName;
    engine::Ref<engine::Text> dateTime;
    /// The save's file name, such as "Save0.sav".
    std::string save;
    /// The save's scene.
    std::string scene;

    /// Shows the scene and date, keeps the names, and writes "LoadSaveName" := SaveName.
    void SetSavedGame(const std::string& SaveName, const std::string& SceneName, const std::string& DateTime);

    static void describe(engine::TypeInfo<SavedGame>& t);
};
