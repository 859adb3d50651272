/*
 * Estimates a local bounding box from the particle system's settings rather than its live
 * particles, so the box does not change as they move.
 */
#include "engine/render/particle_system_renderer.hpp"

#include <cmath>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/particle_system.hpp"

namespace engine {

Bounds ParticleSystemRenderer::localBounds() const {
    const ParticleSystem* ps = getComponent<ParticleSystem>();
    if (!ps) return Bounds();
    const float reach = std::fabs(ps->main.startSpeed) * ps->main.startLifetime + ps->main.startSize;
    // The reach is doubled because the box spans both sides of the origin: the defaults give 5 * 5
    // + 1 = 26, so 52 along each axis.
    return Bounds(Vector3::zero(), Vector3(reach, reach, reach) * 2.0f);
}

void ParticleSystemRenderer::describe(TypeInfo<ParticleSystemRenderer>& t) {
    t.base<Renderer>();
    t.field("renderMode", &ParticleSystemRenderer::renderMode);
    t.field("mesh", &ParticleSystemRenderer::mesh);
    t.field("lengthScale", &ParticleSystemRenderer::lengthScale);
    t.field("maxParticleSize", &ParticleSystemRenderer::maxParticleSize);
}

}  // namespace engine
