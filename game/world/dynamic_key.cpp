/*
 * Registers the key's door reference and its use method by name.
 */
#include "game/world/dynamic_key.hpp"

#include "engine/core/field_codecs.hpp"

void DynamicKey::describe(engine::TypeInfo<DynamicKey>& t) {
    t.field("dynamicObject", &DynamicKey::dynamicObject);
    t.method("UseObject", &DynamicKey::UseObject);
}
