/*
 * Loads manifests of video clips from the streaming-assets folder and keeps the resulting bundles
 * in one process-wide list. loadFromFileAsync only queues an operation; the file is read
 * synchronously by the first isDone call that finds a later frame. Lookups over the loaded bundles
 * first finish the queued operations that are due, so a clip can be found without anyone polling
 * its operation. The lists have no locking, so they belong to one thread.
 */
#include "engine/video/data_bundle.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/json.hpp"

namespace engine {
namespace {

std::vector<std::shared_ptr<DataBundle>>& loaded() {
    static std::vector<std::shared_ptr<DataBundle>> bundles;
    return bundles;
}

// Loads still in flight, finished lazily by whoever looks first.
std::vector<std::weak_ptr<BundleLoadOperation>>& pending() {
    static std::vector<std::weak_ptr<BundleLoadOperation>> ops;
    return ops;
}

void finishDuePending() {
    auto ops = pending();  // isDone may add to or trim the list
    for (const auto& w : ops) {
        if (auto op = w.lock()) op->isDone();
    }
    std::erase_if(pending(), [](const auto& w) {
        auto op = w.lock();
        return !op || op->isDone();
    });
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view stem(std::string_view s) {
    const auto dot = s.rfind('.');
    // The last dot counts, so "a.b.mp4" gives "a.b"; a name whose only dot comes first, like
    // ".mp4", stays whole.
    return dot == std::string_view::npos || dot == 0 ? s : s.substr(0, dot);
}

/// The bundle's name when `path` is confined to the streaming-assets folder; empty otherwise.
std::string bundleName(const std::string& path) {
    std::string folder = Application::streamingAssetsPath();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    std::string_view rest = path;
    // The slash test stops a sibling folder from matching: with folder "/data/sa", "/data/sa/end"
    // becomes "end", while "/data/sa2/end" stays whole for the name check below.
    if (rest.size() > folder.size() && rest.substr(0, folder.size()) == folder && rest[folder.size()] == '/') {
        rest.remove_prefix(folder.size() + 1);
    }
    return files::isPlainFileName(rest) ? std::string(rest) : std::string();
}

}  // namespace

// -- DataBundle ----------------------------------------------------------------------------------

const std::shared_ptr<VideoClip>* DataBundle::find(std::string_view assetName) const {
    // Each rule runs over all clips before a looser one is tried, so an exact match late in the
    // list beats a case-insensitive one before it. The result points into clips_ and is valid only
    // while that vector is unchanged.
    for (const auto& c : clips_) {
        if (c->name() == assetName) return &c;
    }
    const std::string wanted = lower(assetName);
    for (const auto& c : clips_) {
        if (lower(c->name()) == wanted) return &c;
    }
    // Both sides lose their extension, so "ending.mov" also finds "ending.mp4".
    const std::string wantedStem = lower(stem(assetName));
    for (const auto& c : clips_) {
        if (lower(stem(c->name())) == wantedStem) return &c;
    }
    return nullptr;
}

bool DataBundle::contains(std::string_view assetName) const { return !unloaded_ && find(assetName) != nullptr; }

std::vector<std::string> DataBundle::allAssetNames() const {
    std::vector<std::string> out;
    for (const auto& c : clips_) out.push_back(c->name());
    return out;
}

std::shared_ptr<Asset> DataBundle::loadAsset(std::string_view assetName) const {
    if (unloaded_) {
        log::error("The data bundle '" + name_ + "' has been unloaded; '" + std::string(assetName) + "' cannot be loaded");
        return nullptr;
    }
    const auto* c = find(assetName);
    return c ? *c : nullptr;
}

void DataBundle::unload(bool unloadAllObjects) {
    if (unloadAllObjects) {
        for (const auto& c : clips_) c->markUnloaded();
    }
    unloaded_ = true;
    // Kept last: the list may hold the final reference, in which case this erase destroys the
    // bundle.
    std::erase_if(loaded(), [this](const auto& b) { return b.get() == this; });
}

void DataBundle::unloadAllAssetBundles(bool unloadAllObjects) {
    // Walks a copy, because unload erases from the list itself.
    for (const auto& b : std::vector<std::shared_ptr<DataBundle>>(loaded())) b->unload(unloadAllObjects);
}

std::vector<std::shared_ptr<DataBundle>> DataBundle::loadedBundles() {
    finishDuePending();
    return loaded();
}

std::shared_ptr<VideoClip> DataBundle::findLoadedClip(std::string_view assetName) {
    finishDuePending();
    // The first bundle with a match wins, so a loose match there hides an exact one in a later
    // bundle.
    for (const auto& b : loaded()) {
        if (const auto* c = b->find(assetName)) return *c;
    }
    return nullptr;
}

std::shared_ptr<BundleLoadOperation> DataBundle::loadFromFileAsync(const std::string& path) {
    auto op = std::make_shared<BundleLoadOperation>(bundleName(path), path, World::current());
    // Only a weak reference is queued, so the caller has to hold the operation until it is done.
    pending().push_back(op);
    return op;
}

// -- BundleLoadOperation -------------------------------------------------------------------------

BundleLoadOperation::BundleLoadOperation(std::string name, std::string request, World* world)
    : name_(std::move(name)), request_(std::move(request)), world_(world),
      startFrame_(world ? world->timeState().frameCount : 0) {}

bool BundleLoadOperation::isDone() const {
    if (done_) return true;
    // a later frame of the world it was started in (or that world is gone)
    World* now = World::current();
    // Started in frame 10, it is not done in frame 10 and completes when asked in frame 11. With
    // no world, or another one current, it completes at once. world_ is only compared here, not
    // dereferenced, as it may be gone by now.
    if (now == world_ && now && now->timeState().frameCount <= startFrame_) return false;
    // Failure is final too: later calls return true without retrying or logging again.
    done_ = true;
    complete();
    return true;
}

std::shared_ptr<DataBundle> BundleLoadOperation::bundle() const { return isDone() ? bundle_ : nullptr; }

void BundleLoadOperation::complete() const {
    if (name_.empty()) {
        log::error("Unable to open data bundle '" + request_ + "': not a bundle of the streaming assets folder");
        return;
    }
    // Checked at completion, so of two requests for one bundle in the same frame, the first to
    // load wins and the other fails.
    for (const auto& b : loaded()) {
        if (b->name_ == name_) {
            log::error("The data bundle '" + name_ + "' can't be loaded because another data bundle with the same files is already loaded.");
            return;
        }
    }
    const std::string path = *files::joinConfined(Application::streamingAssetsPath(), name_);
    const std::string manifest = files::isDirectory(path) ? path + "/manifest.json" : path;
    const auto text = files::readText(manifest);
    if (!text) {
        log::error("Unable to open data bundle '" + name_ + "': no manifest at " + manifest);
        return;
    }
    std::string error;
    const auto doc = parseJson(*text, &error);
    if (!doc || !doc->is_object() || !doc->contains("clips") || !(*doc)["clips"].is_array()) {
        log::error("Unable to read data bundle '" + name_ + "': " + (error.empty() ? "the manifest needs a \"clips\" list" : error));
        return;
    }
    // Built aside and listed only after every entry has parsed, so a bad clip leaves no partial
    // bundle behind.
    auto b = std::make_shared<DataBundle>();
    b->name_ = name_;
    b->path_ = path;
    for (const Json& entry : (*doc)["clips"]) {
        auto clip = VideoClip::fromJson(entry, error);
        if (!clip || clip->name().empty()) {
            // The count of clips accepted so far is also the zero-based index of the failing
            // entry.
            log::error("Unable to read data bundle '" + name_ + "': clip " + std::to_string(b->clips_.size()) + ": " +
                       (clip ? "a clip needs a name" : error));
            return;
        }
        clip->setAssetPath(name_ + "/" + clip->name());
        b->clips_.push_back(std::move(clip));
    }
    loaded().push_back(b);
    bundle_ = std::move(b);
}

}  // namespace engine
