// The scene triggers: the older ones know the player by his "_FPSPlayer" collider, the newer by the tag.
#include "game/world/scene_triggers.hpp"

#include "engine/animation/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"

namespace {

// The entering collider itself is tested, not the root above it.
bool isTaggedPlayer(const engine::Collider& c) { return c.compareTag("Player"); }
bool isNamedPlayer(const engine::Collider& c) { return c.gameObject().name() == "_FPSPlayer"; }

// The triggers that call this keep no played flag: a disabled collider reports no further entries,
// and that is what spends them. On an object without a collider nothing is switched off, so the
// next entry would fire again.
void switchOffOwnCollider(const engine::Component& self) {
    if (engine::Collider* own = self.getComponent<engine::Collider>()) own->setEnabled(false);
}

}  // namespace

void TriggerAnimation::onTriggerEnter(engine::Collider& other) {
    if (!isTaggedPlayer(other) || isPlayed) return;
    engine::GameObject* target = AnimationObject.get();
    // a target that is gone leaves the trigger armed
    if (target == nullptr) return;
    // Clip and sound are independent. A target without an Animation still gets its sound and still
    // spends the trigger.
    if (engine::Animation* anim = target->getComponent<engine::Animation>()) anim->play();
    // The sound comes from the target's position, which may be far from this volume.
    if (AnimationSound) engine::AudioSource::playClipAtPoint(AnimationSound, target->transform().position(), Volume);
    isPlayed = true;
}

void TriggerAnimation::describe(engine::TypeInfo<TriggerAnimation>& t) {
    t.field("AnimationObject", &TriggerAnimation::AnimationObject);
    t.field("AnimationSound", &TriggerAnimation::AnimationSound);
    t.field("Volume", &TriggerAnimation::Volume);
    // Saveable rather than a plain field, so a trigger spent before a save stays spent after
    // loading.
    t.saveable("isPlayed", &TriggerAnimation::isPlayed);
}

void TriggerAnimSound::onTriggerEnter(engine::Collider& other) {
    if (!isNamedPlayer(other)) return;
    // Switched off before anything plays, so an entry counts even when the clip or the sound is
    // absent.
    switchOffOwnCollider(*this);
    if (engine::Animation* anim = getComponent<engine::Animation>()) anim->play();
    if (m_Sound) {
        engine::AudioSource::playClipAtPoint(m_Sound, transform().position(), 1.0f);
    } else {
        engine::log::error("TriggerAnimSound: Sound not specified for - " + gameObject().name());
    }
}

void TriggerAnimSound::describe(engine::TypeInfo<TriggerAnimSound>& t) { t.field("m_Sound", &TriggerAnimSound::m_Sound); }

void TriggerSound::onTriggerEnter(engine::Collider& other) {
    if (!isNamedPlayer(other)) return;
    switchOffOwnCollider(*this);
    if (m_Sound) engine::AudioSource::playClipAtPoint(m_Sound, transform().position(), 1.0f);
}

void TriggerSound::describe(engine::TypeInfo<TriggerSound>& t) { t.field("m_Sound", &TriggerSound::m_Sound); }

void TriggerEvent::onTriggerEnter(engine::Collider& other) {
    if (!isTaggedPlayer(other) || isPlayed) return;
    triggerEvent.invoke();
    // Set once the calls have returned; while they run, isPlayed still reads false.
    isPlayed = true;
}

void TriggerEvent::onTriggerExit(engine::Collider& other) {
    // Leaving re-arms the trigger in MoreTimes only. Walking in, out and in again invokes the
    // calls twice there, but once in Once.
    if (Mode == modes::MoreTimes && isTaggedPlayer(other)) isPlayed = false;
}

void TriggerEvent::describe(engine::TypeInfo<TriggerEvent>& t) {
    t.field("Mode", &TriggerEvent::Mode);
    engine::eventField(t, "triggerEvent", &TriggerEvent::triggerEvent);
    t.saveable("isPlayed", &TriggerEvent::isPlayed);
}
