/*
 * Turns calls for an NPC's sounds into one-shots, played either through an audio source or at a
 * point in the world. Clips are looked up by clip, which checks the index and reports a gap once
 * per array, and drawn adds a random choice on top of it. Positions and the walking agent come
 * from the controller, so most sounds are skipped while that reference is empty. Footsteps are
 * also limited by a timer that onFrame counts down.
 */
#include "game/characters/npc_sounds.hpp"

#include <algorithm>
#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_facial_controller.hpp"

namespace {
// Seconds, counted down by onFrame.
constexpr float kFootStepSpacing = 0.25f;
// At or below this speed no step is heard.
constexpr float kWalkingSpeedForSteps = 0.2f;
// From this speed on, steps play at full volume.
constexpr float kRunningSpeed = 6.0f;
}  // namespace

std::shared_ptr<engine::AudioClip> NPCSounds::clip(const Clips& clips, int index, const char* name) {
    if (index >= 0 && static_cast<std::size_t>(index) < clips.size() && clips[static_cast<std::size_t>(index)])
        return clips[static_cast<std::size_t>(index)];
    // The key is the address of the array, so the callers must pass the member itself and not a
    // copy. All indices of one array share a single warning, which names just the first one that
    // failed.
    if (std::find(warned_.begin(), warned_.end(), &clips) == warned_.end()) {
        warned_.push_back(&clips);
        engine::log::warning("NPCSounds on '" + gameObject().name() + "' has no " + name + " clip " +
                             std::to_string(index) + " (" + std::to_string(clips.size()) + " clips); it stays silent");
    }
    return nullptr;
}

std::shared_ptr<engine::AudioClip> NPCSounds::drawn(const Clips& clips, int upTo, const char* name) {
    // A fixed upTo is not cut to the array's size. With upTo 5 and three clips, a draw of 3 or 4
    // finds nothing and that call stays silent.
    const int count = upTo > 0 ? upTo : static_cast<int>(clips.size());
    // For an empty array the index is -1, which clip rejects and reports, so no random number is
    // drawn from an empty range.
    return clip(clips, count > 0 ? engine::Random::range(0, count) : -1, name);
}

void NPCSounds::PlayAudioAtPoint(const engine::Transform* point, const std::shared_ptr<engine::AudioClip>& clip,
                                 float volume) {
    if (point == nullptr || clip == nullptr) return;
    engine::AudioSource::playClipAtPoint(clip, point->position(), volume);
}

void NPCSounds::onFrame() {
    // Clamped at zero, so time without steps does not build up as credit.
    delayBetweenFootSounds = std::max(0.0f, delayBetweenFootSounds - engine::Time::deltaTime());
}

void NPCSounds::MakeFootStepSound() {
    // A sleeping body's clips keep running: it makes no step, and draws no number for one.
    const NPCController* body = controller.get();
    const engine::NavMeshAgent* agent = body != nullptr && body->isActive ? body->playerAgent.get() : nullptr;
    // The timer drops steps that come too close together: after a step sets it to 0.25, a call 0.1
    // s later still finds about 0.15 left and returns.
    if (!canMakeSteps || delayBetweenFootSounds > 0.0f || agent == nullptr) return;
    const float speed = agent->speed();
    if (speed <= kWalkingSpeedForSteps) return;
    engine::log::info("making foot sounds");
    // Set before the clip is looked up, so a missing clip or source uses up the interval too and
    // the lookup is not repeated on each call.
    delayBetweenFootSounds = kFootStepSpacing;
    engine::AudioSource* step = source.get();
    if (auto sound = drawn(stepSounds, 5, "stepSounds"); sound != nullptr && step != nullptr)
        step->playOneShot(sound, speed < kRunningSpeed ? 0.7f : 1.0f);
}

void NPCSounds::BoneAndFleshMovement() {
    // Lets roughly one call in ten through. The draw happens even without a controller.
    if (engine::Random::range(0, 10) != 0) return;
    const NPCController* body = controller.get();
    if (body != nullptr)
        PlayAudioAtPoint(body->headPos.get(), drawn(boneAndFleshMovementSounds, 0, "boneAndFleshMovementSounds"), 0.2f);
}

// Plays the given clip each time, without the random gate of the version that takes no index.
void NPCSounds::BoneAndFleshMovement(int index) {
    const NPCController* body = controller.get();
    if (body != nullptr)
        PlayAudioAtPoint(body->headPos.get(), clip(boneAndFleshMovementSounds, index, "boneAndFleshMovementSounds"),
                         0.2f);
}

void NPCSounds::FallDownSound() {
    // A missing fall clip is passed over without a warning, since this single clip does not go
    // through the array lookup.
    if (const NPCController* body = controller.get(); body != nullptr && fallSounds != nullptr)
        PlayAudioAtPoint(&body->transform(), fallSounds, 0.5f);
}

void NPCSounds::JumpSound() {
    if (const NPCController* body = controller.get())
        PlayAudioAtPoint(&body->transform(), drawn(jumpSound, 0, "jumpSound"), 1.0f);
}

void NPCSounds::PlayWeaponSwingSound() {
    const NPCController* body = controller.get();
    const engine::GameObject* weapon = body != nullptr ? body->weaponObj.get() : nullptr;
    // Sounds at the weapon's own position, so an NPC without a weapon makes no swing sound and
    // draws no clip.
    if (weapon != nullptr) PlayAudioAtPoint(&weapon->transform(), drawn(weaponsSound, 3, "weaponsSound"), 1.0f);
}

void NPCSounds::GunShootSound() {
    engine::AudioSource* gun = gunSource.get();
    // The clip is drawn before the source is checked, so an empty array is reported even when
    // gunSource is not set.
    if (auto sound = drawn(gunShotSounds, 4, "gunShotSounds"); sound != nullptr && gun != nullptr) gun->playOneShot(sound);
}

void NPCSounds::GunShootEmptySound() {
    if (engine::AudioSource* gun = gunSource.get(); gun != nullptr && gunEmptyClick != nullptr)
        gun->playOneShot(gunEmptyClick);
}

void NPCSounds::PlayGunButtSound() {
    engine::AudioSource* gun = gunSource.get();
    if (auto sound = clip(attackHitSound, 0, "attackHitSound"); sound != nullptr && gun != nullptr) gun->playOneShot(sound);
}

// The index picks the action, so the order of goreSounds matters: swapping two clips swaps the
// sounds of two scissor steps.
void NPCSounds::gore(int index) {
    if (const NPCController* body = controller.get())
        PlayAudioAtPoint(body->headPos.get(), clip(goreSounds, index, "goreSounds"), 1.0f);
}

void NPCSounds::PlayGoreSoundAtHead() { gore(0); }
void NPCSounds::ScissorPut() { gore(1); }
void NPCSounds::ScissorTwist() { gore(2); }
void NPCSounds::ScissorPull() { gore(3); }

// Uses this component's own transform and so works without a controller, unlike the gore sounds.
void NPCSounds::PlayPushDownSound() { PlayAudioAtPoint(&transform(), clip(attackHitSound, 1, "attackHitSound"), 1.0f); }

void NPCSounds::ChewingSound() {
    const NPCController* body = controller.get();
    // Chewing is a voice line of the face, chosen by number from 9 upwards, so it is skipped when
    // the controller or its facial component is absent.
    if (NPCFacialController* face = body != nullptr ? body->facial.get() : nullptr)
        face->PlayOtherVoiceNumber(engine::Random::range(9, 12));
}

void NPCSounds::describe(engine::TypeInfo<NPCSounds>& t) {
    using T = NPCSounds;
    t.field("canMakeSteps", &T::canMakeSteps);
    t.field("controller", &T::controller);
    t.field("source", &T::source);
    t.field("gunSource", &T::gunSource);
    t.field("stepSounds", &T::stepSounds);
    t.field("goreSounds", &T::goreSounds);
    t.field("gunShotSounds", &T::gunShotSounds);
    t.field("gunEmptyClick", &T::gunEmptyClick);
    t.field("attackHitSound", &T::attackHitSound);
    t.field("boneAndFleshMovementSounds", &T::boneAndFleshMovementSounds);
    t.field("chewSounds", &T::chewSounds);
    t.field("weaponsSound", &T::weaponsSound);
    t.field("jumpSound", &T::jumpSound);
    t.field("fallSounds", &T::fallSounds);
    t.field("delayBetweenFootSounds", &T::delayBetweenFootSounds);
    t.method("MakeFootStepSound", &T::MakeFootStepSound);
    // The cast selects the version without an argument; the bare name would be ambiguous between
    // the two overloads.
    t.method("BoneAndFleshMovement", static_cast<void (T::*)()>(&T::BoneAndFleshMovement));
    t.method("ChewingSound", &T::ChewingSound);
    t.method("FallDownSound", &T::FallDownSound);
    t.method("ScissorPut", &T::ScissorPut);
    t.method("ScissorTwist", &T::ScissorTwist);
    t.method("ScissorPull", &T::ScissorPull);
    t.method("GunShootEmptySound", &T::GunShootEmptySound);
    t.method("PlayGunButtSound", &T::PlayGunButtSound);
    t.method("PlayPushDownSound", &T::PlayPushDownSound);
}
