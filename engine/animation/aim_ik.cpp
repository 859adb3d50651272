/*
 * Gives the aim solver its pivot bone and describes its fields to the type system.
 */
#include "engine/animation/aim_ik.hpp"

#include "engine/core/field_codecs.hpp"

namespace engine {

Transform& AimIK::pivot() const {
    Transform* b = bone.get();
    return b ? *b : transform();
}

void AimIK::describe(TypeInfo<AimIK>& t) {
    t.base<IkSolver>();
    t.field("bone", &AimIK::bone);
    t.field("axis", &AimIK::axis);
    // The empty setter makes aimDirection read-only in effect: a written value is dropped.
    t.property("aimDirection", &AimIK::aimDirection, [](AimIK&, const Vector3&) {});
}

}  // namespace engine
