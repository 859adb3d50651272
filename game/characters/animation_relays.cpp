/*
 * Relays animation events to other objects, plays a legacy clip once and draws a debug panel of
 * clip buttons. `SendEvent` matches a call name against the relay entries and messages each live
 * receiver. `PlayAnimation` sets the wrap mode before it plays the clip, and with
 * `destroyAfterPlay` it starts `DestroyAfter`, which waits for the clip to stop and then sends
 * "DestroyEvent" or destroys the object. The panel reads its clips and animator afresh at every
 * GUI call.
 */
#include "game/characters/animation_relays.hpp"

#include <algorithm>

#include "engine/animation/animation_clip.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/screen.hpp"

void AnimEvents::describe(engine::TypeInfo<AnimEvents>& t) {
    t.field("EventCallName", &AnimEvents::EventCallName);
    t.field("EventObject", &AnimEvents::EventObject);
    t.field("EventToSend", &AnimEvents::EventToSend);
}

void AnimationEvent::SendEvent(std::string CallName) {
    // Copied first: a receiver may change this component's list.
    const std::vector<AnimEvents> entries = AnimationEvents;
    for (const AnimEvents& entry : entries) {
        if (entry.EventCallName != CallName) continue;
        if (engine::GameObject* receiver = entry.EventObject.get()) receiver->sendMessage(entry.EventToSend);
    }
}

void AnimationEvent::describe(engine::TypeInfo<AnimationEvent>& t) {
    t.field("AnimationEvents", &AnimationEvent::AnimationEvents);
    t.method("SendEvent", &AnimationEvent::SendEvent);
}

void AnimationPlayEvent::PlayAnimation() {
    // The flag is set at the very end, so a call that found no animation leaves it false and a
    // later call can still play.
    if (isPlayed) return;
    engine::Animation* animation = m_animation.get();
    if (animation == nullptr) {
        engine::log::warning("AnimationPlayEvent on '" + gameObject().name() + "' has no animation to play");
        return;
    }
    // The engine numbers its wrap modes otherwise: the mode is matched by its name.
    if (engine::AnimationState* state = animation->state(animationName)) {
        engine::WrapMode mode = engine::WrapMode::Default;
        // `mode` is written to the state only when the engine has a mode of the same name;
        // otherwise the state keeps the wrap mode it had.
        if (engine::enumFromName(engine::enumName(wrapMode), mode)) state->wrapMode = mode;
    }
    animation->play(animationName);
    // Started by its registered name, so this string and the one in `describe` must change
    // together.
    if (destroyAfterPlay) startSequence("DestroyAfter");
    isPlayed = true;
}

engine::Sequence AnimationPlayEvent::DestroyAfter() {
    // A vanished animation counts as finished, otherwise the wait would never end. A clip that
    // loops holds the wait until something stops it.
    co_await engine::until([this] {
        const engine::Animation* animation = m_animation.get();
        return animation == nullptr || !animation->isPlaying();
    });
    // With `sendMessageDestroy` set the object is left alive, even when the receiver is gone.
    if (sendMessageDestroy) {
        if (engine::GameObject* receiver = sendMessageObject.get()) receiver->sendMessage("DestroyEvent");
    } else {
        engine::destroy(gameObject());
    }
}

void AnimationPlayEvent::describe(engine::TypeInfo<AnimationPlayEvent>& t) {
    t.field("m_animation", &AnimationPlayEvent::m_animation);
    t.field("animationName", &AnimationPlayEvent::animationName);
    t.field("wrapMode", &AnimationPlayEvent::wrapMode);
    t.field("destroyAfterPlay", &AnimationPlayEvent::destroyAfterPlay);
    t.field("sendMessageDestroy", &AnimationPlayEvent::sendMessageDestroy);
    t.field("sendMessageObject", &AnimationPlayEvent::sendMessageObject);
    t.field("isPlayed", &AnimationPlayEvent::isPlayed);
    t.method("PlayAnimation", &AnimationPlayEvent::PlayAnimation);
    t.sequence("DestroyAfter", &AnimationPlayEvent::DestroyAfter);
}

void AnimationUpdate::onCreate() {
    if (engine::Animator* animator = getComponent<engine::Animator>()) anim = animator;
}

void AnimationUpdate::onGui(engine::ImmediateGui& gui) {
    // One column per screenful of 25 px buttons; a screen lower than one button still gets one per column.
    const int perColumn = std::max(1, engine::Screen::height() / 25);
    gui.beginHorizontal();
    gui.beginVertical();
    int inColumn = 0;
    for (const std::shared_ptr<engine::AnimationClip>& clip : animations) {
        // Empty slots are skipped before counting, so they leave no gap in a column.
        if (!clip) continue;
        if (gui.button(clip->name()))
            if (engine::Animator* animator = anim.get()) animator->crossFadeInFixedTime(clip->name(), 0.0f);
        // At a height of 1080 a column takes 43 buttons, so 60 clips fill one column and put 17 in
        // the second.
        if (++inColumn == perColumn) {
            // Each full column is closed before the next one opens, so every group is paired.
            gui.endVertical();
            gui.beginVertical();
            inColumn = 0;
        }
    }
    gui.endVertical();
    gui.endHorizontal();
}

void AnimationUpdate::describe(engine::TypeInfo<AnimationUpdate>& t) {
    t.field("animations", &AnimationUpdate::animations);
    t.field("anim", &AnimationUpdate::anim);
}
