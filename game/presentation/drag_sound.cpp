/*
 * Plays the grab sound on the drag message and limits it with two flags: once blocks repeats until
 * the release message clears it, while isPlayed keeps a Once object silent in later grabs.
 */
#include "game/presentation/drag_sound.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"

void DragSound::OnRigidbodyDrag() {
    // Without this check, a drag message repeated during one grab would start the sound again.
    if (once) return;
    if (soundType == dragSoundType::Default) {
        playAtObject();
    } else if (!isPlayed) {
        playAtObject();
        isPlayed = true;
    }
    once = true;
}

void DragSound::OnRigidbodyRelease() { once = false; }

void DragSound::playAtObject() {
    if (dragSound) engine::AudioSource::playClipAtPoint(dragSound, transform().position(), dragVolume);
}

void DragSound::describe(engine::TypeInfo<DragSound>& t) {
    t.field("soundType", &DragSound::soundType);
    t.field("dragSound", &DragSound::dragSound);
    t.field("dragVolume", &DragSound::dragVolume);
    t.saveable("isPlayed", &DragSound::isPlayed);
    t.field("once", &DragSound::once);
    t.method("OnRigidbodyDrag", &DragSound::OnRigidbodyDrag);
    t.method("OnRigidbodyRelease", &DragSound::OnRigidbodyRelease);
}
