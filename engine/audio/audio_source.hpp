// A sound source: its clip, volume, pitch and spatial settings, playback and one-shots (as state).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/vector3.hpp"

namespace engine {

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

/// Playback runs on real time times the pitch: it goes on at time scale 0 and stops while paused or
/// while the listener is paused. Nothing is heard; every start is recorded (AudioSystem::records).
class AudioSource : public Behaviour {
public:
    static void describe(TypeInfo<AudioSource>& t);

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool mute = false;
    /// 0 = 2-D, 1 = fully 3-D.
    float spatialBlend = 0.0f;
    /// Plays the clip each time the source is enabled.
    bool playOnAwake = true;
    int priority = 128;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float panStereo = 0.0f;
    float dopplerLevel = 1.0f;
    float spread = 0.0f;
    /// The mixer group's name; empty for the master output.
    std::string outputGroup;
    bool ignoreListenerPause = false;
    bool ignoreListenerVolume = false;

    /// 0 to 1 (clamped).
    float volume() const { return volume_; }
    void setVolume(float volume);
    float pitch() const { return pitch_; }
    void setPitch(float pitch);

    /// Starts the clip from the beginning (from `time` when it was set while stopped).
    void play();
    /// Starts after `delay` seconds of real time.
    void playDelayed(float delay);
    void stop();
    void pause();
    void unPause();
    /// Plays a clip once over whatever plays, at volume × volumeScale; stop() ends it too.
    void playOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    /// Position in the main clip, seconds.
    float time() const;
    void setTime(float seconds);
    /// True while the main clip plays (always while looping) or any one-shot is still sounding.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }

    /// A temporary object at `position` plays the clip once as a 3-D sound and is destroyed when done.
    static void playClipAtPoint(const std::shared_ptr<AudioClip>& clip, const Vector3& position, float volume = 1.0f);

    void onAttached() override;
    void onDetached() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class AudioSystem;
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        double remaining = 0.0;
    };

    /// Advances by this many real seconds (the listener's pause already applied).
    void advance(double realSeconds);
    void sync() const;
    void record(const AudioClip& clip, float volume, bool oneShot);
    bool start(double delay);
    void playNow() { play(); }
    void stopNow() { stop(); }
    void pauseNow() { pause(); }
    void unPauseNow() { unPause(); }
    void playDelayedNow(float delay) { playDelayed(delay); }

    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0.0;
    double delay_ = 0.0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine

NAREI_ENUM(engine::AudioRolloffMode, {"Logarithmic", 0}, {"Linear", 1}, {"Custom", 2});
