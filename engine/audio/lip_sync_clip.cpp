/*
 * Builds a voice line from code or JSON and looks up its mouth shape at a given time. Both ways of
 * building sort the keys, which the lookup relies on, and create a sound with the line's name and
 * length.
 */
#include "engine/audio/lip_sync_clip.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/asset_json.hpp"
#include "engine/core/json.hpp"

namespace engine {
namespace {
// shapeAt() returns a reference, so "no shape" needs a string that outlives the call.
const std::string kNoShape;

// Stable, so keys with equal times keep their given order and the last one wins in shapeAt().
void sortKeys(std::vector<MouthShapeKey>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const MouthShapeKey& a, const MouthShapeKey& b) { return a.time < b.time; });
}
}  // namespace

LipSyncClip::LipSyncClip(std::string name, float length, std::vector<MouthShapeKey> keys)
    : Asset(name), audio_(std::make_shared<AudioClip>(name, length)), keys_(std::move(keys)) {
    sortKeys(keys_);
}

std::shared_ptr<LipSyncClip> LipSyncClip::fromJson(const Json& doc, std::string& error) {
    if (!assetjson::requireObject(doc, "a lip-sync clip", error)) return nullptr;
    auto clip = std::make_shared<LipSyncClip>();
    double length = 0.0;
    if (!assetjson::readName(doc, *clip, error) || !assetjson::readLength(doc, length, error)) return nullptr;
    if (auto it = doc.find("shapes"); it != doc.end() && !it->is_null()) {
        if (!it->is_array()) {
            error = "\"shapes\" must be a list of {\"time\", \"shape\"}";
            return nullptr;
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            const Json& k = (*it)[i];
            const std::string where = "shape " + std::to_string(i) + ": ";
            if (!k.is_object() || !k.contains("time") || !k["time"].is_number() || !k.contains("shape") ||
                !k["shape"].is_string()) {
                error = where + "needs a \"time\" in seconds and a \"shape\" name";
                return nullptr;
            }
            const double t = k["time"].get<double>();
            // Both ends are allowed: in a 2 s clip, 0 and 2 pass while 2.1 rejects the whole
            // document.
            if (!std::isfinite(t) || t < 0.0 || t > length) {
                error = where + "\"time\" must lie within the clip (0 to its length)";
                return nullptr;
            }
            clip->keys_.push_back({static_cast<float>(t), k["shape"].get<std::string>()});
        }
    }
    sortKeys(clip->keys_);
    // Replaces the default zero-length sound. It waits until the name has been read, because the
    // sound copies it.
    clip->audio_ = std::make_shared<AudioClip>(clip->name(), static_cast<float>(length));
    return clip;
}

// The last key at or before the time wins: with keys at 0.2 and 0.5, time 0.1 gives the empty
// string, 0.3 the first shape and 0.5 the second.
const std::string& LipSyncClip::shapeAt(float seconds) const {
    const std::string* shape = &kNoShape;
    for (const MouthShapeKey& k : keys_) {
        if (k.time > seconds) break;
        shape = &k.shape;
    }
    return *shape;
}

}  // namespace engine
