/*
 * Gives a blood decal two outcomes: FoundBlood writes a new time to the DestroyAfter on the same
 * object, and LickBlood removes the object at once.
 */
#include "game/presentation/blood_on_floor.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

void BloodOnFloor::onFirstFrame() {
    if (DestroyAfter* companion = getComponent<DestroyAfter>()) destroyAfter = companion;
}

void BloodOnFloor::FoundBlood() {
    // Before onFirstFrame has run, or without a companion, the call may have nothing to change.
    if (DestroyAfter* companion = destroyAfter.get()) companion->destroyAfter = 100.0f;
}

void BloodOnFloor::LickBlood() { engine::World::require().destroy(gameObject()); }

void BloodOnFloor::describe(engine::TypeInfo<BloodOnFloor>& t) {
    t.field("destroyAfter", &BloodOnFloor::destroyAfter);
    t.method("FoundBlood", &BloodOnFloor::FoundBlood);
    t.method("LickBlood", &BloodOnFloor::LickBlood);
}
