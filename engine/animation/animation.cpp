/*
 * Plays named animation clips on an object, keeping a state with its own time, speed and weight
 * for each. States are built on demand from the clip list, so lookups and the frame step go
 * through ensureStates first. play and crossFade set the states up; animate then moves weights and
 * times on, stops what has ended and collects the events passed. Those events fire only after the
 * walk over the states, because a receiver may change or destroy the component. The flag mayPlay_
 * is shared with the states' enabled switches and refreshed by each pass.
 */
#include "engine/animation/animation.hpp"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_system.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace engine {

// -- AnimationState ------------------------------------------------------------------------------

float AnimationState::normalizedTime() const {
    // The time is not wrapped, so a looping state goes above 1: 2.5 s into a 1 s clip gives 2.5. A
    // clip of no length gives 0 instead of a division by zero.
    const float l = length();
    return l > 0.0f ? time / l : 0.0f;
}

void AnimationState::setNormalizedTime(float t) { time = t * length(); }

// The state's own mode wins, then the clip's. The result can still be Default if the clip says so;
// animate treats that as a single pass.
WrapMode AnimationState::effectiveWrapMode() const {
    if (wrapMode != WrapMode::Default) return wrapMode;
    return clip_ ? clip_->wrapMode() : WrapMode::Once;
}

void AnimationStateValue::describe(TypeInfo<AnimationStateValue>& t) {
    t.field("name", &AnimationStateValue::name);
    t.field("time", &AnimationStateValue::time);
    t.field("speed", &AnimationStateValue::speed);
    t.field("weight", &AnimationStateValue::weight);
    t.field("enabled", &AnimationStateValue::enabled);
    t.field("wrapMode", &AnimationStateValue::wrapMode);
}

// -- Animation -----------------------------------------------------------------------------------

void Animation::describe(TypeInfo<Animation>& t) {
    t.field("clip", &Animation::clip);
    t.field("clips", &Animation::clips);
    t.field("playAutomatically", &Animation::playAutomatically);
    t.field("animatePhysics", &Animation::animatePhysics);
    t.property("wrapMode", &Animation::wrapMode, &Animation::setWrapMode);
    t.property("states", &Animation::stateValues, &Animation::setStateValues);
    t.method("Play", &Animation::playByName);
    t.method("PlayDefault", &Animation::playDefault);
    t.method("CrossFade", &Animation::crossFadeByName);
    t.method("Stop", &Animation::stopAll);
}

void Animation::onAttached() { gameObject().world().system<AnimationSystem>().add(*this); }

void Animation::onDetached() {
    // findSystem may return null, and then there is no list to leave.
    if (auto* s = gameObject().world().findSystem<AnimationSystem>()) s->remove(*this);
}

void Animation::onEnable() {
    // Checking the clip here keeps play() from logging a warning on objects without a default
    // clip.
    if (playAutomatically && clip) play();
}

void Animation::onFieldsChanged() { ensureStates(); }

AnimationState* Animation::makeState(const std::shared_ptr<AnimationClip>& c, std::string name) const {
    auto s = std::make_unique<AnimationState>();
    s->name_ = std::move(name);
    s->clip_ = c;
    s->wrapMode = wrapMode_;
    // The switch keeps a pointer to this component's mayPlay_, so a state must not outlive the
    // component or be handed to another one.
    s->enabled.mayPlay_ = &mayPlay_;
    states_.push_back(std::move(s));
    return states_.back().get();
}

// Brings the states in line with `clip` and `clips`. It only adds, so states made by addClip
// survive a change of the list. The method is const because const queries need it too.
void Animation::ensureStates() const {
    // asked on every frame and state lookup: compare in place, allocate only when the list changed
    const bool same = clip.get() == syncedDefault_ &&
                      std::equal(clips.begin(), clips.end(), syncedClips_.begin(), syncedClips_.end(),
                                 [](const auto& c, const AnimationClip* synced) { return c.get() == synced; });
    if (same) return;
    syncedClips_.clear();
    // Null entries are recorded as well, so the comparison above still matches position by
    // position. These raw pointers are only compared, never followed.
    for (const auto& c : clips) syncedClips_.push_back(c.get());
    syncedDefault_ = clip.get();
    // keep the states (and their speeds) of clips that are still listed; add the new ones
    auto add = [&](const std::shared_ptr<AnimationClip>& c) {
        if (!c) return;
        for (const auto& s : states_) {
            // The match is by clip, not by name. Two clips with the same name get two states, and
            // a lookup by name finds the first.
            if (s->clip_ == c) return;
        }
        makeState(c, c->name());
    };
    for (const auto& c : clips) add(c);
    add(clip);
}

// The pointer stays good while states are added, since each state is allocated on its own, but
// removeClip frees the state it points to.
AnimationState* Animation::state(std::string_view name) {
    ensureStates();
    for (const auto& s : states_) {
        if (s->name_ == name) return s.get();
    }
    return nullptr;
}

const AnimationState* Animation::state(std::string_view name) const {
    return const_cast<Animation*>(this)->state(name);
}

AnimationState& Animation::operator[](std::string_view name) {
    if (AnimationState* s = state(name)) return *s;
    throw MissingReference("The animation state '" + std::string(name) + "' does not exist on '" +
                           gameObject().name() + "'.");
}

void Animation::addClip(std::shared_ptr<AnimationClip> c, std::string name) {
    if (!c) {
        log::warning("Animation.AddClip: the clip is null ('" + gameObject().name() + "')");
        return;
    }
    // The listed clips need their states before the name is searched, or a clash with one of them
    // would be missed.
    ensureStates();
    for (const auto& s : states_) {
        if (s->name_ == name) {
            // An existing state takes the new clip but keeps its time, speed, weight and enabled
            // flag.
            s->clip_ = std::move(c);
            return;
        }
    }
    makeState(c, std::move(name));
}

void Animation::removeClip(std::string_view name) {
    ensureStates();
    std::erase_if(states_, [&](const auto& s) { return s->name_ == name; });
}

int Animation::clipCount() const {
    ensureStates();
    return static_cast<int>(states_.size());
}

// Overwrites the mode of every state, so a mode meant for one state has to be set after this call.
void Animation::setWrapMode(WrapMode mode) {
    wrapMode_ = mode;
    ensureStates();
    for (const auto& s : states_) s->wrapMode = mode;
}

void Animation::stopState(AnimationState& s) {
    s.enabled = false;
    s.time = 0.0f;
    s.weight = 0.0f;
    s.fading_ = false;
}

bool Animation::play() {
    if (!clip) {
        log::warning("Animation.Play: there is no default clip on '" + gameObject().name() + "'");
        return false;
    }
    ensureStates();
    for (const auto& s : states_) {
        // Looks the state up by clip, because addClip can store a clip under a name other than its
        // own.
        if (s->clip_ == clip) return play(s->name_);
    }
    return false;
}

// Stops the other states of the same layer at once and gives the target full weight; other layers
// play on.
bool Animation::play(std::string_view name) {
    AnimationState* target = state(name);
    if (!target) {
        log::warning("The animation state '" + std::string(name) + "' could not be played because it couldn't be found! ('" +
                     gameObject().name() + "')");
        return false;
    }
    for (const auto& s : states_) {
        if (s.get() != target && s->layer == target->layer) stopState(*s);
    }
    // Only a state that was not running starts from zero. Calling play on every frame therefore
    // lets the clip run on instead of restarting it.
    if (!target->enabled) {
        target->time = 0.0f;
        target->fresh_ = true;
    }
    target->enabled = true;
    target->weight = 1.0f;
    target->fading_ = false;
    return true;
}

bool Animation::crossFade(std::string_view name, float fadeLength) {
    // Without a fade time the rates below would divide by zero, so the switch is immediate.
    if (fadeLength <= 0.0f) return play(name);
    AnimationState* target = state(name);
    if (!target) {
        log::warning("The animation state '" + std::string(name) + "' could not be played because it couldn't be found! ('" +
                     gameObject().name() + "')");
        return false;
    }
    for (const auto& s : states_) {
        if (s.get() == target || s->layer != target->layer || !s->enabled) continue;
        s->fading_ = true;
        s->fadeTarget_ = 0.0f;
        // The rate is set so that each state reaches zero after fadeLength, whatever its weight:
        // 0.5 over 0.25 s falls by 2 per second. The floor keeps the rate above zero.
        s->fadeRate_ = std::max(s->weight, 1e-3f) / fadeLength;
    }
    if (!target->enabled) {
        target->time = 0.0f;
        target->weight = 0.0f;
        target->enabled = true;
        target->fresh_ = true;
    }
    target->fading_ = true;
    target->fadeTarget_ = 1.0f;
    // The rate is that of a full rise from 0 to 1, so a target already at 0.5 with a fadeLength of
    // 0.4 s arrives after 0.2 s.
    target->fadeRate_ = 1.0f / fadeLength;
    return true;
}

void Animation::stop() {
    ensureStates();
    for (const auto& s : states_) stopState(*s);
}

void Animation::stop(std::string_view name) {
    if (AnimationState* s = state(name)) stopState(*s);
}

void Animation::rewind() {
    ensureStates();
    for (const auto& s : states_) s->time = 0.0f;
}

void Animation::rewind(std::string_view name) {
    if (AnimationState* s = state(name)) s->time = 0.0f;
}

bool Animation::isPlaying() const {
    ensureStates();
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

bool Animation::isPlaying(std::string_view name) const {
    const AnimationState* s = state(name);
    return s && s->enabled;
}

std::vector<AnimationStateValue> Animation::stateValues() const {
    ensureStates();
    std::vector<AnimationStateValue> out;
    for (const auto& s : states_) out.push_back({s->name_, s->time, s->speed, s->weight, s->enabled, s->wrapMode});
    return out;
}

// Writes straight to the states, not through play(), so enabling one here does not stop the others
// in its layer. Unknown names are logged and skipped.
void Animation::setStateValues(const std::vector<AnimationStateValue>& values) {
    for (const AnimationStateValue& v : values) {
        AnimationState* s = state(v.name);
        if (!s) {
            log::warning("Animation: no state '" + v.name + "' on '" + gameObject().name() + "'");
            continue;
        }
        s->time = v.time;
        s->speed = v.speed;
        s->weight = v.weight;
        s->enabled = v.enabled;
        s->wrapMode = v.wrapMode;
    }
}

// Appends the events whose times lie between `from` and `to`, in playing order. `includeFrom` asks
// for an event exactly at the start to count too.
void Animation::collectEvents(const AnimationState& s, double from, double to, bool includeFrom,
                              std::vector<PendingEvent>& out) const {
    if (!s.clip_ || s.clip_->events().empty()) return;
    const double length = s.clip_->length();
    const WrapMode mode = s.effectiveWrapMode();
    std::vector<std::pair<double, const AnimationEvent*>> hits;
    std::vector<double> points;
    for (const AnimationEvent& e : s.clip_->events()) {
        points.clear();
        if (mode == WrapMode::Loop && length > 0.0) {
            animation_detail::crossings(from, to, e.time, length, points, includeFrom);
        } else if (mode == WrapMode::PingPong && length > 0.0) {
            // forward passes at e, backward passes at 2L - e, every 2L
            animation_detail::crossings(from, to, e.time, 2.0 * length, points, includeFrom);
            // With a length of 1, an event at 0.25 is met at 0.25 and again at 1.75. One at the
            // very end would give the same point twice, 2 - 1 = 1, so it has no backward pass.
            if (e.time < length) animation_detail::crossings(from, to, 2.0 * length - e.time, 2.0 * length, points, includeFrom);
        } else {
            animation_detail::crossings(from, to, e.time, 0.0, points, includeFrom);
        }
        for (double p : points) hits.emplace_back(p, &e);
    }
    // Hits are gathered event by event, so they need sorting. Looping a 1 s clip from 0.1 to 1.3
    // with events at 0.2 and 0.8 gathers 0.2, 1.2, 0.8. The stable sort keeps the clip's order for
    // equal times.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& h : hits) out.push_back({s.clip_, h.second});
}

void Animation::animate(float dt) {
    ensureStates();
    std::vector<PendingEvent> events;
    bool playing = false;
    for (const auto& sp : states_) {
        AnimationState& s = *sp;
        if (!s.enabled) continue;
        playing = true;
        if (s.fading_) {
            const float step = s.fadeRate_ * std::abs(dt);
            // min and max stop the weight exactly on the target, which is what lets the equality
            // test below work on floats.
            s.weight = s.weight < s.fadeTarget_ ? std::min(s.fadeTarget_, s.weight + step)
                                                : std::max(s.fadeTarget_, s.weight - step);
            if (s.weight == s.fadeTarget_) {
                s.fading_ = false;
                if (s.fadeTarget_ <= 0.0f) {
                    // A state that has faded out stops before its time moves, so it adds no events
                    // on this step.
                    stopState(s);
                    continue;
                }
            }
        }
        const double prev = s.time;
        s.time += dt * s.speed;
        const double now = s.time;
        const double length = s.length();
        const WrapMode mode = s.effectiveWrapMode();
        // A state fading in may still have weight 0, and its events count all the same.
        const bool fires = s.weight > 0.0f || s.fading_;
        // The mark is used up by the first pass after a start, so the start point is included just
        // once.
        const bool fresh = std::exchange(s.fresh_, false);
        if (mode == WrapMode::Loop || mode == WrapMode::PingPong) {
            if (fires) collectEvents(s, prev, now, fresh, events);
            continue;
        }
        // Once and ClampForever: one pass, the end point included
        const bool forward = s.speed >= 0.0f;
        const bool ended = forward ? now >= length : now <= 0.0;
        if (fires) {
            // The range is cut at the clip's end: from 0.9 to 1.05 in a 1 s clip covers 0.9 to 1.
            // A ClampForever state already past the end collects nothing more. `fresh` lets a clip
            // of zero length fire once.
            if (forward && (prev < length || fresh)) collectEvents(s, prev, std::min(now, length), fresh, events);
            else if (!forward && prev > 0.0) collectEvents(s, std::max(now, 0.0), prev, true, events);
        }
        if (ended && mode != WrapMode::ClampForever) stopState(s);
    }
    // a state that stopped on this pass is passed over from the next one; a receiver below may play one
    mayPlay_ = playing && std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
    if (events.empty()) return;
    // A receiver may destroy this component. The reference is tested first, before any member is
    // touched, and the remaining events are dropped once the component is gone or disabled.
    const Ref<Animation> self(this);
    for (const PendingEvent& e : events) {
        if (!self || !isActiveAndEnabled()) break;
        fireAnimationEvent(*this, *e.event, reportedEvents_);
    }
}

}  // namespace engine
