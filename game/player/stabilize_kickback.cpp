/*
 * Each late frame turns the transform part of the way to the identity local rotation: at
 * returnSpeed 2 and a 0.02 s frame, 4% of the remaining angle goes.
 */
#include "game/player/stabilize_kickback.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/time.hpp"
#include "engine/math/quaternion.hpp"

void StabilizeKickback::onLateFrame() {
    engine::Transform* t = myTransform.get();
    if (t == nullptr) return;
    t->setLocalRotation(engine::Quaternion::slerp(t->localRotation(), engine::Quaternion::identity(),
                                                  engine::Time::deltaTime() * returnSpeed));
}

void StabilizeKickback::describe(engine::TypeInfo<StabilizeKickback>& t) {
    t.field("returnSpeed", &StabilizeKickback::returnSpeed);
    t.field("myTransform", &StabilizeKickback::myTransform);
}
