// Dragging: the grab toggle, the aiming ray, holding by velocity, turning, the wheel, drop and throw.
#include "game/items/drag_rigidbody.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/field_codecs.hpp"
#include "engine/core/layer_mask.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/framework/input_controller.hpp"
#include "game/framework/script_manager.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/drag_distance.hpp"
#include "game/items/interact_manager.hpp"
#include "game/items/item_switcher.hpp"
#include "game/items/rig_sway.hpp"
#include "game/player/player_functions.hpp"

namespace {

/// A turn angle from one mouse axis: nothing within the dead zone.
float turnAngle(float axis, float deadzone, float speed) { return std::fabs(axis) > deadzone ? axis * speed : 0.0f; }

}  // namespace

// Looked up on each call and may be null, so callers test it.
ScriptManager* DragRigidbody::registry() const { return getComponent<ScriptManager>(); }

// Fills only the references that are still empty. onFrame calls it too, so something that appears
// after onCreate is still found.
void DragRigidbody::findReferences() {
    if (!playerCam) playerCam = engine::Camera::main();
    if (!interact) interact = getComponent<InteractManager>();
    if (!playerFunctions) playerFunctions = getComponent<PlayerFunctions>();
    // the registry is asked only while one of them is missing
    if (!inputManager || !gameManager || !itemSwitcher) {
        if (ScriptManager* r = registry()) {
            if (!inputManager) inputManager = r->GetScript<InputController>();
            if (!gameManager) gameManager = r->GetScript<ZEMT_GameManager>();
            if (!itemSwitcher) itemSwitcher = r->GetScript<ItemSwitcher>();
        }
    }
    if (!delayEffect) delayEffect = rigSway(gameObject());
}

void DragRigidbody::onCreate() { findReferences(); }

// Looks for the main camera again when the stored one is gone. The result can still be null.
engine::Camera* DragRigidbody::camera() {
    if (!playerCam) playerCam = engine::Camera::main();
    return playerCam.get();
}

// The order matters: keys are read, the grab toggle is applied, the object is picked, held or
// dropped, then thrown, and aim() runs last. The toggle and the pick therefore work with the
// target that aim() found in the frame before.
void DragRigidbody::onFrame() {
    findReferences();
    InputController* input = inputManager.get();
    if (input != nullptr && input->HasInputs()) {
        GrabButton = input->GetInput("Pickup");
        ThrowButton = input->GetInput("Throw");
        rotateObject = input->GetInput("Fire");
    }
    ZEMT_GameManager* gm = gameManager.get();
    // Copied before the pause test, so both managers keep the right value during a pause. A pick
    // or drop further down reaches them at the next frame.
    if (gm != nullptr) gm->isHeld = isObjectHeld;
    if (InteractManager* im = interact.get()) im->isHeld = isObjectHeld;
    if (gm != nullptr && gm->isPaused) return;

    // The key counts only with a target known and the anti-spam wait over. During the wait
    // isPressed keeps its value, and the first frame after it clears it.
    if (objectRaycast && !antiSpam) {
        if (engine::Input::getKeyDown(GrabButton)) {
            if (isPressed) {
                isPressed = false;
            } else {
                // One press turns the wish to hold on, the next turns it off. isPressed marks the
                // press as used until a frame without a new one.
                GrabObject = !GrabObject;
                isPressed = true;
            }
        } else {
            isPressed = false;
        }
    }

    // GrabObject is what the player wants and isObjectHeld is what is so. Wanted but not held
    // tries a pick, wanted and held moves the object, held but no longer wanted drops it.
    if (GrabObject) {
        if (isObjectHeld) {
            HoldObject();
        } else {
            TryPickObject();
        }
    } else if (isObjectHeld) {
        DropObject();
    }

    if (engine::Input::getKey(ThrowButton) && isObjectHeld) {
        isObjectHeld = false;
        // Remembers that PlayerFunctions is still off after the throw. The branch below turns it
        // on by looking at the key's state, not at a release event, so a key let go during a pause
        // is noticed afterwards.
        throwPressed = true;
        ThrowObject();
    } else if (throwPressed && !engine::Input::getKey(ThrowButton)) {
        if (PlayerFunctions* f = playerFunctions.get()) f->setEnabled(true);
        throwPressed = false;
    }

    aim();
}

// Finds the grabbable object at the centre of the view, then turns and zooms the held one. Without
// a camera nothing changes, not even the last target.
void DragRigidbody::aim() {
    engine::Camera* cam = camera();
    if (cam == nullptr) return;
    const engine::Ray ray = cam->viewportPointToRay({0.5f, 0.5f, 0.0f});
    // The minus sign reverses the turn about the view's up axis. With a dead zone of 0.1 and a
    // speed of 10, an axis value of 0.5 gives -5 degrees and 0.1 gives none.
    const float turnUp = -turnAngle(engine::Input::getAxis("Mouse X"), rotationDeadzone, rotateSpeed);
    const float turnRight = turnAngle(engine::Input::getAxis("Mouse Y"), rotationDeadzone, rotateSpeed);
    ZEMT_GameManager* gm = gameManager.get();
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(ray, hit, PickupRange, CullLayers)) {
        // tryPickupObject stays true from a successful pick until release(). The target is kept
        // for that time even if the ray slips off the object; otherwise the toggle in onFrame,
        // which needs a target, could not drop it.
        if (!tryPickupObject) {
            objectRaycast = nullptr;
            if (gm != nullptr) gm->canGrab = false;
        }
        // turning and zooming pause while the ray meets nothing
        return;
    }
    engine::GameObject* target = hit.gameObject();
    if (target != nullptr && target->layer() == engine::LayerMask::nameToLayer(GrabLayerName)) {
        if (target->tag() == GrabTag || target->tag() == OnlyGrabTag) {
            // This may change to another object during a carry. What is carried stays in
            // objectHeld, so the ray crossing a second grabbable does not swap them.
            objectRaycast = target;
            if (gm != nullptr) gm->canGrab = true;
        }
    } else if (!tryPickupObject) {
        objectRaycast = nullptr;
        if (gm != nullptr) gm->canGrab = false;
    }

    engine::GameObject* held = objectHeld.get();
    if (!isObjectHeld || held == nullptr) return;
    engine::Rigidbody* body = held->getComponent<engine::Rigidbody>();
    const engine::Transform& view = cam->transform();
    if (engine::Input::getKey(rotateObject) && enableObjectRotation) {
        // Keeps physics from spinning the body against the turn made here, also when the
        // FreezeRotation setting is off. It stays frozen until release().
        if (body != nullptr) body->setFreezeRotation(true);
        engine::Transform& t = held->transform();
        // The new turn is multiplied on the left, so the object turns about the camera's axes and
        // follows the mouse the same way however it already lies. The second line builds on the
        // result of this one.
        t.setRotation(engine::Quaternion::angleAxis(turnUp, view.up()) * t.rotation());
        t.setRotation(engine::Quaternion::angleAxis(turnRight, view.right()) * t.rotation());
    }
    if (enableObjectZooming) {
        // Also pulls in a distance that TryPickObject set outside the bounds, such as one from
        // DragDistance.
        distance = std::clamp(distance, minDistanceZoom, maxDistanceZoom);
        const float wheel = engine::Input::getAxis("Mouse ScrollWheel");
        // one step may overshoot a bound until the next frame's clamp
        if ((wheel > 0.0f && distance < maxDistanceZoom) || (wheel < 0.0f && distance > minDistanceZoom)) {
            // With a maximum of 3, a distance of 2.9, a wheel value of 0.1 and a speed of 3 give
            // 3.2. HoldObject uses that once in the next frame, then the clamp brings it back to
            // 3.
            distance += wheel * objectZoomSpeed;
        }
    }
}

// Works on the collider of the rig's root object, the player's body. Ignoring the pair keeps a
// carried object from pushing the player; release() turns the contact on again. Nothing happens if
// either collider is missing.
void DragRigidbody::setPlayerCollision(engine::GameObject& object, bool ignore) {
    engine::Collider* own = object.getComponent<engine::Collider>();
    engine::Collider* player = transform().root().gameObject().getComponent<engine::Collider>();
    if (own != nullptr && player != nullptr) engine::Physics::ignoreCollision(*own, *player, ignore);
}

// Turns the aimed object into the held one. The anti-spam wait starts before the target is
// checked, so a failed pick also blocks the grab key for a while.
void DragRigidbody::TryPickObject() {
    tryPickupObject = true;
    startSequence("AntiSpam", AntiSpam());
    engine::GameObject* target = objectRaycast.get();
    engine::Rigidbody* body = target != nullptr ? target->getComponent<engine::Rigidbody>() : nullptr;
    if (body == nullptr) {
        // Nothing is taken; the toggle goes back so that the next press tries again rather than
        // restarting the anti-spam wait every frame.
        GrabObject = false;
        tryPickupObject = false;
        return;
    }
    objectHeld = target;
    // Without the pull, distance keeps the value it had from before.
    if (enableObjectPull) {
        if (const DragDistance* fixed = target->getComponent<DragDistance>()) {
            distance = fixed->dragDistance;
        } else {
            distance = engine::Vector3::distance(transform().position(), target->transform().position());
            // Something picked up near the far limit is brought close. With bounds of 1.5 and 3,
            // an object at 2.4 is held at 1.75, while one at 1.8 stays at 1.8.
            if (distance > maxDistanceZoom - 1.0f) distance = minDistanceZoom + 0.25f;
        }
    }
    // HoldObject steers by velocity: gravity would drag the object below its target point, and a
    // kinematic body would not follow a velocity. release() turns gravity back on but does not
    // make the body kinematic again.
    body->setUseGravity(false);
    if (body->isKinematic()) body->setIsKinematic(false);
    body->setFreezeRotation(FreezeRotation);
    if (fixedHold) {
        // Stored before the parent changes and even without a camera, because release() sets this
        // parent back whenever fixedHold is on.
        oldParent = target->transform().parent();
        if (engine::Camera* cam = camera()) target->transform().setParent(&cam->transform());
    }
    // The weapon, sway, crosshair, script and collision switches from here on are set back in
    // release(); a new one added here needs its counterpart there. PlayerFunctions is the
    // exception: DropObject turns it on, or onFrame once the throw key is up.
    if (dragHideWeapon) {
        if (ItemSwitcher* items = itemSwitcher.get()) items->Ladder(true);
    }
    if (DelayEffect* sway = delayEffect.get()) sway->isEnabled = false;
    if (ZEMT_GameManager* gm = gameManager.get()) {
        gm->isOverlapping = true;
        gm->ShowGrabSprites();
        gm->HideSprites(hideType::Examine);
        gm->isGrabbed = true;
    }
    if (InteractManager* im = interact.get()) im->CrosshairVisible(false);
    if (PlayerFunctions* f = playerFunctions.get()) f->setEnabled(false);
    if (ScriptManager* r = registry()) r->SetScriptEnabledGlobal = false;
    setPlayerCollision(*target, true);
    target->sendMessage("OnRigidbodyDrag");
    // The sequence waits a second before it first reads isObjectHeld, so it can be started ahead
    // of the line that sets the flag.
    startSequence("CheckObjectDistance", CheckObjectDistance());
    isObjectHeld = true;
}

void DragRigidbody::HoldObject() {
    if (ZEMT_GameManager* gm = gameManager.get()) gm->HideSprites(hideType::Interact);
    engine::GameObject* held = objectHeld.get();
    engine::Camera* cam = camera();
    if (held == nullptr || cam == nullptr) {
        // the object went away in the hand: let go of everything it held
        DropObject();
        return;
    }
    const engine::Ray ray = cam->viewportPointToRay({0.5f, 0.5f, 0.0f});
    // The target point lies on the view's centre line, distance metres from the camera.
    const engine::Vector3 target = cam->transform().position() + ray.direction * distance;
    if (engine::Rigidbody* body = held->getComponent<engine::Rigidbody>()) {
        // The speed falls as the gap closes, so the object settles instead of swinging past. With
        // DragSpeed 10, a gap of 0.2 m gives 2 m/s.
        body->setVelocity((target - held->transform().position()) * DragSpeed);
    }
}

// Undoes the pick and returns the freed body so that ThrowObject can push it, or null if the
// object or its rigid body is missing. PlayerFunctions is left to the callers, since a drop and a
// throw turn it on at different times.
engine::Rigidbody* DragRigidbody::release() {
    if (ZEMT_GameManager* gm = gameManager.get()) {
        gm->isOverlapping = false;
        gm->isGrabbed = false;
        gm->HideSprites(hideType::Grab);
    }
    if (InteractManager* im = interact.get()) im->CrosshairVisible(true);
    engine::GameObject* held = objectHeld.get();
    engine::Rigidbody* body = held != nullptr ? held->getComponent<engine::Rigidbody>() : nullptr;
    if (body != nullptr) {
        body->setUseGravity(true);
        body->setFreezeRotation(false);
    }
    if (held != nullptr) {
        setPlayerCollision(*held, false);
        held->sendMessage("OnRigidbodyRelease");
        if (fixedHold) held->transform().setParent(oldParent.get());
    }
    if (ScriptManager* r = registry()) r->SetScriptEnabledGlobal = true;
    if (dragHideWeapon) {
        if (ItemSwitcher* items = itemSwitcher.get()) items->Ladder(false);
    }
    if (DelayEffect* sway = delayEffect.get()) sway->isEnabled = true;
    objectRaycast = nullptr;
    objectHeld = nullptr;
    // Needed for releases that do not come from the grab key, such as a throw or an object too far
    // away. If it stayed true, onFrame would go on trying to pick something up.
    GrabObject = false;
    isObjectHeld = false;
    tryPickupObject = false;
    isPressed = false;
    return body;
}

void DragRigidbody::DropObject() {
    release();
    if (PlayerFunctions* f = playerFunctions.get()) f->setEnabled(true);
}

void DragRigidbody::ThrowObject() {
    engine::Camera* cam = camera();
    engine::Rigidbody* body = release();
    // lean and zoom come back only once the throw key is let go
    if (body != nullptr && cam != nullptr) {
        // The impulse comes after release(), when gravity is on and rotation is free again. A
        // ThrowStrength of 50 makes an impulse of 1000, which adds 20 m/s to a body of mass 50.
        body->addForce(cam->transform().forward() * ThrowStrength * 20.0f, engine::ForceMode::Impulse);
    }
}

engine::Sequence DragRigidbody::AntiSpam() {
    antiSpam = true;
    co_await engine::seconds(spamWaitTime);
    antiSpam = false;
}

// Lets go of an object that cannot keep up, for instance one stuck behind a wall while the player
// walks on. The first second is not checked, which gives the object time to come to the hand.
engine::Sequence DragRigidbody::CheckObjectDistance() {
    co_await engine::seconds(1.0f);
    while (isObjectHeld) {
        engine::GameObject* held = objectHeld.get();
        engine::Camera* cam = camera();
        // A missing object or camera is passed over here, as HoldObject deals with both.
        if (held != nullptr && cam != nullptr &&
            engine::Vector3::distance(held->transform().position(), cam->transform().position()) > maxDistanceGrab) {
            DropObject();
            break;
        }
        co_await engine::nextFrame();
    }
}

// Registers the settings and also the running state, such as isObjectHeld and oldParent, by name.
// The two sequence names match the ones TryPickObject passes to startSequence.
void DragRigidbody::describe(engine::TypeInfo<DragRigidbody>& t) {
    using D = DragRigidbody;
    t.field("CullLayers", &D::CullLayers);
    t.field("GrabLayerName", &D::GrabLayerName);
    t.field("GrabTag", &D::GrabTag);
    t.field("OnlyGrabTag", &D::OnlyGrabTag);
    t.field("PickupRange", &D::PickupRange);
    t.field("ThrowStrength", &D::ThrowStrength);
    t.field("DragSpeed", &D::DragSpeed);
    t.field("minDistanceZoom", &D::minDistanceZoom);
    t.field("maxDistanceZoom", &D::maxDistanceZoom);
    t.field("maxDistanceGrab", &D::maxDistanceGrab);
    t.field("spamWaitTime", &D::spamWaitTime);
    t.field("rotateSpeed", &D::rotateSpeed);
    t.field("rotationDeadzone", &D::rotationDeadzone);
    t.field("objectZoomSpeed", &D::objectZoomSpeed);
    t.field("FreezeRotation", &D::FreezeRotation);
    t.field("enableObjectPull", &D::enableObjectPull);
    t.field("enableObjectRotation", &D::enableObjectRotation);
    t.field("enableObjectZooming", &D::enableObjectZooming);
    t.field("dragHideWeapon", &D::dragHideWeapon);
    t.field("fixedHold", &D::fixedHold);
    t.field("objectHeld", &D::objectHeld);
    t.field("objectRaycast", &D::objectRaycast);
    t.field("distance", &D::distance);
    t.field("oldParent", &D::oldParent);
    t.field("GrabObject", &D::GrabObject);
    t.field("isObjectHeld", &D::isObjectHeld);
    t.field("tryPickupObject", &D::tryPickupObject);
    t.field("isPressed", &D::isPressed);
    t.field("throwPressed", &D::throwPressed);
    t.field("antiSpam", &D::antiSpam);
    t.field("GrabButton", &D::GrabButton);
    t.field("ThrowButton", &D::ThrowButton);
    t.field("rotateObject", &D::rotateObject);
    t.field("playerCam", &D::playerCam);
    t.field("interact", &D::interact);
    t.field("inputManager", &D::inputManager);
    t.field("gameManager", &D::gameManager);
    t.field("playerFunctions", &D::playerFunctions);
    t.field("itemSwitcher", &D::itemSwitcher);
    t.field("delayEffect", &D::delayEffect);
    t.method("CheckHold", &D::CheckHold);
    t.method("TryPickObject", &D::TryPickObject);
    t.method("HoldObject", &D::HoldObject);
    t.method("DropObject", &D::DropObject);
    t.method("ThrowObject", &D::ThrowObject);
    t.sequence("AntiSpam", &D::AntiSpam);
    t.sequence("CheckObjectDistance", &D::CheckObjectDistance);
}
