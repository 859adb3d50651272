/*
 * Sweeps a sphere forward from the stop each frame and turns the tags of what it meets into two
 * flags for other code to read. The flags live differently: the player's is raised in the frame
 * step and dropped in the late step, while the zombies' is only raised here and stays up until
 * outside code lowers it. Code that reads the player's flag must therefore run between the two
 * steps.
 */
#include "game/antagonist/mind/patrol_point.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"

void PatrolPoint::onFrame() {
    const engine::Transform& t = transform();
    // The radius serves twice: with 2, a sphere of radius 2 travels 2 forward, so its front ends 4
    // ahead of the point.
    for (const engine::RaycastHit& hit : engine::Physics::sphereCastAll(t.position(), radius, t.forward(), radius)) {
        const engine::GameObject* object = hit.gameObject();
        if (object == nullptr) continue;
        // The player's tag is tested first, so if both tags held the same text only the player's
        // flag would rise.
        if (object->tag() == PlayerTag) InTrigger = true;
        else if (object->tag() == ZombieTag) zombieInTrigger = true;
    }
}

// After every per-frame step: the player counts as at the stop only within the frame he was swept.
void PatrolPoint::onLateFrame() { InTrigger = false; }

// The strings are the names the fields are registered under, so a renamed member can keep its old
// string.
void PatrolPoint::describe(engine::TypeInfo<PatrolPoint>& t) {
    t.field("radius", &PatrolPoint::radius);
    t.field("PlayerTag", &PatrolPoint::PlayerTag);
    t.field("ZombieTag", &PatrolPoint::ZombieTag);
    t.field("InTrigger", &PatrolPoint::InTrigger);
    t.field("zombieInTrigger", &PatrolPoint::zombieInTrigger);
}
