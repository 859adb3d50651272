// A video player as state: clip or file address, prepare, play, pause, stop, time and its events.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/video/video_clip.hpp"

namespace engine {

class VideoPlayer;

enum class VideoSource { VideoClip = 0, Url = 1 };
enum class VideoAudioOutputMode { None = 0, AudioSource = 1, Direct = 2, APIOnly = 3 };
enum class VideoRenderMode { CameraFarPlane = 0, CameraNearPlane = 1, RenderTexture = 2, MaterialOverride = 3, APIOnly = 4 };
/// Which clock playback follows. RealTime (the default, as on the platform) goes on at time scale 0.
enum class VideoTimeReference { RealTime = 0, GameTime = 1 };

/// A list of listeners called in the order they were added; a listener may remove itself.
template <class... Args>
class VideoEvent {
public:
    using Listener = std::function<void(Args...)>;
    int add(Listener listener) {
        listeners_.emplace_back(++nextId_, std::move(listener));
        return nextId_;
    }
    bool remove(int id) { return std::erase_if(listeners_, [id](const auto& l) { return l.first == id; }) > 0; }
    void clear() { listeners_.clear(); }
    int count() const { return static_cast<int>(listeners_.size()); }
    /// Each listener runs through `guard(name, call)` so one that throws does not stop the others.
    template <class Guard>
    void invoke(Guard&& guard, Args... args) const {
        auto copy = listeners_;
        for (const auto& l : copy) guard([&] { l.second(args...); });
    }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 0;
};

/// Sound of one audio track: where it goes (as state; nothing is heard).
struct VideoAudioTrack {
    bool enabled = true;
    Ref<AudioSource> target;
    float directVolume = 1.0f;
    static void describe(TypeInfo<VideoAudioTrack>& t);
};

class VideoPlayer : public Behaviour {
public:
    static void describe(TypeInfo<VideoPlayer>& t);

    VideoSource source = VideoSource::VideoClip;
    std::shared_ptr<VideoClip> clip;
    /// A file address; it plays when the file exists or when a loaded data bundle has a clip of that
    /// file name. A file holding a JSON object with "length" gives that length, any other file 0 s.
    std::string url;
    bool isLooping = false;
    /// Plays each time the player is enabled, when it has a clip or an address.
    bool playOnAwake = true;
    bool waitForFirstFrame = true;
    bool skipOnDrop = true;
    float playbackSpeed = 1.0f;
    VideoTimeReference timeReference = VideoTimeReference::RealTime;
    VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::AudioSource;
    std::vector<VideoAudioTrack> audioTracks{VideoAudioTrack{}};
    VideoRenderMode renderMode = VideoRenderMode::RenderTexture;
    /// The render texture's name (render state lives in the render module).
    std::string targetTexture;

    VideoEvent<VideoPlayer&> prepareCompleted;
    VideoEvent<VideoPlayer&> started;
    /// The end of the clip: when time passes the length; each loop when looping.
    VideoEvent<VideoPlayer&> loopPointReached;
    VideoEvent<VideoPlayer&, const std::string&> errorReceived;

    /// Prepared on the next frame when the clip (or address) exists; never when it does not: then
    /// errorReceived fires and one error line is logged.
    void prepare();
    bool isPrepared() const;
    /// Prepares first when needed and plays once prepared.
    void play();
    void pause();
    /// Stops, rewinds and releases the preparation.
    void stop();
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }

    /// Seconds; 0 until prepared.
    double time() const { return time_; }
    void setTime(double seconds);
    /// -1 until prepared.
    std::int64_t frame() const;
    /// Seconds of the prepared clip; 0 until prepared.
    double length() const { return isPrepared() ? length_ : 0.0; }
    std::uint64_t frameCount() const;
    float frameRate() const { return isPrepared() ? frameRate_ : 0.0f; }
    /// What shows the picture: the target texture's name, else a name of the player's own texture once
    /// prepared; empty before.
    std::string texture() const;

    // -- audio tracks (state) --
    int controlledAudioTrackCount() const { return static_cast<int>(audioTracks.size()); }
    void setControlledAudioTrackCount(int count);
    void enableAudioTrack(int track, bool enabled);
    bool isAudioTrackEnabled(int track) const;
    void setTargetAudioSource(int track, AudioSource* target);
    AudioSource* getTargetAudioSource(int track) const;
    void setDirectAudioVolume(int track, float volume);
    float getDirectAudioVolume(int track) const;

    void onAttached() override;
    void onDetached() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class VideoSystem;
    enum class Phase { Idle, Preparing, Prepared, Failed };

    /// Phase 1 of the frame: finishes preparations asked on an earlier frame, starts pending plays.
    void beginFrame(int frameCount);
    /// Phase 5: advances playback.
    void advance(float scaledDelta, float realDelta, int frameCount);
    bool resolve(std::string& error);
    bool sourceChanged() const;
    bool hasSource() const { return source == VideoSource::VideoClip ? clip != nullptr : !url.empty(); }
    void startPlaying(bool advanceThisFrame);
    template <class E, class... P>
    void fire(const E& event, const char* name, P&&... args);
    VideoAudioTrack* track(int index, const char* call);
    const VideoAudioTrack* track(int index) const;

    void playNow() { play(); }
    void pauseNow() { pause(); }
    void stopNow() { stop(); }
    void prepareNow() { prepare(); }

    Phase phase_ = Phase::Idle;
    int prepareFrame_ = 0;
    bool playRequested_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool startedPending_ = false;
    int noAdvanceFrame_ = -1;
    double time_ = 0.0;
    double length_ = 0.0;
    float frameRate_ = 30.0f;
    // what was prepared, to notice a change of clip or address
    std::shared_ptr<VideoClip> preparedClip_;
    std::string preparedUrl_;
    VideoSource preparedSource_ = VideoSource::VideoClip;
};

}  // namespace engine

NAREI_ENUM(engine::VideoSource, {"VideoClip", 0}, {"Url", 1});
NAREI_ENUM(engine::VideoAudioOutputMode, {"None", 0}, {"AudioSource", 1}, {"Direct", 2}, {"APIOnly", 3});
NAREI_ENUM(engine::VideoRenderMode, {"CameraFarPlane", 0}, {"CameraNearPlane", 1}, {"RenderTexture", 2},
           {"MaterialOverride", 3}, {"APIOnly", 4});
NAREI_ENUM(engine::VideoTimeReference, {"RealTime", 0}, {"GameTime", 1});
