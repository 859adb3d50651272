/*
 * Simulates playback of a clip or url with a phase, a time and a few flags. prepare() only marks
 * the request; a later beginFrame resolves the source, fires prepareCompleted and starts playing
 * if play() was asked for. advance then moves the time and reports the end or a loop. The source
 * fields may change at any time, so readiness also depends on comparing them with the copies taken
 * by resolve.
 */
#include "engine/video/video_player.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/json.hpp"
#include "engine/video/data_bundle.hpp"
#include "engine/video/video_system.hpp"

namespace engine {
namespace {

std::string_view fileNameOf(std::string_view path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

void VideoAudioTrack::describe(TypeInfo<VideoAudioTrack>& t) {
    t.field("enabled", &VideoAudioTrack::enabled);
    t.field("target", &VideoAudioTrack::target);
    t.field("directVolume", &VideoAudioTrack::directVolume);
}

void VideoPlayer::describe(TypeInfo<VideoPlayer>& t) {
    t.field("source", &VideoPlayer::source);
    t.field("clip", &VideoPlayer::clip);
    t.field("url", &VideoPlayer::url);
    t.field("isLooping", &VideoPlayer::isLooping);
    t.field("playOnAwake", &VideoPlayer::playOnAwake);
    t.field("waitForFirstFrame", &VideoPlayer::waitForFirstFrame);
    t.field("skipOnDrop", &VideoPlayer::skipOnDrop);
    t.field("playbackSpeed", &VideoPlayer::playbackSpeed);
    t.field("timeReference", &VideoPlayer::timeReference);
    t.field("audioOutputMode", &VideoPlayer::audioOutputMode);
    t.field("audioTracks", &VideoPlayer::audioTracks);
    t.field("renderMode", &VideoPlayer::renderMode);
    t.field("targetTexture", &VideoPlayer::targetTexture);
    // read back by the state dump; writing them does nothing
    t.property("isPrepared", &VideoPlayer::isPrepared, [](VideoPlayer&, bool) {});
    t.property("isPlaying", &VideoPlayer::isPlaying, [](VideoPlayer&, bool) {});
    t.property("time", &VideoPlayer::time, &VideoPlayer::setTime);
    t.method("Play", &VideoPlayer::playNow);
    t.method("Pause", &VideoPlayer::pauseNow);
    t.method("Stop", &VideoPlayer::stopNow);
    t.method("Prepare", &VideoPlayer::prepareNow);
}

void VideoPlayer::onAttached() { gameObject().world().system<VideoSystem>().add(*this); }

void VideoPlayer::onDetached() {
    if (auto* s = gameObject().world().findSystem<VideoSystem>()) s->remove(*this);
}

void VideoPlayer::onEnable() {
    if (playOnAwake && hasSource()) play();
}

// Stopping rather than pausing means a re-enabled player has to prepare again and starts from 0.
void VideoPlayer::onDisable() { stop(); }

template <class E, class... P>
void VideoPlayer::fire(const E& event, const char* name, P&&... args) {
    World& world = gameObject().world();
    event.invoke([&](auto&& call) { world.guarded(this, name, call); }, std::forward<P>(args)...);
}

// -- preparation ---------------------------------------------------------------------------------

bool VideoPlayer::sourceChanged() const {
    if (preparedSource_ != source) return true;
    // Only the field in use counts: changing url while a clip is the source does not force a new
    // preparation.
    return source == VideoSource::VideoClip ? preparedClip_ != clip : preparedUrl_ != url;
}

bool VideoPlayer::isPrepared() const { return phase_ == Phase::Prepared && !sourceChanged(); }

void VideoPlayer::prepare() {
    // A Failed player passes this test, so calling again retries; a repeated call while preparing
    // does not restart the wait.
    if (phase_ == Phase::Preparing || isPrepared()) return;
    phase_ = Phase::Preparing;
    prepareFrame_ = gameObject().world().timeState().frameCount;
    time_ = 0.0;
}

bool VideoPlayer::resolve(std::string& error) {
    // Recorded before the checks: fields changed since prepare() are picked up here, and later
    // changes are measured against these copies.
    preparedSource_ = source;
    preparedClip_ = clip;
    preparedUrl_ = url;
    if (source == VideoSource::VideoClip) {
        if (!clip) {
            error = "no video clip is set";
            return false;
        }
        if (clip->isUnloaded()) {
            error = "the video clip '" + clip->name() + "' was unloaded with its data bundle";
            return false;
        }
        length_ = clip->length();
        frameRate_ = clip->frameRate();
        return true;
    }
    if (url.empty()) {
        error = "no url is set";
        return false;
    }
    if (files::exists(url) && !files::isDirectory(url)) {
        // A file that exists is accepted whatever it holds. Unless it is a readable JSON clip
        // description, it keeps length 0 and 30 frames per second, so forward playback ends on its
        // first advance.
        length_ = 0.0;
        frameRate_ = 30.0f;
        if (const auto text = files::readText(url)) {
            if (const auto doc = parseJson(*text); doc && doc->is_object()) {
                std::string ignored;
                if (const auto described = VideoClip::fromJson(*doc, ignored)) {
                    length_ = described->length();
                    frameRate_ = described->frameRate();
                }
            }
        }
        return true;
    }
    // Only the file name is looked up, so a folder in front of "ending.mp4" is ignored.
    if (const auto bundled = DataBundle::findLoadedClip(fileNameOf(url))) {
        length_ = bundled->length();
        frameRate_ = bundled->frameRate();
        return true;
    }
    error = "cannot open " + url;
    return false;
}

void VideoPlayer::beginFrame(int frameCount) {
    if (phase_ == Phase::Prepared && sourceChanged()) {
        // a new clip or address needs its own preparation
        const bool wanted = playing_ || playRequested_;
        // The line above reads the flags before they are cleared here. play() then enters
        // Preparing with the current frame number, so the new source resolves on a later frame.
        playing_ = paused_ = false;
        phase_ = Phase::Idle;
        if (wanted) play();
    }
    if (phase_ == Phase::Preparing && frameCount > prepareFrame_) {
        std::string error;
        if (resolve(error)) {
            phase_ = Phase::Prepared;
            fire(prepareCompleted, "prepareCompleted", *this);
            // The phase is tested again because a prepareCompleted listener may have called
            // stop(); if it called play() itself, playRequested_ is already clear.
            if (playRequested_ && phase_ == Phase::Prepared) startPlaying(true);
        } else {
            phase_ = Phase::Failed;
            playRequested_ = false;
            log::error("VideoPlayer on '" + gameObject().name() + "' cannot prepare: " + error);
            fire(errorReceived, "errorReceived", *this, error);
        }
    }
    // play() on a prepared player leaves the started event to the next beginFrame; a stop() before
    // then cancels it.
    if (startedPending_) {
        startedPending_ = false;
        fire(started, "started", *this);
    }
}

// -- playback ------------------------------------------------------------------------------------

void VideoPlayer::startPlaying(bool advanceThisFrame) {
    playRequested_ = false;
    playing_ = true;
    paused_ = false;
    startedPending_ = true;
    // -1 matches no frame, so a start from beginFrame can advance in the same frame; a direct
    // play() holds the time still for the current one.
    noAdvanceFrame_ = advanceThisFrame ? -1 : gameObject().world().timeState().frameCount;
}

void VideoPlayer::play() {
    if (!isActiveAndEnabled()) {
        log::warning("VideoPlayer on '" + gameObject().name() + "' cannot play while disabled");
        return;
    }
    if (paused_ && isPrepared()) {
        paused_ = false;
        return;
    }
    if (playing_ && isPrepared()) return;
    if (!isPrepared()) {
        // beginFrame picks this request up once preparation succeeds, and drops it on failure.
        playRequested_ = true;
        prepare();
        return;
    }
    startPlaying(false);
}

void VideoPlayer::pause() {
    if (playing_) {
        // playing_ stays true while paused; play() tells a resume from a fresh start by paused_.
        paused_ = true;
        return;
    }
    // the platform prepares on a pause too, but does not start
    playRequested_ = false;
    if (!isPrepared()) prepare();
}

void VideoPlayer::stop() {
    playing_ = false;
    paused_ = false;
    playRequested_ = false;
    startedPending_ = false;
    time_ = 0.0;
    // A stop also discards the preparation, or cancels one in progress, so the next play()
    // prepares again; a failure stays recorded until then.
    if (phase_ != Phase::Failed) phase_ = Phase::Idle;
}

void VideoPlayer::advance(float scaledDelta, float realDelta, int frameCount) {
    if (!playing_ || paused_ || !isPrepared() || frameCount == noAdvanceFrame_) return;
    const double dt = (timeReference == VideoTimeReference::RealTime ? realDelta : scaledDelta) * playbackSpeed;
    time_ += dt;
    if (time_ < length_) return;
    if (isLooping && length_ > 0.0) {
        // With length 10, a step of 0.5 from 9.75 gives 10.25 and wraps to 0.25. The event fires
        // once even if the step spans several loops.
        time_ = std::fmod(time_, length_);
        fire(loopPointReached, "loopPointReached", *this);
        return;
    }
    time_ = length_;
    // State is settled before the event, so what a listener changes, such as by calling stop(), is
    // not overwritten.
    playing_ = false;
    fire(loopPointReached, "loopPointReached", *this);
}

void VideoPlayer::setTime(double seconds) {
    if (!std::isfinite(seconds)) return;
    // Before preparation the range is 0 to 0, so a finite seek lands on 0.
    time_ = std::clamp(seconds, 0.0, isPrepared() ? length_ : 0.0);
}

std::int64_t VideoPlayer::frame() const {
    if (!isPrepared()) return -1;
    const auto count = static_cast<std::int64_t>(frameCount());
    const auto f = static_cast<std::int64_t>(std::floor(time_ * frameRate_));
    // At the end of 2 seconds at 30 frames per second the floor gives 60, which is cut to 59, the
    // last frame. A clip with no frames reports 0.
    return count > 0 ? std::min(f, count - 1) : 0;
}

std::uint64_t VideoPlayer::frameCount() const {
    return isPrepared() ? static_cast<std::uint64_t>(std::llround(length_ * frameRate_)) : 0;
}

std::string VideoPlayer::texture() const {
    if (!targetTexture.empty()) return targetTexture;
    return isPrepared() ? "VideoTexture:" + gameObject().name() : std::string();
}

// -- audio tracks --------------------------------------------------------------------------------

void VideoPlayer::setControlledAudioTrackCount(int count) {
    // Existing tracks below the new count keep their settings; -3 becomes 0 and 100 becomes 64.
    audioTracks.resize(static_cast<std::size_t>(std::clamp(count, 0, 64)));
}

// Serves the setters, which warn about a bad index; the const overload stays silent for the
// getters. The pointer is valid until the track list is resized.
VideoAudioTrack* VideoPlayer::track(int index, const char* call) {
    if (index < 0 || index >= controlledAudioTrackCount()) {
        log::warning(std::string("VideoPlayer.") + call + ": track " + std::to_string(index) + " is not controlled ('" +
                     gameObject().name() + "')");
        return nullptr;
    }
    return &audioTracks[static_cast<std::size_t>(index)];
}

const VideoAudioTrack* VideoPlayer::track(int index) const {
    if (index < 0 || index >= controlledAudioTrackCount()) return nullptr;
    return &audioTracks[static_cast<std::size_t>(index)];
}

void VideoPlayer::enableAudioTrack(int index, bool enabled) {
    if (auto* t = track(index, "EnableAudioTrack")) t->enabled = enabled;
}

bool VideoPlayer::isAudioTrackEnabled(int index) const {
    const auto* t = track(index);
    return t && t->enabled;
}

void VideoPlayer::setTargetAudioSource(int index, AudioSource* target) {
    if (auto* t = track(index, "SetTargetAudioSource")) t->target = Ref<AudioSource>(target);
}

AudioSource* VideoPlayer::getTargetAudioSource(int index) const {
    const auto* t = track(index);
    return t ? t->target.get() : nullptr;
}

void VideoPlayer::setDirectAudioVolume(int index, float volume) {
    if (auto* t = track(index, "SetDirectAudioVolume")) t->directVolume = std::clamp(volume, 0.0f, 1.0f);
}

float VideoPlayer::getDirectAudioVolume(int index) const {
    const auto* t = track(index);
    return t ? t->directVolume : 0.0f;
}

}  // namespace engine
