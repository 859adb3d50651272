/*
 * Keeps playback as numbers: a position in the main clip, a remaining delay and a list of
 * one-shots, all moved on by advance(). AudioSystem calls advance() with the real time passed
 * since its last sync. Methods that read or change playback call sync() first, so that elapsed
 * time is counted under the old state. Each successful start also leaves a SoundRecord with the
 * system.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {
// Slack in seconds for rounding: ten steps of 0.1 add up to just under 1.0, and should still end a
// one-second clip on the tenth step.
constexpr double kEndTolerance = 1e-6;

// Walks up the parents, putting each name in front: C under B under A gives "A/B/C".
std::string pathOf(const GameObject& g) {
    std::string path = g.name();
    for (const Transform* t = g.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
    return path;
}
}  // namespace

void AudioSource::describe(TypeInfo<AudioSource>& t) {
    t.field("clip", &AudioSource::clip);
    t.property("volume", &AudioSource::volume, &AudioSource::setVolume);
    t.property("pitch", &AudioSource::pitch, &AudioSource::setPitch);
    t.field("loop", &AudioSource::loop);
    t.field("mute", &AudioSource::mute);
    t.field("spatialBlend", &AudioSource::spatialBlend);
    t.field("playOnAwake", &AudioSource::playOnAwake);
    t.field("priority", &AudioSource::priority);
    t.field("minDistance", &AudioSource::minDistance);
    t.field("maxDistance", &AudioSource::maxDistance);
    t.field("rolloffMode", &AudioSource::rolloffMode);
    t.field("panStereo", &AudioSource::panStereo);
    t.field("dopplerLevel", &AudioSource::dopplerLevel);
    t.field("spread", &AudioSource::spread);
    t.field("outputGroup", &AudioSource::outputGroup);
    t.field("ignoreListenerPause", &AudioSource::ignoreListenerPause);
    t.field("ignoreListenerVolume", &AudioSource::ignoreListenerVolume);
    t.property("time", &AudioSource::time, &AudioSource::setTime);
    // read back by the state dump; writing it does nothing (play() starts a sound)
    t.property("isPlaying", &AudioSource::isPlaying, [](AudioSource&, bool) {});
    t.method("Play", &AudioSource::playNow);
    t.method("PlayDelayed", &AudioSource::playDelayedNow);
    t.method("Stop", &AudioSource::stopNow);
    t.method("Pause", &AudioSource::pauseNow);
    t.method("UnPause", &AudioSource::unPauseNow);
}

void AudioSource::onAttached() { gameObject().world().system<AudioSystem>().add(*this); }

// The system keeps raw pointers to its sources, so a source must leave the list before it goes
// away. A world without an AudioSystem is accepted.
void AudioSource::onDetached() {
    if (auto* s = gameObject().world().findSystem<AudioSystem>()) s->remove(*this);
}

void AudioSource::onEnable() {
    if (playOnAwake && clip) play();
}

// Drops the position, the delay and the pause as well as the sounds, so enabling the source again
// with playOnAwake starts at zero.
void AudioSource::onDisable() {
    sync();
    playing_ = false;
    paused_ = false;
    time_ = 0.0;
    delay_ = 0.0;
    oneShots_.clear();
}

void AudioSource::sync() const {
    if (auto* s = gameObject().world().findSystem<AudioSystem>()) s->sync();
}

// Non-finite input is caught first because std::clamp would let NaN through; it becomes silence.
void AudioSource::setVolume(float v) { volume_ = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

void AudioSource::setPitch(float p) {
    sync();  // time so far runs at the old pitch
    pitch_ = std::isfinite(p) ? p : 1.0f;
}

// Takes a snapshot, so later changes to pitch, position or mute don't alter the record. A one-shot
// is recorded as not looping even on a looping source.
void AudioSource::record(const AudioClip& c, float volume, bool oneShot) {
    GameObject& g = gameObject();
    SoundRecord r;
    r.source = Ref<AudioSource>(this);
    r.sourcePath = pathOf(g);
    r.clip = c.displayName();
    r.volume = mute ? 0.0f : volume;
    r.pitch = pitch_;
    r.position = g.transform().position();
    r.time = static_cast<float>(g.world().timeState().time);
    r.oneShot = oneShot;
    r.loop = oneShot ? false : loop;
    g.world().system<AudioSystem>().addRecord(std::move(r));
}

bool AudioSource::start(double delay) {
    if (!isActiveAndEnabled()) {
        log::warning("Can not play a disabled audio source ('" + gameObject().name() + "')");
        return false;
    }
    if (!clip) return false;
    // Must come before playing_ is set, or the time since the last sync would be counted as
    // already played by the new sound.
    sync();
    // After setTime(2) on a stopped source, play() begins at 2 seconds. Calling play() on a
    // playing or paused source begins at 0, since playing_ is still true then.
    const bool resumeAt = !playing_ && time_ > 0.0;  // a time set while stopped is where it starts
    playing_ = true;
    paused_ = false;
    if (!resumeAt) time_ = 0.0;
    delay_ = std::max(0.0, delay);
    record(*clip, volume_, false);
    return true;
}

void AudioSource::play() { start(0.0); }

void AudioSource::playDelayed(float delay) { start(delay); }

void AudioSource::stop() {
    sync();
    playing_ = false;
    paused_ = false;
    time_ = 0.0;
    delay_ = 0.0;
    oneShots_.clear();
}

void AudioSource::pause() {
    sync();
    // A silent source doesn't take the flag, so a one-shot started on it later isn't held back.
    if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::unPause() {
    // Uses up the paused stretch while the source is still skipped; clearing the flag first would
    // play that time in one jump.
    sync();
    paused_ = false;
}

void AudioSource::playOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale) {
    if (!c) {
        log::warning("PlayOneShot was called with a null audio clip ('" + gameObject().name() + "')");
        return;
    }
    if (!isActiveAndEnabled()) {
        log::warning("Can not play a disabled audio source ('" + gameObject().name() + "')");
        return;
    }
    sync();
    // The remaining time is in clip seconds, at pitch 1; advance() applies the pitch.
    oneShots_.push_back({c, static_cast<double>(c->length())});
    record(*c, volume_ * volumeScale, true);
}

float AudioSource::time() const {
    sync();
    return static_cast<float>(time_);
}

// Without a clip the length is 0, so the position becomes 0 whatever is asked. Assign the clip
// first.
void AudioSource::setTime(float seconds) {
    sync();
    const double length = clip ? clip->length() : 0.0;
    time_ = std::clamp(static_cast<double>(std::isfinite(seconds) ? seconds : 0.0f), 0.0, length);
}

bool AudioSource::isPlaying() const {
    sync();
    // Paused counts as not playing, although playing_ stays set so that unPause() can go on.
    if (paused_) return false;
    return playing_ || !oneShots_.empty();
}

// The delay runs in plain real time and only the rest is scaled by pitch: with a 0.5 s delay left,
// pitch 2 and 1 s passed, the clip moves on by (1 - 0.5) * 2 = 1 s.
void AudioSource::advance(double realSeconds) {
    if (paused_ || (!playing_ && oneShots_.empty())) return;
    // Only the size of the pitch counts: -1 moves forward like 1, and 0 holds the sound in place.
    const double rate = std::abs(static_cast<double>(pitch_));
    double d = realSeconds;
    if (playing_) {
        double played = d;
        if (delay_ > 0.0) {
            const double waited = std::min(delay_, played);
            delay_ -= waited;
            played -= waited;
        }
        const double length = clip ? clip->length() : 0.0;
        if (!clip) {
            playing_ = false;
        } else if (played > 0.0) {
            time_ += played * rate;
            if (time_ + kEndTolerance >= length) {
                if (loop && length > 0.0) {
                    // Keeps the overshoot, even over several rounds: a 2 s clip at 5 s goes on
                    // from 1 s.
                    time_ = std::fmod(time_, length);
                    // A position a hair short of the end passes the test above but is left
                    // unchanged by fmod, so it is wrapped here.
                    if (length - time_ <= kEndTolerance) time_ = 0.0;
                } else if (!loop) {
                    playing_ = false;
                    time_ = 0.0;
                }
            }
        }
    }
    // One-shots take the full step, because the delay belongs to the main clip alone. At pitch 1.5
    // a 3 s one-shot lasts 2 real seconds.
    for (OneShot& o : oneShots_) o.remaining -= d * rate;
    std::erase_if(oneShots_, [](const OneShot& o) { return o.remaining <= kEndTolerance; });
}

// Position, clip and volume are set before play(), because the record is taken at that moment and
// a source without a clip doesn't start.
void AudioSource::playClipAtPoint(const std::shared_ptr<AudioClip>& c, const Vector3& position, float volume) {
    if (!c) {
        log::warning("PlayClipAtPoint was called with a null audio clip");
        return;
    }
    World& world = World::require();
    GameObject& g = world.createObject("One shot audio");
    g.transform().setPosition(position);
    auto& source = g.addComponent<AudioSource>();
    source.playOnAwake = false;
    source.clip = c;
    source.spatialBlend = 1.0f;
    source.setVolume(volume);
    source.play();
    // Comes after play(): a sync destroys temporaries that are silent, and play() itself syncs
    // before the source counts as playing.
    world.system<AudioSystem>().addTemporary(g);
}

}  // namespace engine
