/*
 * Picks the transform a look starts from and exposes the look's settings and solved direction by
 * name.
 */
#include "engine/animation/look_at_ik.hpp"

#include "engine/core/field_codecs.hpp"

namespace engine {

Transform& LookAtIK::pivot() const {
    Transform* h = head.get();
    return h ? *h : transform();
}

void LookAtIK::describe(TypeInfo<LookAtIK>& t) {
    t.base<IkSolver>();
    t.field("head", &LookAtIK::head);
    t.field("bodyWeight", &LookAtIK::bodyWeight);
    t.field("headWeight", &LookAtIK::headWeight);
    t.field("eyesWeight", &LookAtIK::eyesWeight);
    // The empty setter ignores writes, because the direction is solved, not stored.
    t.property("lookDirection", &LookAtIK::lookDirection, [](LookAtIK&, const Vector3&) {});
}

}  // namespace engine
