// The lip-sync player of a face: plays a voice line on an audio source and follows its mouth shapes.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/lip_sync_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

namespace engine {

/// The line plays through the source, so it lasts the clip's length at the source's pitch (set the
/// pitch before playing) and is recorded like every sound. One line at a time: playing another cuts
/// the first. The mouth shape is state; nothing is drawn.
class LipSync : public Behaviour {
public:
    /// The source the lines play on; none: the object's own AudioSource, found at first use.
    Ref<AudioSource> audioSource;
    /// The line last played (or set to be played by Play()).
    std::shared_ptr<LipSyncClip> clip;

    /// Plays the line from its start; a missing clip or source is a warning and nothing plays.
    void play(const std::shared_ptr<LipSyncClip>& line);
    /// Plays `clip`.
    void play() { play(clip); }
    /// Ends the line; with `stopAudio` its sound stops too, else the sound plays out unsynced.
    void stop(bool stopAudio = true);
    /// True while the line plays on the source.
    bool isPlaying() const;
    /// The source lines play on, or null.
    AudioSource* source() const;
    /// The mouth shape the line shows now; empty while silent.
    std::string mouthShape() const;

    static void describe(TypeInfo<LipSync>& t);

private:
    void stopNow(bool stopAudio) { stop(stopAudio); }
    bool playing_ = false;
};

}  // namespace engine
