// A voice line for lip-sync playback: its sound (a clip of the line's length) and its mouth shapes in time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/asset.hpp"
#include "engine/core/json_fwd.hpp"

namespace engine {

/// One mouth shape, from `time` (seconds of the clip) until the next key.
struct MouthShapeKey {
    float time = 0.0f;
    std::string shape;
};

class LipSyncClip : public Asset {
public:
    LipSyncClip() = default;
    /// A line of `length` seconds with the given keys (sorted by time here).
    LipSyncClip(std::string name, float length, std::vector<MouthShapeKey> keys = {});

    /// The asset loader of kind "LipSyncClip"; null with a reason for a malformed document.
    static std::shared_ptr<LipSyncClip> fromJson(const Json& document, std::string& error);

    /// The line's sound, which the lip-sync player hands to its audio source.
    const std::shared_ptr<AudioClip>& audioClip() const { return audio_; }
    /// Seconds at pitch 1.
    float length() const { return audio_->length(); }
    const std::vector<MouthShapeKey>& keys() const { return keys_; }
    /// The shape at a time of the clip; empty before the first key.
    const std::string& shapeAt(float seconds) const;

private:
    std::shared_ptr<AudioClip> audio_ = std::make_shared<AudioClip>();
    std::vector<MouthShapeKey> keys_;
};

}  // namespace engine
