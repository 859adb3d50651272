// Content assets loaded on demand from the content folder, cached by path and built by their kind.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/asset.hpp"
#include "engine/core/json_fwd.hpp"

namespace engine {

class GameObject;
class Prefab;
class Scene;
class World;

/// Content paths are relative to the content folder ("prefabs/door.json"); absolute paths and ".."
/// are refused. A document {"kind": K, ...} is built by the loader registered for K in AssetTypes;
/// a file {"assets": [{"kind": K, "name": N, ...}, ...]} holds several, addressed "file.json#N"; a
/// file with an "objects" list is a prefab; a file that is not JSON (".txt") is a TextAsset of its
/// text. Every asset is cached and gets its reference back as its asset path.
class AssetRegistry {
public:
    /// Name of the dormant scene that holds the prefab templates.
    static constexpr std::string_view kPrefabSceneName = "__prefabs";

    AssetRegistry(World& world, std::string contentRoot);
    ~AssetRegistry();
    AssetRegistry(const AssetRegistry&) = delete;
    AssetRegistry& operator=(const AssetRegistry&) = delete;

    const std::string& contentRoot() const { return root_; }

    /// The file of a content path; none (with an error) for an empty, absolute or escaping path.
    std::optional<std::string> filePath(std::string_view contentPath, std::string& error) const;
    /// The parsed JSON of a content file, cached; null with an error when missing or malformed.
    const Json* document(std::string_view contentPath, std::string& error);

    /// "file.json" or "file.json#name"; null with an error.
    std::shared_ptr<Asset> load(std::string_view reference, std::string& error);
    template <class T>
    std::shared_ptr<T> load(std::string_view reference, std::string& error) {
        std::shared_ptr<Asset> a = load(reference, error);
        if (!a) return nullptr;
        auto t = std::dynamic_pointer_cast<T>(a);
        if (!t) error = "asset '" + std::string(reference) + "' is not of the requested kind";
        return t;
    }

    /// The template object of a prefab file; null with an error.
    GameObject* prefab(std::string_view path, std::string& error);
    std::shared_ptr<Prefab> prefabAsset(std::string_view path, std::string& error);

    /// Resolves {"asset": "..."} or {"prefab": "..."}; null with an empty error for a JSON null.
    std::shared_ptr<Asset> resolve(const Json& reference, std::string& error);

    /// Drops every cached asset and unloads the prefab scene (its templates go with it).
    void clear();

private:
    std::shared_ptr<Asset> build(const Json& doc, const std::string& reference, std::string& error);
    Scene& prefabScene();

    World& world_;
    std::string root_;
    std::map<std::string, Json, std::less<>> documents_;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> assets_;
    std::map<std::string, std::shared_ptr<Prefab>, std::less<>> prefabs_;
    std::set<std::string, std::less<>> loading_;  // references being built, to refuse cycles
    int prefabSceneHandle_ = 0;
};

}  // namespace engine
