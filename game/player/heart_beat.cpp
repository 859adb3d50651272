/*
 * Turns the game manager's fear level into the heart's look and sound. Each physics step picks a
 * band from heartBeatSpeeds and writes its speed to the animation, while clip, volume and
 * saturation change only when the band differs from lastIndex and the antagonist is in nightmare.
 * The step also switches the icons, and a player without a heart gets a grey screen and no band at
 * all. onFirstFrame must find the animation first, because setSpeed does nothing without it.
 */
#include "game/player/heart_beat.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/render/post_process_effects.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/player_controller.hpp"

namespace {

// Used both as the table index of the calm entry and as the lastIndex value that marks it. The
// calm band itself plays clip 0, so lastIndex is 4 while clip 0 sounds.
constexpr int kCalm = 4;

// Any missing link on the way from manager to player to antagonist counts as no nightmare.
bool antagonistInNightmare() {
    const ZEMT_GameManager* gm = ZEMT_GameManager::instance.get();
    const PlayerController* pc = gm != nullptr ? gm->playerController.get() : nullptr;
    const DarozurController* her = pc != nullptr ? pc->darozurController.get() : nullptr;
    return her != nullptr && her->nightmare;
}

}  // namespace

void HeartBeat::onFirstFrame() {
    if (engine::GameObject* holder = m_animation.get()) {
        m_heartAnimation = holder->getComponent<engine::Animation>();
        if (engine::Animation* anim = m_heartAnimation.get()) anim->play(heartAnimation);
    }
    setSaturation(0.0f);
    // Entry 4 may be missing in a short table: then there is no calm band to start on.
    if (lastIndex != kCalm && antagonistInNightmare() && heartBeatSpeeds.size() > kCalm) {
        lastIndex = kCalm;
        playBand(0, heartBeatSpeeds[kCalm].volume);
    }
}

void HeartBeat::onEnable() {
    if (engine::Animation* anim = m_heartAnimation.get()) anim->play(heartAnimation);
    if (ZEMT_GameManager::instance.get() != nullptr && antagonistInNightmare())
        if (engine::AudioSource* s = sound.get()) s->unPause();
}

void HeartBeat::onPhysicsStep() {
    const ZEMT_GameManager* gm = ZEMT_GameManager::instance.get();
    const PlayerController* pc = gm != nullptr ? gm->playerController.get() : nullptr;
    // The cast drops the fraction, so a fear of 10.9 is compared as 10.
    const int fear = gm != nullptr ? static_cast<int>(gm->fearLevel) : 0;
    if (pc != nullptr && !pc->hasHeart) {
        showIcons(false);
        setSaturation(-100.0f);
        return;
    }
    showIcons(true);
    if (heartBeatSpeeds.empty()) {
        setSpeed(beatSpeed);
        return;
    }
    // Calm is tested before the loop and includes its own limit: with a calm health of 10, fear 10
    // is calm and fear 11 goes on to the loop.
    if (heartBeatSpeeds.size() > kCalm && heartBeatSpeeds[kCalm].health >= fear) {
        setSpeed(beatSpeed);
        // Outside nightmare lastIndex stays as it was, so the change of sound is still due when
        // nightmare begins.
        if (lastIndex != kCalm && antagonistInNightmare()) {
            lastIndex = kCalm;
            playBand(0, heartBeatSpeeds[kCalm].volume);
            setSaturation(0.0f);
        }
        return;
    }
    // The first band whose health does not exceed the fear wins, so the table must run from high
    // to low: with 80, 60, 40 a fear of 65 takes the 60 band.
    for (const HeartBeatSpeed& band : heartBeatSpeeds) {
        if (band.health > fear) continue;
        setSpeed(band.speed);
        if (band.audioClipIndex != lastIndex && antagonistInNightmare()) {
            lastIndex = band.audioClipIndex;
            playBand(band.audioClipIndex, band.volume);
            setSaturation(band.saturation);
        }
        return;
    }
}

void HeartBeat::showIcons(bool hasHeart) {
    if (healthIcons.size() > 1)
        if (engine::GameObject* missing = healthIcons[1].get()) missing->setActive(!hasHeart);
    if (!healthIcons.empty())
        if (engine::GameObject* present = healthIcons[0].get()) present->setActive(hasHeart);
}

void HeartBeat::setSpeed(float value) {
    engine::Animation* anim = m_heartAnimation.get();
    if (anim == nullptr) return;
    if (engine::AnimationState* st = anim->state(heartAnimation)) st->speed = value;
}

// The clip is replaced before play so that the new one starts; the volume applies even when the
// old clip is kept.
void HeartBeat::playBand(int clipIndex, float volume) {
    engine::AudioSource* s = sound.get();
    if (s == nullptr) return;
    // A table that names a clip the heart does not have keeps the clip it plays.
    if (clipIndex >= 0 && clipIndex < static_cast<int>(heartBeatSounds.size()))
        s->clip = heartBeatSounds[static_cast<size_t>(clipIndex)];
    s->setVolume(volume);
    s->play();
}

void HeartBeat::setSaturation(float value) {
    engine::PostProcessVolume* volume = postVolume.get();
    if (volume == nullptr) return;
    auto profile = volume->profile();
    if (profile == nullptr) return;
    if (auto grading = profile->getSetting<engine::ColorGrading>()) grading->saturation.setOverride(value);
}

void HeartBeatSpeed::describe(engine::TypeInfo<HeartBeatSpeed>& t) {
    t.field("health", &HeartBeatSpeed::health);
    t.field("speed", &HeartBeatSpeed::speed);
    t.field("audioClipIndex", &HeartBeatSpeed::audioClipIndex);
    t.field("volume", &HeartBeatSpeed::volume);
    t.field("saturation", &HeartBeatSpeed::saturation);
}

void HeartBeat::describe(engine::TypeInfo<HeartBeat>& t) {
    t.field("m_animation", &HeartBeat::m_animation);
    t.field("m_heartAnimation", &HeartBeat::m_heartAnimation);
    t.field("heartAnimation", &HeartBeat::heartAnimation);
    t.field("beatSpeed", &HeartBeat::beatSpeed);
    t.field("heartBeatSpeeds", &HeartBeat::heartBeatSpeeds);
    t.field("heartBeatSounds", &HeartBeat::heartBeatSounds);
    t.field("sound", &HeartBeat::sound);
    t.field("healthIcons", &HeartBeat::healthIcons);
    t.field("postVolume", &HeartBeat::postVolume);
    t.field("lastIndex", &HeartBeat::lastIndex);
}
