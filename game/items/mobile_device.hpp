// The player's phone: it rings when a character calls, for 20 s or until the call is ended.
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"

class NPCController;

class MobileDevice : public engine::Behaviour {
public:
    /// Gets the trigger "Vibrate" with each tone.
    engine::Ref<engine::Animator> anim;
    /// Plays the ring tones.
    engine::Ref<engine::AudioSource> mobileSource;
    std::vector<std::shared_ptr<engine::AudioClip>> mobileSound;
    /// The screen; its main texture is swapped.
    std::shared_ptr<engine::Material> mobileScreenMat;
    bool hasVibrate = true;
    /// [0] the idle screen, [1] the incoming call.
    std::vector<std::shared_ptr<engine::Texture>> screenTextures;
    /// Seconds between two tones; 2 from the first frame.
    float delayBetweenTone = 1.0f;
    /// Seconds since the call began.
    float totalCallTime = 0.0f;
    /// The call's length in seconds.
    float callEndTimer = 0.0f;
    /// Stored, never read.
    engine::Ref<NPCController> npcCalling;
    bool isGettingCalled = false;

    void onFirstFrame() override;
    void onPhysicsStep() override;

    /// Ignored while the phone rings; otherwise rings for 20 s.
    void GettingCallFromNPC(engine::Ref<NPCController> npc);
    void EndCall();
    /// Does nothing.
    void GettingCallFromUnknown() {}
    /// One tone at once, then one every delayBetweenTone seconds while ringing.
    engine::Sequence gettingCalled();

    static void describe(engine::TypeInfo<MobileDevice>& t);

private:
    void showScreen(int index);
};
