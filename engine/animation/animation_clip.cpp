#include "engine/animation/animation_clip.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode)
    : Asset(std::move(name)), length_(length > 0.0f ? length : 0.0f), wrapMode_(wrapMode) {}

void AnimationClip::addEvent(AnimationEvent event) {
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

std::shared_ptr<AnimationClip> AnimationClip::fromJson(const Json& doc, std::string& error) {
    if (!doc.is_object()) {
        error = "an animation clip must be a JSON object";
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    if (auto n = doc.find("name"); n != doc.end()) {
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
    if (auto w = doc.find("wrapMode"); w != doc.end() && !w->is_null()) {
        if (!w->is_string() || !enumFromName(w->get<std::string>(), clip->wrapMode_)) {
            error = "\"wrapMode\" must be Default, Once, Loop, PingPong or ClampForever";
            return nullptr;
        }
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
