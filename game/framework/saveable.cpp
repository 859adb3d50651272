/*
 * Registers the marker's name and scene flag in its type table.
 */
#include "game/framework/saveable.hpp"

#include "engine/core/field_codecs.hpp"

void Saveable::describe(engine::TypeInfo<Saveable>& t) {
    t.field("uniqueName", &Saveable::uniqueName);
    t.field("betweenScene", &Saveable::betweenScene);
}
