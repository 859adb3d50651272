/*
 * Builds a clip from a JSON document, checking each value and giving up at the first bad one with
 * null and a reason.
 */
#include "engine/audio/audio_clip.hpp"

#include <cmath>

#include "engine/core/asset_json.hpp"
#include "engine/core/json.hpp"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::fromJson(const Json& doc, std::string& error) {
    if (!assetjson::requireObject(doc, "an audio clip", error)) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    double length = 0.0;
    if (!assetjson::readName(doc, *clip, error) || !assetjson::readLength(doc, length, error)) return nullptr;
    clip->length_ = static_cast<float>(length);
    auto readPositive = [&](const char* key, int& out) {
        auto it = doc.find(key);
        // An absent or null key is accepted and leaves the member's default, 44100 or 2.
        if (it == doc.end() || it->is_null()) return true;
        // The range test runs on the wide integer, before the cast to int: 0, -1, 1000001 and 2.5
        // are all refused.
        if (!it->is_number_integer() || it->get<long long>() <= 0 || it->get<long long>() > 1000000) {
            error = std::string("\"") + key + "\" must be a positive integer";
            return false;
        }
        out = static_cast<int>(it->get<long long>());
        return true;
    };
    if (!readPositive("frequency", clip->frequency_) || !readPositive("channels", clip->channels_)) return nullptr;
    return clip;
}

}  // namespace engine
