// A sound clip: a name and a length in seconds (nothing is decoded or heard).
#pragma once

#include <memory>
#include <string>

#include "engine/core/asset.hpp"
#include "engine/core/json_fwd.hpp"

namespace engine {

class AudioClip : public Asset {
public:
    AudioClip() = default;
    AudioClip(std::string name, float length) : Asset(std::move(name)), length_(length > 0.0f ? length : 0.0f) {}

    /// The asset loader of kind "AudioClip"; null with a reason for a malformed document.
    static std::shared_ptr<AudioClip> fromJson(const Json& document, std::string& error);

    /// Seconds at pitch 1.
    float length() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    /// The name, or the asset path for a clip without one (what sound records show).
    const std::string& displayName() const { return name().empty() ? assetPath() : name(); }

private:
    float length_ = 0.0f;
    int frequency_ = 44100;
    int channels_ = 2;
};

}  // namespace engine
