/*
 * Plays sounds by event name: EventPlaySound goes through the whole SoundEvents list and sounds
 * each match through the object's own audio source, or at its position when there is none. The
 * source is looked up once on creation. Entries carry their own isPlayed flag, which nothing here
 * resets.
 */
#include "game/presentation/animation_sound_events.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"

void events::describe(engine::TypeInfo<events>& t) {
    t.field("eventName", &events::eventName);
    t.field("eventSound", &events::eventSound);
    t.field("playMode", &events::playMode);
    t.field("isPlayed", &events::isPlayed);
}

void AnimationSoundEvents::onCreate() { Audio = getComponent<engine::AudioSource>(); }

void AnimationSoundEvents::EventPlaySound(std::string SoundEvent) {
    for (events& entry : SoundEvents) {
        if (entry.eventName != SoundEvent || !entry.eventSound) continue;
        if (entry.playMode == SoundMode::Once) {
            // Skips only this entry, so later entries with the same name still get their turn.
            if (entry.isPlayed) continue;
            entry.isPlayed = true;
        }
        // Asked anew for each entry, since the Ref can be empty.
        if (engine::AudioSource* audio = Audio.get()) {
            audio->clip = entry.eventSound;
            audio->setVolume(soundVolume);
            audio->play();
        } else {
            engine::AudioSource::playClipAtPoint(entry.eventSound, transform().position(), soundVolume);
        }
    }
}

void AnimationSoundEvents::describe(engine::TypeInfo<AnimationSoundEvents>& t) {
    t.field("soundVolume", &AnimationSoundEvents::soundVolume);
    t.field("SoundEvents", &AnimationSoundEvents::SoundEvents);
    t.field("Audio", &AnimationSoundEvents::Audio);
    t.method("EventPlaySound", &AnimationSoundEvents::EventPlaySound);
}
