// A named clip of the legacy clip player: length, wrap mode and events at times in seconds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_event.hpp"
#include "engine/core/asset.hpp"
#include "engine/core/json_fwd.hpp"
#include "engine/core/type_info.hpp"

namespace engine {

/// Default: the clip's own mode (for a clip, the same as Once).
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

class AnimationClip : public Asset {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length, WrapMode wrapMode = WrapMode::Once);

    /// The asset loader of kind "AnimationClip"; null with a reason for a malformed document.
    static std::shared_ptr<AnimationClip> fromJson(const Json& document, std::string& error);

    /// Seconds.
    float length() const { return length_; }
    WrapMode wrapMode() const { return wrapMode_; }
    float frameRate() const { return frameRate_; }
    /// Sorted by time (seconds).
    const std::vector<AnimationEvent>& events() const { return events_; }
    void addEvent(AnimationEvent event);

private:
    float length_ = 1.0f;
    WrapMode wrapMode_ = WrapMode::Once;
    float frameRate_ = 30.0f;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine

NAREI_ENUM(engine::WrapMode, {"Default", 0}, {"Once", 1}, {"Loop", 2}, {"PingPong", 4}, {"ClampForever", 8});
