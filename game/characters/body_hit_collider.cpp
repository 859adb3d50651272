/*
 * Turns a hit on a body part into a "GetsKilled" message carrying that part; without a live
 * `parentObject` the hit is dropped.
 */
#include "game/characters/body_hit_collider.hpp"

#include "engine/core/field_codecs.hpp"

void BodyHitCollider::GetHit() {
    if (engine::GameObject* owner = parentObject.get()) owner->sendMessageUpwards("GetsKilled", engine::Value(bodyPart));
}

void BodyHitCollider::describe(engine::TypeInfo<BodyHitCollider>& t) {
    t.field("parentObject", &BodyHitCollider::parentObject);
    t.field("bodyPart", &BodyHitCollider::bodyPart);
    t.method("GetHit", &BodyHitCollider::GetHit);
}
