// Routes a video's sound through the audio source beside its player, a step under the master volume.
#pragma once

namespace engine {
class VideoPlayer;
}

/// Ending and gallery videos play their one track through the player's own audio source at the
/// stored master volume less 0.1 (never below 0).
void RouteVideoSoundBelowMasterVolume(engine::VideoPlayer& player);
