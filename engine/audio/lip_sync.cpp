/*
 * Plays a voice line by handing its sound to an AudioSource and reading the mouth shape at that
 * source's position. The source keeps the time; this class only remembers that it started a line,
 * and checks that the source still holds that line's sound.
 */
#include "engine/audio/lip_sync.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace engine {

AudioSource* LipSync::source() const {
    if (AudioSource* s = audioSource.get()) return s;
    return getComponent<AudioSource>();
}

void LipSync::play(const std::shared_ptr<LipSyncClip>& line) {
    if (!line) {
        log::warning("LipSync on '" + gameObject().name() + "' was asked to play no clip");
        return;
    }
    AudioSource* s = source();
    if (!s) {
        log::warning("LipSync on '" + gameObject().name() + "' has no AudioSource to play '" + line->name() + "' on");
        return;
    }
    const std::shared_ptr<AudioClip>& sound = line->audioClip();
    // sound records name the line by its asset path when it has no name of its own
    if (sound->displayName().empty()) sound->setAssetPath(line->assetPath());
    clip = line;
    s->clip = sound;
    // A looping source would never finish the line.
    s->loop = false;
    s->play();
    // The source may refuse to start, for example while disabled, so the flag is taken from it.
    playing_ = s->isPlaying();
}

void LipSync::stop(bool stopAudio) {
    AudioSource* s = source();
    // Stops the source only if it still holds this line's sound, so another clip assigned since
    // then isn't cut off.
    if (stopAudio && s && playing_ && clip && s->clip == clip->audioClip()) s->stop();
    playing_ = false;
}

bool LipSync::isPlaying() const {
    if (!playing_ || !clip) return false;
    const AudioSource* s = source();
    // another sound given to the source ends the line
    return s && s->clip == clip->audioClip() && s->isPlaying();
}

std::string LipSync::mouthShape() const {
    if (!isPlaying()) return {};
    // source() can't be null here, as isPlaying() has just checked it.
    return clip->shapeAt(source()->time());
}

void LipSync::describe(TypeInfo<LipSync>& t) {
    t.field("audioSource", &LipSync::audioSource);
    t.field("clip", &LipSync::clip);
    // read back by the state dump
    t.property("isPlaying", &LipSync::isPlaying, [](LipSync&, bool) {});
    t.property("mouthShape", &LipSync::mouthShape, [](LipSync&, const std::string&) {});
    // The cast picks the play() without arguments from the two overloads.
    t.method("Play", static_cast<void (LipSync::*)()>(&LipSync::play));
    t.method("Stop", &LipSync::stopNow);
}

}  // namespace engine
