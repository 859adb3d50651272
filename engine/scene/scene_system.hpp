// Per-world scene state: the content folder, its build list, asset registry and the loads in flight.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json_fwd.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/asset_registry.hpp"
#include "engine/scene/scene_load_operation.hpp"

namespace engine {

enum class LoadSceneMode { Single, Additive };

/// One scene of the build list: its content path and its name (the file's "name", else its stem).
struct BuildScene {
    std::string path;
    std::string name;
};

/// Reached through SceneManager. Single loads replace every loaded scene but the one of surviving
/// objects at the end of the frame (at once between frames); the new scene becomes the active one.
class SceneSystem : public WorldSystem {
public:
    using SettingsHandler = std::function<void(const Json& section, Scene& scene)>;

    explicit SceneSystem(World& world);
    ~SceneSystem() override;

    int order() const override { return -200; }
    void beginFrame() override;

    /// Reads project.json (layers) and build.json of the folder; false with an error line when the
    /// folder is missing or either file is malformed, and the previous content stays.
    bool setContentRoot(const std::string& folder);
    /// The folder in use; the build's content folder until another is set.
    const std::string& contentRoot();
    AssetRegistry& assets();
    const std::vector<BuildScene>& buildList();
    /// Build index of a scene name or content path; -1 when the build list has neither.
    int buildIndexOf(std::string_view nameOrPath);

    /// Names a scene of the build list, or a content path of a scene file ("scenes/x.json"). False
    /// with an error line when there is no such scene or its file cannot be read; nothing changes.
    bool loadScene(std::string_view nameOrPath, LoadSceneMode mode = LoadSceneMode::Single);
    bool loadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    /// Never null (a failed start is a done, failed operation).
    std::shared_ptr<SceneLoadOperation> loadSceneAsync(std::string_view nameOrPath,
                                                       LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneLoadOperation> loadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

    /// A section of the scene file's "settings" ("render", "navigation"...); null when absent.
    const Json& settings(const Scene& scene, std::string_view section) const;
    /// The content path a loaded scene came from; empty for scenes made in code.
    std::string scenePath(const Scene& scene) const;

    /// Faults of the content seen so far (each was an error line): scene and prefab entries, scene
    /// files that could not load, project and settings sections. The runner's strict mode reads it.
    int contentErrors() const { return contentErrors_; }
    void countContentError() { ++contentErrors_; }

    /// Called with the section of that name when a scene that has one loads, before its objects are
    /// made. Process-wide; registered by the modules' register functions. An empty handler removes it.
    static void addSettingsHandler(std::string section, SettingsHandler handler);

private:
    struct SceneSource {
        std::string path;
        std::string name;
        int buildIndex = -1;
    };
    /// A scene file read and parsed, waiting to be made (defined in the source: it holds a JSON tree).
    struct PreparedScene;
    struct PendingLoad {
        std::shared_ptr<SceneLoadOperation> operation;
        std::shared_ptr<PreparedScene> scene;
        LoadSceneMode mode = LoadSceneMode::Single;
    };

    void ensureContent();
    std::optional<SceneSource> resolve(std::string_view nameOrPath);
    std::optional<SceneSource> resolve(int buildIndex);
    std::shared_ptr<PreparedScene> prepare(const SceneSource& source);
    bool requestLoad(const std::optional<SceneSource>& source, LoadSceneMode mode);
    std::shared_ptr<SceneLoadOperation> requestAsync(const std::optional<SceneSource>& source, LoadSceneMode mode);
    void activate(const PreparedScene& prepared, LoadSceneMode mode);
    void queueActivation(PendingLoad& load);

    World& world_;
    std::string root_;
    bool contentSet_ = false;
    std::unique_ptr<AssetRegistry> assets_;
    std::vector<BuildScene> build_;
    std::vector<PendingLoad> pending_;
    std::map<int, Json> settings_;  // by scene handle
    std::map<int, std::string> paths_;
    int contentErrors_ = 0;
};

}  // namespace engine
