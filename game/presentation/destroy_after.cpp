/*
 * Passes the delay to the world along with its object, so the component keeps no timer of its own.
 */
#include "game/presentation/destroy_after.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

void DestroyAfter::onFirstFrame() { engine::World::require().destroy(gameObject(), destroyAfter); }

void DestroyAfter::describe(engine::TypeInfo<DestroyAfter>& t) { t.field("destroyAfter", &DestroyAfter::destroyAfter); }
