/*
 * Passes scene calls from game code to the SceneSystem of the current world and keeps no state of
 * its own. Most calls find that system through system(), which goes by World::require(). Two
 * differ: addSettingsHandler() writes to a table shared by the whole process and needs no world,
 * and resolveAsset() checks World::current() itself so that a missing world becomes an error text.
 */
#include "engine/scene/scene_manager.hpp"

#include "engine/core/json.hpp"
#include "engine/core/world.hpp"

namespace engine {

SceneSystem& SceneManager::system() { return World::require().system<SceneSystem>(); }

bool SceneManager::setContentRoot(const std::string& folder) { return system().setContentRoot(folder); }
std::string SceneManager::contentRoot() { return system().contentRoot(); }
AssetRegistry& SceneManager::assets() { return system().assets(); }

bool SceneManager::loadScene(std::string_view nameOrPath, LoadSceneMode mode) {
    return system().loadScene(nameOrPath, mode);
}
bool SceneManager::loadScene(int buildIndex, LoadSceneMode mode) { return system().loadScene(buildIndex, mode); }

std::shared_ptr<SceneLoadOperation> SceneManager::loadSceneAsync(std::string_view nameOrPath, LoadSceneMode mode) {
    return system().loadSceneAsync(nameOrPath, mode);
}
std::shared_ptr<SceneLoadOperation> SceneManager::loadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return system().loadSceneAsync(buildIndex, mode);
}

Scene& SceneManager::activeScene() { return World::require().activeScene(); }
std::string SceneManager::activeSceneName() { return activeScene().name(); }
int SceneManager::activeSceneBuildIndex() { return activeScene().buildIndex(); }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(system().buildList().size()); }

std::string SceneManager::sceneNameByBuildIndex(int buildIndex) {
    const auto& list = system().buildList();
    // Compared as int, so that a negative index stays negative. The -1 that
    // activeSceneBuildIndex() gives for a scene outside the build list can be passed straight in
    // and yields an empty name.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) return {};
    return list[static_cast<std::size_t>(buildIndex)].name;
}

int SceneManager::buildIndexOf(std::string_view name) { return system().buildIndexOf(name); }

// Returns a copy, which outlives the scene, while the system's own settings() returns a reference.
Json SceneManager::sceneSettings(std::string_view section) {
    return system().settings(activeScene(), section);
}

void SceneManager::addSettingsHandler(std::string section, SceneSystem::SettingsHandler handler) {
    SceneSystem::addSettingsHandler(std::move(section), std::move(handler));
}

std::shared_ptr<Asset> SceneManager::resolveAsset(const Json& reference, std::string& error) {
    World* w = World::current();
    if (!w) {
        error = "no engine world is running";
        return nullptr;
    }
    return w->system<SceneSystem>().assets().resolve(reference, error);
}

}  // namespace engine
