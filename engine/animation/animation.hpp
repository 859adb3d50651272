// The legacy clip player: named clips played, cross-faded and stopped by name, with their events.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

namespace engine {

/// One clip's playback inside an Animation. Times in seconds of the clip.
class AnimationState {
public:
    /// Reads and writes as a bool. Switching a state on also tells its Animation that a state may
    /// play, so the frame can pass over Animations none of whose states play, however it was switched.
    class PlayingFlag {
    public:
        PlayingFlag() = default;
        PlayingFlag(const PlayingFlag& other) : on_(other.on_) {}
        PlayingFlag& operator=(const PlayingFlag& other) { return *this = static_cast<bool>(other); }
        PlayingFlag& operator=(bool on) {
            on_ = on;
            if (on && mayPlay_) *mayPlay_ = true;
            return *this;
        }
        operator bool() const { return on_; }

    private:
        friend class Animation;
        bool on_ = false;
        bool* mayPlay_ = nullptr;  // the owning Animation's
    };

    const std::string& name() const { return name_; }
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    float length() const { return clip_ ? clip_->length() : 0.0f; }
    /// time / length; unbounded for loops.
    float normalizedTime() const;
    void setNormalizedTime(float t);
    /// The mode in force: the state's own, else the clip's.
    WrapMode effectiveWrapMode() const;

    float speed = 1.0f;
    float time = 0.0f;
    float weight = 0.0f;
    /// True while it plays.
    PlayingFlag enabled;
    /// Default: the clip's own mode.
    WrapMode wrapMode = WrapMode::Default;
    int layer = 0;

private:
    friend class Animation;
    std::string name_;
    std::shared_ptr<AnimationClip> clip_;
    bool fading_ = false;
    bool fresh_ = false;  // started since the last advance: events at its start time fire
    float fadeTarget_ = 1.0f;
    float fadeRate_ = 0.0f;  // weight per second
};

/// A state's live values, as scene files, saves and the state dump see them.
struct AnimationStateValue {
    std::string name;
    float time = 0.0f;
    float speed = 1.0f;
    float weight = 0.0f;
    bool enabled = false;
    WrapMode wrapMode = WrapMode::Default;
    static void describe(TypeInfo<AnimationStateValue>& t);
};

class Animation : public Behaviour {
public:
    static void describe(TypeInfo<Animation>& t);

    /// The default clip, played by play() and, with playAutomatically, when enabled.
    std::shared_ptr<AnimationClip> clip;
    std::vector<std::shared_ptr<AnimationClip>> clips;
    bool playAutomatically = true;
    bool animatePhysics = false;

    /// Setting it applies to every state, as the platform does.
    WrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(WrapMode mode);

    /// False (with a warning) when there is no such clip. A state already playing keeps its time.
    bool play();
    bool play(std::string_view name);
    /// Fades this state in and the others of its layer out over `fadeLength` seconds.
    bool crossFade(std::string_view name, float fadeLength = 0.3f);
    void stop();
    void stop(std::string_view name);
    void rewind();
    void rewind(std::string_view name);
    /// True at once after play; false after a Once clip's length.
    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;

    /// Throws MissingReference for a name that has no state (caught at the callback boundary).
    AnimationState& operator[](std::string_view name);
    /// Null for a name that has no state.
    AnimationState* state(std::string_view name);
    const AnimationState* state(std::string_view name) const;

    void addClip(std::shared_ptr<AnimationClip> clip, std::string name);
    void removeClip(std::string_view name);
    int clipCount() const;

    void onAttached() override;
    void onDetached() override;
    void onEnable() override;
    void onFieldsChanged() override;

private:
    struct PendingEvent {
        std::shared_ptr<AnimationClip> clip;
        const AnimationEvent* event;
    };

    friend class AnimationSystem;
    /// Called by the animation phase.
    void animate(float dt);
    void ensureStates() const;
    AnimationState* makeState(const std::shared_ptr<AnimationClip>& clip, std::string name) const;
    static void stopState(AnimationState& s);
    void collectEvents(const AnimationState& s, double from, double to, bool includeFrom,
                       std::vector<PendingEvent>& out) const;

    bool playByName(const std::string& name) { return play(std::string_view(name)); }
    bool crossFadeByName(const std::string& name) { return crossFade(std::string_view(name)); }
    void stopAll() { stop(); }
    bool playDefault() { return play(); }
    std::vector<AnimationStateValue> stateValues() const;
    void setStateValues(const std::vector<AnimationStateValue>& values);

    /// False once a pass found no state playing, until one is switched on again (see PlayingFlag).
    mutable bool mayPlay_ = true;
    WrapMode wrapMode_ = WrapMode::Default;
    mutable std::vector<std::unique_ptr<AnimationState>> states_;
    mutable std::vector<const AnimationClip*> syncedClips_;  // what states_ was built from
    mutable const AnimationClip* syncedDefault_ = nullptr;
    std::set<std::string> reportedEvents_;
};

}  // namespace engine
