// The player's voice lines and gun sounds: pleas, screams, gasps and breathing on two sources.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

class PlayerController;

/// Most lines are dropped while the voice source is playing; PlayShockUhh, PlayHeavyBreathing and
/// PlayLastBreath always play. A clip index the editor arrays do not reach plays nothing.
class PlayerVoiceBox : public engine::Behaviour {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    /// The player; its `inAction` flag silences the groan.
    engine::Ref<PlayerController> controller;
    /// Pleas to stop and not to kill (at least five).
    std::vector<Clip> stopIt;
    Clip saySorry;
    Clip heavyBreathing;
    /// Gasps; index 3 is the shocked gasp.
    std::vector<Clip> uhh;
    std::vector<Clip> scream;
    std::vector<Clip> lastBreath;
    /// The voice channel.
    engine::Ref<engine::AudioSource> source;
    /// The gun channel.
    engine::Ref<engine::AudioSource> gunSource;
    std::vector<Clip> gunShotSounds;
    Clip gunEmptySound;

    void PlayStopIT();
    /// A scream; a playing clip is not restarted.
    void PlayScreaming();
    void PlayShockUhh();
    void PlayHeavyBreathing();
    /// A random groan, unless a line is playing or the player is in an action.
    void PlayUhh();
    void PlaySaySorry();
    void PlayDontKillMe();
    void PlayStopItOnly();
    void PlayLastBreath();
    void GunShootSound();
    void GunShootEmptySound();

    static void describe(engine::TypeInfo<PlayerVoiceBox>& t);

private:
    bool voiceBusy() const;
    /// A uniform pick from clips[first..last] (inclusive), clamped to what the array holds.
    void playRandom(const engine::Ref<engine::AudioSource>& on, const std::vector<Clip>& clips, int first, int last,
                    const char* what);
    void playClip(const engine::Ref<engine::AudioSource>& on, const Clip& clip, const char* what);
    /// Content faults are said once per line, not on every call of a per-step caller.
    void warnOnce(const char* what);

    std::vector<std::string> warned_;
};
