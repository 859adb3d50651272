// A video clip: a name, a length and a frame rate (nothing is decoded or shown).
#pragma once

#include <memory>
#include <string>

#include "engine/core/asset.hpp"
#include "engine/core/json_fwd.hpp"

namespace engine {

class VideoClip : public Asset {
public:
    VideoClip() = default;
    VideoClip(std::string name, double length, float frameRate = 30.0f);

    /// The asset loader of kind "VideoClip" (also a bundle manifest's entries); null with a reason.
    static std::shared_ptr<VideoClip> fromJson(const Json& document, std::string& error);

    /// Seconds.
    double length() const { return length_; }
    float frameRate() const { return frameRate_; }
    std::uint64_t frameCount() const;
    int width() const { return width_; }
    int height() const { return height_; }

    /// True once the data bundle it came from was unloaded with its objects: it can no longer play.
    bool isUnloaded() const { return unloaded_; }
    void markUnloaded() { unloaded_ = true; }

private:
    double length_ = 0.0;
    float frameRate_ = 30.0f;
    int width_ = 1920;
    int height_ = 1080;
    bool unloaded_ = false;
};

}  // namespace engine
