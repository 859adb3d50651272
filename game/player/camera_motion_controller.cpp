/*
 * Steers the first-person view in two ways: one-off turns that rewrite the base rotations of the
 * mouse look and the player body, and a follow step in onLateFrame that pins the camera to a
 * target while its flag is set. The switch methods only flip flags, so the camera moves at the
 * next late frame. Every turn that goes ahead ends in applyTurn, which needs both the mouse look
 * and the player controller. Freezing is plain on/off state shared by the turns, the door view and
 * the sequences.
 */
#include "game/player/camera_motion_controller.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/math/quaternion.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/framework/pose_writes.hpp"
#include "game/player/mouse_look.hpp"
#include "game/player/player_controller.hpp"

using engine::Quaternion;
using engine::Vector3;

// Freezes are not counted. A second call changes nothing, and a single UnFreezeMovement undoes
// them all, including a freeze that another sequence still relies on.
void CameraMotionController::FreezeMovement() {
    if (MouseLook* look = mouseLook.get()) look->setEnabled(false);
    if (PlayerController* pc = playerController.get()) {
        pc->controllable = false;
        if (auto* cc = pc->controller.get()) cc->setEnabled(false);
    }
}

void CameraMotionController::UnFreezeMovement() {
    if (MouseLook* look = mouseLook.get()) look->setEnabled(true);
    if (PlayerController* pc = playerController.get()) {
        pc->controllable = true;
        if (auto* cc = pc->controller.get()) cc->setEnabled(true);
    }
}

// Touches the head and intro flags only. Another flag tested after the head, such as
// isFollowingRPSHead, still overrides the head pose while it is set.
void CameraMotionController::SwitchToHeadCam() {
    isFollowingPlayerHead = true;
    isFollowingIntroCam = false;
}

void CameraMotionController::SwitchToIntroCam() {
    isFollowingPlayerHead = false;
    isFollowingIntroCam = true;
}

// Clears just the head and intro flags; the others, layingDown for example, keep their value and
// go on pinning the camera.
void CameraMotionController::DisableAllCameraFollow() {
    isFollowingPlayerHead = false;
    isFollowingIntroCam = false;
}

// Holds until DisableLookThrough is called. With an empty lookThrough the player is frozen all the
// same, but the follow step skips the missing target and the camera stays put.
void CameraMotionController::SetLookThroughDoor(engine::Ref<engine::Transform> lookThrough) {
    FreezeMovement();
    isFollowingDoorLookThrough = true;
    doorLookThroughTrans = lookThrough;
    if (auto* c = collider.get()) c->setEnabled(false);
}

void CameraMotionController::DisableLookThrough() {
    isFollowingDoorLookThrough = false;
    // Unconditional: control comes back even if the player was already frozen before
    // SetLookThroughDoor.
    UnFreezeMovement();
    if (auto* c = collider.get()) c->setEnabled(true);
}

void CameraMotionController::ToggleBodyParts(bool toggle, bool hasShoes, bool isSenpai) {
    for (auto& b : body)
        if (auto* g = b.get()) g->setActive(toggle);
    // Hiding stops here, so the shoes keep their state. Showing goes on: with hasShoes false and
    // isSenpai true, all body parts come on, the shoes go off, element 2 stays on and element 4 is
    // switched off again.
    if (!toggle) return;
    for (auto& s : shoes)
        if (auto* g = s.get()) g->setActive(hasShoes);
    // The index is checked because the body list is filled from outside and may hold fewer than
    // five entries.
    auto show = [this](std::size_t i, bool on) {
        if (i < body.size())
            if (auto* g = body[i].get()) g->setActive(on);
    };
    show(2, isSenpai);
    show(4, !isSenpai);
}

// Steps shared by every turn: base rotations reset, angles reset, body turned, optional freeze.
void CameraMotionController::applyTurn(const Quaternion& yaw, bool isFreezeMovement) {
    MouseLook* look = mouseLook.get();
    PlayerController* pc = playerController.get();
    // Without either link the whole turn is dropped, the requested freeze included.
    if (look == nullptr || pc == nullptr) return;
    // The yaw goes entirely into the player's base rotation while the camera's own base becomes
    // identity, so body and camera do not both carry the turn. The bases are set before the angles
    // are reset through SetRotation.
    look->originalRotation = Quaternion::identity();
    look->playerOriginalRotation = yaw;
    engine::Transform& bodyT = pc->transform();
    look->SetRotation({bodyT.localRotation().x, 0.0f});
    // Both transforms are written here directly, because the freeze below may disable the mouse
    // look and the new pose must not depend on its next update.
    bodyT.setLocalRotation(look->playerOriginalRotation);
    look->transform().setLocalRotation(look->originalRotation);
    if (isFreezeMovement) FreezeMovement();
}

namespace {
/// The look rotation along `direction`, kept to its turn about the vertical axis.
Quaternion yawOnly(Vector3 direction) {
    // Dropping x and z removes the tilt, and normalizing restores unit length. A target straight
    // ahead but 45 degrees up gives x of size 0.38 and w 0.92; with x zeroed, only w remains and
    // becomes 1, which is no turn at all.
    Quaternion q = Quaternion::lookRotation(direction);
    q.x = 0.0f;
    q.z = 0.0f;
    return q.normalized();
}
}  // namespace

void CameraMotionController::RotatePlayerToFaceKidnapPosition(bool isFreezeMovement) {
    PlayerController* pc = playerController.get();
    // With no kidnap point there is neither a turn nor a freeze, even when isFreezeMovement is
    // true.
    if (pc == nullptr || pc->kidnappedLookingAt.get() == nullptr) return;
    RotatePlayerToFacePosition(isFreezeMovement, pc->kidnappedLookingAt->position());
}

void CameraMotionController::RotatePlayerToFacePosition(bool isFreezeMovement, Vector3 lookAtPos) {
    PlayerController* pc = playerController.get();
    if (pc == nullptr) return;
    // The direction runs from the player to the point, and yawOnly ignores the height difference.
    // A player at the origin and a point at (3, 2, 0) give a turn along +x, the same as for (3, 0,
    // 0).
    applyTurn(yawOnly(lookAtPos - pc->transform().position()), isFreezeMovement);
}

void CameraMotionController::RotatePlayerToFaceForward(bool isFreezeMovement, Vector3 forward) {
    // The direction is used as it is, so the player's position plays no part here.
    applyTurn(yawOnly(forward), isFreezeMovement);
}

void CameraMotionController::RotatePlayerToFaceEnemy(bool isFreezeMovement, engine::Ref<engine::Transform> enemyTrans) {
    engine::log::info("Rotate to face enemy called");
    // The enemy's position is read once; the player does not keep tracking an enemy who moves
    // afterwards.
    if (engine::Transform* e = enemyTrans.get()) RotatePlayerToFacePosition(isFreezeMovement, e->position());
}

void CameraMotionController::RotatePlayerToAwayEnemy(bool isFreezeMovement, engine::Ref<engine::Transform> enemyTrans) {
    PlayerController* pc = playerController.get();
    engine::Transform* e = enemyTrans.get();
    if (pc == nullptr || e == nullptr) return;
    // The subtraction is reversed compared with RotatePlayerToFacePosition. A player at x = 5 and
    // an enemy at x = 2 give +3 along x, so the player turns their back to the enemy.
    applyTurn(yawOnly(pc->transform().position() - e->position()), isFreezeMovement);
}

void CameraMotionController::RotateTowardsDirection(Vector3 dir) { RotatePlayerToFacePosition(false, dir); }

void CameraMotionController::playOnce(const std::shared_ptr<engine::AudioClip>& clip) {
    // A missing source or clip makes the call silent, so a sequence can request a sound without
    // checking first.
    if (auto* s = source.get(); s != nullptr && clip) s->playOneShot(clip);
}

void CameraMotionController::PlayFallDownSound() { playOnce(fallDownSound); }
void CameraMotionController::PlayPushNareiSound() { playOnce(pushNareiSound); }
void CameraMotionController::PlayFallDownHardSound() { playOnce(breakFallSound); }
void CameraMotionController::PlayScreamSound() { playOnce(screamSound); }

void CameraMotionController::onFirstFrame() {
    // These values are relative to the chair's parent at this moment. sittingInChair puts them
    // back under chairOriginalParent, so they fit only if the chair starts out beneath that
    // parent.
    if (engine::Transform* chair = chairTransform.get()) {
        chairPos = chair->localPosition();
        chairRot = chair->localEulerAngles();
        chairScale = chair->localScale();
    }
    // Replaces whatever the source field held with the audio source on this game object.
    source = gameObject().getComponent<engine::AudioSource>();
}

void CameraMotionController::onLateFrame() {
    auto follow = [this](bool flag, engine::Transform* target) {
        // A set flag whose target is gone is skipped and does not block the others: with
        // isFollowingIntroCam and layingDown both set but headDropPoint missing, the intro pose
        // stands.
        if (!flag || target == nullptr) return;
        // a mount that did not move leaves the camera where it is
        pose::setPosition(transform(), target->position());
        pose::setRotation(transform(), target->rotation());
    };
    // The hand is reached through the player controller and then the antagonist; if any link is
    // missing, isFollowingObject has no effect.
    const PlayerController* pc = playerController.get();
    const DarozurController* her = pc != nullptr ? pc->darozurController.get() : nullptr;
    engine::Transform* hand = her != nullptr ? her->handTransToFollow.get() : nullptr;
    // Each call overwrites the pose left by the one before, so the order of these lines is the
    // priority order, and moving a line changes which camera wins.
    follow(isFollowingObject, hand);
    follow(isFollowingDoorLookThrough, doorLookThroughTrans.get());
    follow(isFollowingPlayerHead, headPosAttachment.get());
    follow(isFollowingHeadlessHead, headlessBodyHead.get());
    follow(isFollowingRPSHead, RPSheadAttachment.get());
    follow(isFollowingIntroCam, introPosAttachment.get());
    follow(isFollowingDecapitateCam, decapitationAttachment.get());
    follow(isFollowingDecapitationOnGroundCam, decapitationOnGroundAttachment.get());
    follow(isFollowingHoldingHeadYangireCam, holdingHeadYangireAttachment.get());
    follow(isFollowingHeadOfEvilZuzid, evilZuzidHeadCamera.get());
    follow(layingDown, headDropPoint.get());
}

void CameraMotionController::describe(engine::TypeInfo<CameraMotionController>& t) {
    using C = CameraMotionController;
    t.field("cameraMotionAnim", &C::cameraMotionAnim);
    t.field("eyeBlinkAnim", &C::eyeBlinkAnim);
    t.field("introCamAnim", &C::introCamAnim);
    t.field("chairAnim", &C::chairAnim);
    t.field("mouseLook", &C::mouseLook);
    t.field("playerController", &C::playerController);
    t.field("chairTransform", &C::chairTransform);
    t.field("chairOriginalParent", &C::chairOriginalParent);
    t.field("chairPos", &C::chairPos);
    t.field("chairRot", &C::chairRot);
    t.field("chairScale", &C::chairScale);
    t.field("chairPosInfirmary", &C::chairPosInfirmary);
    t.field("chairWithRope", &C::chairWithRope);
    t.field("bedCollider", &C::bedCollider);
    t.field("bedSpot", &C::bedSpot);
    t.field("wristRopes", &C::wristRopes);
    t.field("fallDownSound", &C::fallDownSound);
    t.field("screamSound", &C::screamSound);
    t.field("neckBreakSound", &C::neckBreakSound);
    t.field("breakFallSound", &C::breakFallSound);
    t.field("pushNareiSound", &C::pushNareiSound);
    t.field("source", &C::source);
    t.field("body", &C::body);
    t.field("shoes", &C::shoes);
    t.field("deadBodyOnChair", &C::deadBodyOnChair);
    t.field("bloodPoodle", &C::bloodPoodle);
    t.field("deadBodyGush", &C::deadBodyGush);
    t.field("yangireThrowPos", &C::yangireThrowPos);
    t.field("yangireThrowTip", &C::yangireThrowTip);
    t.field("darozurEndingStandPos", &C::darozurEndingStandPos);
    t.field("darozurIntroStandPos", &C::darozurIntroStandPos);
    t.field("headPosAttachment", &C::headPosAttachment);
    t.field("introPosAttachment", &C::introPosAttachment);
    t.field("decapitationAttachment", &C::decapitationAttachment);
    t.field("decapitationOnGroundAttachment", &C::decapitationOnGroundAttachment);
    t.field("holdingHeadYangireAttachment", &C::holdingHeadYangireAttachment);
    t.field("RPSheadAttachment", &C::RPSheadAttachment);
    t.field("evilZuzidHeadCamera", &C::evilZuzidHeadCamera);
    t.field("headlessBodyHead", &C::headlessBodyHead);
    t.field("headDropPoint", &C::headDropPoint);
    t.field("doorLookThroughTrans", &C::doorLookThroughTrans);
    t.field("collider", &C::collider);
    t.field("isFollowingObject", &C::isFollowingObject);
    t.field("isFollowingDoorLookThrough", &C::isFollowingDoorLookThrough);
    t.field("isFollowingPlayerHead", &C::isFollowingPlayerHead);
    t.field("isFollowingHeadlessHead", &C::isFollowingHeadlessHead);
    t.field("isFollowingRPSHead", &C::isFollowingRPSHead);
    t.field("isFollowingIntroCam", &C::isFollowingIntroCam);
    t.field("isFollowingDecapitateCam", &C::isFollowingDecapitateCam);
    t.field("isFollowingDecapitationOnGroundCam", &C::isFollowingDecapitationOnGroundCam);
    t.field("isFollowingHoldingHeadYangireCam", &C::isFollowingHoldingHeadYangireCam);
    t.field("isFollowingHeadOfEvilZuzid", &C::isFollowingHeadOfEvilZuzid);
    t.field("layingDown", &C::layingDown);
    t.field("bodyDisabled", &C::bodyDisabled);
    t.field("timeBeforeGetUp", &C::timeBeforeGetUp);
    t.field("forceFrontKick", &C::forceFrontKick);
    // The strings are the names under which the methods are registered, separate from the C++
    // identifiers, so a rename has to cover both.
    t.method("FreezeMovement", &C::FreezeMovement);
    t.method("UnFreezeMovement", &C::UnFreezeMovement);
    t.method("SwitchToHeadCam", &C::SwitchToHeadCam);
    t.method("SwitchToIntroCam", &C::SwitchToIntroCam);
    t.method("DisableAllCameraFollow", &C::DisableAllCameraFollow);
    t.method("SetLookThroughDoor", &C::SetLookThroughDoor);
    t.method("DisableLookThrough", &C::DisableLookThrough);
    t.method("SetFollowingHeadBool", &C::SetFollowingHeadBool);
    t.method("SetFollowingHeadlessHeadBool", &C::SetFollowingHeadlessHeadBool);
    t.method("SetFollowingRPSHeadBool", &C::SetFollowingRPSHeadBool);
    t.method("SetFollowingEvilZuzidHeadBool", &C::SetFollowingEvilZuzidHeadBool);
    t.method("EnableBackTheBody", &C::EnableBackTheBody);
    t.method("RotatePlayerToFaceKidnapPosition", &C::RotatePlayerToFaceKidnapPosition);
    t.method("RotateTowardsDirection", &C::RotateTowardsDirection);
    t.method("PlayFallDownSound", &C::PlayFallDownSound);
    t.method("PlayPushNareiSound", &C::PlayPushNareiSound);
    t.method("PlayFallDownHardSound", &C::PlayFallDownHardSound);
    t.method("PlayScreamSound", &C::PlayScreamSound);
    t.method("SittingInChair", &C::SittingInChair);
    // Each family adds its own entries beside its sequences. SittingInChair is listed above, yet
    // the sequence it starts is registered by describeCaptivity.
    describeFalls(t);
    describeKills(t);
    describeDeaths(t);
    describeCaptivity(t);
}
