/*
 * Mixes the level's tension by fading two loops against each other, `source` for unfound and
 * `music` for found. Each physics step first handles the ended game, then hallway and warp
 * ambience, then knowledgeStep picks which loop rises, and dangerStep comes last so that it can
 * override both volumes. RefreshKnows and RefreshNotKnows choose target volume and pitch from
 * currentSoundType and the antagonist's mood. The timed sequences change clips and pitch over
 * several seconds and clear canControlPitch so that the guarded pitch rules do not work against
 * their ramps.
 */
#include "game/presentation/sound_manager.hpp"

#include <algorithm>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/antagonist/mind/darozur_mood_controller.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/antagonist/mind/npc_tag_manager.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_voice_box.hpp"

namespace {

/// Adds one step while below the level and lands on it exactly once reached.
void riseTo(engine::AudioSource& channel, float level, float step) {
    // A channel at or above the level is left alone, so this does not bring a loud loop down. From
    // 0.69 with step 0.02 and level 0.7 the sum is 0.71, and 0.7 is set.
    float v = channel.volume();
    if (v >= level) return;
    v += step;
    channel.setVolume(v >= level ? level : v);
}

void lower(engine::AudioSource* channel, float amount) {
    // Stops at 0, so repeated calls on a silent channel keep it silent.
    if (channel != nullptr) channel->setVolume(std::max(channel->volume() - amount, 0.0f));
}

void putAndPlay(engine::AudioSource* channel, const SoundManager::Clip& clip) {
    if (channel == nullptr) return;
    // The clip must be assigned before play() so that playback starts with the new one.
    channel->clip = clip;
    channel->play();
}

/// Sweet, or acting sweet; an antagonist without a mood counts as hostile.
bool moodIsSweet(const DarozurController& ai) {
    DarozurMoodController* mood = ai.mood.get();
    return mood != nullptr && mood->IsDarozur();
}

}  // namespace

// -- first frame and the physics step ------------------------------------------------------------

void SoundManager::onFirstFrame() {
    // Has to come before the difficulty setup below, which starts a clip on this channel.
    source = getComponent<engine::AudioSource>();
    instance = this;

    const GameData* data = GameData::instance.get();
    // Without game data the level counts as Normal. Normal puts no clips here, so both channels
    // keep the ones they already hold.
    const DifficultyChosen difficulty = data != nullptr ? data->difficultyChosen : DifficultyChosen::Normal;
    if (difficulty == DifficultyChosen::Hard) {
        currentSoundType = SoundTypeChosen::Yangire;
        // Both loops are started together; from then on the physics step makes one or the other
        // heard by moving their volumes.
        putAndPlay(source.get(), yangireNotKnows);
        putAndPlay(music.get(), yangireKnows);
        engine::log::info("yangire mode setup");
    } else if (difficulty == DifficultyChosen::Nightmare) {
        currentSoundType = SoundTypeChosen::Nightmare;
        putAndPlay(source.get(), nightmareLost);
        putAndPlay(music.get(), nightmareFound);
        engine::log::info("nightmare mode setup");
    }

    mainNPCAIs.clear();
    if (const NPCTagManager* tags = NPCTagManager::instance.get()) mainNPCAIs = tags->listOfNPCActive;
    if (const ZEMT_GameManager* hub = ZEMT_GameManager::instance.get()) playerController = hub->playerController;
}

void SoundManager::onPhysicsStep() {
    const float step = engine::Time::fixedDeltaTime();
    engine::AudioSource* notFound = source.get();
    engine::AudioSource* chase = music.get();

    // Tested first and left with a return, so no later rule can raise the loops again in the same
    // step. The hallway, warp and danger channels are not touched and keep their last volume.
    if (GameEnded) {
        if (notFound != nullptr) notFound->setVolume(0.0f);
        if (chase != nullptr) chase->setVolume(0.0f);
        if (engine::AudioSource* words = wordsSource.get()) words->setVolume(0.0f);
        return;
    }

    PlayerController* player = playerController.get();
    if (engine::AudioSource* hallway = scaryPlacesSource.get()) {
        const bool inHallway = player != nullptr && player->isInHallway;
        // Moves by 2 per second, so a full fade in or out takes half a second.
        const float v = hallway->volume() + (inHallway ? 2.0f : -2.0f) * step;
        hallway->setVolume(std::clamp(v, 0.0f, 1.0f));
    }
    if (engine::AudioSource* warp = warpingSource.get()) {
        // The player's closeness value is used directly as the volume; zero, a negative value or
        // no player gives silence.
        const float closeness = player != nullptr ? player->closerToPointOfInfluence : 0.0f;
        warp->setVolume(closeness > 0.0f ? closeness : 0.0f);
    }

    knowledgeStep(step);

    if (DarozurController* ai = aicontroller.get(); ai != nullptr && ai->isLoaded && ai->nightmare && ai->mood.get() != nullptr) {
        const NareiState state = ai->mood->nareiState;
        // Each switch also flips isNightmareAnger, so a change of state starts the new clip once.
        // Without the flag in the test, the loop would restart on every step.
        if (state == NareiState::Yangire && !isNightmareAnger) {
            SwitchToNightmareAnger();
        } else if (state == NareiState::Rovedov && isNightmareAnger) {
            SwitchBackToNormalNightmare();
        }
    }

    // Must follow knowledgeStep: during an attack it sets both loops to 0, and a later fade would
    // lift one of them again.
    dangerStep(step);
}

void SoundManager::knowledgeStep(float step) {
    // While a whisper plays both loops sink, and the return also skips the Refresh methods, so
    // timeInNotKnows stands still.
    if (engine::AudioSource* words = wordsSource.get(); words != nullptr && words->isPlaying()) {
        lower(source.get(), step);
        lower(music.get(), step);
        return;
    }
    DarozurController* ai = aicontroller.get();
    const bool antagonistReady = ai != nullptr && ai->isLoaded;
    // A forced chase skips the NPC scan and the antagonist's own knowledge, but still waits until
    // she is loaded.
    if (KnowsForced) {
        if (antagonistReady) RefreshKnows();
        return;
    }
    bool npcKnows = false;
    for (const engine::Ref<NPCAI>& brain : mainNPCAIs) {
        const NPCAI* npc = brain.get();
        const NPCController* controller = npc != nullptr ? npc->controller.get() : nullptr;
        // One knowing NPC is enough, so the scan stops at the first. Brains or controllers that
        // are gone are passed over.
        if (controller != nullptr && controller->playerKnows) {
            npcKnows = true;
            break;
        }
    }
    // Without a loaded antagonist the loops hold where they are.
    if (!antagonistReady) return;
    // Invisibility cancels the antagonist's own chase and knowledge, but not a haunting or a
    // knowing NPC. With inChase and turnedInvisible set and the other flags false, the first group
    // is true and the second false, so the player counts as unfound.
    const bool known = (ai->inChase || ai->playerKnows || ai->isHaunting || npcKnows) &&
                       (ai->isHaunting || npcKnows || !ai->turnedInvisible);
    if (known) {
        RefreshKnows();
    } else {
        RefreshNotKnows();
    }
}

void SoundManager::dangerStep(float step) {
    engine::AudioSource* swell = danger.get();
    PlayerController* player = playerController.get();
    const bool dead = player != nullptr && player->IsDead();
    // A dead player skips the attack test and goes straight to the fade-out below.
    if (!dead) {
        NPCDetectionTag* target = nullptr;
        if (DarozurController* ai = aicontroller.get()) {
            NPCDetectionTag* current = ai->currentTarget.get();
            // With an antagonist present, the swell reacts just to a player target. This return
            // also skips the fade-out, so for any other target the swell holds its volume.
            if (ai->aI.get() == nullptr || !ai->isLoaded || current == nullptr || current->type != NPCType::Player) return;
            target = current;
        } else if (player != nullptr) {
            // With no antagonist the danger follows the player's own handle.
            target = player->npcDetect.get();
        }
        if (target != nullptr && target->IsAttacked()) {
            if (swell != nullptr) {
                // The fade-out disables the channel once it is silent, so it has to be enabled
                // again before it can be heard.
                swell->setEnabled(true);
                if (swell->volume() < 0.8f) {
                    // At 5 per second the swell climbs from silence to its 0.8 limit in 0.16 s.
                    const float v = swell->volume() + 5.0f * step;
                    swell->setVolume(v >= 0.8f ? 0.8f : v);
                }
            }
            // Both loops are cut at once rather than faded, which also undoes whatever
            // knowledgeStep added in this step.
            if (engine::AudioSource* s = source.get()) s->setVolume(0.0f);
            if (engine::AudioSource* m = music.get()) m->setVolume(0.0f);
            return;
        }
    }
    if (swell == nullptr) return;
    // At 10 per second the fall from 0.8 takes 0.08 s. The channel is disabled on the step where
    // the result goes below 0; a result of exactly 0 leaves it enabled for one more step.
    const float v = swell->volume() - 10.0f * step;
    if (v < 0.0f) {
        swell->setVolume(0.0f);
        swell->setEnabled(false);
    } else {
        swell->setVolume(v);
    }
}

// -- knowledge -------------------------------------------------------------------------------------

float SoundManager::Remap(float value, float from1, float to1, float from2, float to2) {
    // from1 and to1 must differ, since their difference is the divisor. Remap(15, 0, 10, 0, 1)
    // gives 1.5, as nothing clamps the result.
    return from2 + (value - from1) / (to1 - from1) * (to2 - from2);
}

float SoundManager::chasePitchAt(float distance) {
    if (distance > 10.0f) return 1.0f;
    // At 6 m this is 1 + (-4 / -8) * 0.3 = 1.15; at 0 m it reaches 1.375.
    return 1.0f + (distance - 10.0f) / (2.0f - 10.0f) * (1.3f - 1.0f);
}

void SoundManager::RefreshKnows() {
    // The antagonist is read throughout; without her (a forced chase in a level that has none) the loops hold.
    DarozurController* ai = aicontroller.get();
    if (ai == nullptr) return;
    const float step = engine::Time::fixedDeltaTime();

    // RefreshNotKnows caps the counter at exactly 20, so this test can be met. The counter starts
    // at 10, so the first groan needs 10 s unfound. Shorter spells add up: 12 s, a chase, then 8 s
    // more also reach 20.
    if (timeInNotKnows >= 20.0f) {
        const NPCDetectionTag* target = ai->currentTarget.get();
        if (target != nullptr && target->type == NPCType::Player) {
            PlayerController* targetPlayer = target->playerController.get();
            if (PlayerVoiceBox* voice = targetPlayer != nullptr ? targetPlayer->voiceBox.get() : nullptr) voice->PlayUhh();
        }
        // Reset even if the target is not the player or has no voice box, so the wait begins anew
        // either way.
        timeInNotKnows = 0.0f;
    }

    if (engine::AudioSource* chase = music.get()) {
        // The order of the branches matters: the Yangire set wins over the antagonist's mood, and
        // a nightmare haunting wins over a sweet mood.
        if (currentSoundType == SoundTypeChosen::Yangire) {
            riseTo(*chase, 0.7f, step);
            // Set on every step, not just while the volume rises, so the pitch keeps following the
            // distance.
            if (canControlPitch) chase->setPitch(chasePitchAt(ai->GetDistanceBetweenPlayer()));
        } else if (ai->nightmare && ai->isHaunting) {
            // Applied regardless of canControlPitch. The volume is raised without a clamp here, so
            // it can end up to one step above 0.2.
            chase->setPitch(2.0f);
            if (chase->volume() < 0.2f) chase->setVolume(chase->volume() + step);
        } else if (moodIsSweet(*ai)) {
            // A loop already louder than 0.2, for example after a hostile chase, keeps its volume
            // and pitch in this branch.
            if (chase->volume() < 0.2f) {
                riseTo(*chase, 0.2f, step);
                if (canControlPitch) chase->setPitch(1.0f);
            }
        } else if (chase->volume() < 0.7f) {
            riseTo(*chase, 0.7f, step);
            // Pitch climbs by the same step as the volume but stops at 1.3: from pitch 1 that
            // takes 0.3 s. A pitch of 2 left by a haunting drops to 1.3 on the first such step.
            // Once the volume is at 0.7 the pitch is left alone.
            if (canControlPitch) chase->setPitch(std::min(chase->pitch() + step, 1.3f));
        }
    }
    lower(source.get(), step);
}

void SoundManager::RefreshNotKnows() {
    const float step = engine::Time::fixedDeltaTime();
    // Stopping at exactly 20 lets RefreshKnows see the threshold however long the player stays
    // unfound.
    timeInNotKnows = std::min(timeInNotKnows + step, 20.0f);
    const DarozurController* ai = aicontroller.get();
    if (engine::AudioSource* notFound = source.get()) {
        if (currentSoundType == SoundTypeChosen::Yangire) {
            if (notFound->volume() < 0.4f) {
                riseTo(*notFound, 0.4f, step);
                if (canControlPitch) notFound->setPitch(1.0f);
            }
        } else if (ai != nullptr && moodIsSweet(*ai)) {
            if (notFound->volume() < 0.2f) {
                riseTo(*notFound, 0.2f, step);
                if (canControlPitch) notFound->setPitch(1.0f);
            }
        } else if (notFound->volume() < 0.4f) {
            riseTo(*notFound, 0.4f, step);
            if (canControlPitch) notFound->setPitch(std::min(notFound->pitch() + step, 1.3f));
        }
    }
    lower(music.get(), step);
}

// -- loops and state ---------------------------------------------------------------------------------

void SoundManager::putLoopPair(SoundTypeChosen set) {
    // Assigns the clips without starting them; playback is left to the caller.
    engine::AudioSource* notFound = source.get();
    engine::AudioSource* chase = music.get();
    Clip lost;
    Clip found;
    switch (set) {
        case SoundTypeChosen::Normal:
            lost = normalNotKnows;
            found = normalKnows;
            break;
        case SoundTypeChosen::Yangire:
            lost = yangireNotKnows;
            found = yangireKnows;
            break;
        case SoundTypeChosen::Nightmare:
            lost = nightmareLost;
            // Keeps the anger variant when the nightmare set is put back while that mode is on.
            found = isNightmareAnger ? nightmareAnger : nightmareFound;
            break;
        case SoundTypeChosen::Forest:
            lost = forestNotKnows;
            found = forestKnows;
            break;
    }
    // a value outside the sets keeps the clips that are on the channels
    const int value = static_cast<int>(set);
    // An enum with int as its underlying type can hold numbers that match no case. Then lost and
    // found are still null, and returning here keeps them from replacing the current clips.
    if (value < 0 || value > 3) return;
    if (notFound != nullptr) notFound->clip = lost;
    if (chase != nullptr) chase->clip = found;
}

void SoundManager::SetupNightmareModeSounds() {
    currentSoundType = SoundTypeChosen::Nightmare;
    putAndPlay(source.get(), nightmareLost);
    putAndPlay(music.get(), nightmareFound);
}

void SoundManager::SwitchToNightmareAnger() {
    isNightmareAnger = true;
    putAndPlay(music.get(), nightmareAnger);
}

void SoundManager::SwitchBackToNormalNightmare() {
    isNightmareAnger = false;
    putAndPlay(music.get(), nightmareFound);
}

// Any number other than 0 selects the flipped variant.
void SoundManager::SwitchYangireTypeMusic(int num) { putAndPlay(music.get(), num == 0 ? yangireKnows : yangireKnowsFlipped); }

void SoundManager::ForceEnemyKnows() {
    KnowsForced = true;
    // Takes one fade step at once instead of waiting for the next physics step; without an
    // antagonist the call returns early, but KnowsForced stays set.
    RefreshKnows();
}

void SoundManager::RemovePitchMusic() { startSequence("removePitchMusic"); }

void SoundManager::TurnOffPitch() {
    // Cleared so that the guarded pitch rules cannot lift the loops again after the zeros below.
    // removePitchMusic reaches the same end gradually.
    canControlPitch = false;
    if (engine::AudioSource* s = source.get()) s->setPitch(0.0f);
    if (engine::AudioSource* m = music.get()) m->setPitch(0.0f);
}

void SoundManager::TurnDownEnvironmentPitchSounds(SoundTypeChosen soundChosen, bool Toggle) {
    startSequence("turnDownEnvironmentPitchSounds", turnDownEnvironmentPitchSounds(soundChosen, Toggle));
}

void SoundManager::PlayNormalBackground() {
    // Normal and Forest both fall through to the main background clip.
    Clip clip = mainBackGroundSound;
    if (currentSoundType == SoundTypeChosen::Nightmare) {
        clip = nightmareLost;
    } else if (currentSoundType == SoundTypeChosen::Yangire) {
        clip = yangireNotKnows;
    }
    putAndPlay(source.get(), clip);
}

void SoundManager::PlayFearBackground() { putAndPlay(source.get(), fearSound); }

void SoundManager::PlayNeverFearBackground() { putAndPlay(source.get(), neverFear); }

void SoundManager::PlayDarozurEndingBackground() {
    engine::AudioSource* chase = music.get();
    // Picks the loop that can be heard: the chase channel if its volume is above 0, otherwise the
    // not-found channel.
    engine::AudioSource* target = chase != nullptr && chase->volume() > 0.0f ? chase : source.get();
    if (target == nullptr) return;
    // Looping is switched off before playback so that the ending clip runs once. The setting stays
    // on the channel afterwards.
    target->loop = false;
    putAndPlay(target, deadEnd);
}

void SoundManager::PlayWordsBackGround(int index) {
    if (currentSoundType == SoundTypeChosen::Yangire || currentSoundType == SoundTypeChosen::Nightmare) return;
    engine::log::info(std::to_string(index));
    engine::AudioSource* words = wordsSource.get();
    // A whisper that is still playing is not interrupted; the new request is dropped.
    if (words == nullptr || words->isPlaying()) return;
    if (Clip clip = clipAt(wordsBackground, index, "wordsBackground")) words->playOneShot(clip, 1.0f);
}

void SoundManager::StopPlayingMisc() {
    if (engine::AudioSource* m = misc.get()) m->stop();
}

void SoundManager::PlayCuttingHeadSoundInTheBackGround() { startSequence("playCuttingHeadSoundInTheBackGround"); }

void SoundManager::PlayRandomAIDetectedSound() {}

// -- timed sequences ----------------------------------------------------------------------------------

engine::Sequence SoundManager::turnDownEnvironmentPitchSounds(SoundTypeChosen soundChosen, bool Toggle) {
    // every ramp takes 10 s of physics time from 0 to 1
    auto setExtraPitch = [this](float pitch) {
        for (const Channel& channel : apartmentExtraSources) {
            if (engine::AudioSource* s = channel.get()) s->setPitch(pitch);
        }
    };
    auto setLoopPitch = [this](float pitch) {
        if (engine::AudioSource* s = source.get()) s->setPitch(pitch);
        if (engine::AudioSource* m = music.get()) m->setPitch(pitch);
    };
    // With a 0.02 s physics step this adds 0.002, so a ramp takes about 500 steps. The cap at 1
    // makes the last value exact, so 1 - f ends at 0.
    auto advance = [](float f) { return std::min(f + 0.1f * engine::Time::fixedDeltaTime(), 1.0f); };

    // Held off while the loops are ramped, since RefreshKnows and RefreshNotKnows would otherwise
    // write their own pitch between two steps.
    canControlPitch = false;
    float f = 0.0f;
    if (Toggle) {
        while (f < 1.0f) {
            co_await engine::physicsStep();
            f = advance(f);
            setExtraPitch(1.0f - f);
        }
        f = 0.0f;
        co_await engine::seconds(1.0f);
        // The type changes together with the clips, so the volume targets in the Refresh methods
        // match the loops being played.
        currentSoundType = soundChosen;
        putLoopPair(soundChosen);
        // The clips were just replaced, so both loops are started before their pitch is ramped up
        // from 0.
        if (engine::AudioSource* s = source.get()) s->play();
        if (engine::AudioSource* m = music.get()) m->play();
        while (f < 1.0f) {
            co_await engine::physicsStep();
            f = advance(f);
            setLoopPitch(f);
        }
        setLoopPitch(1.0f);
        canControlPitch = true;
    } else {
        while (f < 1.0f) {
            co_await engine::physicsStep();
            f = advance(f);
            setLoopPitch(1.0f - f);
        }
        setLoopPitch(0.0f);
        canControlPitch = true;
        f = 0.0f;
        co_await engine::seconds(1.0f);
        currentSoundType = soundChosen;
        putLoopPair(soundChosen);
        // Ramps the apartment channels alone; the loops' pitch is already back under the step
        // rules.
        while (f < 1.0f) {
            co_await engine::physicsStep();
            f = advance(f);
            setExtraPitch(f);
        }
    }
}

engine::Sequence SoundManager::removePitchMusic() {
    canControlPitch = false;
    // The starting pitches are read once and scaled from there: 1.3 at f = 0.5 gives 0.65. Scaling
    // the current pitch each step would compound and fall much faster.
    const float ps = source.get() != nullptr ? source->pitch() : 0.0f;
    const float pm = music.get() != nullptr ? music->pitch() : 0.0f;
    float f = 0.0f;
    while (f < 1.0f) {
        co_await engine::physicsStep();
        f += 0.1f * engine::Time::fixedDeltaTime();
        if (f >= 1.0f) break;
        // The reference is looked up again after every wait, because a channel may have gone away
        // while the sequence was suspended.
        if (engine::AudioSource* s = source.get()) s->setPitch(ps * (1.0f - f));
        if (engine::AudioSource* m = music.get()) m->setPitch(pm * (1.0f - f));
    }
    // The loop breaks before writing at f = 1, so the final zero is set here. canControlPitch
    // stays false, which keeps the guarded rules from raising the pitch again.
    if (engine::AudioSource* s = source.get()) s->setPitch(0.0f);
    if (engine::AudioSource* m = music.get()) m->setPitch(0.0f);
}

engine::Sequence SoundManager::playCuttingHeadSoundInTheBackGround() {
    // The laugh and the first cut start together. Clip 0 is repeated at 0.35 and 0.70 s, clip 1
    // follows at 1.05 s and clip 2 at 1.55 s, so decapitationSounds needs at least three entries.
    playOnMisc(nareiLaugh);
    playOnMisc(clipAt(decapitationSounds, 0, "decapitationSounds"));
    co_await engine::seconds(0.35f);
    playOnMisc(clipAt(decapitationSounds, 0, "decapitationSounds"));
    co_await engine::seconds(0.35f);
    playOnMisc(clipAt(decapitationSounds, 0, "decapitationSounds"));
    co_await engine::seconds(0.35f);
    playOnMisc(clipAt(decapitationSounds, 1, "decapitationSounds"));
    co_await engine::seconds(0.5f);
    playOnMisc(clipAt(decapitationSounds, 2, "decapitationSounds"));
}
