/*
 * Runs the menu that lists saved games and loads or deletes the chosen one, or starts a new game.
 * The first frame applies the save settings and builds one row per readable save; after that, each
 * frame copies the event system's selection into save, which Load and Delete act on. The choice
 * reaches the next scene through the engine preferences, written just before the scene change.
 * Selection is checked against saveCache, so that list must be kept in step with the rows on
 * screen.
 */
#include "game/framework/load_manager.hpp"

#include <algorithm>
#include <optional>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/event_system.hpp"
#include "game/framework/json_manager.hpp"
#include "game/framework/save_load_scriptable.hpp"
#include "game/framework/saved_game.hpp"

using Orvanthe::JsonManager::JsonManager;

namespace {

// Load and NewGame both open this scene rather than the level itself, whose name they leave in
// "LevelToLoad". The number must match the scene's place in the build order.
constexpr int kLoaderBuildIndex = 1;

// A missing member or one of another type gives none, so a JSON file that is no save can be
// skipped instead of raising an exception.
std::optional<std::string> stringMember(const engine::Json& document, std::string_view name) {
    if (!document.is_object()) return std::nullopt;
    auto it = document.find(name);
    if (it == document.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

void LoadManager::describe(engine::TypeInfo<LoadManager>& t) {
    t.field("SaveLoadSettings", &LoadManager::SaveLoadSettings);
    t.field("SavedGamePrefab", &LoadManager::SavedGamePrefab);
    t.field("SavedGameContent", &LoadManager::SavedGameContent);
    t.field("EmptyText", &LoadManager::EmptyText);
    t.field("loadButton", &LoadManager::loadButton);
    t.field("deleteButton", &LoadManager::deleteButton);
    t.field("filepath", &LoadManager::filepath);
    t.field("fi", &LoadManager::fi);
    t.field("di", &LoadManager::di);
    t.field("saveCache", &LoadManager::saveCache);
    t.field("save", &LoadManager::save);
    t.method("LoadSaves", &LoadManager::LoadSaves);
    t.method("Load", &LoadManager::Load);
    t.method("NewGame", &LoadManager::NewGame);
    t.method("Delete", &LoadManager::Delete);
    t.method("SelectSave", &LoadManager::SelectSave);
    t.method("Deselect", &LoadManager::Deselect);
    t.method("Quit", &LoadManager::Quit);
}

void LoadManager::onFirstFrame() {
    if (SaveLoadSettings) {
        // Must come before LoadSaves, which depends on the folder, key and encryption flag set
        // here.
        JsonManager::Settings(*SaveLoadSettings, false);
    } else {
        engine::log::error("LoadManager: no SaveLoadSettings asset; the saves of the default folder are listed");
    }
    engine::Time::setTimeScale(1.0f);
    LoadSaves();
    // If this runs again, the buttons must not get a second listener, or one click would load or
    // delete twice.
    if (!listenersAdded_) {
        listenersAdded_ = true;
        // The listeners hold a reference they can test instead of a bare this, so a click after
        // the component is gone does nothing.
        engine::Ref<LoadManager> self(this);
        if (engine::Button* b = loadButton.get()) b->onClick.addListener([self] { if (self) self->Load(); });
        if (engine::Button* b = deleteButton.get()) b->onClick.addListener([self] { if (self) self->Delete(); });
    }
}

void LoadManager::onFrame() {
    // Taken before this frame's selection is read below, so the buttons follow a change of
    // selection one frame later.
    const bool selected = save.get() != nullptr;
    if (engine::Button* b = loadButton.get()) b->setInteractable(selected);
    if (engine::Button* b = deleteButton.get()) b->setInteractable(selected);

    engine::EventSystem* events = engine::EventSystem::current();
    engine::GameObject* current = events ? events->currentSelectedGameObject() : nullptr;
    if (!current) {
        Deselect();
        return;
    }
    // An object that is not a row leaves save unchanged. The choice thus survives when the
    // selection moves to the load or delete button.
    for (const engine::Ref<engine::GameObject>& row : saveCache) {
        if (row.get() == current) {
            SelectSave(row);
            return;
        }
    }
}

void LoadManager::LoadSaves() {
    filepath = JsonManager::GetCurrentPath();
    di = filepath;
    if (filepath.empty() || !engine::files::isDirectory(filepath)) return;
    fi = engine::files::listFiles(filepath, "Save?.sav");
    if (fi.empty()) {
        if (engine::Text* empty = EmptyText.get()) empty->gameObject().setActive(true);
        return;
    }
    if (engine::Text* empty = EmptyText.get()) empty->gameObject().setActive(false);
    engine::GameObject* prefab = SavedGamePrefab.get();
    if (!prefab) {
        engine::log::error("LoadManager: SavedGamePrefab is not set; the saves cannot be listed");
        return;
    }
    for (const std::string& name : fi) {
        // A file that does not read (another key, damaged, empty) gets no row; the others still do.
        if (!JsonManager::DeserializeData(name)) continue;
        // DeserializeData has just put this file's text in jsonString, which the call without
        // arguments parses; the next turn replaces it.
        std::optional<engine::Json> document = JsonManager::Json();
        std::optional<std::string> scene = document ? stringMember(*document, "scene") : std::nullopt;
        std::optional<std::string> dateTime = document ? stringMember(*document, "dateTime") : std::nullopt;
        if (!scene || !dateTime) {
            engine::log::error("LoadManager: " + name + " is not a save game (no \"scene\" or \"dateTime\"); it is not listed");
            continue;
        }
        engine::GameObject& row = gameObject().world().instantiate(*prefab, SavedGameContent.get());
        row.transform().setLocalScale(engine::Vector3::one());
        row.setActive(true);
        // A row without this component stays in the list and can be selected, but Load and Delete
        // then find no entry and only warn.
        if (SavedGame* entry = row.getComponent<SavedGame>()) {
            entry->SetSavedGame(name, *scene, *dateTime);
        } else {
            engine::log::error("LoadManager: SavedGamePrefab has no SavedGame component");
        }
        saveCache.emplace_back(&row);
    }
}

void LoadManager::Load() {
    SavedGame* entry = save ? save->getComponent<SavedGame>() : nullptr;
    if (!entry) {
        engine::log::warning("LoadManager: Load without a selected save does nothing");
        return;
    }
    // The preferences are written before the scene change, as they are what carries the choice
    // over to it.
    engine::Preferences::setInt("LoadGame", 1);
    engine::Preferences::setString("LoadSaveName", entry->save);
    engine::Preferences::setString("LevelToLoad", entry->scene);
    engine::SceneManager::loadScene(kLoaderBuildIndex);
}

void LoadManager::NewGame(std::string Scene) {
    // LoadSaveName may still hold the name from an earlier Load, so this 0 is what marks the game
    // as new.
    engine::Preferences::setInt("LoadGame", 0);
    engine::Preferences::setString("LevelToLoad", Scene);
    engine::SceneManager::loadScene(kLoaderBuildIndex);
}

void LoadManager::Delete() {
    SavedGame* entry = save ? save->getComponent<SavedGame>() : nullptr;
    if (!entry) {
        engine::log::warning("LoadManager: Delete without a selected save does nothing");
        return;
    }
    // The name came from the listing, but it is still kept to a plain name inside the listed folder.
    if (std::optional<std::string> path = engine::files::joinConfined(filepath, entry->save)) {
        if (!engine::files::remove(*path)) engine::log::error("LoadManager: could not delete " + *path);
    } else {
        engine::log::error("LoadManager: \"" + entry->save + "\" is not a plain file name; nothing is deleted");
    }
    // Comes after the last use of entry, which belongs to a row that is about to be destroyed.
    Deselect();
    if (engine::Transform* content = SavedGameContent.get()) {
        // Walks a copy of the child list, because destroying a child may change the list itself.
        for (engine::Transform* child : std::vector<engine::Transform*>(content->children())) {
            gameObject().world().destroy(child->gameObject());
        }
    }
    // LoadSaves only appends, so without this the cache would keep entries for destroyed rows next
    // to the new ones.
    saveCache.clear();
    // The rows are rebuilt from the folder, so a file that could not be deleted shows up again.
    LoadSaves();
}

void LoadManager::SelectSave(engine::Ref<engine::GameObject> row) {
    for (const engine::Ref<engine::GameObject>& entry : saveCache) {
        // Only a live row from the cache is accepted; a null or foreign object leaves the current
        // selection as it is.
        if (entry && entry.get() == row.get()) {
            save = entry;
            return;
        }
    }
}

void LoadManager::Deselect() {
    save = engine::Ref<engine::GameObject>();
}

void LoadManager::Quit() {
    engine::Application::quit();
}
