/*
 * Answers each use by starting or toggling the object's own audio source, which is looked up once
 * at the first frame.
 */
#include "game/presentation/interact_audio.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"

void InteractAudio::onFirstFrame() { audioS = getComponent<engine::AudioSource>(); }

void InteractAudio::UseObject() {
    // Without its own source the object has nothing to start or stop.
    engine::AudioSource* audio = audioS.get();
    if (audioType == AudioType::Once) {
        if (audio != nullptr && !audio->isPlaying()) audio->play();
        // Leaves before the switch sound, which therefore belongs to Switch mode alone.
        return;
    }
    if (switchSound) engine::AudioSource::playClipAtPoint(switchSound, transform().position(), switchVolume);
    // Follows the flag, not the source: the flag flips even without a source, and a clip that has
    // run out still counts as on until the next use.
    if (!isPlaying) {
        if (audio != nullptr) audio->play();
        isPlaying = true;
    } else {
        if (audio != nullptr) audio->stop();
        isPlaying = false;
    }
}

void InteractAudio::describe(engine::TypeInfo<InteractAudio>& t) {
    t.field("audioS", &InteractAudio::audioS);
    t.field("audioType", &InteractAudio::audioType);
    t.field("switchSound", &InteractAudio::switchSound);
    t.field("switchVolume", &InteractAudio::switchVolume);
    t.field("isPlaying", &InteractAudio::isPlaying);
    t.method("UseObject", &InteractAudio::UseObject);
}
