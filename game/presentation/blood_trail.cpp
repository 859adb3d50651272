/*
 * Collects references to blood decals and destroys them together on request. The list does not own
 * the decals and does not check for duplicates.
 */
#include "game/presentation/blood_trail.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

void BloodTrail::AddBloodTrailToList(engine::Ref<BloodOnFloor> blood) { bloodsOnFloor.push_back(blood); }

void BloodTrail::DestroyAllBloodAndResetTrail() {
    for (const engine::Ref<BloodOnFloor>& blood : bloodsOnFloor) {
        // A decal that is already gone gives null here; its entry goes with the clear below.
        if (BloodOnFloor* decal = blood.get()) engine::World::require().destroy(decal->gameObject());
    }
    bloodsOnFloor.clear();
}

void BloodTrail::describe(engine::TypeInfo<BloodTrail>& t) {
    t.field("bloodsOnFloor", &BloodTrail::bloodsOnFloor);
    t.method("AddBloodTrailToList", &BloodTrail::AddBloodTrailToList);
    t.method("DestroyAllBloodAndResetTrail", &BloodTrail::DestroyAllBloodAndResetTrail);
}
