// The player's weapons: taking and dropping them, swings, shoves, the block, the revolver and bullet marks.
#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/value.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_facial_control.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/levels/page_spawn_manager.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_voice_box.hpp"
#include "game/player/stamina_meter.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/antagonist/mind/custom_tag.hpp"
#include "game/world/dynamic_node.hpp"
#include "game/world/dynamic_object.hpp"

using engine::Quaternion;
using engine::Vector3;

namespace {

/// Metres the melee sweep reaches from the attack point along the player's facing.
constexpr float kHandReach = 1.5f;
// Used by checkAttackCollider in place of kHandReach while the bat is held. The sweep's radius
// comes on top, so a bat can touch something up to 2.5 ahead of the attack point.
constexpr float kBatReach = 2.0f;
constexpr float kSweepRadius = 0.5f;

void show(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* g = object.get()) g->setActive(active);
}

void weaponTrigger(const engine::Ref<engine::Animator>& animator, std::string_view name) {
    if (engine::Animator* a = animator.get()) a->setTrigger(name);
}

// An empty handle gives an empty transform handle, so callers can pass on a weapon that may not be
// there.
engine::Ref<engine::Transform> transformOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* g = object.get();
    return g != nullptr ? engine::Ref<engine::Transform>(&g->transform()) : engine::Ref<engine::Transform>();
}

SoundManager* weaponSounds() { return SoundManager::instance.get(); }

}  // namespace

// -- taking and dropping --

void PlayerController::dropHeldWeapons(engine::GameObject* pickup) {
    // A revolver still waiting for its check action is in the hand all the same: it goes back too,
    // and the pending HoldGun no longer arms it.
    if (gunAwaitingHold_) {
        gunAwaitingHold_ = false;
        hasGunInHand = true;
    }
    // Pairs each in-hand flag with its hand model. The entries point at the members themselves, so
    // clearing a flag in the loop changes the controller.
    const std::pair<bool*, engine::Ref<engine::GameObject>*> held[] = {
        {&hasGunInHand, &gunObj}, {&hasKnifeInHand, &knifeObj}, {&hasScissorInHand, &scissorObj}, {&hasBatInHand, &batObj}};
    for (const auto& [flag, model] : held) {
        if (!*flag) continue;
        *flag = false;
        engine::GameObject* hand = model->get();
        if (hand != nullptr) hand->setActive(false);
        if (pickup != nullptr) {
            // The pickup reappears where the hand model was. Without a hand model it is still
            // switched on, at its old place.
            if (hand != nullptr) pickup->transform().setPosition(hand->transform().position());
            pickup->setActive(true);
        }
    }
    // Forgetting the pickup here is why the Take methods pass it in first and record the new one
    // afterwards.
    heldWeaponPickup_ = nullptr;
}

// Prefers the pickup recorded when the weapon was taken and falls back to currentHoldingWeapon.
// With nothing in hand, no object is moved or shown.
void PlayerController::DropCurrentHoldingWeapon() {
    engine::GameObject* pickup = heldWeaponPickup_.get();
    dropHeldWeapons(pickup != nullptr ? pickup : currentHoldingWeapon.get());
}

// One of the bullets is added through the game manager, or by hand when there is none, and the
// rest directly. Without a manager, 6 bullets become 5 and then 6; with 2 left in a held revolver,
// the total becomes 2 + 5 + 1 = 8.
void PlayerController::TakeGun(int bullets) {
    ZEMT_GameManager* gm = ZEMT_GameManager::instance.get();
    if (hasGunInHand) {
        // A second revolver is ammunition: its bullets join the ones held, the held revolver stays.
        currentBullets += bullets - 1;
        if (gm != nullptr) gm->IncreaseBullets();
        else ++currentBullets;
        // The new pickup had put itself here; the held revolver's own pickup goes back in, so a
        // later drop returns the right object.
        currentHoldingWeapon = heldWeaponPickup_;
        return;
    }
    // The pickup has already written itself into currentHoldingWeapon: the weapon put back is the
    // one recorded when it was taken.
    dropHeldWeapons(heldWeaponPickup_.get());
    // Has to come after dropHeldWeapons, which clears this field.
    heldWeaponPickup_ = currentHoldingWeapon;
    gunEmptyClicked = false;
    currentBullets = bullets - 1;
    if (gm != nullptr) gm->IncreaseBullets();
    else ++currentBullets;
    show(gunObj, true);
    // Raised before the check action starts, since HoldGun arms the revolver only while it is set.
    // Until then hasGunInHand stays false although the model is visible.
    gunAwaitingHold_ = true;
    PlayCheckGunAction();
}

// Whatever is in hand goes back into the world first, then the new pickup is recorded and the
// model shown. currentHoldingWeapon must already name the new pickup when this is called; the bat
// and scissor versions work the same way.
void PlayerController::TakeKnife() {
    dropHeldWeapons(heldWeaponPickup_.get());
    heldWeaponPickup_ = currentHoldingWeapon;
    show(knifeObj, true);
    hasKnifeInHand = true;
}

void PlayerController::TakeBat() {
    dropHeldWeapons(heldWeaponPickup_.get());
    heldWeaponPickup_ = currentHoldingWeapon;
    show(batObj, true);
    hasBatInHand = true;
}

void PlayerController::TakeScissor() {
    dropHeldWeapons(heldWeaponPickup_.get());
    heldWeaponPickup_ = currentHoldingWeapon;
    show(scissorObj, true);
    hasScissorInHand = true;
}

// -- the revolver --

void PlayerController::PlayCheckGunAction() {
    // A running action reads afterActionFinishedEvent when it ends, so overwriting the names below
    // during it would fire the wrong follow-up.
    if (inAction) return;
    playerActionAnimationName = "CheckGun";
    afterActionFinishedEvent = "HoldGun";
    startSequence("playActionAnimation", playActionAnimation());
}

// Reached by name shortly after the check action, through afterActionFinishedEvent.
void PlayerController::HoldGun() {
    // Only the revolver taken last is armed: one dropped since then stays in the world.
    if (hasGunInHand || inAction || !gunAwaitingHold_) return;
    gunAwaitingHold_ = false;
    show(gunObj, true);
    hasGunInHand = true;
    weaponTrigger(playerAnimModel, "ResetGunHold");
    isShootingGun = false;
}

// Freezes the camera rig, triggers the named action and waits until the animator has entered and
// then left the state of the same name. After that it releases the rig and calls the follow-up
// method, if one is set, a tenth of a second later.
engine::Sequence PlayerController::playActionAnimation() {
    inAction = true;
    CameraMotionController* rig = cameraMotionController.get();
    if (rig != nullptr) {
        rig->FreezeMovement();
        rig->isFollowingPlayerHead = true;
    }
    weaponTrigger(playerAnimModel, playerActionAnimationName);
    ActionFOV();
    // A copy, so the wait stays tied to this action even if the member changes while the sequence
    // is suspended.
    const std::string action = playerActionAnimationName;
    auto inState = [this, action] {
        const engine::Animator* body = playerAnimModel.get();
        return body != nullptr && body->getCurrentAnimatorStateInfo(0).isName(action);
    };
    // A body without that state would never reach it: the action then ends at once.
    const engine::Animator* body = playerAnimModel.get();
    // Two waits are needed because a trigger doesn't switch state at once: with the second alone,
    // the action could end before its animation had begun.
    if (body != nullptr && body->hasState(0, engine::Animator::stringToHash(action))) {
        while (!inState()) co_await engine::nextFrame();
        while (inState()) co_await engine::endOfFrame();
    }
    // The rig is fetched again, as the pointer from before the waits may no longer be valid.
    if ((rig = cameraMotionController.get()) != nullptr) {
        rig->isFollowingPlayerHead = false;
        rig->UnFreezeMovement();
    }
    // Cleared before the follow-up is scheduled, because HoldGun refuses to run during an action.
    inAction = false;
    if (!afterActionFinishedEvent.empty()) callLater(afterActionFinishedEvent, 0.1f);
}

// The gun model's own animation plays with or without bullets; noise, muzzle effect, smoke and the
// shot itself need at least one. isShootingGun stays set for one second through the delayed
// NotShootingGun.
void PlayerController::ShootGun() {
    isShootingGun = true;
    if (engine::GameObject* gun = gunObj.get())
        if (engine::Animator* anim = gun->getComponent<engine::Animator>()) anim->setTrigger("GunShoot");
    PlayerVoiceBox* voice = voiceBox.get();
    if (currentBullets <= 0) {
        if (voice != nullptr) voice->GunShootEmptySound();
        gunEmptyClicked = true;
    } else {
        // Characters within 40 units hear a real shot, while the empty click alerts no one.
        AlertAllNearbyNPCDetectionTags(40.0f, true);
        weaponTrigger(playerAnimModel, "GunShoot");
        if (voice != nullptr) voice->GunShootSound();
        weaponTrigger(gunMuzzle, "muzzle");
        show(gunSmokeParticle, true);
        if (ZEMT_GameManager* gm = ZEMT_GameManager::instance.get()) gm->DecreaseBullets();
        else --currentBullets;
        // Must come before aimingZoom is reset, as the spread of the shot depends on it. The reset
        // then makes the next shot start from the widest spread.
        FireOnePellet();
        aimingZoom = 0.0f;
        if (engine::Animator* sight = hudAiming.get()) sight->play("HudTarget", -1, 0.0f);
        if (engine::Camera* cam = engine::Camera::main()) cam->fieldOfView = 60.0f;
    }
    callLater("NotShootingGun", 1.0f);
}

// Picks a random viewport point around the screen centre and casts a ray of 250 through it. An
// aimingZoom of 0 gives a spread of 0.1, so both coordinates lie between 0.4 and 0.6; at 1 the
// spread is 0 and the shot goes through the exact centre.
void PlayerController::FireOnePellet() {
    const float spread = (1.0f - aimingZoom) / 10.0f;
    const float x = engine::Random::range(0.5f - spread, 0.5f + spread);
    const float y = engine::Random::range(0.5f - spread, 0.5f + spread);
    const engine::Camera* cam = engine::Camera::main();
    if (cam == nullptr) return;
    // The result lands in the same hit member that the ground probe in movementStep writes, so it
    // is used right away.
    if (!engine::Physics::raycast(cam->viewportPointToRay({x, y, 0.0f}), hit, 250.0f, gunHitLayerMask)) return;
    BulletMark(hit, hit.point, Quaternion::fromToRotation(Vector3::up(), hit.normal));
}

// Places a mark for each record whose tag equals the surface's, so two records with one tag give
// two marks. A miss in the table uses the first record instead, and an empty table leaves no mark.
void PlayerController::BulletMark(const engine::RaycastHit& hitInfo, Vector3 contact, Quaternion rotation) {
    engine::GameObject* surface = hitInfo.gameObject();
    engine::Collider* collider = hitInfo.collider;
    if (surface == nullptr) return;
    const float scale = engine::Random::range(0.5f, 1.0f);
    const CustomTag* custom = surface->getComponent<CustomTag>();
    // A CustomTag component overrides the object's own tag when choosing the mark.
    const std::string surfaceTag = custom != nullptr ? custom->Tag : surface->tag();
    auto place = [&](const m_bulletmarks& record) {
        const engine::GameObject* hole = record.BulletHole.get();
        if (hole == nullptr) return;
        engine::GameObject& mark = engine::instantiate(*hole, contact, rotation);
        // Flesh gets the effect at the contact point and a GetHit message up the hierarchy, but
        // the effect is neither offset, scaled nor attached to the body.
        if (record.isFlesh) {
            if (collider != nullptr) collider->sendMessageUpwards("GetHit");
            return;
        }
        // Lifted slightly off the surface along its normal, so the two don't flicker through each
        // other.
        mark.transform().setPosition(mark.transform().position() + hitInfo.normal * 0.02f);
        mark.transform().setLocalScale({scale, scale, scale});
        // Attached last, keeping its world placement, so the scale of the surface doesn't distort
        // the mark and it moves along with a moving object.
        mark.transform().setParent(&surface->transform(), true);
    };
    bool matched = false;
    for (const m_bulletmarks& record : Bulletmarks) {
        if (record.Tag != surfaceTag) continue;
        matched = true;
        place(record);
    }
    if (!matched && !Bulletmarks.empty()) {
        // Works on a copy: the flesh flag is dropped so that an unknown surface receives no
        // GetHit, while the table entry keeps its own setting.
        m_bulletmarks fallback = Bulletmarks[0];
        fallback.isFlesh = false;
        place(fallback);
    }
}

void PlayerController::NotShootingGun() { isShootingGun = false; }

// Alerts each detection tag closer than minDist, except the player's own, and passes the player's
// position as the place of the noise. A tag at exactly minDist is left out.
void PlayerController::AlertAllNearbyNPCDetectionTags(float minDist, bool superScary) {
    const Vector3 here = transform().position();
    for (NPCDetectionTag* tag : engine::GameObject::findObjectsOfType<NPCDetectionTag>()) {
        if (tag == npcDetect.get()) continue;
        if (Vector3::distance(tag->transform().position(), here) < minDist) tag->Alert(here, superScary);
    }
}

// -- melee --

void PlayerController::AttackWithKnife() {
    // isAttackingKnife is shared with the shove, so a swing and a shove can't overlap. Being
    // slowed down prevents both, but a running block timer holds back just the swing.
    if (isAttackingKnife || timeUntilSlowDown > 0.0f || isBlockTimer > 0.0f) return;
    startSequence("attackingKnife", attackingKnife());
}

void PlayerController::ShovingTheTarget() {
    if (isAttackingKnife || timeUntilSlowDown > 0.0f) return;
    startSequence("shovingToAttract", shovingToAttract());
}

// Sweeps a sphere forward from the attack point, or from the player when there is none, and
// returns the nearest character other than the player. An empty handle means nothing was in reach.
engine::Ref<NPCDetectionTag> PlayerController::checkAttackCollider() {
    const engine::Transform* point = attackPoint.get();
    const Vector3 origin = point != nullptr ? point->position() : transform().position();
    const Vector3 here = transform().position();
    const float reach = hasBatInHand ? kBatReach : kHandReach;
    NPCDetectionTag* nearest = nullptr;
    float nearestDistance = 100.0f;
    for (const engine::RaycastHit& h :
         engine::Physics::sphereCastAll(origin, kSweepRadius, transform().forward(), reach)) {
        engine::GameObject* object = h.gameObject();
        // The handle of the character the collider belongs to: a body's collider may sit below its root.
        NPCDetectionTag* tag = object != nullptr ? object->getComponentInParent<NPCDetectionTag>() : nullptr;
        if (tag == nullptr || tag == npcDetect.get() || object == &gameObject()) continue;
        // Nearness is measured from the player to the character's tag, not from the attack point
        // or to the collider that was touched, so several colliders of one character count alike.
        const float distance = Vector3::distance(tag->transform().position(), here);
        if (distance < nearestDistance) {
            nearest = tag;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Decides whether a hit lands. A target dodges only if the player is in its view and it is able
// to, so an attack from behind can't be dodged. Otherwise the attacker is noted on whichever
// controllers the target has, and true tells the caller to deliver the hit.
bool PlayerController::strike(NPCDetectionTag& target) {
    if (target.isInNpcBodyFOV(npcDetect) && target.CanDodgeAttack()) {
        target.DodgeAttack();
        return false;
    }
    if (NPCController* npc = target.npcController.get()) npc->lastTargetAttacked = npcDetect;
    if (DarozurController* darozur = target.darozurController.get()) darozur->lastTargetAttacked = npcDetect;
    return true;
}

// One swing: pay stamina, drop the block, start the animation, wait until the weapon should
// arrive, then look for a target. A knife swing lasts 0.05 + 0.2 + 0.8 = 1.05 seconds and a bat
// swing 1.25; no other swing or shove starts in that time.
engine::Sequence PlayerController::attackingKnife() {
    if (StaminaMeter* stamina = stamMeter.get()) stamina->DeductStaminaMeter(0.2f);
    // The block is taken down completely, in flags, animator and collider, before the swing
    // begins.
    isBlocking = false;
    isAttackingKnife = true;
    isBlockTimer = 0.0f;
    if (engine::Animator* body = playerAnimModel.get(); body != nullptr && body->getBool("Blocking"))
        body->setBool("Blocking", false);
    show(blockCollider, false);
    co_await engine::seconds(0.05f);

    weaponTrigger(playerAnimModel, "Knife_Attack");
    if (engine::Animator* body = playerAnimModel.get())
        body->setFloat("Knife_Attack_Type", static_cast<float>(engine::Random::range(0, 2)));
    // Read once, so sound, delay and kind of hit stay consistent even if the weapon changes during
    // the wait.
    const bool bat = hasBatInHand;
    if (bat) {
        if (SoundManager* s = weaponSounds()) s->PlayBatSweep(transformOf(currentHoldingWeapon));
        co_await engine::seconds(0.4f);
    } else {
        if (SoundManager* s = weaponSounds()) s->PlayKnifeThrowSound();
        co_await engine::seconds(0.2f);
    }

    // The target is looked up at the moment of impact, not at the start, so someone who has
    // stepped away by then isn't hit. The raw pointer is used up before the next wait.
    if (NPCDetectionTag* target = checkAttackCollider().get(); target != nullptr && strike(*target)) {
        // The blood effect is the bleeding area's; reached by name so either side can change alone.
        gameObject().sendMessage("SpawnBloodFx");
        // The bat passes a value along with the message, the other weapons send it bare.
        if (bat) target->sendMessageUpwards("ScratchMe", engine::Value(1.0f), true);
        else target->sendMessageUpwards("ScratchMe");
    }
    co_await engine::seconds(0.8f);
    isAttackingKnife = false;
}

// Works like a swing without a weapon: target and dodge are checked after 0.2 seconds, and the
// whole move takes one second. The camera follows the head for that time, and the flag is taken
// back at the end.
engine::Sequence PlayerController::shovingToAttract() {
    if (StaminaMeter* stamina = stamMeter.get()) stamina->DeductStaminaMeter(0.2f);
    isAttackingKnife = true;
    if (CameraMotionController* rig = cameraMotionController.get()) rig->isFollowingPlayerHead = true;
    weaponTrigger(playerAnimModel, "pushNPC");
    co_await engine::seconds(0.2f);
    if (NPCDetectionTag* target = checkAttackCollider().get(); target != nullptr && strike(*target))
        target->sendMessageUpwards("GetsShoved");
    co_await engine::seconds(0.8f);
    if (CameraMotionController* rig = cameraMotionController.get()) rig->isFollowingPlayerHead = false;
    isAttackingKnife = false;
}

void PlayerController::GetBlockHit() {
    weaponTrigger(playerAnimModel, "BlockHit");
    if (SoundManager* s = weaponSounds()) s->PlayBatHitFloor(transformOf(currentHoldingWeapon));
    SpawnBlockWoodChipFx();
}

// Copies the first block particle object to its place in the hands. Position, rotation and scale
// are reset relative to the new parent, and the copy is switched on in case the template is
// inactive.
void PlayerController::SpawnBlockWoodChipFx() {
    const engine::GameObject* chips = blockParticles.empty() ? nullptr : blockParticles[0].get();
    engine::Transform* place = twoHandBlockParticlePlace.get();
    if (chips == nullptr || place == nullptr) return;
    engine::GameObject& copy = engine::instantiate(*chips, place);
    copy.transform().setLocalPosition(Vector3::zero());
    copy.transform().setLocalEulerAngles(Vector3::zero());
    copy.transform().setLocalScale(Vector3::one());
    copy.setActive(true);
}

// -- throws --

void PlayerController::ThrowBookAnim() {
    // Checked before the sound, so a refused throw stays silent.
    if (collectingPage || throwingBook) return;
    if (SoundManager* s = weaponSounds()) s->PlayKnifeThrowSound();
    startSequence("throwBook", throwBook());
}

void PlayerController::ThrowBrickAnim() {
    if (SoundManager* s = weaponSounds()) s->PlayKnifeThrowSound();
    if (throwingBrick) return;
    startSequence("throwBrick", throwBrick());
}

// Handles the animation and hand state only; ThrowBookByForce sends out the actual book. The hand
// is emptied at 0.6 seconds, and a new throw is possible after 1.1.
engine::Sequence PlayerController::throwBook() {
    throwingBook = true;
    weaponTrigger(playerAnimModel, "BookThrow");
    co_await engine::seconds(0.6f);
    show(bookObj, false);
    hasBookInHand = false;
    co_await engine::seconds(0.5f);
    throwingBook = false;
}

// The hand empties and the throw ends at the same moment, 0.6 seconds in. The flying brick is made
// by ThrowBrick, not here.
engine::Sequence PlayerController::throwBrick() {
    throwingBrick = true;
    weaponTrigger(playerAnimModel, "BrickThrow");
    co_await engine::seconds(0.6f);
    hasBrickInHand = false;
    hasBrickInRightHand = false;
    hasBrickInLeftHand = false;
    throwingBrick = false;
    show(holdedBrick, false);
}

// The hidden book's transform still serves as the starting point; the second throw position gives
// the other end. With fewer than two positions, the book is just hidden.
void PlayerController::ThrowBookByForce() {
    show(bookObj, false);
    PageSpawnManager* pages = PageSpawnManager::instance.get();
    if (pages == nullptr || bookObj.get() == nullptr || brickThrowPosition.size() < 2) return;
    pages->RespawnJournalForce(transformOf(bookObj), {transformOf(bookObj), brickThrowPosition[1]}, 2.0f);
}

void PlayerController::ThrowBrick() {
    const engine::GameObject* prefab = brickPrefab.get();
    const engine::Transform* from = brickThrowPosition.size() > 0 ? brickThrowPosition[0].get() : nullptr;
    const engine::Transform* to = brickThrowPosition.size() > 1 ? brickThrowPosition[1].get() : nullptr;
    if (prefab == nullptr || from == nullptr || to == nullptr) {
        engine::log::warning("PlayerController: the brick throw has no brick template or throw points.");
        return;
    }
    const engine::GameObject* held = holdedBrick.get();
    // The flying brick takes over the rotation of the one in the hand, so the change from one to
    // the other isn't visible.
    const Quaternion rotation = held != nullptr ? held->transform().rotation() : from->rotation();
    engine::GameObject& brick = engine::instantiate(*prefab, from->position(), rotation);
    if (engine::Rigidbody* body = brick.getComponent<engine::Rigidbody>())
        body->addForce((to->position() - from->position()).normalized() * 10.0f, engine::ForceMode::Impulse);
}

// -- pushing the antagonist and kicking the door she holds --

void PlayerController::PushEnemy() {
    if (DarozurController* darozur = darozurController.get()) {
        darozur->ReleaseBookFromHand();
        darozur->isPushedDown = true;
    }
    weaponTrigger(playerAnimModel, "Push");
    callLater("delayPushEnemy", 0.2f);
}

void PlayerController::delayPushEnemy() {
    if (DarozurController* darozur = darozurController.get()) darozur->GetsPushedDown(true);
}

void PlayerController::PushAway() {
    if (DarozurController* darozur = darozurController.get()) darozur->isPushedDown = true;
    weaponTrigger(playerAnimModel, "Push");
    delayPushAway();
}

void PlayerController::delayPushAway() {
    if (DarozurController* darozur = darozurController.get()) darozur->GetsPushedDown(false);
}

void PlayerController::KickDoor(engine::Ref<engine::GameObject> rayCastObject) {
    engine::GameObject* door = rayCastObject.get();
    // Stored in a member because the delayed call takes no argument. An object without the
    // component, or none at all, clears it, and delayDoorBash then stops after its sound.
    currentDoorToBash = door != nullptr ? door->getComponent<AIInteractibleObject>() : nullptr;
    weaponTrigger(playerAnimModel, "Kick");
    callLater("delayDoorBash", 0.25f);
}

// The sound plays for any kick; the rest needs both a door and the antagonist.
void PlayerController::delayDoorBash() {
    if (SoundManager* s = weaponSounds()) s->PlayDoorBreak();
    AIInteractibleObject* door = currentDoorToBash.get();
    DarozurController* darozur = darozurController.get();
    if (door == nullptr || darozur == nullptr) return;
    const DynamicNode* node = door->gameObject().getComponent<DynamicNode>();
    const bool side = node != nullptr && node->isSide;
    DynamicObject* dynamic = door->gameObject().getComponent<DynamicObject>();
    // The count is kept on the antagonist, not on the door, so kicks against different doors add
    // up. Kicks 1 and 2 shake the door, play a voice line and extend her waiting timer by 20; from
    // the third on, the door is shaken and unjammed.
    const int kicks = ++darozur->numberOfTimeHoldedDoorKicked;
    if (kicks > 2) {
        if (dynamic != nullptr) {
            dynamic->ShakeDoor(side);
            dynamic->UnjamDoor();
        }
        return;
    }
    if (DarozurFacialControl* face = darozur->gameObject().getComponentInChildren<DarozurFacialControl>())
        face->PlayVoiceNumber(kicks == 1 ? 20 : 28);
    if (DarozurMoodController* mood = darozur->mood.get()) mood->waitingExpireTimer += 20.0f;
    weaponTrigger(darozur->anim, "holdDoorFeedback");
    if (dynamic != nullptr) dynamic->ShakeDoor(side);
}

void PlayerController::describeWeapons(engine::TypeInfo<PlayerController>& t) {
    using P = PlayerController;
    // Methods started through callLater, such as HoldGun, NotShootingGun, delayPushEnemy and
    // delayDoorBash, are named there by string. Renaming one means changing the string here and at
    // its call as well, since the compiler doesn't compare them.
    t.field("currentHoldingWeapon", &P::currentHoldingWeapon);
    t.field("gunEmptyClicked", &P::gunEmptyClicked);
    t.field("gunHitLayerMask", &P::gunHitLayerMask);
    t.field("attackPoint", &P::attackPoint);
    t.field("holdedBrick", &P::holdedBrick);
    t.field("brickPrefab", &P::brickPrefab);
    t.field("brickThrowPosition", &P::brickThrowPosition);
    t.field("currentDoorToBash", &P::currentDoorToBash);
    t.field("playerActionAnimationName", &P::playerActionAnimationName);
    t.field("afterActionFinishedEvent", &P::afterActionFinishedEvent);
    t.method("TakeGun", &P::TakeGun);
    t.method("TakeKnife", &P::TakeKnife);
    t.method("TakeBat", &P::TakeBat);
    t.method("TakeScissor", &P::TakeScissor);
    t.method("DropCurrentHoldingWeapon", &P::DropCurrentHoldingWeapon);
    t.method("PlayCheckGunAction", &P::PlayCheckGunAction);
    t.method("HoldGun", &P::HoldGun);
    t.method("FireOnePellet", &P::FireOnePellet);
    t.method("NotShootingGun", &P::NotShootingGun);
    t.method("ShovingTheTarget", &P::ShovingTheTarget);
    t.method("checkAttackCollider", &P::checkAttackCollider);
    t.method("GetBlockHit", &P::GetBlockHit);
    t.method("SpawnBlockWoodChipFx", &P::SpawnBlockWoodChipFx);
    t.method("ThrowBookByForce", &P::ThrowBookByForce);
    t.method("ThrowBrick", &P::ThrowBrick);
    t.method("PushEnemy", &P::PushEnemy);
    t.method("delayPushEnemy", &P::delayPushEnemy);
    t.method("PushAway", &P::PushAway);
    t.method("delayPushAway", &P::delayPushAway);
    t.method("KickDoor", &P::KickDoor);
    t.method("delayDoorBash", &P::delayDoorBash);
    t.sequence("attackingKnife", &P::attackingKnife);
    t.sequence("shovingToAttract", &P::shovingToAttract);
    t.sequence("playActionAnimation", &P::playActionAnimation);
    t.sequence("throwBook", &P::throwBook);
    t.sequence("throwBrick", &P::throwBrick);
}
