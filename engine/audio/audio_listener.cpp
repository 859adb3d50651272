/*
 * Forwards the static volume and pause calls to the AudioSystem of the world that World::require()
 * gives, so listener components hold no state and describe() has no fields to list.
 */
#include "engine/audio/audio_listener.hpp"

#include "engine/audio/audio_system.hpp"

namespace engine {

void AudioListener::describe(TypeInfo<AudioListener>&) {}

float AudioListener::volume() { return World::require().system<AudioSystem>().listenerVolume(); }
void AudioListener::setVolume(float v) { World::require().system<AudioSystem>().setListenerVolume(v); }
bool AudioListener::pause() { return World::require().system<AudioSystem>().listenerPaused(); }
void AudioListener::setPause(bool paused) { World::require().system<AudioSystem>().setListenerPaused(paused); }

}  // namespace engine
