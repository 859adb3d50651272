// Data bundles: folders under the streaming-assets folder whose manifest lists video clips.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/async_operation.hpp"
#include "engine/video/video_clip.hpp"

namespace engine {

class World;
class BundleLoadOperation;

/// A bundle is `<streaming assets>/<name>/manifest.json` (or a manifest file named `<name>`):
/// `{"clips": [{"name": "goodending.mp4", "length": 42.5, "frameRate": 30}, ...]}`. Bundles are
/// process-wide, as on the platform; loading one that is already loaded fails.
class DataBundle {
public:
    const std::string& name() const { return name_; }
    /// The manifest's folder (or file).
    const std::string& path() const { return path_; }
    bool isUnloaded() const { return unloaded_; }

    /// By name: exact, then ignoring case, then ignoring the extension ("badending" finds "badending.mp4").
    bool contains(std::string_view assetName) const;
    std::vector<std::string> allAssetNames() const;
    /// Null (silently) when the bundle has no such asset; null with an error line once unloaded.
    std::shared_ptr<Asset> loadAsset(std::string_view assetName) const;
    template <class T>
    std::shared_ptr<T> loadAsset(std::string_view assetName) const {
        return std::dynamic_pointer_cast<T>(loadAsset(assetName));
    }

    /// Leaves the loaded list; with `unloadAllObjects` its clips stop being playable.
    void unload(bool unloadAllObjects);

    /// `path` is the streaming-assets folder joined with the bundle's name, or the name alone. The
    /// operation finishes on a later frame of the running world; its bundle is null (with one error
    /// line) for a path outside the folder, a missing or unreadable bundle, or one already loaded.
    static std::shared_ptr<BundleLoadOperation> loadFromFileAsync(const std::string& path);
    static void unloadAllAssetBundles(bool unloadAllObjects);
    static std::vector<std::shared_ptr<DataBundle>> loadedBundles();
    /// There is no download cache: nothing to clear.
    static bool clearCache() { return true; }
    /// A clip of any loaded bundle, by asset name; null when none has it.
    static std::shared_ptr<VideoClip> findLoadedClip(std::string_view assetName);

private:
    friend class BundleLoadOperation;
    const std::shared_ptr<VideoClip>* find(std::string_view assetName) const;

    std::string name_;
    std::string path_;
    std::vector<std::shared_ptr<VideoClip>> clips_;
    bool unloaded_ = false;
};

class BundleLoadOperation : public AsyncOperation {
public:
    BundleLoadOperation(std::string name, std::string request, World* world);
    bool isDone() const override;
    /// Null until done, and null for a failed load.
    std::shared_ptr<DataBundle> bundle() const;

private:
    void complete() const;

    std::string name_;      // empty when the request was rejected
    std::string request_;   // as asked, for log lines
    World* world_ = nullptr;
    int startFrame_ = 0;
    mutable bool done_ = false;
    mutable std::shared_ptr<DataBundle> bundle_;
};

}  // namespace engine
