/*
 * Loads the data bundle of one difficulty at a time and publishes it in `databundle`. onCreate or
 * UpdateBundle unloads what is there, sets `databundle` to null and calls LoadDataBundle, which
 * starts the LoadAssetBundle sequence. The sequence installs its result only if loadGeneration_
 * has not moved on while it waited.
 */
#include "game/presentation/asset_loader.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/application.hpp"

std::string AssetLoader::bundleNameFor(DifficultyChosen chosen) {
    switch (chosen) {
        case DifficultyChosen::Normal:
        // Normal and Easy share a file, yet UpdateBundle compares difficulties, so a switch
        // between them still reloads it.
        case DifficultyChosen::Easy: return "databundle";
        case DifficultyChosen::Hard: return "databundle3";
        case DifficultyChosen::Rovedov: return "databundle2";
        case DifficultyChosen::Nightmare: return "databundle4";
        case DifficultyChosen::Halloween: return "databundle5";
        case DifficultyChosen::DebugMode: return {};
    }
    return {};
}

void AssetLoader::onCreate() {
    // A second instance destroys its own object and returns before it can unload the bundle the
    // first one holds.
    if (loader.get() != nullptr && loader.get() != this) {
        gameObject().world().destroy(gameObject());
        return;
    }
    loader = this;
    gameObject().world().markSurvivesLoads(gameObject());
    // The engine keeps no compressed bundle cache, so there is nothing to switch off.
    if (InGameLoader) return;
    currentChosen = DifficultyChosen::Normal;
    engine::DataBundle::clearCache();
    engine::DataBundle::unloadAllAssetBundles(true);
    databundle = nullptr;
    LoadDataBundle();
}

void AssetLoader::UpdateBundle(DifficultyChosen chosen) {
    // While a load is still running `databundle` is null, so asking for the same difficulty again
    // starts the load over.
    if (chosen == currentChosen && databundle != nullptr && !databundle->isUnloaded()) return;
    currentChosen = chosen;
    engine::DataBundle::clearCache();
    engine::DataBundle::unloadAllAssetBundles(true);
    // The old bundle is unusable from here on; readers see none until the new load completes.
    databundle = nullptr;
    LoadDataBundle();
    engine::log::info("Data reloaded");
}

void AssetLoader::LoadDataBundle() {
    const std::string name = bundleNameFor(currentChosen);
    // Must come before the empty-name return: a change to DebugMode then also makes a running load
    // stale.
    ++loadGeneration_;
    stopSequence("LoadAssetBundle");
    if (name.empty()) return;
    startSequence("LoadAssetBundle", LoadAssetBundle(name));
}

// Takes the name by value because the caller's local string is gone by the time the coroutine
// resumes.
engine::Sequence AssetLoader::LoadAssetBundle(std::string bundleName) {
    const int generation = loadGeneration_;
    auto operation = engine::DataBundle::loadFromFileAsync(engine::Application::streamingAssetsPath() + "/" + bundleName);
    co_await operation;
    if (generation != loadGeneration_) co_return;
    std::shared_ptr<engine::DataBundle> bundle = operation->bundle();
    if (bundle == nullptr) {
        // An overtaken request for the same file may have loaded it first: that copy is current.
        for (const auto& loaded : engine::DataBundle::loadedBundles()) {
            if (loaded->name() == bundleName) bundle = loaded;
        }
    }
    // A failed load leaves `databundle` as it was, which is null after UpdateBundle.
    if (bundle != nullptr) databundle = std::move(bundle);
}

void AssetLoader::describe(engine::TypeInfo<AssetLoader>& t) {
    t.property(
        "databundle", [](const AssetLoader& a) { return a.databundle ? a.databundle->name() : std::string(); },
        // only a completed load sets the bundle
        [](AssetLoader&, const std::string&) {});
    t.field("currentChosen", &AssetLoader::currentChosen);
    t.field("InGameLoader", &AssetLoader::InGameLoader);
    t.field("debugText", &AssetLoader::debugText);
    t.method("UpdateBundle", &AssetLoader::UpdateBundle);
    t.method("LoadDataBundle", &AssetLoader::LoadDataBundle);
    t.sequence("LoadAssetBundle", &AssetLoader::LoadAssetBundle);
}
