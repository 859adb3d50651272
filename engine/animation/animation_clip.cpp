/*
 * Builds animation clips, either directly from code or from a JSON document, and keeps their
 * events sorted by time. fromJson fills a fresh clip field by field and gives up at the first bad
 * one with the reason in `error`; a wrap mode or frame rate left out keeps the class default.
 */
#include "engine/animation/animation_clip.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/asset_json.hpp"
#include "engine/core/json.hpp"

namespace engine {

// A negative or NaN length fails the comparison and becomes 0.
AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode)
    : Asset(std::move(name)), length_(length > 0.0f ? length : 0.0f), wrapMode_(wrapMode) {}

void AnimationClip::addEvent(AnimationEvent event) {
    // upper_bound puts a new event after those of equal time, so events sharing a time keep the
    // order they were added in.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

std::shared_ptr<AnimationClip> AnimationClip::fromJson(const Json& doc, std::string& error) {
    if (!assetjson::requireObject(doc, "an animation clip", error)) return nullptr;
    auto clip = std::make_shared<AnimationClip>();
    double length = 0.0;
    if (!assetjson::readName(doc, *clip, error) || !assetjson::readLength(doc, length, error)) return nullptr;
    clip->length_ = static_cast<float>(length);
    if (auto w = doc.find("wrapMode"); w != doc.end() && !w->is_null()) {
        if (!w->is_string() || !enumFromName(w->get<std::string>(), clip->wrapMode_)) {
            error = "\"wrapMode\" must be Default, Once, Loop, PingPong or ClampForever";
            return nullptr;
        }
        // Default would refer back to the clip's own mode, the very one being set here.
        if (clip->wrapMode_ == WrapMode::Default) clip->wrapMode_ = WrapMode::Once;
    }
    if (auto f = doc.find("frameRate"); f != doc.end() && !f->is_null()) {
        if (!f->is_number() || !(f->get<double>() > 0.0)) {
            error = "\"frameRate\" must be above 0";
            return nullptr;
        }
        clip->frameRate_ = f->get<float>();
    }
    if (auto ev = doc.find("events"); ev != doc.end() && !animationEventsFromJson(*ev, clip->events_, error)) {
        return nullptr;
    }
    return clip;
}

}  // namespace engine
