// An NPC's non-verbal sounds: footsteps, bone and flesh, gore, weapon swings, gun shots, jumps and falls.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

class NPCController;

class NPCSounds : public engine::Behaviour {
public:
    using Clips = std::vector<std::shared_ptr<engine::AudioClip>>;

    bool canMakeSteps = true;
    engine::Ref<NPCController> controller;
    /// The footstep source.
    engine::Ref<engine::AudioSource> source;
    engine::Ref<engine::AudioSource> gunSource;
    Clips stepSounds;
    /// [0] gore at the head, [1] scissors put, [2] twist, [3] pull.
    Clips goreSounds;
    Clips gunShotSounds;
    std::shared_ptr<engine::AudioClip> gunEmptyClick;
    /// [0] gun-butt hit, [1] push-down.
    Clips attackHitSound;
    Clips boneAndFleshMovementSounds;
    Clips chewSounds;
    Clips weaponsSound;
    Clips jumpSound;
    std::shared_ptr<engine::AudioClip> fallSounds;
    /// Seconds before the next footstep may sound.
    float delayBetweenFootSounds = 0.0f;

    void MakeFootStepSound();
    void BoneAndFleshMovement();
    void BoneAndFleshMovement(int index);
    void FallDownSound();
    void JumpSound();
    void PlayWeaponSwingSound();
    void GunShootSound();
    void GunShootEmptySound();
    void PlayGunButtSound();
    void PlayGoreSoundAtHead();
    void ScissorPut();
    void ScissorTwist();
    void ScissorPull();
    void PlayPushDownSound();
    void ChewingSound();

    /// A one-shot at the point's current position; no point or clip plays nothing.
    static void PlayAudioAtPoint(const engine::Transform* point, const std::shared_ptr<engine::AudioClip>& clip,
                                 float volume = 1.0f);

    void onFrame() override;
    static void describe(engine::TypeInfo<NPCSounds>& t);

private:
    /// Clip `index` of `clips`, or null; a missing clip logs once per array of this character.
    std::shared_ptr<engine::AudioClip> clip(const Clips& clips, int index, const char* name);
    /// A clip drawn from the first `upTo` of `clips` (all of them when 0).
    std::shared_ptr<engine::AudioClip> drawn(const Clips& clips, int upTo, const char* name);
    void gore(int index);
    std::vector<const Clips*> warned_;
};
