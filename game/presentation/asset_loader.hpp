// Keeps the one data bundle of ending videos that belongs to the difficulty in force.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"
#include "engine/ui/text.hpp"
#include "engine/video/data_bundle.hpp"
#include "game/framework/shared_types.hpp"

/// Bundles are folders of the streaming-assets folder named by difficulty ("databundle" ..
/// "databundle5"); `DebugMode` has none. `databundle` is null while nothing usable is loaded,
/// including while a new bundle loads after the old one was unloaded.
class AssetLoader : public engine::Behaviour {
public:
    /// The one instance; it survives scene loads.
    inline static engine::Ref<AssetLoader> loader;

    /// The loaded bundle; video clips are looked up in it by asset name. Null means no video.
    std::shared_ptr<engine::DataBundle> databundle;
    /// The difficulty whose bundle is (being) loaded.
    DifficultyChosen currentChosen = DifficultyChosen::Normal;
    /// Placed in a level scene: loads nothing on creation.
    bool InGameLoader = false;
    engine::Ref<engine::Text> debugText;

    void onCreate() override;

    /// Makes the bundle of that difficulty the loaded one.
    void UpdateBundle(DifficultyChosen chosen);
    /// Starts loading the bundle of `currentChosen`; nothing for `DebugMode`.
    void LoadDataBundle();
    /// Waits for the asynchronous load of `<streaming assets>/<bundleName>`.
    engine::Sequence LoadAssetBundle(std::string bundleName);

    /// The bundle file of a difficulty; empty for `DebugMode`.
    static std::string bundleNameFor(DifficultyChosen chosen);

    static void describe(engine::TypeInfo<AssetLoader>& t);

private:
    // Counts requests, so a load that a later request overtook never installs its bundle.
    int loadGeneration_ = 0;
};
