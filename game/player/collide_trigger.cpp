/*
 * Registers the probe's flag by name with the type system.
 */
#include "game/player/collide_trigger.hpp"

#include "engine/core/field_codecs.hpp"

void CollideTrigger::describe(engine::TypeInfo<CollideTrigger>& t) {
    t.field("isTriggered", &CollideTrigger::isTriggered);
}
