#include "game/world/dynamic_key.hpp"

void DynamicKey::describe(engine::TypeInfo<DynamicKey>& t) {
    t.field("dynamicObject", &DynamicKey::dynamicObject);
    t.method("UseObject", &DynamicKey::UseObject);
}
