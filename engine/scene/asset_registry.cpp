/*
 * Turns content references into assets. A reference is looked up in the cache, split into path and
 * name, and then read as plain text, built by the loader for its kind, or instantiated as a prefab
 * template in a scene set aside for that. Parsed documents, assets and prefabs have separate
 * caches, and a shared set of references under construction stops cycles. Failures return null
 * with a message and are not cached as assets, so a later call tries again.
 */
#include "engine/scene/asset_registry.hpp"

#include <exception>

#include "engine/core/asset_types.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/json.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/scene_builder.hpp"
#include "engine/scene/text_asset.hpp"

namespace engine {
namespace {

bool endsWith(std::string_view s, std::string_view suffix) {
    // The size test comes first because the unsigned subtraction would wrap for a string shorter
    // than the suffix.
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

std::string stem(std::string_view path) {
    if (auto slash = path.rfind('/'); slash != std::string_view::npos) path.remove_prefix(slash + 1);
    // Only the last extension goes: "prefabs/door.json" gives "door" and "a.b.json" gives "a.b". A
    // dot in first place is kept, so ".txt" stays ".txt" and does not become an empty name.
    if (auto dot = path.rfind('.'); dot != std::string_view::npos && dot > 0) path = path.substr(0, dot);
    return std::string(path);
}

/// Marks a reference as being built for the length of a scope, so a cycle is refused, not recursed.
class BuildGuard {
public:
    BuildGuard(std::set<std::string, std::less<>>& set, std::string key) : set_(set), key_(std::move(key)) {
        inserted_ = set_.insert(key_).second;
    }
    ~BuildGuard() {
        // A refused guard must leave the key alone, as it belongs to the outer guard that is still
        // building that reference.
        if (inserted_) set_.erase(key_);
    }
    bool ok() const { return inserted_; }

private:
    std::set<std::string, std::less<>>& set_;
    std::string key_;
    bool inserted_ = false;
};

}  // namespace

AssetRegistry::AssetRegistry(World& world, std::string contentRoot) : world_(world), root_(std::move(contentRoot)) {
    while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
}

AssetRegistry::~AssetRegistry() = default;

// Checks the text of the path only and does not look at the disk. The part loop compares whole
// components, so "a/../b.json" is refused although it would stay inside the folder, while
// "a..b.json" passes.
std::optional<std::string> AssetRegistry::filePath(std::string_view path, std::string& error) const {
    if (path.empty()) {
        error = "empty content path";
        return std::nullopt;
    }
    // Backslashes and a colon in second place cover Windows separators and drive prefixes such as
    // "C:", and an embedded null character could cut the path short in system calls.
    if (path.front() == '/' || path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos ||
        (path.size() > 1 && path[1] == ':')) {
        error = "content path '" + std::string(path) + "' must be relative to the content folder";
        return std::nullopt;
    }
    std::string_view rest = path;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        if (part == "..") {
            error = "content path '" + std::string(path) + "' leaves the content folder";
            return std::nullopt;
        }
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    if (root_.empty()) {
        error = "no content folder is set";
        return std::nullopt;
    }
    return root_ + "/" + std::string(path);
}

// The returned pointer stays valid while other documents are added, since std::map does not move
// its elements; nested loads rely on this. It dangles after clear(). A file that parsed once is
// not read again until then, even if it changes on disk.
const Json* AssetRegistry::document(std::string_view path, std::string& error) {
    if (auto it = documents_.find(path); it != documents_.end()) return &it->second;
    std::optional<std::string> file = filePath(path, error);
    if (!file) return nullptr;
    std::optional<std::string> text = files::readText(*file);
    if (!text) {
        error = "file '" + std::string(path) + "' is missing or unreadable";
        return nullptr;
    }
    std::string parseError;
    std::optional<Json> doc = parseJson(*text, &parseError);
    if (!doc) {
        error = "file '" + std::string(path) + "' is not valid JSON: " + parseError;
        return nullptr;
    }
    return &documents_.emplace(std::string(path), std::move(*doc)).first->second;
}

std::shared_ptr<Asset> AssetRegistry::load(std::string_view reference, std::string& error) {
    // The cache is consulted before the guard, so an asset that is already finished can be
    // referred to from anywhere, and only one still being built is refused.
    if (auto it = assets_.find(reference); it != assets_.end()) return it->second;
    // If a.json needs b.json and b.json needs a.json, the second request for a.json finds its key
    // in the set and fails here instead of recursing without end.
    BuildGuard guard(loading_, std::string(reference));
    if (!guard.ok()) {
        error = "asset '" + std::string(reference) + "' refers to itself";
        return nullptr;
    }
    std::string_view path = reference;
    std::string_view name;
    // "items.json#sword" splits into path "items.json" and name "sword". The cache and the guard
    // use the whole reference, so entries of one file are independent and may refer to each other
    // as long as they form no cycle.
    if (auto hash = reference.find('#'); hash != std::string_view::npos) {
        path = reference.substr(0, hash);
        name = reference.substr(hash + 1);
        if (name.empty()) {
            error = "asset reference '" + std::string(reference) + "' names no asset after '#'";
            return nullptr;
        }
    }

    std::shared_ptr<Asset> asset;
    if (!endsWith(path, ".json")) {
        // plain text files are text assets as they stand
        if (!name.empty()) {
            error = "only JSON files hold several assets: '" + std::string(reference) + "'";
            return nullptr;
        }
        std::optional<std::string> file = filePath(path, error);
        if (!file) return nullptr;
        std::optional<std::string> text = files::readText(*file);
        if (!text) {
            error = "file '" + std::string(path) + "' is missing or unreadable";
            return nullptr;
        }
        asset = std::make_shared<TextAsset>(stem(path), std::move(*text));
    } else {
        const Json* doc = document(path, error);
        if (!doc) return nullptr;
        if (!doc->is_object()) {
            error = "file '" + std::string(path) + "' is not a JSON object";
            return nullptr;
        }
        // An "assets" member decides the form of the file before "kind" or "objects" is
        // considered.
        if (doc->contains("assets")) {
            const Json& list = (*doc)["assets"];
            if (!list.is_array()) {
                error = "\"assets\" of '" + std::string(path) + "' is not an array";
                return nullptr;
            }
            if (name.empty()) {
                error = "file '" + std::string(path) + "' holds several assets: name one as '" + std::string(path) +
                        "#name'";
                return nullptr;
            }
            const Json* entry = nullptr;
            for (const Json& e : list) {
                // The first entry with the name wins. Malformed entries are passed over, and the
                // type checks must precede the get call, which throws on a value that is not a
                // string.
                if (e.is_object() && e.contains("name") && e["name"].is_string() && e["name"].get<std::string>() == name) {
                    entry = &e;
                    break;
                }
            }
            if (!entry) {
                error = "file '" + std::string(path) + "' has no asset named '" + std::string(name) + "'";
                return nullptr;
            }
            asset = build(*entry, std::string(reference), error);
        } else {
            if (!name.empty()) {
                error = "file '" + std::string(path) + "' holds one asset, not a list to pick '" + std::string(name) + "' from";
                return nullptr;
            }
            // A file with both "objects" and "kind" goes through build, which sends the kind
            // "Prefab" back to prefabAsset.
            if (doc->contains("objects") && !doc->contains("kind")) {
                asset = prefabAsset(path, error);
            } else {
                asset = build(*doc, std::string(reference), error);
            }
        }
        if (!asset) return nullptr;
        // A name given by the document is kept. Otherwise the part after '#' is used, or the file
        // name without its extension.
        if (asset->name().empty()) asset->setName(name.empty() ? stem(path) : std::string(name));
    }
    asset->setAssetPath(std::string(reference));
    assets_[std::string(reference)] = asset;
    return asset;
}

// Expects an object, which load has checked. Exceptions derived from std::exception are turned
// into the error text, so a loader may report failure either by throwing or by returning null.
std::shared_ptr<Asset> AssetRegistry::build(const Json& doc, const std::string& reference, std::string& error) {
    if (!doc.contains("kind") || !doc["kind"].is_string()) {
        error = "asset '" + reference + "' has no \"kind\"";
        return nullptr;
    }
    const std::string kind = doc["kind"].get<std::string>();
    if (kind == "Prefab") {
        std::string_view path = reference;
        // Prefabs are found and cached by path alone, so an entry inside an "assets" list cannot
        // be one.
        if (path.find('#') != std::string_view::npos) {
            error = "a prefab must be a file of its own: '" + reference + "'";
            return nullptr;
        }
        return prefabAsset(path, error);
    }
    const AssetKindLoader* loader = AssetTypes::find(kind);
    if (!loader) {
        error = "asset '" + reference + "' is of unknown kind \"" + kind + "\"";
        return nullptr;
    }
    std::shared_ptr<Asset> asset;
    std::string loaderError;
    try {
        asset = (*loader)(doc, loaderError);
    } catch (const std::exception& e) {
        loaderError = e.what();
        asset = nullptr;
    }
    if (!asset) {
        error = "asset '" + reference + "' (" + kind + "): " + (loaderError.empty() ? "could not be built" : loaderError);
        return nullptr;
    }
    return asset;
}

Scene& AssetRegistry::prefabScene() {
    if (prefabSceneHandle_ != 0) {
        // The handle is compared as well as the name, so a different scene that happens to have
        // this name is not taken for the template scene. If ours has been unloaded, a new one is
        // made below.
        if (Scene* s = world_.findScene(kPrefabSceneName); s && s->handle() == prefabSceneHandle_) return *s;
    }
    Scene& s = world_.createScene(std::string(kPrefabSceneName), -1, true);
    prefabSceneHandle_ = s.handle();
    return s;
}

std::shared_ptr<Prefab> AssetRegistry::prefabAsset(std::string_view path, std::string& error) {
    if (auto it = prefabs_.find(path); it != prefabs_.end()) {
        // The template can disappear while the Prefab is still cached; such an entry is dropped
        // and the prefab is built again.
        if (it->second->root()) return it->second;
        prefabs_.erase(it);
    }
    // The prefix keeps this key apart from the one load uses. Loading "door.json" has already
    // marked "door.json", so the bare path would make a prefab look like part of itself.
    BuildGuard guard(loading_, "prefab:" + std::string(path));
    if (!guard.ok()) {
        error = "prefab '" + std::string(path) + "' contains itself";
        return nullptr;
    }
    const Json* doc = document(path, error);
    if (!doc) return nullptr;
    if (!doc->is_object() || !doc->contains("objects") || !(*doc)["objects"].is_array() || (*doc)["objects"].empty()) {
        error = "prefab '" + std::string(path) + "' has no \"objects\" list";
        return nullptr;
    }
    // The hold and the release must stay paired around the build. Any new early return has to come
    // after the release, which is why the check for empty roots waits until then.
    world_.holdLifecycle();
    // The builder is given this registry, so references inside the prefab can lead back into load
    // and prefabAsset while this call is still running.
    SceneBuilder builder(world_, this, std::string(path));
    std::vector<GameObject*> roots = builder.build((*doc)["objects"], prefabScene());
    world_.releaseLifecycle();
    if (roots.empty()) {
        error = "prefab '" + std::string(path) + "' made no object";
        return nullptr;
    }
    if (roots.size() > 1) {
        log::warning(std::string(path) + ": a prefab has one root; only '" + roots.front()->name() + "' is used");
    }
    auto prefab = std::make_shared<Prefab>(*roots.front());
    prefab->setAssetPath(std::string(path));
    prefabs_[std::string(path)] = prefab;
    return prefab;
}

GameObject* AssetRegistry::prefab(std::string_view path, std::string& error) {
    std::shared_ptr<Prefab> p = prefabAsset(path, error);
    // The pointer is not owned by the caller: the object lives in the prefab scene and goes when
    // that scene is unloaded.
    return p ? p->root() : nullptr;
}

// The object must have exactly one member. A JSON null returns null without touching error, so a
// caller tells "nothing" from failure only if error was empty before the call.
std::shared_ptr<Asset> AssetRegistry::resolve(const Json& reference, std::string& error) {
    if (reference.is_null()) return nullptr;
    if (reference.is_object() && reference.size() == 1) {
        if (reference.contains("asset") && reference["asset"].is_string()) {
            return load(reference["asset"].get<std::string>(), error);
        }
        if (reference.contains("prefab") && reference["prefab"].is_string()) {
            return prefabAsset(reference["prefab"].get<std::string>(), error);
        }
    }
    error = "expected {\"asset\": \"path\"} or {\"prefab\": \"path\"}, got " + reference.dump();
    return nullptr;
}

void AssetRegistry::clear() {
    assets_.clear();
    prefabs_.clear();
    documents_.clear();
    if (prefabSceneHandle_ != 0) {
        // Only the scene made by this registry is unloaded. Resetting the handle makes the next
        // prefab create a new one.
        if (Scene* s = world_.findScene(kPrefabSceneName); s && s->handle() == prefabSceneHandle_) world_.unloadScene(*s);
        prefabSceneHandle_ = 0;
    }
}

}  // namespace engine
