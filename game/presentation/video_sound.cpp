/*
 * Sends a video's single audio track to the audio source on the player's own object and sets that
 * source's volume.
 */
#include "game/presentation/video_sound.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/video/video_player.hpp"

void RouteVideoSoundBelowMasterVolume(engine::VideoPlayer& player) {
    player.audioOutputMode = engine::VideoAudioOutputMode::AudioSource;
    player.setControlledAudioTrackCount(1);
    player.enableAudioTrack(0, true);
    if (engine::AudioSource* sound = player.gameObject().getComponent<engine::AudioSource>()) {
        player.setTargetAudioSource(0, sound);
        // A stored 0.75 gives 0.65, a missing preference 0.9, and 0.05 is held at 0.
        sound->setVolume(std::max(engine::Preferences::getFloat("MasterVolume", 1.0f) - 0.1f, 0.0f));
    }
}
