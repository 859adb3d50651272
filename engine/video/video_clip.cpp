#include "engine/video/video_clip.hpp"

#include <cmath>

namespace engine {

VideoClip::VideoClip(std::string name, double length, float frameRate)
    : Asset(std::move(name)), length_(length > 0.0 ? length : 0.0), frameRate_(frameRate > 0.0f ? frameRate : 30.0f) {}

std::uint64_t VideoClip::frameCount() const { return static_cast<std::uint64_t>(std::llround(length_ * frameRate_)); }

std::shared_ptr<VideoClip> VideoClip::fromJson(const Json& doc, std::string& error) {
    if (!doc.is_object()) {
        error = "a video clip must be a JSON object";
        return nullptr;
    }
    auto clip = std::make_shared<VideoClip>();
    if (auto n = doc.find("name"); n != doc.end() && !n->is_null()) {
        if (!n->is_string()) {
            error = "\"name\" must be a string";
            return nullptr;
        }
        clip->setName(n->get<std::string>());
    }
    auto len = doc.find("length");
    if (len == doc.end() || !len->is_number() || !std::isfinite(len->get<double>()) || len->get<double>() < 0.0) {
        error = "\"length\" must be a number of seconds, 0 or more";
        return nullptr;
    }
    clip->length_ = len->get<double>();
    if (auto f = doc.find("frameRate"); f != doc.end() && !f->is_null()) {
        if (!f->is_number() || !(f->get<double>() > 0.0) || f->get<double>() > 1000.0) {
            error = "\"frameRate\" must be above 0";
            return nullptr;
        }
        clip->frameRate_ = f->get<float>();
    }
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
