#include "engine/audio/audio_system.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"

namespace engine {

AudioSystem::AudioSystem(World& world) : world_(world), lastRealTime_(world.timeState().realTime) {}

void AudioSystem::endFrame() { sync(); }

void AudioSystem::add(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::remove(AudioSource& source) { std::erase(sources_, &source); }

void AudioSystem::setListenerVolume(float volume) { listenerVolume_ = std::max(0.0f, volume); }

void AudioSystem::setListenerPaused(bool paused) {
    sync();  // time before the pause still counts
    listenerPaused_ = paused;
}

void AudioSystem::sync() {
    const double now = world_.timeState().realTime;
    const double d = now - lastRealTime_;
    if (d <= 0.0) return;
    lastRealTime_ = now;
    for (AudioSource* s : sources_) {
        // most sources are silent: skip the call that would return at once
        if (s->paused_ || (!s->playing_ && s->oneShots_.empty())) continue;
        if (!listenerPaused_ || s->ignoreListenerPause) s->advance(d);
    }
    // temporary one-shot objects go once their sound is over
    std::erase_if(temporaries_, [&](const Ref<GameObject>& r) {
        GameObject* g = r.get();
        if (!g) return true;
        auto* source = g->getComponent<AudioSource>();
        if (source && (source->playing_ || !source->oneShots_.empty())) return false;
        world_.destroy(*g);
        return true;
    });
}

}  // namespace engine
