// The player's side of hostile grips: stabs, chokes, pins, hold-downs and fake attacks.
#include "engine/animation/animation.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/script_manager.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/mouse_look.hpp"
#include "game/player/player_controller.hpp"
#include "game/presentation/language_manager_game.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/stair_trap.hpp"

using engine::Quaternion;
using engine::Vector3;

namespace {

void setFieldOfView(float fov) {
    if (engine::Camera* cam = engine::Camera::main()) cam->fieldOfView = fov;
}

void setColliderEnabled(const engine::Ref<engine::CharacterController>& controller, bool enabled) {
    if (engine::CharacterController* cc = controller.get()) cc->setEnabled(enabled);
}

ZEMT_GameManager* holdHub() { return ZEMT_GameManager::instance.get(); }

// A missing controller or AI counts as no kidnap attempt, so the grip is handled as an ordinary
// one.
bool antagonistTryingToKidnap(const DarozurController* darozur) {
    const DarozurAI* ai = darozur != nullptr ? darozur->aI.get() : nullptr;
    return ai != nullptr && ai->currentState == AIState::AtemptAtKidnap;
}

// Dropping x and z leaves only the turn about the vertical axis, so the player stays upright even
// when the target stands higher or lower.
Quaternion yawOnlyRotation(const Vector3& direction) {
    Quaternion q = Quaternion::lookRotation(direction);
    q.x = 0.0f;
    q.z = 0.0f;
    return q;
}

}  // namespace

// Prefers the MouseLook on the script manager's object and falls back to the one on the camera
// rig. The result can be null.
MouseLook* PlayerController::holdLook() {
    if (ScriptManager* sm = scriptManager.get())
        if (MouseLook* look = sm->gameObject().getComponent<MouseLook>()) return look;
    CameraMotionController* rig = cameraMotionController.get();
    return rig != nullptr ? rig->mouseLook.get() : nullptr;
}

// -- starters and stoppers --

void PlayerController::BeingAttacked() { startSequence("beingAttacked", beingAttacked()); }

void PlayerController::BeingChoked() { startSequence("beingChoked", beingChoked()); }

void PlayerController::BeingFakeAttacked() { startSequence("beingFakeAttacked", beingFakeAttacked()); }

void PlayerController::BeingHoldedDown(bool hasQuickTimeEvents) {
    startSequence("beingHoldedDown", beingHoldedDown(hasQuickTimeEvents));
}

void PlayerController::BeingPinnedDown() {
    // A new pin replaces a running one, so the sequence and its quick time events start from the
    // beginning.
    stopSequence("beingPinnedDown");
    startSequence("beingPinnedDown", beingPinnedDown());
}

void PlayerController::ActionFOV() { startSequence("actionFOV", actionFOV()); }

void PlayerController::StopBeingAttacked() {
    // Stopping the sequence skips the steps after its loop, which give back control, the collider
    // and the 60 degree view. Clearing attacked alone would let them run on the next frame.
    attacked = false;
    stopSequence("beingAttacked");
}

void PlayerController::StopBeingPinnedDown() {
    attacked = false;
    stopSequence("beingPinnedDown");
}

// Leaves attacked set, so other code still sees the player in a grip, while the pin sequence and
// its quick time events end.
void PlayerController::StopBeingPinnedDownButNotAttacked() {
    stopSequence("beingPinnedDown");
    if (ZEMT_GameManager* gm = holdHub()) gm->StopQuickTimeEventsSpecific();
}

// -- hold sequences: start, then hold each frame while the flag lasts, then release --

void PlayerController::enterGrip(float fieldOfView) {
    // Common opening of the attack, choke and fake attack. It has to run before
    // holdFieldOfViewWhileAttacked, which would return at once if attacked were still false.
    controllable = false;
    attacked = true;
    setColliderEnabled(controller, false);
    setFieldOfView(fieldOfView);
}

// Writes the view again each frame, so a change made elsewhere does not last. It returns on the
// first frame that finds attacked false, and that is how a grip is ended from outside.
engine::Sequence PlayerController::holdFieldOfViewWhileAttacked(float fieldOfView) {
    while (attacked) {
        setFieldOfView(fieldOfView);
        co_await engine::nextFrame();
    }
}

void PlayerController::releaseGripIfAlive() {
    // A player killed in the grip stays down; the death sequence owns control from here.
    const HealthManager* health = hm.get();
    // A missing health manager counts as alive here. GetHealth would report 0 in that case and
    // leave the player without control.
    if (health == nullptr || health->Health > 0.0f) {
        controllable = true;
        setColliderEnabled(controller, true);
    }
}

// Full attack: grip, view turned to her head, quick time events, then a wait until attacked is
// cleared. The field of view is restored even for a player who died, control and collider only for
// a living one.
engine::Sequence PlayerController::beingAttacked() {
    enterGrip(40.0f);
    if (MouseLook* look = holdLook())
        if (DarozurController* darozur = darozurController.get()) look->LookAtTransform(darozur->headPos);
    if (ZEMT_GameManager* gm = holdHub()) gm->StartQuickTimeEvents();
    co_await holdFieldOfViewWhileAttacked(40.0f);
    releaseGripIfAlive();
    setFieldOfView(60.0f);
    co_await engine::nextFrame();
}

engine::Sequence PlayerController::beingChoked() {
    enterGrip(30.0f);
    const DarozurController* darozur = darozurController.get();
    const bool hard =
        GameData::instance.get() != nullptr && GameData::instance->difficultyChosen == DifficultyChosen::Hard;
    // On Hard, and in a kidnap attempt, only her own sequence lets go.
    const bool escapable = darozur == nullptr || !(antagonistTryingToKidnap(darozur) || hard);
    if (escapable)
        if (ZEMT_GameManager* gm = holdHub()) gm->StartQuickTimeEvents();
    co_await holdFieldOfViewWhileAttacked(30.0f);
    // Only the view is restored. Control and the collider stay off when this sequence ends, unlike
    // after beingAttacked.
    setFieldOfView(60.0f);
    co_await engine::nextFrame();
}

// Looks like a real attack but starts no quick time events, so the hold lasts until other code
// clears attacked.
engine::Sequence PlayerController::beingFakeAttacked() {
    enterGrip(30.0f);
    if (MouseLook* look = holdLook())
        if (DarozurController* darozur = darozurController.get()) look->LookAtTransform(darozur->headPos);
    co_await holdFieldOfViewWhileAttacked(30.0f);
    releaseGripIfAlive();
    setFieldOfView(60.0f);
    co_await engine::nextFrame();
}

engine::Sequence PlayerController::beingHoldedDown(bool hasQuickTimeEvents) {
    // Does not use enterGrip: the collider stays as it was, and the view widens to 75 instead of
    // narrowing.
    attacked = true;
    setFieldOfView(75.0f);
    if (hasQuickTimeEvents && !antagonistTryingToKidnap(darozurController.get()))
        if (ZEMT_GameManager* gm = holdHub()) gm->StartQuickTimeEvents();
    while (attacked) {
        // Taken away every frame, so nothing else hands control back while held.
        controllable = false;
        setFieldOfView(75.0f);
        co_await engine::nextFrame();
    }
    // Control is not handed back here; after a hold-down something else has to set controllable
    // again.
    setFieldOfView(60.0f);
    co_await engine::nextFrame();
}

// Leaves the field of view alone, and gives back neither control nor the collider when attacked is
// cleared.
engine::Sequence PlayerController::beingPinnedDown() {
    controllable = false;
    attacked = true;
    setColliderEnabled(controller, false);
    if (ZEMT_GameManager* gm = holdHub()) gm->StartQuickTimeEventsSpecific(30);
    while (attacked) co_await engine::nextFrame();
    co_await engine::nextFrame();
}

// Follows inAction, not attacked. The flag must be set before the start: if it is false, the loop
// is skipped and control returns at once with the normal view.
engine::Sequence PlayerController::actionFOV() {
    setFieldOfView(85.0f);
    while (inAction) {
        controllable = false;
        setFieldOfView(85.0f);
        co_await engine::nextFrame();
    }
    controllable = true;
    setFieldOfView(60.0f);
    co_await engine::nextFrame();
}

// -- reactions and queries --

bool PlayerController::IsBlocking(engine::Ref<NPCDetectionTag> attackingTag) {
    if (!isBlocking) return false;
    const NPCDetectionTag* attacker = attackingTag.get();
    const NPCDetectionTag* self = npcDetect.get();
    const engine::Transform* from = attacker != nullptr ? attacker->npcHead.get() : nullptr;
    const engine::Transform* to = self != nullptr ? self->npcHead.get() : nullptr;
    if (from == nullptr || to == nullptr) return false;
    // The ray runs from the attacker's head towards the player's, at most 5 units, and the block
    // counts only if it hits something on blockMask. Triggers count as hits. If either head is
    // missing the attack is not blocked.
    return engine::Physics::raycast(from->position(), to->position() - from->position(), 5.0f, blockMask,
                                    engine::QueryTriggerInteraction::Collide);
}

void PlayerController::AttackedByNPC(engine::Ref<NPCDetectionTag> tag) {
    lastAttackedPlayer = tag;
    // Each new hit puts the timer back to a full second, so the latest attacker is the one
    // remembered.
    timeBeforeLastAttackedPlayerBecomesNull = 1.0f;
}

void PlayerController::GetsKilled(BodyPart part) {
    HealthManager* health = hm.get();
    // A dead player takes no further damage and sets off no second laugh.
    if (health == nullptr || health->isDead) return;
    // Death is not certain: the body part decides the damage, 100 for the head, 50 for the torso
    // and 25 for limbs, and the health manager applies it.
    float damage = 0.0f;
    switch (part) {
        case BodyPart::Torse: damage = 50.0f; break;
        case BodyPart::Head: damage = 100.0f; break;
        case BodyPart::Limbs:
            damage = 25.0f;
            // Limb hits also set a 12 second slow-down timer and show a hint. The hint is left out
            // entirely if there is no language manager.
            timeUntilSlowDown = 12.0f;
            if (ZEMT_GameManager* gm = holdHub())
                if (LanguageManagerGame* language = LanguageManagerGame::instance.get())
                    gm->ShowHint(language->GetMessageAtIndex(7));
            break;
    }
    health->ApplyDamage(damage, true);
    if (NPCController* npc = npcController.get()) npc->DelayFullLaugh();
}

void PlayerController::GetsNeckBroken() {
    if (DarozurController* darozur = darozurController.get()) darozur->KillPlayerFromFront(KillType::NeckBreak, true, false);
}

bool PlayerController::hasBackCollided() {
    // The sensor for the back is the third entry, so the order of the triggers list matters. A
    // shorter list reads as no contact.
    if (triggers.size() < 3) return false;
    const CollideTrigger* back = triggers[2].get();
    return back != nullptr && back->isTriggered;
}

bool PlayerController::CheckPervertPosition() {
    if (state != 1) return false;
    const MouseLook* look = holdLook();
    if (look == nullptr) return false;
    const float pitch = look->transform().localEulerAngles().x;
    // The test expects angles from 0 to 360, where 295 to 340 is the same as -65 to -20 degrees.
    // Both limits are excluded, so exactly 340 fails.
    if (!(pitch > 295.0f && pitch < 340.0f)) return false;
    DarozurController* darozur = darozurController.get();
    if (darozur == nullptr || darozur->nightmare) return false;
    DarozurAI* ai = darozur->aI.get();
    return ai != nullptr && ai->playerLookingAt();
}

float PlayerController::GetAngleBetweenPlayerandObject(engine::Ref<AIInteractibleObject> obj) {
    const AIInteractibleObject* o = obj.get();
    if (o == nullptr) return 0.0f;
    // Measured from the object's side: 0 means the player stands straight in front of it, 180
    // straight behind. A missing object also gives 0, so the caller cannot tell the two apart.
    return Vector3::angle(o->transform().forward(), transform().position() - o->transform().position());
}

bool PlayerController::IsNareiInPushStairRange() {
    const StairTrap* trap = currentStairTrap.get();
    const DarozurController* darozur = darozurController.get();
    if (trap == nullptr || darozur == nullptr) return false;
    const Vector3 her = darozur->transform().position();
    // One point closer than 2 units is enough; a distance of exactly 2 does not count. Empty
    // entries are skipped.
    for (const auto& point : trap->pointsForNareiToBe)
        if (const engine::Transform* p = point.get(); p != nullptr && Vector3::distance(her, p->position()) < 2.0f)
            return true;
    return false;
}

// Expects a world position. With the player at the origin and a target at (0, 3, 5), the result
// faces along z and ignores the height of 3.
Quaternion PlayerController::RotateTowardsDarozur(Vector3 position) {
    return yawOnlyRotation(position - transform().position());
}

// The subtraction is reversed, so the player faces directly away from the position.
Quaternion PlayerController::RotateAwayDarozur(Vector3 position) { return yawOnlyRotation(transform().position() - position); }

// Expects a direction, not a position, so the player's own place plays no part.
Quaternion PlayerController::RotateTowardsForwardDarozur(Vector3 forward) { return yawOnlyRotation(forward); }

// -- camera shake --

void PlayerController::ShakeCamera() {
    if (engine::Animation* cam = cameraAnimations.get()) cam->play("CameraShake");
    // The delayed call finds its method by name, the same string that describeHolds registers, so
    // both must change together.
    callLater("NormalCameraIdle", 0.3f);
}

void PlayerController::ShakeCameraLoop() {
    // Schedules no end of its own: cameraShaking stays true until NormalCameraIdle runs, which a
    // ShakeCamera call in the meantime also brings about.
    cameraShaking = true;
    if (engine::Animation* cam = cameraAnimations.get()) cam->play("CameraShake");
}

void PlayerController::NormalCameraIdle() {
    cameraShaking = false;
    if (engine::Animation* cam = cameraAnimations.get()) {
        cam->crossFade("CameraIdle");
        // The rig's own origin: the world origin would drop the camera at the scene's centre.
        cam->transform().setLocalPosition(Vector3::zero());
    }
}

void PlayerController::describeHolds(engine::TypeInfo<PlayerController>& t) {
    using P = PlayerController;
    t.field("blockMask", &P::blockMask);
    t.field("cameraShaking", &P::cameraShaking);
    t.method("BeingAttacked", &P::BeingAttacked);
    t.method("BeingChoked", &P::BeingChoked);
    t.method("BeingFakeAttacked", &P::BeingFakeAttacked);
    t.method("BeingHoldedDown", &P::BeingHoldedDown);
    t.method("BeingPinnedDown", &P::BeingPinnedDown);
    t.method("ActionFOV", &P::ActionFOV);
    t.method("StopBeingAttacked", &P::StopBeingAttacked);
    t.method("StopBeingPinnedDown", &P::StopBeingPinnedDown);
    t.method("StopBeingPinnedDownButNotAttacked", &P::StopBeingPinnedDownButNotAttacked);
    t.method("IsBlocking", &P::IsBlocking);
    t.method("AttackedByNPC", &P::AttackedByNPC);
    t.method("GetsKilled", &P::GetsKilled);
    t.method("GetsNeckBroken", &P::GetsNeckBroken);
    t.method("ScreamInFear", &P::ScreamInFear);
    t.method("hasBackCollided", &P::hasBackCollided);
    t.method("CheckPervertPosition", &P::CheckPervertPosition);
    t.method("GetAngleBetweenPlayerandObject", &P::GetAngleBetweenPlayerandObject);
    t.method("IsNareiInPushStairRange", &P::IsNareiInPushStairRange);
    t.method("RotateTowardsDarozur", &P::RotateTowardsDarozur);
    t.method("RotateAwayDarozur", &P::RotateAwayDarozur);
    t.method("RotateTowardsForwardDarozur", &P::RotateTowardsForwardDarozur);
    t.method("ShakeCamera", &P::ShakeCamera);
    t.method("ShakeCameraLoop", &P::ShakeCameraLoop);
    t.method("NormalCameraIdle", &P::NormalCameraIdle);
    // The sequence names match the strings used by the starters and stoppers above.
    t.sequence("beingAttacked", &P::beingAttacked);
    t.sequence("beingChoked", &P::beingChoked);
    t.sequence("beingFakeAttacked", &P::beingFakeAttacked);
    t.sequence("beingHoldedDown", &P::beingHoldedDown);
    t.sequence("beingPinnedDown", &P::beingPinnedDown);
    t.sequence("actionFOV", &P::actionFOV);
}
