/*
 * Keeps each world's cameras and particle systems and does two pieces of work per frame:
 * beginFrame drops expired debug lines and animate advances the particle systems. The lists hold
 * raw pointers without ownership, so an object has to be removed before it is destroyed. The
 * detail accessors lead to the current world's state, or to a static fallback that outlives every
 * world.
 */
#include "engine/render/render_system.hpp"

#include <algorithm>

#include "engine/core/ref.hpp"
#include "engine/render/particle_system.hpp"

namespace engine {

RenderSystem* RenderSystem::current() {
    World* w = World::current();
    return w ? &w->system<RenderSystem>() : nullptr;
}

void RenderSystem::beginFrame() {
    const double now = world_.timeState().time;
    // The comparison is strict: at time 2.0 a line with until 1.9 goes, while one with until 2.0
    // stays for this frame.
    std::erase_if(debugLines, [&](const DebugLine& l) { return l.until < now; });
}

void RenderSystem::animate(float dt) {
    const float unscaled = world_.timeState().unscaledDeltaTime;
    // a system may destroy or deactivate its object when it finishes
    std::vector<Ref<ParticleSystem>> systems = std::move(particleSnapshot_);
    // Iterating a copy keeps the loop valid when advance adds or removes systems. The vector taken
    // from the member brings its old capacity along.
    systems.assign(particleSystems_.begin(), particleSystems_.end());
    for (const Ref<ParticleSystem>& ref : systems) {
        ParticleSystem* ps = ref.get();
        if (!ps || !ps->isActiveAndEnabled()) continue;
        world_.guarded(ps, "simulate", [&] { ps->advance(ps->main.useUnscaledTime ? unscaled : dt); });
    }
    // Drops the refs but keeps the capacity handed back below.
    systems.clear();
    particleSnapshot_ = std::move(systems);
}

void RenderSystem::addCamera(Camera& camera) {
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.push_back(&camera);
}

void RenderSystem::removeCamera(Camera& camera) { std::erase(cameras_, &camera); }

void RenderSystem::addParticleSystem(ParticleSystem& system) {
    if (std::find(particleSystems_.begin(), particleSystems_.end(), &system) == particleSystems_.end()) {
        particleSystems_.push_back(&system);
    }
}

void RenderSystem::removeParticleSystem(ParticleSystem& system) { std::erase(particleSystems_, &system); }

RenderSettingsState& detail::renderSettingsState() {
    static RenderSettingsState fallback;
    RenderSystem* s = RenderSystem::current();
    return s ? s->settings : fallback;
}

QualityState& detail::qualityState() {
    static QualityState fallback;
    RenderSystem* s = RenderSystem::current();
    return s ? s->quality : fallback;
}

ScreenState& detail::screenState() {
    static ScreenState fallback;
    RenderSystem* s = RenderSystem::current();
    return s ? s->screen : fallback;
}

}  // namespace engine
