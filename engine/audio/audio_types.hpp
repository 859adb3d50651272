// Registers the audio module's components and asset kinds.
#pragma once

namespace engine {

/// AudioSource and AudioListener; asset kind "AudioClip".
void registerAudioTypes();

}  // namespace engine
