// Small helpers on characters and props that pass animation events on, play a clip once, and
// draw a debug panel of animator states.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"
#include "engine/ui/immediate_gui.hpp"

namespace engine {
class AnimationClip;
}

/// One relay entry: an animation event passing `EventCallName` sends `EventToSend` to `EventObject`.
struct AnimEvents {
    std::string EventCallName;
    engine::Ref<engine::GameObject> EventObject;
    std::string EventToSend;

    static void describe(engine::TypeInfo<AnimEvents>& t);
};

class AnimationEvent : public engine::Behaviour {
public:
    std::vector<AnimEvents> AnimationEvents;

    /// Every entry named `CallName`, in order, sends its message (no receiver required).
    void SendEvent(std::string CallName);

    static void describe(engine::TypeInfo<AnimationEvent>& t);
};

/// Plays a legacy clip once, then may remove its object or hand over with "DestroyEvent".
class AnimationPlayEvent : public engine::Behaviour {
public:
    enum class wrapModes : int { Default = 0, Once = 1, Loop = 2, PingPong = 3, ClampForever = 4 };

    engine::Ref<engine::Animation> m_animation;
    std::string animationName;
    wrapModes wrapMode = wrapModes::Default;
    bool destroyAfterPlay = false;
    bool sendMessageDestroy = false;
    engine::Ref<engine::GameObject> sendMessageObject;
    bool isPlayed = false;

    /// Once per component: later calls do nothing.
    void PlayAnimation();
    /// Waits until the clip has stopped, then sends "DestroyEvent" or destroys its object.
    engine::Sequence DestroyAfter();

    static void describe(engine::TypeInfo<AnimationPlayEvent>& t);
};

/// Debug only: a panel with one button per clip that cross-fades the animator into that state.
class AnimationUpdate : public engine::GuiBehaviour {
public:
    std::vector<std::shared_ptr<engine::AnimationClip>> animations;
    engine::Ref<engine::Animator> anim;

    void onCreate() override;
    void onGui(engine::ImmediateGui& gui) override;

    static void describe(engine::TypeInfo<AnimationUpdate>& t);
};

NAREI_ENUM(AnimationPlayEvent::wrapModes, {"Default", 0}, {"Once", 1}, {"Loop", 2}, {"PingPong", 3}, {"ClampForever", 4});
