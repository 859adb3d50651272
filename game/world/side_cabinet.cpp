/*
 * Exposes the cabinet reference and UseObject by name to the engine.
 */
#include "game/world/side_cabinet.hpp"

#include "engine/core/field_codecs.hpp"

void SideCabinet::describe(engine::TypeInfo<SideCabinet>& t) {
    t.field("cabinet", &SideCabinet::cabinet);
    t.method("UseObject", &SideCabinet::UseObject);
}
