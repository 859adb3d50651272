/*
 * Removes its own object by scheduling DestroyThis.
 */
#include "game/presentation/destroy_particle.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

// The method is looked up by this string, so it must match the name registered in describe.
void DestroyParticle::onFirstFrame() { callLater("DestroyThis", destroyAfter); }

void DestroyParticle::DestroyThis() { engine::World::require().destroy(gameObject()); }

void DestroyParticle::describe(engine::TypeInfo<DestroyParticle>& t) {
    t.field("destroyAfter", &DestroyParticle::destroyAfter);
    t.method("DestroyThis", &DestroyParticle::DestroyThis);
}
