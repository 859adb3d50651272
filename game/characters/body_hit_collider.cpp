#include "game/characters/body_hit_collider.hpp"

#include "engine/core/field_codecs.hpp"

void BodyHitCollider::describe(engine::TypeInfo<BodyHitCollider>& t) {
    t.field("parentObject", &BodyHitCollider::parentObject);
}
