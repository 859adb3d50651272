/*
 * Finds scene files in a content folder, parses them when a load is asked for and turns them into
 * live scenes at the end of a frame. resolve() maps a name, path or index to a source, prepare()
 * reads and checks the document, and activate() makes the scene, swaps out old ones and builds the
 * objects. Plain loads queue activate() directly; async loads wait in pending_, where beginFrame()
 * steps their progress before queueing it. Content is set up lazily: the accessors and resolve()
 * go through ensureContent(), which an earlier setContentRoot() pre-empts.
 */
#include "engine/scene/scene_system.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <exception>

#include "engine/core/json.hpp"
#include "engine/core/layer_mask.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/json.hpp"
#include "engine/scene/scene_builder.hpp"

namespace engine {
namespace {

/// The layers a project entry names: an index 0 to 31, a layer name, or "*" for every layer.
bool layersNamed(const Json& entry, std::uint32_t& bits) {
    if (entry.is_number_integer()) {
        // The range test has to pass before the shift, because shifting a 32-bit value by a
        // negative count or by 32 and more is undefined. Index 3 gives bits 0x8.
        const auto index = entry.get<long long>();
        if (index < 0 || index > 31) return false;
        bits = 1u << index;
        return true;
    }
    if (!entry.is_string()) return false;
    const std::string name = entry.get<std::string>();
    if (name == "*") {
        bits = ~0u;
        return true;
    }
    const int index = LayerMask::nameToLayer(name);
    if (index < 0) return false;
    bits = 1u << index;
    return true;
}

/// Every pair of layers touches except the listed ones (read after the layer names are known).
void applyLayerCollisions(const std::string& projectFile, const std::vector<std::pair<Json, Json>>& ignored) {
    // One row per layer: bit j of row i means that layers i and j touch. With no ignored pairs the
    // full table is still set, replacing an earlier project's.
    std::array<std::uint32_t, 32> rows;
    rows.fill(~0u);
    for (const auto& [first, second] : ignored) {
        std::uint32_t a = 0, b = 0;
        if (!layersNamed(first, a) || !layersNamed(second, b)) {
            log::error(projectFile + ": \"ignoreLayerCollisions\" names an unknown layer in [" + first.dump() + ", " +
                       second.dump() + "].");
            continue;
        }
        // Both directions are cleared to keep the table symmetric. The pair [8, 9] gives a = 0x100
        // and b = 0x200, so row 8 loses bit 9 and row 9 loses bit 8. With ["*", 5] every row loses
        // bit 5 and row 5 ends up empty.
        for (int i = 0; i < 32; ++i) {
            if ((a & (1u << i)) != 0) rows[static_cast<std::size_t>(i)] &= ~b;
            if ((b & (1u << i)) != 0) rows[static_cast<std::size_t>(i)] &= ~a;
        }
    }
    LayerMask::setProjectLayerCollisions(rows);
}

constexpr float kProgressSteps[] = {0.3f, 0.6f, SceneLoadOperation::kHeldProgress};

// A function-local static exists from its first use, so handlers can be registered whatever the
// initialisation order of the source files.
std::map<std::string, SceneSystem::SettingsHandler, std::less<>>& settingsHandlers() {
    static std::map<std::string, SceneSystem::SettingsHandler, std::less<>> handlers;
    return handlers;
}

// "scenes/level1.json" gives "level1" and "a/b.c.json" gives "b.c", as only the last extension
// goes. A leading dot is kept, so ".json" does not shrink to an empty name.
std::string sceneStem(std::string_view path) {
    if (auto slash = path.rfind('/'); slash != std::string_view::npos) path.remove_prefix(slash + 1);
    if (auto dot = path.rfind('.'); dot != std::string_view::npos && dot > 0) path = path.substr(0, dot);
    return std::string(path);
}

// The error text is worded to follow "is" in the callers' log lines; a new message needs the same
// form.
std::optional<Json> readJsonFile(const std::string& file, std::string& error) {
    std::optional<std::string> text = files::readText(file);
    if (!text) {
        error = "missing or unreadable";
        return std::nullopt;
    }
    std::string parseError;
    std::optional<Json> doc = parseJson(*text, &parseError);
    if (!doc) error = "not valid JSON: " + parseError;
    return doc;
}

const Json& nullJson() {
    static const Json kNull;
    return kNull;
}

}  // namespace

SceneSystem::SceneSystem(World& world) : world_(world), assets_(std::make_unique<AssetRegistry>(world, "")) {}

SceneSystem::~SceneSystem() = default;

void SceneSystem::addSettingsHandler(std::string section, SettingsHandler handler) {
    if (handler) settingsHandlers()[std::move(section)] = std::move(handler);
    else settingsHandlers().erase(section);
}

// -- content ---------------------------------------------------------------------------------------

void SceneSystem::ensureContent() {
    if (contentSet_) return;
    // Set before the call, so the default folder is tried once only and a failure is not logged
    // again by each accessor.
    contentSet_ = true;
#ifdef NAREI_DEFAULT_CONTENT
    setContentRoot(NAREI_DEFAULT_CONTENT);
#endif
}

const std::string& SceneSystem::contentRoot() {
    ensureContent();
    return root_;
}

AssetRegistry& SceneSystem::assets() {
    ensureContent();
    return *assets_;
}

const std::vector<BuildScene>& SceneSystem::buildList() {
    ensureContent();
    return build_;
}

// Works in two stages: everything is read into locals, and only when no early return is left are
// the layers, registry, root and build list replaced. Faulty layer or collision entries are logged
// and skipped, while an unreadable project.json or build.json or a bad build list entry rejects
// the folder.
bool SceneSystem::setContentRoot(const std::string& folderIn) {
    contentSet_ = true;
    // Trailing slashes go so that file names join with a single one: "content//" becomes
    // "content", but "/" stays.
    std::string folder = folderIn;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (folder.empty() || !files::isDirectory(folder)) {
        log::error("Content folder '" + folderIn + "' does not exist.");
        return false;
    }

    // project settings: the content's layer names
    std::vector<std::pair<int, std::string>> layers;
    std::vector<std::pair<Json, Json>> ignoredLayerPairs;
    std::string productName;
    const std::string projectFile = folder + "/project.json";
    if (files::exists(projectFile)) {
        std::string error;
        std::optional<Json> project = readJsonFile(projectFile, error);
        if (!project || !project->is_object()) {
            log::error("Content file '" + projectFile + "' is " + (project ? "not a JSON object" : error) + ".");
            return false;
        }
        if (project->contains("layers")) {
            const Json& table = (*project)["layers"];
            if (!table.is_object()) {
                log::error(projectFile + ": \"layers\" must be an object of layer index to name.");
            } else {
                for (auto it = table.begin(); it != table.end(); ++it) {
                    int index = -1;
                    const std::string& key = it.key();
                    // The whole key must be consumed: "7" is layer 7 while "7a" and "+7" are
                    // refused. "32" parses but fails the range test.
                    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
                    if (ec != std::errc() || end != key.data() + key.size() || index < 0 || index > 31 ||
                        !it.value().is_string()) {
                        log::error(projectFile + ": layer \"" + key + "\" must be an index 0 to 31 naming a string.");
                        continue;
                    }
                    layers.emplace_back(index, it.value().get<std::string>());
                }
            }
        }
        if (project->contains("ignoreLayerCollisions")) {
            const Json& list = (*project)["ignoreLayerCollisions"];
            if (!list.is_array()) {
                log::error(projectFile + ": \"ignoreLayerCollisions\" must be a list of layer pairs.");
            } else {
                for (const Json& pair : list) {
                    if (!pair.is_array() || pair.size() != 2) {
                        log::error(projectFile + ": an \"ignoreLayerCollisions\" entry must be a pair of layers, got " +
                                   pair.dump() + ".");
                        continue;
                    }
                    // Kept as raw JSON, since the pair may use a name that this project's own
                    // layer table defines only at the commit below.
                    ignoredLayerPairs.emplace_back(pair[0], pair[1]);
                }
            }
        }
        if (project->contains("productName")) {
            if ((*project)["productName"].is_string()) productName = (*project)["productName"].get<std::string>();
            else log::error(projectFile + ": \"productName\" must be a string.");
        }
    }

    // the build list
    auto registry = std::make_unique<AssetRegistry>(world_, folder);
    std::vector<BuildScene> build;
    const std::string buildFile = folder + "/build.json";
    if (files::exists(buildFile)) {
        std::string error;
        std::optional<Json> doc = readJsonFile(buildFile, error);
        if (!doc || !doc->is_object() || !doc->contains("scenes") || !(*doc)["scenes"].is_array()) {
            log::error("Content file '" + buildFile + "' is " +
                       (doc ? "not an object with a \"scenes\" list" : error) + ".");
            return false;
        }
        for (const Json& entry : (*doc)["scenes"]) {
            std::string pathError;
            std::optional<std::string> file;
            if (entry.is_string()) file = registry->filePath(entry.get<std::string>(), pathError);
            else pathError = "a build list entry must be a content path, got " + entry.dump();
            // One bad entry refuses the whole list; skipping it would shift the build index of
            // each scene after it.
            if (!file) {
                log::error(buildFile + ": " + pathError + ".");
                return false;
            }
            BuildScene scene{entry.get<std::string>(), sceneStem(entry.get<std::string>())};
            // The file is opened only for its "name". If it cannot be read, the stem stays as the
            // name and the error is dropped here; prepare() reports it when the scene is loaded.
            std::string ignored;
            if (std::optional<Json> sceneDoc = readJsonFile(*file, ignored);
                sceneDoc && sceneDoc->is_object() && sceneDoc->contains("name") && (*sceneDoc)["name"].is_string()) {
                scene.name = (*sceneDoc)["name"].get<std::string>();
            }
            build.push_back(std::move(scene));
        }
    }

    // From here on nothing returns false. Names are set before applyLayerCollisions(), which looks
    // them up through LayerMask::nameToLayer().
    for (auto& [index, name] : layers) LayerMask::setLayerName(index, name);
    applyLayerCollisions(projectFile, ignoredLayerPairs);
    if (!productName.empty()) Application::setProductName(productName);
    if (assets_) {
        // New lookups use the new content at once. The old registry, its prefab templates and its
        // cached assets may still be in use by the running frame or callback: they go at its end.
        std::shared_ptr<AssetRegistry> retired(std::move(assets_));
        world_.atEndOfFrame([retired] { retired->clear(); });
    }
    assets_ = std::move(registry);
    root_ = folder;
    build_ = std::move(build);
    return true;
}

// Two passes, so a scene name anywhere in the list wins over a path. Of two scenes with the same
// name the lower index is returned.
int SceneSystem::buildIndexOf(std::string_view nameOrPath) {
    ensureContent();
    for (std::size_t i = 0; i < build_.size(); ++i) {
        if (build_[i].name == nameOrPath) return static_cast<int>(i);
    }
    for (std::size_t i = 0; i < build_.size(); ++i) {
        if (build_[i].path == nameOrPath) return static_cast<int>(i);
    }
    return -1;
}

// -- loads ---------------------------------------------------------------------------------------

std::optional<SceneSystem::SceneSource> SceneSystem::resolve(std::string_view nameOrPath) {
    const int index = buildIndexOf(nameOrPath);
    if (index >= 0) return resolve(index);
    // A scene file outside the build list can still be loaded by its path. It gets build index -1
    // and its stem as a provisional name, which prepare() may replace.
    if (nameOrPath.ends_with(".json")) {
        std::string error;
        std::optional<std::string> file = assets_->filePath(nameOrPath, error);
        if (file && files::exists(*file)) return SceneSource{std::string(nameOrPath), sceneStem(nameOrPath), -1};
    }
    log::error("Scene '" + std::string(nameOrPath) +
               "' couldn't be loaded because it is not in the build list and no scene file of the content has that path.");
    return std::nullopt;
}

std::optional<SceneSystem::SceneSource> SceneSystem::resolve(int buildIndex) {
    ensureContent();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(build_.size())) {
        log::error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because the build list has " + std::to_string(build_.size()) + " scenes.");
        return std::nullopt;
    }
    const BuildScene& b = build_[static_cast<std::size_t>(buildIndex)];
    return SceneSource{b.path, b.name, buildIndex};
}

struct SceneSystem::PreparedScene {
    SceneSource source;
    Json document;
};

// Runs at the time of the request, for async loads too: the file is read and parsed before the
// caller gets an answer, and activate() does not open it again. Null means the fault was logged
// and counted.
std::shared_ptr<SceneSystem::PreparedScene> SceneSystem::prepare(const SceneSource& source) {
    std::string error;
    std::optional<Json> doc;
    if (std::optional<std::string> file = assets_->filePath(source.path, error)) doc = readJsonFile(*file, error);
    std::vector<std::string> unknown;
    if (doc) SceneBuilder::checkSceneDocument(*doc, error, unknown);
    if (!doc || !error.empty()) {
        countContentError();
        log::error("Scene '" + source.name + "' couldn't be loaded: " + source.path + " is " + error + ".");
        return nullptr;
    }
    for (const std::string& key : unknown) {
        countContentError();
        log::error(source.path + ": unknown member \"" + key +
                   "\" (a scene file has \"name\", \"settings\", \"objects\" and comments); it is ignored");
    }
    auto prepared = std::make_shared<PreparedScene>();
    prepared->source = source;
    // The name in the file wins over the build list's copy, which was read when the content root
    // was set.
    if (doc->contains("name")) prepared->source.name = (*doc)["name"].get<std::string>();
    prepared->document = std::move(*doc);
    return prepared;
}

// The order matters: old scenes go, settings handlers run, objects are built, the scene is
// announced, and only then is the lifecycle released. Handlers therefore get the scene before its
// objects exist, and object callbacks can already query settings() and scenePath().
void SceneSystem::activate(const PreparedScene& prepared, LoadSceneMode mode) {
    const SceneSource& src = prepared.source;
    Scene& scene = world_.createScene(src.name, src.buildIndex, false, src.path);
    paths_[scene.handle()] = src.path;
    const Json& doc = prepared.document;
    if (doc.contains("settings")) settings_[scene.handle()] = doc["settings"];

    if (mode == LoadSceneMode::Single) {
        // the new scene is active before the old ones go, so the world never falls back to an empty one
        std::vector<Scene*> old = world_.loadedScenes();
        world_.setActiveScene(scene);
        // old is a copy of the list, so unloading does not disturb the loop. The handle is read
        // before unloadScene(), after which the scene may be gone.
        for (Scene* s : old) {
            if (s == &scene) continue;
            settings_.erase(s->handle());
            paths_.erase(s->handle());
            world_.unloadScene(*s);
        }
    }

    // a single load hands every registered section to its handler (empty when the scene has none),
    // so no setting carries over from the scene that was replaced
    static const Json kNoSettings = Json::object();
    // A "settings" that is not an object counts as having no sections, as it does in settings().
    const Json& settings = doc.contains("settings") && doc["settings"].is_object() ? doc["settings"] : kNoSettings;
    for (const auto& [section, handler] : settingsHandlers()) {
        const bool present = settings.contains(section);
        // An additive load calls only the handlers of sections it has, so the other settings stay
        // as the loaded scenes left them.
        if (!present && mode != LoadSceneMode::Single) continue;
        try {
            handler(present ? settings[section] : kNoSettings, scene);
        } catch (const std::exception& e) {
            // A throwing handler costs only its own section; the remaining handlers and the
            // objects still follow.
            countContentError();
            log::error(src.path + ": settings \"" + section + "\": " + e.what());
        }
    }

    static const Json kNoObjects = Json::array();
    const Json& objects = doc.contains("objects") ? doc["objects"] : kNoObjects;
    // unloads asked for by the new objects' callbacks wait until the scene is announced
    World::CallbackScope building(world_);
    world_.holdLifecycle();
    SceneBuilder builder(world_, assets_.get(), src.path);
    builder.build(objects, scene);
    // systems set up for the scene (the nav mesh) before any onCreate, so creation code finds them ready
    world_.notifySceneLoaded(scene);
    world_.releaseLifecycle();
}

// Reading and checking happen now, so a false return leaves the loaded scenes alone. The callback
// shares ownership of the prepared scene, which has to outlive this call.
bool SceneSystem::requestLoad(const std::optional<SceneSource>& source, LoadSceneMode mode) {
    if (!source) return false;
    std::shared_ptr<PreparedScene> prepared = prepare(*source);
    if (!prepared) return false;
    world_.atEndOfFrame([this, prepared, mode] { activate(*prepared, mode); });
    return true;
}

bool SceneSystem::loadScene(std::string_view nameOrPath, LoadSceneMode mode) {
    return requestLoad(resolve(nameOrPath), mode);
}

bool SceneSystem::loadScene(int buildIndex, LoadSceneMode mode) { return requestLoad(resolve(buildIndex), mode); }

std::shared_ptr<SceneLoadOperation> SceneSystem::requestAsync(const std::optional<SceneSource>& source,
                                                              LoadSceneMode mode) {
    auto op = std::make_shared<SceneLoadOperation>();
    std::shared_ptr<PreparedScene> prepared = source ? prepare(*source) : nullptr;
    // A failed start does not enter pending_, so beginFrame() leaves its progress at 0.
    if (!prepared) {
        op->failed_ = true;
        op->done_ = true;
        return op;
    }
    op->sceneName_ = prepared->source.name;
    pending_.push_back(PendingLoad{op, std::move(prepared), mode});
    return op;
}

std::shared_ptr<SceneLoadOperation> SceneSystem::loadSceneAsync(std::string_view nameOrPath, LoadSceneMode mode) {
    return requestAsync(resolve(nameOrPath), mode);
}

std::shared_ptr<SceneLoadOperation> SceneSystem::loadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return requestAsync(resolve(buildIndex), mode);
}

// Gives each waiting load one step per call: 0.3, 0.6, then 0.9 on the third. If activation is
// allowed, that third call also queues it; if held, progress stays at 0.9 and the first call after
// permission queues it. A queued load is skipped, so it cannot be activated twice.
void SceneSystem::beginFrame() {
    const std::size_t n = pending_.size();
    for (std::size_t i = 0; i < n; ++i) {
        PendingLoad& load = pending_[i];
        SceneLoadOperation& op = *load.operation;
        if (op.done_ || op.activationQueued_) continue;
        if (op.progress_ < SceneLoadOperation::kHeldProgress) {
            const int step = std::min<int>(op.steps_, static_cast<int>(std::size(kProgressSteps)) - 1);
            op.progress_ = kProgressSteps[step];
            ++op.steps_;
        }
        if (op.progress_ >= SceneLoadOperation::kHeldProgress && op.allowActivation_) queueActivation(load);
    }
}

void SceneSystem::queueActivation(PendingLoad& load) {
    load.operation->activationQueued_ = true;
    // Copied because load refers into pending_, a vector that new requests can reallocate and the
    // callback itself erases from.
    std::shared_ptr<SceneLoadOperation> op = load.operation;
    std::shared_ptr<PreparedScene> scene = load.scene;
    const LoadSceneMode mode = load.mode;
    world_.atEndOfFrame([this, op, scene, mode] {
        // Erased first, since activate() runs handlers and object callbacks that may start loads
        // of their own and so change pending_.
        std::erase_if(pending_, [&](const PendingLoad& p) { return p.operation == op; });
        activate(*scene, mode);
        // Marked complete only after activate(), so code that sees isDone() finds the scene built.
        op->progress_ = 1.0f;
        op->done_ = true;
    });
}

// -- per-scene data ------------------------------------------------------------------------------

const Json& SceneSystem::settings(const Scene& scene, std::string_view section) const {
    // The result refers into settings_, so it holds only until a single load erases that scene's
    // entry.
    auto it = settings_.find(scene.handle());
    if (it == settings_.end() || !it->second.is_object()) return nullJson();
    auto member = it->second.find(std::string(section));
    return member == it->second.end() ? nullJson() : *member;
}

std::string SceneSystem::scenePath(const Scene& scene) const {
    auto it = paths_.find(scene.handle());
    return it == paths_.end() ? std::string() : it->second;
}

}  // namespace engine
