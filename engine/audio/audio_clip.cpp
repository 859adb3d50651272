#include "engine/audio/audio_clip.hpp"

#include <cmath>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::fromJson(const Json& doc, std::string& error) {
    if (!doc.is_object()) {
        error = "an audio clip must be a JSON object";
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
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
    clip->length_ = len->get<float>();
    auto readPositive = [&](const char* key, int& out) {
        auto it = doc.find(key);
        if (it == doc.end() || it->is_null()) return true;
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
