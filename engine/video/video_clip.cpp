/*
 * Builds clip descriptions from code or JSON and derives the frame count. The constructor replaces
 * a length or rate that is not above 0 with a default, while fromJson stops at bad input,
 * returning null with a reason in error.
 */
#include "engine/video/video_clip.hpp"

#include <cmath>

#include "engine/core/asset_json.hpp"
#include "engine/core/json.hpp"

namespace engine {

VideoClip::VideoClip(std::string name, double length, float frameRate)
    : Asset(std::move(name)), length_(length > 0.0 ? length : 0.0), frameRate_(frameRate > 0.0f ? frameRate : 30.0f) {}

// A length of 42.5 at 30 frames per second gives 1275.
std::uint64_t VideoClip::frameCount() const { return static_cast<std::uint64_t>(std::llround(length_ * frameRate_)); }

std::shared_ptr<VideoClip> VideoClip::fromJson(const Json& doc, std::string& error) {
    if (!assetjson::requireObject(doc, "a video clip", error)) return nullptr;
    auto clip = std::make_shared<VideoClip>();
    double length = 0.0;
    if (!assetjson::readName(doc, *clip, error) || !assetjson::readLength(doc, length, error)) return nullptr;
    clip->length_ = length;
    if (auto f = doc.find("frameRate"); f != doc.end() && !f->is_null()) {
        // The negated comparison also rejects NaN; 1000 itself is still accepted.
        if (!f->is_number() || !(f->get<double>() > 0.0) || f->get<double>() > 1000.0) {
            error = "\"frameRate\" must be above 0";
            return nullptr;
        }
        clip->frameRate_ = f->get<float>();
    }
    // Both sizes share one check through pointers to the members; a missing or null key keeps the
    // default, and 1 to 65536 is accepted.
    for (auto [key, out] : {std::pair{"width", &clip->width_}, std::pair{"height", &clip->height_}}) {
        auto it = doc.find(key);
        if (it == doc.end() || it->is_null()) continue;
        if (!it->is_number_integer() || it->get<long long>() <= 0 || it->get<long long>() > 65536) {
            error = std::string("\"") + key + "\" must be a positive integer";
            return nullptr;
        }
        *out = static_cast<int>(it->get<long long>());
    }
    return clip;
}

}  // namespace engine
