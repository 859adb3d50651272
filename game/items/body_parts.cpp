// The body-part props: loose meat, hearts, eyes and feet, arms and feet pulled off skeleton remains,
// skull eyes, severed character heads and the player's own severed head.
#include <cstddef>

#include "engine/audio/audio_source.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collision.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/items/headless_drop_sound.hpp"
#include "game/items/heart_object.hpp"
#include "game/items/hold_eye.hpp"
#include "game/items/hold_foot.hpp"
#include "game/items/meat_part.hpp"
#include "game/items/npc_head_hold.hpp"
#include "game/items/pickable_item.hpp"
#include "game/items/pickup_support.hpp"
#include "game/items/skeleton_arm.hpp"
#include "game/items/skeleton_body.hpp"
#include "game/items/skeleton_eye.hpp"
#include "game/items/skeleton_foot.hpp"
#include "game/levels/items_manager.hpp"
#include "game/player/player_controller.hpp"
#include "game/presentation/sound_manager.hpp"

namespace {

// Used for the arm alone, which plays the clip directly; HoldFoot goes through PlayPullBoneSound
// instead.
constexpr float kPullBoneVolume = 0.5f;
/// Impulse torques of the severed head's tumble and spin, and the force of its throw.
constexpr float kTumbleTorque = 6.0f;
constexpr float kSpinTorque = 5.0f;
constexpr float kThrowForce = 200.0f;
/// lastDropSound while a contact that has sounded lasts.
constexpr float kDropSoundHeld = 100.0f;

}  // namespace

// -- loose parts --

void MeatPart::UseObject() {
    // The player receives the object itself, so it is switched off here rather than destroyed. It
    // is switched off even when no player is found.
    if (PlayerController* pc = pickup::player()) pc->TakeMeat(&gameObject(), partType);
    gameObject().setActive(false);
}

void MeatPart::describe(engine::TypeInfo<MeatPart>& t) {
    t.field("partType", &MeatPart::partType);
    t.field("pickable", &MeatPart::pickable);
    t.method("UseObject", &MeatPart::UseObject);
}

void HeartObject::UseObject() {
    if (PlayerController* pc = pickup::player()) pc->TakeHeart(&gameObject());
    gameObject().setActive(false);
}

void HeartObject::describe(engine::TypeInfo<HeartObject>& t) { t.method("UseObject", &HeartObject::UseObject); }

void HoldEye::UseObject() {
    if (SoundManager* s = pickup::sounds()) s->PlayPullEyeSound(transform().position());
    // currentMat goes along so that the held eye can match this one; for a skull's eye,
    // SkeletonEye has set it beforehand.
    if (PlayerController* pc = pickup::player()) pc->TakeEye(&gameObject(), currentMat);
    gameObject().setActive(false);
}

void HoldEye::describe(engine::TypeInfo<HoldEye>& t) {
    t.field("pickable", &HoldEye::pickable);
    t.field("currentMat", &HoldEye::currentMat);
    t.method("UseObject", &HoldEye::UseObject);
}

// Unlike the meat, heart and eye, the foot stays active after being handed over; nothing here
// hides it.
void SkeletonFoot::UseObject() {
    if (PlayerController* pc = pickup::player()) pc->TakeFoot(&gameObject());
}

void SkeletonFoot::describe(engine::TypeInfo<SkeletonFoot>& t) {
    t.field("pickable", &SkeletonFoot::pickable);
    t.method("UseObject", &SkeletonFoot::UseObject);
}

// -- parts of skeleton remains --

void HoldFoot::UseObject() {
    if (SoundManager* s = pickup::sounds()) s->PlayPullBoneSound(transform().position());
    SkeletonBody* remain = skeletonBody.get();
    // Marks the remains as used before the handover, so the flag is already set while TakeFoot
    // runs.
    if (remain != nullptr) remain->isPartRemoved = true;
    // The player gets the separate piece kept by the remains, not this attached foot. Both the
    // player and the remains are needed for that.
    if (PlayerController* pc = pickup::player(); pc != nullptr && remain != nullptr) pc->TakeFoot(remain->skeletonPiece);
    // The attached foot disappears in two steps: its collider stops answering and its mesh is
    // hidden, while this object itself stays active.
    if (engine::SphereCollider* c = collider.get()) c->setEnabled(false);
    if (engine::GameObject* mesh = holdFootMesh.get()) mesh->setActive(false);
}

void HoldFoot::describe(engine::TypeInfo<HoldFoot>& t) {
    t.field("holdFootMesh", &HoldFoot::holdFootMesh);
    t.field("collider", &HoldFoot::collider);
    t.field("skeletonBody", &HoldFoot::skeletonBody);
    t.method("UseObject", &HoldFoot::UseObject);
}

// Serves two kinds of arm, told apart by skeletonBody: a loose one hands itself over, an attached
// one hands over the piece stored in its remains.
void SkeletonArm::UseObject() {
    PlayerController* pc = pickup::player();
    SkeletonBody* remain = skeletonBody.get();
    // A loose arm leaves early, with no pulling sound and with its collider still enabled.
    if (remain == nullptr) {
        if (pc != nullptr) pc->TakeArm(&gameObject());
        return;
    }
    // Pulled off: the collider goes first, so the interaction ray no longer meets the attached arm.
    if (engine::BoxCollider* c = collider.get()) c->setEnabled(false);
    if (const SoundManager* s = pickup::sounds(); s != nullptr && s->pullBoneSound)
        engine::AudioSource::playClipAtPoint(s->pullBoneSound, transform().position(), kPullBoneVolume);
    // The visible arm belongs to the remains, so it is hidden through them and then replaced by
    // skeletonPiece in the player's hands.
    if (engine::GameObject* mesh = remain->partToRmove.get()) mesh->setActive(false);
    remain->isPartRemoved = true;
    if (pc != nullptr) pc->TakeArm(remain->skeletonPiece);
}

void SkeletonArm::describe(engine::TypeInfo<SkeletonArm>& t) {
    t.field("skeletonBody", &SkeletonArm::skeletonBody);
    t.field("pickable", &SkeletonArm::pickable);
    t.field("collider", &SkeletonArm::collider);
    t.method("UseObject", &SkeletonArm::UseObject);
}

// Registers the remains with the items manager once, on the first frame. If there is no manager at
// that moment, they stay unregistered, as no later attempt is made.
void SkeletonBody::onFirstFrame() {
    if (ItemsManager* items = ItemsManager::instance.get()) items->AddSkeletonRemain(this);
}

void SkeletonBody::describe(engine::TypeInfo<SkeletonBody>& t) {
    t.field("anim", &SkeletonBody::anim);
    t.field("partToRmove", &SkeletonBody::partToRmove);
    t.field("positionToInteract", &SkeletonBody::positionToInteract);
    t.field("skeletonRemainType", &SkeletonBody::skeletonRemainType);
    t.field("skeletonPiece", &SkeletonBody::skeletonPiece);
    t.field("colliderToToggle", &SkeletonBody::colliderToToggle);
    t.field("isPartRemoved", &SkeletonBody::isPartRemoved);
}

// Gives a skull one eye of a random material and hides the other. Only the first two entries of
// eyes are used.
void SkeletonEye::onFirstFrame() {
    if (eyes.size() < 2 || materialsToChooseFrom.empty()) {
        engine::log::warning("SkeletonEye on " + gameObject().name() +
                             ": needs two eyes and at least one material; the skull keeps both eyes as they are.");
        return;
    }
    // The result is used directly as an index, so the upper bound must be exclusive: three
    // materials give 0, 1 or 2. The check above rules out an empty list.
    matChosen = materialsToChooseFrom[static_cast<std::size_t>(
        engine::Random::range(0, static_cast<int>(materialsToChooseFrom.size())))];
    // Either eye may go. Since the index is 0 or 1, 1 - hidden is always the other one: hiding 1
    // keeps 0.
    const std::size_t hidden = engine::Random::range(0, 2) == 0 ? 0 : 1;
    engine::MeshRenderer* gone = eyes[hidden].get();
    engine::MeshRenderer* kept = eyes[1 - hidden].get();
    if (gone != nullptr) gone->gameObject().setActive(false);
    // An empty slot for the kept eye ends the setup, but the other eye has already been hidden.
    if (kept == nullptr) return;
    kept->setMaterial(matChosen);
    // The eye in the player's hand keeps the colour it had in the skull.
    if (HoldEye* eye = kept->getComponent<HoldEye>()) eye->currentMat = matChosen;
}

void SkeletonEye::describe(engine::TypeInfo<SkeletonEye>& t) {
    t.field("eyes", &SkeletonEye::eyes);
    t.field("materialsToChooseFrom", &SkeletonEye::materialsToChooseFrom);
    t.field("matChosen", &SkeletonEye::matChosen);
}

// -- severed heads --

void NPCHeadHold::onFirstFrame() { collider = getComponent<engine::SphereCollider>(); }

// The head passes itself to the player and stays active; what happens to its collider is not
// decided here.
void NPCHeadHold::UseObject() {
    if (PlayerController* pc = pickup::player()) pc->TakeHead(&gameObject());
}

void NPCHeadHold::describe(engine::TypeInfo<NPCHeadHold>& t) {
    t.field("collider", &NPCHeadHold::collider);
    t.method("UseObject", &NPCHeadHold::UseObject);
}

// The tumble is given once, and only if applyForce is still set on the first frame. A head laid
// down by DisableGravityAndForce before then doesn't tumble.
void HeadlessDropSound::onFirstFrame() {
    if (!applyForce) return;
    if (engine::Rigidbody* rb = body.get()) rb->addTorque(transform().right() * kTumbleTorque, engine::ForceMode::Impulse);
}

// Puts the head to rest in a fixed pose. The body is made kinematic first, so that physics no
// longer moves it away from the pose set next. Position and rotation are local, so they depend on
// the parent it has at the time.
void HeadlessDropSound::DisableGravityAndForce() {
    applyForce = false;
    if (engine::Rigidbody* rb = body.get()) rb->setIsKinematic(true);
    transform().setLocalPosition(downPosition);
    transform().setLocalEulerAngles(downRotation);
}

// The rotation is set after the new parent, because it is local to that parent. The position is
// not touched here.
void HeadlessDropSound::AttachToParent(engine::Ref<engine::Transform> parent) {
    transform().setParent(parent.get());
    transform().setLocalEulerAngles(holdRotation);
}

// Releases the head from its kinematic state and throws it towards the antagonist's throw
// position. If any link to that position is missing, the head is still released but gets no push.
// A missing body ends the call at once.
void HeadlessDropSound::EnableGravityAndApplyForce() {
    engine::Rigidbody* rb = body.get();
    if (rb == nullptr) return;
    // Has to come before the force, since a kinematic body doesn't respond to forces.
    rb->setIsKinematic(false);
    const PlayerController* pc = pickup::player();
    const DarozurController* her = pc != nullptr ? pc->darozurController.get() : nullptr;
    if (const engine::Transform* target = her != nullptr ? her->headThrowPosition.get() : nullptr) {
        // Normalizing removes the distance from the push: a target 2 or 10 units away along x
        // gives the same force of 200 along x.
        rb->addForce((target->position() - transform().position()).normalized() * kThrowForce);
    }
    // Continuous detection keeps a fast head from passing through thin colliders between two
    // physics steps.
    rb->setCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
}

// Spins the head about its own up axis, whereas the first-frame tumble turns it about its right
// axis. The call acts immediately, so any delay is up to the caller.
void HeadlessDropSound::DelayTorque() {
    if (engine::Rigidbody* rb = body.get()) rb->addTorque(transform().up() * kSpinTorque, engine::ForceMode::Impulse);
}

void HeadlessDropSound::onCollisionEnter(const engine::Collision&) {
    // One sound per separate bounce: a head resting on the floor keeps its contact and stays silent.
    if (lastDropSound != 0.0f) return;
    if (engine::AudioSource* s = source.get(); s != nullptr && dropSound) s->playOneShot(dropSound);
    // The value only has to differ from zero; nothing here counts it down. It is set even when no
    // clip or source is present.
    lastDropSound = kDropSoundHeld;
}

// The end of any contact rearms the sound. A head that touches floor and wall and leaves just one
// of them will sound again on its next new contact.
void HeadlessDropSound::onCollisionExit(const engine::Collision&) { lastDropSound = 0.0f; }

void HeadlessDropSound::describe(engine::TypeInfo<HeadlessDropSound>& t) {
    t.field("body", &HeadlessDropSound::body);
    t.field("dropSound", &HeadlessDropSound::dropSound);
    t.field("source", &HeadlessDropSound::source);
    t.field("lastDropSound", &HeadlessDropSound::lastDropSound);
    t.field("applyForce", &HeadlessDropSound::applyForce);
    t.field("downPosition", &HeadlessDropSound::downPosition);
    t.field("downRotation", &HeadlessDropSound::downRotation);
    t.field("holdRotation", &HeadlessDropSound::holdRotation);
    t.method("DisableGravityAndForce", &HeadlessDropSound::DisableGravityAndForce);
    t.method("AttachToParent", &HeadlessDropSound::AttachToParent);
    t.method("EnableGravityAndApplyForce", &HeadlessDropSound::EnableGravityAndApplyForce);
    t.method("DelayTorque", &HeadlessDropSound::DelayTorque);
}
