// Registers the video module's components and asset kinds.
#pragma once

namespace engine {

/// VideoPlayer and its audio-track record; asset kind "VideoClip".
void registerVideoTypes();

}  // namespace engine
