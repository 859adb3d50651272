// The small fittings on and beside doors: the animator door, the bell, the peephole and the lever's switch.
#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/world/door.hpp"
#include "game/world/door_bell.hpp"
#include "game/world/dynamic_object_her.hpp"
#include "game/world/lever_angle.hpp"
#include "game/world/look_through_door_hole.hpp"

// Fetches the animator from the same object, replacing whatever the field held, and passes it the
// starting state so that door and flag agree from the first frame.
void Door::onFirstFrame() {
    anim = getComponent<engine::Animator>();
    if (engine::Animator* a = anim.get()) a->setBool("IsOpen", IsOpenOnStart);
}

// After the start the flag serves as the door's current state. It flips even when there is no
// animator.
void Door::ToggleDoor() {
    IsOpenOnStart = !IsOpenOnStart;
    if (engine::Animator* a = anim.get()) a->setBool("IsOpen", IsOpenOnStart);
}

void Door::describe(engine::TypeInfo<Door>& t) {
    t.field("IsOpenOnStart", &Door::IsOpenOnStart);
    t.field("anim", &Door::anim);
    t.method("ToggleDoor", &Door::ToggleDoor);
}

// A press during a running ring is ignored rather than queued.
void DoorBell::UseObject() {
    if (!isPlaying) startSequence("playing", playing());
}

engine::Sequence DoorBell::playing() {
    isPlaying = true;
    if (engine::Animation* a = anim.get(); a != nullptr && !buttonpressanimation.empty()) a->play(buttonpressanimation);
    if (engine::AudioSource* s = source.get()) s->play();
    // The block lasts a fixed 0.2 s, whatever the length of the sound or clip, so a longer sound
    // can be started again before it ends.
    co_await engine::seconds(0.2f);
    isPlaying = false;
}

void DoorBell::describe(engine::TypeInfo<DoorBell>& t) {
    t.field("source", &DoorBell::source);
    t.field("anim", &DoorBell::anim);
    t.field("buttonpressanimation", &DoorBell::buttonpressanimation);
    t.field("isPlaying", &DoorBell::isPlaying);
    t.method("UseObject", &DoorBell::UseObject);
    t.sequence("playing", &DoorBell::playing);
}

void LookThroughDoorHole::UseObject() {
    // The view change is carried out by the player; without one, nothing happens.
    if (PlayerController* player = door_her::player()) player->LookThroughDoorHole(doorLookThroughParent);
}

void LookThroughDoorHole::describe(engine::TypeInfo<LookThroughDoorHole>& t) {
    t.field("isWorking", &LookThroughDoorHole::isWorking);
    t.field("doorLookThroughParent", &LookThroughDoorHole::doorLookThroughParent);
    t.method("UseObject", &LookThroughDoorHole::UseObject);
}

// Collisions are switched off between the lever's own collider and each listed object's collider,
// not among the listed objects themselves. Entries without a collider are skipped.
void LeverAngle::onFirstFrame() {
    engine::Collider* own = getComponent<engine::Collider>();
    if (own == nullptr) return;
    for (const engine::Ref<engine::GameObject>& other : IgnoreColliders)
        if (engine::GameObject* g = other.get())
            if (engine::Collider* theirs = g->getComponent<engine::Collider>()) engine::Physics::ignoreCollision(*own, *theirs);
}

void LeverAngle::onFrame() {
    if (DebugEulerAngle) engine::log::info(std::to_string(transform().localEulerAngles().x));
    // Applied every frame, so a change to hold takes effect on the next one and a kinematic state
    // set elsewhere is overwritten. While hold is true, forces do not move the lever.
    if (engine::Rigidbody* body = getComponent<engine::Rigidbody>()) body->setIsKinematic(hold);
}

void LeverAngle::describe(engine::TypeInfo<LeverAngle>& t) {
    t.field("IgnoreColliders", &LeverAngle::IgnoreColliders);
    t.field("DebugEulerAngle", &LeverAngle::DebugEulerAngle);
    t.field("angleStop", &LeverAngle::angleStop);
    t.field("SwitcherInteract", &LeverAngle::SwitcherInteract);
    t.field("hold", &LeverAngle::hold);
}
