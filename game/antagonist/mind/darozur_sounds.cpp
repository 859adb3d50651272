/*
 * Turns animation events and per-frame state into one-shot sounds, voice reactions and animator
 * triggers. The references fetched on creation are shared by the other methods, and playOne is the
 * single way to her audio source, directly or through playRandom. The frame update counts down the
 * footstep timer that footstep events test and arm. It also remembers whether she was stalking, so
 * that her reaction comes only on entering that state. Voice lines go through the facial control
 * or the player's voice box instead.
 */
#include "game/antagonist/mind/darozur_sounds.hpp"

#include <algorithm>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/antagonist/mind/darozur_facial_control.hpp"
#include "game/player/player_voice_box.hpp"

namespace {

/// Footsteps of the first clips only.
constexpr std::size_t kStepClips = 5;

// Null when the body, its target or the target's player is missing, so callers need to test only
// one pointer.
PlayerController* soundsTargetPlayer(const DarozurController* body) {
    NPCDetectionTag* target = body != nullptr ? body->currentTarget.get() : nullptr;
    return target != nullptr ? target->playerController.get() : nullptr;
}

}  // namespace

void DarozurSounds::onCreate() {
    engine::GameObject& self = gameObject();
    aI = self.getComponent<DarozurAI>();
    controller = self.getComponent<DarozurController>();
    facialController = self.getComponent<DarozurFacialControl>();
    source = self.getComponent<engine::AudioSource>();
    if (source.get() == nullptr)
        engine::log::warning("DarozurSounds on '" + self.name() + "' has no AudioSource; her body is silent.");
}

// A missing source or clip means silence, not an error, so callers may pass unset clips.
void DarozurSounds::playOne(const Clip& clip, float volume) {
    engine::AudioSource* out = source.get();
    if (out != nullptr && clip) out->playOneShot(clip, volume);
}

// The cap keeps the draw to the front of the list: 8 clips with a cap of 5 give n = 5, while 3
// clips give 3. An empty list leaves before the draw because no index would be valid.
void DarozurSounds::playRandom(const std::vector<Clip>& clips, std::size_t usable, float volume) {
    const std::size_t n = std::min(clips.size(), usable);
    if (n == 0) return;
    playOne(clips[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(n)))], volume);
}

void DarozurSounds::onFrame() {
    // False until the first frame, so a footstep event that comes earlier is dropped.
    canMakeSteps = true;
    delayBetweenFootSounds = std::max(0.0f, delayBetweenFootSounds - engine::Time::deltaTime());

    const DarozurAI* mind = aI.get();
    const bool stalking = mind != nullptr && mind->currentState == AIState::Stalking;
    const DarozurController* body = controller.get();
    // Fires only on entry into Stalking. If the player does not know of her in that frame,
    // learning it later in the same stalk brings no reaction, as lastSurprise is already true.
    if (stalking && !lastSurprise && body != nullptr && body->playerKnows) {
        if (DarozurFacialControl* face = facialController.get()) {
            if (body->chaseSpeed > 5.0f) face->PlayHmmVoice();
            else face->PlayRandomSurprise();
        }
    }
    // Must follow the test above: set earlier, it would equal the current state and the reaction
    // could not fire.
    lastSurprise = stalking;
}

void DarozurSounds::MakeFootStepSound() {
    const DarozurAI* mind = aI.get();
    const DarozurController* body = controller.get();
    const engine::NavMeshAgent* agent = body != nullptr ? body->playerAgent.get() : nullptr;
    // A non-null agent also proves that body is non-null, which the nightmare test below relies
    // on.
    if (!canMakeSteps || delayBetweenFootSounds > 0.0f || agent == nullptr) return;
    if (mind != nullptr && mind->currentState == AIState::ScarePlayer) return;
    const float speed = agent->speed();
    if (speed <= 0.5f) return;
    // Armed before the nightmare test, so her silent steps use up the interval too. Speeds of 0.5
    // or less have already returned and leave the timer alone.
    delayBetweenFootSounds = 0.25f;
    // The nightmare body walks silently until her feet are bloody.
    if (body->nightmare && !body->canPaintFeetBlood) return;
    // Speed 5.9 plays at volume 0.25, speed 6 at 0.5.
    playRandom(stepSounds, kStepClips, speed < 6.0f ? 0.25f : 0.5f);
}

void DarozurSounds::HandInChest() {
    if (PlayerController* player = soundsTargetPlayer(controller.get())) {
        if (PlayerVoiceBox* voice = player->voiceBox.get()) voice->PlayLastBreath();
    }
    // Plays even when she has no target player to gasp.
    if (!goreSounds.empty()) playOne(goreSounds[0]);
}

void DarozurSounds::HandInChestOut() {
    if (goreSounds.size() > 1) playOne(goreSounds[1]);
    // The heart goes even if the clip is missing. The target is looked up anew here, not
    // remembered from HandInChest.
    if (PlayerController* player = soundsTargetPlayer(controller.get())) player->hasHeart = false;
}

void DarozurSounds::PlayBreathingSound() {
    if (!breathingSounds.empty()) playOne(breathingSounds[0]);
}

void DarozurSounds::PlayApearSound() { playRandom(apearSounds, apearSounds.size(), 1.0f); }
void DarozurSounds::PlayDisapearSound() { playRandom(disapearSounds, disapearSounds.size(), 1.0f); }

void DarozurSounds::PlayRandomLaugh() {
    if (DarozurFacialControl* face = facialController.get()) face->PlayRandomLaugh();
}

void DarozurSounds::PlayAngryDoorSound() { startSequence("playerAngryDoorSound"); }

engine::Sequence DarozurSounds::playerAngryDoorSound() {
    co_await engine::seconds(1.0f);
    // Read after the wait, so a body lost during that second is noticed. The sound plays even
    // without an animator.
    const DarozurController* body = controller.get();
    if (engine::Animator* anim = body != nullptr ? body->anim.get() : nullptr) anim->setTrigger("AngryDoor");
    playOne(angryDoor);
}

void DarozurSounds::describe(engine::TypeInfo<DarozurSounds>& t) {
    using T = DarozurSounds;
    t.field("aI", &T::aI);
    t.field("controller", &T::controller);
    t.field("facialController", &T::facialController);
    t.field("source", &T::source);
    t.field("stepSounds", &T::stepSounds);
    t.field("apearSounds", &T::apearSounds);
    t.field("disapearSounds", &T::disapearSounds);
    t.field("breathingSounds", &T::breathingSounds);
    t.field("goreSounds", &T::goreSounds);
    t.field("angryDoor", &T::angryDoor);
    t.field("canMakeSteps", &T::canMakeSteps);
    t.field("delayBetweenFootSounds", &T::delayBetweenFootSounds);
    t.field("lastSurprise", &T::lastSurprise);
    t.method("MakeFootStepSound", &T::MakeFootStepSound);
    t.method("HandInChest", &T::HandInChest);
    t.method("HandInChestOut", &T::HandInChestOut);
    t.method("PlayBreathingSound", &T::PlayBreathingSound);
    t.method("PlayApearSound", &T::PlayApearSound);
    t.method("PlayDisapearSound", &T::PlayDisapearSound);
    t.method("PlayRandomLaugh", &T::PlayRandomLaugh);
    t.method("PlayAngryDoorSound", &T::PlayAngryDoorSound);
    t.sequence("playerAngryDoorSound", &T::playerAngryDoorSound);
}
