// The scare props: bodies in lockers, the head behind a door, the limp body, the self-breaking pane, the spinner.
#include "game/world/scare_props.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/breakable_glass.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/world/apply_force.hpp"
#include "game/world/apply_force_head.hpp"
#include "game/world/dead_body.hpp"
#include "game/world/senpai_body.hpp"

namespace {

// Seconds of open time before a body or a head comes out, the push it gets, and when a body settles.
constexpr float kBodyOpenSeconds = 0.45f;
constexpr float kBodyForce = 5000.0f;
constexpr float kBodySettleSeconds = 2.0f;
constexpr float kHeadOpenSeconds = 0.5f;
constexpr float kHeadForce = 200.0f;
constexpr float kHeadlessLimpSeconds = 0.5f;
constexpr float kPaneBreakSeconds = 2.0f;

// The two settings always move together: a falling body is simulated with gravity, a held one is
// kinematic without it.
void setFalling(engine::Rigidbody& body, bool falling) {
    body.setIsKinematic(!falling);
    body.setUseGravity(falling);
}

// Applies the same switch to a list of parts and skips empty references.
void setFalling(const std::vector<engine::Ref<engine::Rigidbody>>& parts, bool falling) {
    for (const engine::Ref<engine::Rigidbody>& part : parts)
        if (engine::Rigidbody* b = part.get()) setFalling(*b, falling);
}

void jumpScare() {
    // Without a sound manager the scare simply runs silent.
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayJumpScare();
}

/// Lays `body` under `parent` at the local pose and shows it.
void layAt(engine::GameObject& body, engine::Transform* parent, const engine::Vector3& pos, const engine::Vector3& rot,
           const engine::Vector3& scale) {
    engine::Transform& t = body.transform();
    // The parent is set first because the pose that follows is local to it. Making the object
    // active is left to the callers, which do so afterwards.
    t.setParent(parent, false);
    t.setLocalPosition(pos);
    t.setLocalEulerAngles(rot);
    t.setLocalScale(scale);
}

}  // namespace

// -- the dead body in a locker --

void DeadBody::PutInsideLocker(engine::Ref<engine::Transform> locker) {
    // Posed and released before it is activated, so the body is already in place when it appears.
    layAt(gameObject(), locker.get(), pos, rot, scale);
    if (ApplyForce* force = bodyForce.get()) force->ActivateBodyParts();
    gameObject().setActive(true);
}

void DeadBody::describe(engine::TypeInfo<DeadBody>& t) {
    t.field("pos", &DeadBody::pos);
    t.field("rot", &DeadBody::rot);
    t.field("scale", &DeadBody::scale);
    t.field("bodyForce", &DeadBody::bodyForce);
    t.method("PutInsideLocker", &DeadBody::PutInsideLocker);
}

void ApplyForce::onFirstFrame() { body = getComponent<engine::Rigidbody>(); }

void ApplyForce::onPhysicsStep() {
    DynamicObject* door = locker.get();
    // Once the locker reference is cleared, this test ends each later step, which makes the scare
    // a one-off.
    if (door == nullptr || !door->isOpened) return;
    // Counts open time only and is not reset when the door closes: 0.3 s open, a pause, then 0.2 s
    // open makes 0.5 s, which passes the 0.45 s limit.
    timer += engine::Time::deltaTime();
    if (timer <= kBodyOpenSeconds) return;
    jumpScare();
    // Pushes along this object's own forward axis, whereas the head below is pushed along the
    // door's. The force is given in a single step, not held.
    if (engine::Rigidbody* b = body.get()) b->addForce(transform().forward() * kBodyForce);
    // Dropped before the next step, so the sound, the push and the delayed DisablePhysics are not
    // repeated.
    locker = nullptr;
    callLater("DisablePhysics", kBodySettleSeconds);
}

// Called by DeadBody::PutInsideLocker, so the parts are already loose while the locker is still
// shut.
void ApplyForce::ActivateBodyParts() { setFalling(bodyParts, true); }

void ApplyForce::DisablePhysics() {
    // the fallen body stays where it lies
    for (const engine::Ref<engine::Rigidbody>& part : bodyParts)
        if (engine::Rigidbody* b = part.get()) {
            // Parts are frozen before their colliders go: a part still under gravity with no
            // collider would sink through the floor.
            b->setIsKinematic(true);
            b->setUseGravity(false);
        }
    // With the colliders off, the body no longer blocks or touches anything through them.
    for (const engine::Ref<engine::Collider>& c : bodyCollider)
        if (engine::Collider* collider = c.get()) collider->setEnabled(false);
}

void ApplyForce::describe(engine::TypeInfo<ApplyForce>& t) {
    t.field("locker", &ApplyForce::locker);
    t.field("bodyParts", &ApplyForce::bodyParts);
    t.field("bodyCollider", &ApplyForce::bodyCollider);
    t.field("body", &ApplyForce::body);
    t.field("timer", &ApplyForce::timer);
    t.method("ActivateBodyParts", &ApplyForce::ActivateBodyParts);
    t.method("DisablePhysics", &ApplyForce::DisablePhysics);
}

// -- the head behind a door --

void ApplyForceHead::onFirstFrame() { body = getComponent<engine::Rigidbody>(); }

void ApplyForceHead::onPhysicsStep() {
    DynamicObject* door = interaction.get();
    // Same scheme as ApplyForce: an empty reference means there is no door or the scare is over,
    // and the timer pauses while the door is shut.
    if (door == nullptr || !door->isOpened) return;
    timer += engine::Time::deltaTime();
    if (timer <= kHeadOpenSeconds) return;
    jumpScare();
    if (engine::Rigidbody* b = body.get()) {
        // The head must be released before the push, since a kinematic body does not respond to
        // forces.
        setFalling(*b, true);
        b->addForce(door->transform().forward() * kHeadForce);
    }
    // Ends the scare after one run. No settling call follows, so the head stays under physics.
    interaction = nullptr;
}

void ApplyForceHead::describe(engine::TypeInfo<ApplyForceHead>& t) {
    t.field("interaction", &ApplyForceHead::interaction);
    t.field("body", &ApplyForceHead::body);
    t.field("timer", &ApplyForceHead::timer);
}

// -- Senpai's body --

void SenpaiBody::SetupLocationInsideLocker(engine::Ref<engine::Transform> locker) {
    engine::Transform* lockerT = locker.get();
    // Hangs the body beside the given transform, under its parent, so pos, rot and scale are
    // relative to that parent. DeadBody uses the locker itself. An empty locker gives no parent.
    layAt(gameObject(), lockerT != nullptr ? lockerT->parent() : nullptr, pos, rot, scale);
    gameObject().setActive(true);
}

void SenpaiBody::describe(engine::TypeInfo<SenpaiBody>& t) {
    t.field("pos", &SenpaiBody::pos);
    t.field("rot", &SenpaiBody::rot);
    t.field("scale", &SenpaiBody::scale);
    t.field("pointToCheck", &SenpaiBody::pointToCheck);
    t.method("SetupLocationInsideLocker", &SenpaiBody::SetupLocationInsideLocker);
}

// -- the headless body, the pane, the spinner --

void HeadlessBody::onFirstFrame() {
    body = getComponent<engine::Rigidbody>();
    // The parts keep their original settings until this delayed call, named as registered in
    // describe, sets them falling.
    callLater("ActivateBodyParts", kHeadlessLimpSeconds);
}

void HeadlessBody::ActivateBodyParts() { setFalling(bodyParts, true); }

void HeadlessBody::describe(engine::TypeInfo<HeadlessBody>& t) {
    t.field("bodyParts", &HeadlessBody::bodyParts);
    t.field("body", &HeadlessBody::body);
    t.method("ActivateBodyParts", &HeadlessBody::ActivateBodyParts);
}

void BreakSelf::onFirstFrame() {
    window = getComponent<engine::BreakableGlass>();
    // Scheduled once from the first frame, with no door or player involved.
    callLater("BreakWindow", kPaneBreakSeconds);
}

void BreakSelf::BreakWindow() {
    // Shatters the pane but leaves its object in the scene, unlike RoomMeshLink, which destroys
    // it. Without a pane nothing happens.
    if (engine::BreakableGlass* pane = window.get()) pane->shatter();
}

void BreakSelf::describe(engine::TypeInfo<BreakSelf>& t) {
    t.field("window", &BreakSelf::window);
    t.method("BreakWindow", &BreakSelf::BreakWindow);
}

// Scaling by the frame time keeps the speed independent of the frame rate: an axis of (0, 90, 0)
// turns 1.8 degrees in a 0.02 s frame.
void ObjectRotator::onFrame() { transform().rotate(rotationAxis * engine::Time::deltaTime()); }

void ObjectRotator::describe(engine::TypeInfo<ObjectRotator>& t) { t.field("rotationAxis", &ObjectRotator::rotationAxis); }
