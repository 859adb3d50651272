// The antagonist's body sounds: footsteps, gore, breathing, appearing and vanishing, and her stalking reaction.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"

class DarozurAI;
class DarozurController;
class DarozurFacialControl;

/// Every sound is a one-shot on the body's own audio source. Most operations are animation events.
class DarozurSounds : public engine::Behaviour {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    /// Companions on the same object, fetched on creation.
    engine::Ref<DarozurAI> aI;
    engine::Ref<DarozurController> controller;
    engine::Ref<DarozurFacialControl> facialController;
    engine::Ref<engine::AudioSource> source;
    /// Footstep clips; the first five are used.
    std::vector<Clip> stepSounds;
    std::vector<Clip> apearSounds;
    std::vector<Clip> disapearSounds;
    /// The first is her tired breathing.
    std::vector<Clip> breathingSounds;
    /// 0: the hand into the chest, 1: out of it.
    std::vector<Clip> goreSounds;
    Clip angryDoor;
    /// Set every frame.
    bool canMakeSteps = false;
    /// Seconds before the next footstep may sound; counted down every frame to 0.
    float delayBetweenFootSounds = 0.0f;
    /// Her state was Stalking in the previous frame.
    bool lastSurprise = false;

    void onCreate() override;
    void onFrame() override;

    void MakeFootStepSound();
    void HandInChest();
    void HandInChestOut();
    void PlayBreathingSound();
    void PlayApearSound();
    void PlayDisapearSound();
    void PlayRandomLaugh();
    /// After 1 s, the angry door animation and its sound.
    void PlayAngryDoorSound();
    engine::Sequence playerAngryDoorSound();

    static void describe(engine::TypeInfo<DarozurSounds>& t);

private:
    void playOne(const Clip& clip, float volume = 1.0f);
    void playRandom(const std::vector<Clip>& clips, std::size_t usable, float volume);
};
