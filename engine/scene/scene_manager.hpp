// Scene loading for game code: by name or build index, at once or asynchronously with held activation.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/json_fwd.hpp"
#include "engine/scene/scene_load_operation.hpp"
#include "engine/scene/scene_system.hpp"

namespace engine {

class Asset;
class AssetRegistry;
class Scene;

/// Static calls on the current world's SceneSystem (each world has its own content folder, build
/// list, asset cache and loads in flight).
class SceneManager {
public:
    /// False with an error line when the folder or its project.json / build.json cannot be read.
    static bool setContentRoot(const std::string& folder);
    static std::string contentRoot();
    static AssetRegistry& assets();

    /// Replaces the loaded scenes at the end of the frame (at once between frames). False with an
    /// error line when the scene is not in the build list (nor a scene file path) or cannot be read.
    static bool loadScene(std::string_view nameOrPath, LoadSceneMode mode = LoadSceneMode::Single);
    static bool loadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    /// Never null: a load that cannot start is done at once and failed.
    static std::shared_ptr<SceneLoadOperation> loadSceneAsync(std::string_view nameOrPath,
                                                              LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneLoadOperation> loadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

    static Scene& activeScene();
    static std::string activeSceneName();
    /// -1 for a scene outside the build list.
    static int activeSceneBuildIndex();
    static int sceneCountInBuildSettings();
    /// Empty when the index is out of range.
    static std::string sceneNameByBuildIndex(int buildIndex);
    /// -1 when the build list has no scene of that name.
    static int buildIndexOf(std::string_view name);

    /// A section of the active scene's "settings"; null when absent.
    static Json sceneSettings(std::string_view section);
    static void addSettingsHandler(std::string section, SceneSystem::SettingsHandler handler);

    /// {"asset": ...} or {"prefab": ...} through the current world's registry (for asset documents
    /// that refer to other assets).
    static std::shared_ptr<Asset> resolveAsset(const Json& reference, std::string& error);

private:
    static SceneSystem& system();
};

}  // namespace engine
