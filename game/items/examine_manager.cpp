// Examining: the toggle, the aiming ray, the first phase, holding, reading, the name, put back and take.
#include "game/items/examine_manager.hpp"

#include <cmath>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/layer_mask.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/framework/input_controller.hpp"
#include "game/framework/script_manager.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/drag_rigidbody.hpp"
#include "game/items/examine_item.hpp"
#include "game/items/rig_sway.hpp"
#include "game/items/ui_floating_item.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_functions.hpp"

namespace {

// An axis value inside the deadzone, its edge included, gives no turn, so tiny mouse noise doesn't
// make the object creep. Beyond it the whole value counts, with nothing subtracted: at deadzone
// 0.1 and speed 10, an axis of 0.05 gives 0 and one of -0.5 gives -5 degrees.
float examineTurnAngle(float axis, float deadzone, float speed) { return std::fabs(axis) > deadzone ? axis * speed : 0.0f; }

}  // namespace

ScriptManager* ExamineManager::registry() const { return getComponent<ScriptManager>(); }

// Searches again whenever the stored handle is empty, so a main camera replaced during play is
// picked up. The result can still be null, and each caller tests it.
engine::Camera* ExamineManager::camera() {
    if (!mainCamera) mainCamera = engine::Camera::main();
    return mainCamera.get();
}

// The icon component sits on the game manager's object, not on the rig, so it is null when either
// of the two is absent.
UIFloatingItem* ExamineManager::floatingIcons() const {
    const ZEMT_GameManager* gm = gameManager.get();
    return gm != nullptr ? gm->getComponent<UIFloatingItem>() : nullptr;
}

// Fills the handles once. The registry, InteractManager and PlayerFunctions must sit on this
// object, and the test for them comes first so that nothing is half set up. The other handles may
// stay empty, which is why the later code tests each one before use.
void ExamineManager::onFirstFrame() {
    ScriptManager* r = registry();
    if (r == nullptr || getComponent<InteractManager>() == nullptr || getComponent<PlayerFunctions>() == nullptr) {
        engine::log::error("Missing one or more scripts in " + gameObject().name());
        missingScripts_ = true;
        return;
    }
    inputManager = r->GetScript<InputController>();
    gameManager = r->GetScript<ZEMT_GameManager>();
    interact = getComponent<InteractManager>();
    playerFunctions = getComponent<PlayerFunctions>();
    dragRigidbody = getComponent<DragRigidbody>();
    if (ZEMT_GameManager* gm = gameManager.get()) {
        paperUI = gm->PaperTextUI;
        paperText = gm->PaperReadText;
    }
    // A sway already assigned is kept; the rig is searched only to fill an empty handle.
    if (!delayEffect) delayEffect = rigSway(gameObject());
    mainCamera = engine::Camera::main();
    if (engine::Behaviour* blur = r->ArmsCameraBlur.get()) armsCamera = blur->getComponent<engine::Camera>();
    // Must be read before the first examination replaces the masks, since endExamination writes
    // these values back. Code that changes a camera's mask during play has to update them too, or
    // the end of the next examination undoes its change.
    if (engine::Camera* cam = mainCamera.get()) DefaultMainCamMask = cam->cullingMask;
    if (engine::Camera* arms = armsCamera.get()) DefaultArmsCamMask = arms->cullingMask;
}

// Runs the toggle, then one phase, then the aim. The pair isExaminig and isObjectHeld picks the
// phase: on and not held lifts, on and held holds, off and held puts back. The toggle works on the
// target that aim found in the previous frame.
void ExamineManager::onFrame() {
    // without its companions the component stays idle; the first frame said why
    if (missingScripts_) return;
    InputController* input = inputManager.get();
    // Read every frame and ahead of the pause test, so a changed binding takes effect without a
    // restart. While there are no inputs the last known keys stay in force.
    if (input != nullptr && input->HasInputs()) {
        useKey = input->GetInput("Use");
        grabKey = input->GetInput("Pickup");
        readKey = input->GetInput("Read");
        rotateKey = input->GetInput("Fire");
    }
    const DragRigidbody* drag = dragRigidbody.get();
    otherHeld = drag != nullptr && drag->isObjectHeld;
    ZEMT_GameManager* gm = gameManager.get();
    // A pause leaves the flags and the held object as they are, so an examination carries on
    // afterwards from the same state.
    if (gm != nullptr && gm->isPaused) return;

    // No toggle without a target or during the anti-spam wait. The same key also ends an
    // examination, which works because aim keeps the target while tryExamine is set.
    if (objectRaycast && examinedItem && !antiSpam) {
        if (engine::Input::getKeyDown(grabKey)) {
            // isPressed marks a press that has been answered; a later frame without a new press
            // clears it. While the drag component holds something, a fresh press does nothing
            // here.
            if (isPressed) {
                isPressed = false;
            } else if (!otherHeld) {
                isPressed = true;
                isExaminig = !isExaminig;
            }
        } else {
            isPressed = false;
        }
    }

    if (isExaminig) {
        if (isObjectHeld) {
            HoldObject();
        } else {
            FirstPhase();
        }
    } else if (isObjectHeld) {
        DropObject();
    }

    aim();
    // The horizontal axis is negated: with an axis of 0.5 and a speed of 10 the turn about the
    // camera's up axis is -5 degrees, while the same vertical movement gives +5 about its right
    // axis.
    const float turnUp = -examineTurnAngle(engine::Input::getAxis("Mouse X"), rotationDeadzone, rotateSpeed);
    const float turnRight = examineTurnAngle(engine::Input::getAxis("Mouse Y"), rotationDeadzone, rotateSpeed);
    if (isObjectHeld) heldFrame(turnUp, turnRight);
}

// Casts through the middle of the viewport. The ray is stored even when it hits nothing, because
// HoldObject needs its direction to place the object.
void ExamineManager::aim() {
    engine::Camera* cam = camera();
    if (cam == nullptr) return;
    const engine::Ray ray = cam->viewportPointToRay({0.5f, 0.5f, 0.0f});
    playerAim.origin = ray.origin;
    playerAim.direction = ray.direction;
    engine::RaycastHit hit;
    engine::GameObject* target = nullptr;
    if (engine::Physics::raycast(ray, hit, PickupRange, CullLayers)) target = hit.gameObject();
    // Layer and tag must both match. The target may lack an ExamineItem; examinedItem is then null
    // and the toggle in onFrame ignores it.
    if (target != nullptr && target->layer() == engine::LayerMask::nameToLayer(InteractLayer) &&
        (target->tag() == TagExamine || target->tag() == TagExaminePaper)) {
        objectRaycast = target;
        examinedItem = target->getComponent<ExamineItem>();
    } else if (!tryExamine) {
        // A miss clears the target only outside an examination. A lifted object leaves the
        // interact layer, so without the tryExamine test its own target would be lost the moment
        // it was picked up.
        objectRaycast = nullptr;
        examinedItem = nullptr;
    }
}

void ExamineManager::heldFrame(float turnUp, float turnRight) {
    engine::GameObject* held = objectHeld.get();
    engine::Camera* cam = camera();
    if (held == nullptr || cam == nullptr) return;
    // Turning is off while a paper is being read, so the page stays as it was behind the text.
    if (engine::Input::getKey(rotateKey) && !isReading) {
        engine::Transform& t = held->transform();
        const engine::Transform& view = cam->transform();
        // Multiplying from the left turns about the camera's axes in world space, so a mouse
        // movement looks the same however the object already lies. The second turn builds on the
        // result of the first.
        t.setRotation(engine::Quaternion::angleAxis(turnUp, view.up()) * t.rotation());
        t.setRotation(engine::Quaternion::angleAxis(turnRight, view.right()) * t.rotation());
    }
    const ExamineItem* item = examinedItem.get();
    if (isPaper) {
        // One press switches reading once; isPressedRead blocks a repeat until a frame passes
        // without a new press.
        if (engine::Input::getKeyDown(readKey)) {
            if (!isPressedRead) {
                isReading = !isReading;
                isPressedRead = true;
            }
        } else {
            isPressedRead = false;
        }
        // Written on every held frame, so the panel simply follows isReading. The text is copied
        // only while reading, straight from the item.
        if (engine::GameObject* panel = paperUI.get()) panel->setActive(isReading);
        if (engine::Text* text = paperText.get(); text != nullptr && isReading && item != nullptr) {
            text->text = item->paperReadText;
            text->fontSize = item->textSize;
        }
    }
    // Kept last because a use can end the examination, which empties objectHeld and examinedItem.
    if (item != nullptr && item->isUsable) useFromView();
}

// Shares isPressed with the toggle in onFrame. If use and pickup are bound to one key, the press
// that lifts the object has already set the flag, so it can't also use the object in the same
// frame.
void ExamineManager::useFromView() {
    if (!engine::Input::getKeyDown(useKey)) {
        isPressed = false;
        return;
    }
    if (isPressed) return;
    isPressed = true;
    // A separate handle, so the outcome can be judged on the object that was used even if
    // objectRaycast changes during Interact.
    engine::Ref<engine::GameObject> used = objectRaycast;
    if (InteractManager* im = interact.get()) im->Interact(used);
    // A refused take (a full inventory, full health, a mask off Hard) leaves the object where it
    // was: it goes back as on a put back rather than staying on the examine layer out of reach.
    engine::GameObject* object = used.get();
    // The object counts as taken if it is gone, inactive, waiting to be destroyed, or has no
    // enabled collider. The pending test is needed since such an object can still be reached
    // through its handle.
    const engine::Collider* collider = object != nullptr ? object->getComponent<engine::Collider>() : nullptr;
    const bool stillThere = object != nullptr && object->activeInHierarchy() && !object->isDestroyPending() &&
                            collider != nullptr && collider->enabled();
    if (stillThere) {
        DropObject();
    } else {
        takeObject();
    }
}

void ExamineManager::ExamineObject(std::string ExamineName) { startSequence("DoExamine", DoExamine(std::move(ExamineName))); }

// The items are gathered before the wait and held by handle, so one destroyed in the meantime is
// skipped. The name is taken by value because the sequence outlives the call that started it. A
// put back or a take stops the sequence, and an item let go too early stays unmarked.
engine::Sequence ExamineManager::DoExamine(std::string ExamineName) {
    std::vector<engine::Ref<ExamineItem>> named;
    for (ExamineItem* item : engine::GameObject::findObjectsOfType<ExamineItem>()) {
        if (item->examineObjectName == ExamineName) named.emplace_back(item);
    }
    co_await engine::seconds(timeToExamine);
    if (ZEMT_GameManager* gm = gameManager.get()) gm->ShowExamineText(ExamineName);
    for (const engine::Ref<ExamineItem>& item : named) {
        if (ExamineItem* i = item.get()) i->isExamined = true;
    }
}

// Works on the object and its children alike, for both directions. No earlier state is stored:
// with examining false, shadows become On and the non-mesh colliders solid.
void ExamineManager::setExamineState(engine::GameObject& object, int layer, bool examining) {
    for (engine::MeshRenderer* mesh : object.getComponentsInChildren<engine::MeshRenderer>(true)) {
        mesh->gameObject().setLayer(layer);
        mesh->shadowCastingMode = examining ? engine::ShadowCastingMode::Off : engine::ShadowCastingMode::On;
    }
    for (engine::Collider* collider : object.getComponentsInChildren<engine::Collider>(true)) {
        if (dynamic_cast<engine::MeshCollider*>(collider) == nullptr) collider->setIsTrigger(examining);
    }
}

// Runs for one frame per examination. The early exits switch the toggle and tryExamine off again,
// and the object is altered only after the last of them.
void ExamineManager::FirstPhase() {
    tryExamine = true;
    engine::GameObject* object = objectRaycast.get();
    if (object == nullptr || (object->tag() != TagExamine && object->tag() != TagExaminePaper)) {
        isExaminig = false;
        tryExamine = false;
        return;
    }
    // Kept as a member because heldFrame and DropObject choose their behaviour by it later.
    isPaper = object->tag() == TagExaminePaper;
    // Started before the Rigidbody test, so a failed lift also has to wait before the next try.
    startSequence("AntiSpam", AntiSpam());
    engine::Rigidbody* body = object->getComponent<engine::Rigidbody>();
    if (body == nullptr) {
        engine::log::error(object->name() + " need Rigidbody Component to pickup");
        // the toggle goes back, so the line comes once per press and not every frame
        isExaminig = false;
        tryExamine = false;
        return;
    }
    ZEMT_GameManager* gm = gameManager.get();
    if (ExamineItem* item = examinedItem.get()) {
        if (!isPaper) {
            // A name already shown appears at once; a new one goes through the delayed sequence.
            // Papers show no name.
            if (item->isExamined) {
                if (gm != nullptr) gm->ShowExamineText(item->examineObjectName);
            } else {
                ExamineObject(item->examineObjectName);
            }
        }
        distance = item->examineDistance;
        if (item->examineSound) engine::AudioSource::playClipAtPoint(item->examineSound, object->transform().position(), 0.75f);
    }
    // The pose must be stored before the paper turn below and before HoldObject moves the object,
    // since DropObject returns it to exactly this place.
    objectPosition = object->transform().position();
    objectRotation = object->transform().rotation();
    if (engine::Collider* own = object->getComponent<engine::Collider>()) own->setIsTrigger(true);
    if (UIFloatingItem* icons = floatingIcons(); icons != nullptr && icons->IsMarked(*object)) icons->SetItemVisible(object, false);
    // The layer changes together with the camera masks that follow, which decide what each camera
    // draws during the examination.
    setExamineState(*object, engine::LayerMask::nameToLayer("Examine"), true);
    if (engine::Camera* cam = camera()) cam->cullingMask = ExamineMainCamMask;
    if (engine::Camera* arms = armsCamera.get()) arms->cullingMask = ExamineArmsCamMask;
    const ExamineItem* item = examinedItem.get();
    if (gm != nullptr) {
        if (isPaper) {
            gm->ShowExamineSprites(readKey, "Read");
        } else {
            gm->ShowExamineSprites(true, item != nullptr && item->isUsable, true, "Take");
        }
    }
    engine::GameObject& root = transform().root().gameObject();
    engine::Collider* rootCollider = root.getComponent<engine::Collider>();
    const PlayerController* pc = gm != nullptr ? gm->playerController.get() : nullptr;
    engine::Collider* controller = pc != nullptr ? pc->controller.get() : nullptr;
    // Ignores contacts between every collider of the object and the player's controller, so that
    // an object held close can't push the player. The rig root's collider is handled separately
    // below, for the object's own collider only.
    if (controller != nullptr) {
        for (engine::Collider* collider : object->getComponentsInChildren<engine::Collider>(true)) {
            engine::Physics::ignoreCollision(*collider, *controller, true);
        }
    }
    if (engine::Collider* own = object->getComponent<engine::Collider>(); own != nullptr && rootCollider != nullptr) {
        engine::Physics::ignoreCollision(*own, *rootCollider, true);
    }
    if (isPaper) {
        if (engine::Camera* cam = camera()) {
            const engine::Transform& view = cam->transform();
            // The right-hand factor applies first: the paper gets its own turn, then the whole is
            // brought into line with the camera. With a zero paperRotation its forward axis points
            // along the view.
            object->transform().setRotation(engine::Quaternion::lookRotation(view.forward(), view.up()) *
                                            engine::Quaternion::euler(item != nullptr ? item->paperRotation : engine::Vector3()));
        }
    }
    // Whatever is switched off from here on is restored in endExamination or finishExamination; an
    // addition here needs its counterpart there.
    if (DelayEffect* sway = delayEffect.get()) sway->isEnabled = false;
    if (PlayerFunctions* f = playerFunctions.get()) f->setEnabled(false);
    if (gm != nullptr) {
        gm->isOverlapping = true;
        gm->HideSprites(hideType::Interact);
    }
    if (ScriptManager* r = registry()) r->SetScriptEnabledGlobal = false;
    // Set at the very end, so a lift that stopped early never counts as held. HoldObject takes
    // over in the next frame.
    objectHeld = object;
    isObjectHeld = true;
}

void ExamineManager::HoldObject() {
    if (InteractManager* im = interact.get()) im->CrosshairVisible(false);
    if (ZEMT_GameManager* gm = gameManager.get()) gm->LockStates(true, true, true, false, 1);
    engine::GameObject* held = objectHeld.get();
    engine::Camera* cam = camera();
    if (held == nullptr || cam == nullptr) {
        // the object went away in the hand: end as after a take
        takeObject();
        return;
    }
    // Kinematic and without gravity, the body follows the position set below instead of falling or
    // being pushed by forces.
    if (engine::Rigidbody* body = held->getComponent<engine::Rigidbody>()) {
        body->setIsKinematic(true);
        body->setUseGravity(false);
        body->setCollisionDetectionMode(engine::CollisionDetectionMode::Discrete);
    }
    // Moves a share of the remaining way each frame, so the object glides in and slows down: a
    // frame of 0.02 s covers 0.2 of it. The direction is that of the previous frame's aim, because
    // aim runs after this.
    const engine::Vector3 target = cam->transform().position() + playerAim.direction * distance;
    held->transform().setPosition(engine::Vector3::lerp(held->transform().position(), target, engine::Time::deltaTime() * 10.0f));
}

// Touches no object, only cameras, interface and flags, so it also works when the held object no
// longer exists.
void ExamineManager::endExamination() {
    ZEMT_GameManager* gm = gameManager.get();
    if (engine::Camera* cam = camera()) cam->cullingMask = DefaultMainCamMask;
    if (engine::Camera* arms = armsCamera.get()) arms->cullingMask = DefaultArmsCamMask;
    if (PlayerFunctions* f = playerFunctions.get()) f->setEnabled(true);
    if (gm != nullptr) {
        gm->isOverlapping = false;
        gm->HideSprites(hideType::Examine);
        gm->HideHint();
    }
    examinedItem = nullptr;
    isObjectHeld = false;
    isExaminig = false;
    isReading = false;
    if (engine::GameObject* panel = paperUI.get()) panel->setActive(false);
    if (InteractManager* im = interact.get()) im->CrosshairVisible(true);
    if (gm != nullptr) gm->LockStates(false, true, true, false, 1);
}

// Must come after stopAllSequences: the wait it starts would otherwise be stopped at once, leaving
// antiSpam set and the toggle blocked.
void ExamineManager::finishExamination() {
    tryExamine = false;
    objectRaycast = nullptr;
    objectHeld = nullptr;
    if (DelayEffect* sway = delayEffect.get()) sway->isEnabled = true;
    if (ScriptManager* r = registry()) r->SetScriptEnabledGlobal = true;
    startSequence("AntiSpam", AntiSpam());
}

// objectHeld is read first because finishExamination empties it. Without an object the remaining
// steps still run, so cameras and controls come back in any case.
void ExamineManager::DropObject() {
    engine::GameObject* object = objectHeld.get();
    if (UIFloatingItem* icons = floatingIcons(); icons != nullptr && object != nullptr && icons->IsMarked(*object)) {
        icons->SetItemVisible(object, true);
    }
    distance = 0.0f;
    // Also ends a name sequence still waiting, so the name doesn't pop up after the object is
    // back.
    stopAllSequences();
    if (object != nullptr) setExamineState(*object, engine::LayerMask::nameToLayer("Interact"), false);
    endExamination();
    if (object != nullptr) {
        object->transform().setPositionAndRotation(objectPosition, objectRotation);
        engine::Rigidbody* body = object->getComponent<engine::Rigidbody>();
        // A paper stays kinematic and without gravity, so it keeps its place, on a wall for
        // instance. Other objects get their physics back.
        if (isPaper) {
            if (body != nullptr) {
                body->setIsKinematic(true);
                body->setUseGravity(false);
            }
        } else {
            // setExamineState skips mesh colliders, but FirstPhase makes the object's own collider
            // a trigger whatever its kind; this makes a mesh collider solid again.
            if (engine::Collider* own = object->getComponent<engine::Collider>()) own->setIsTrigger(false);
            if (body != nullptr) {
                body->setIsKinematic(false);
                body->setUseGravity(true);
            }
        }
    }
    finishExamination();
}

// Restores neither pose, layer nor physics of the object. HoldObject calls it too when the object
// or the camera is gone.
void ExamineManager::takeObject() {
    if (UIFloatingItem* icons = floatingIcons()) icons->isVisible = true;
    distance = 0.0f;
    stopAllSequences();
    endExamination();
    finishExamination();
}

// While the flag is set, onFrame ignores the pickup key. Only the end of the wait clears it, so a
// sequence stopped halfway must be started anew.
engine::Sequence ExamineManager::AntiSpam() {
    antiSpam = true;
    co_await engine::seconds(spamWaitTime);
    antiSpam = false;
}

// Covers settings, run-time state and handles alike; missingScripts_ alone is left out.
void ExamineManager::describe(engine::TypeInfo<ExamineManager>& t) {
    using E = ExamineManager;
    t.field("CullLayers", &E::CullLayers);
    t.field("InteractLayer", &E::InteractLayer);
    t.field("TagExamine", &E::TagExamine);
    t.field("TagExaminePaper", &E::TagExaminePaper);
    t.field("PickupRange", &E::PickupRange);
    t.field("rotationDeadzone", &E::rotationDeadzone);
    t.field("rotateSpeed", &E::rotateSpeed);
    t.field("timeToExamine", &E::timeToExamine);
    t.field("spamWaitTime", &E::spamWaitTime);
    t.field("ExamineMainCamMask", &E::ExamineMainCamMask);
    t.field("ExamineArmsCamMask", &E::ExamineArmsCamMask);
    t.field("objectRaycast", &E::objectRaycast);
    t.field("objectHeld", &E::objectHeld);
    t.field("examinedItem", &E::examinedItem);
    t.field("objectPosition", &E::objectPosition);
    t.field("objectRotation", &E::objectRotation);
    t.field("distance", &E::distance);
    t.field("playerAim", &E::playerAim);
    t.field("DefaultMainCamMask", &E::DefaultMainCamMask);
    t.field("DefaultArmsCamMask", &E::DefaultArmsCamMask);
    t.field("isPaper", &E::isPaper);
    t.field("isExaminig", &E::isExaminig);
    t.field("isObjectHeld", &E::isObjectHeld);
    t.field("tryExamine", &E::tryExamine);
    t.field("isPressed", &E::isPressed);
    t.field("isPressedRead", &E::isPressedRead);
    t.field("isReading", &E::isReading);
    t.field("antiSpam", &E::antiSpam);
    t.field("otherHeld", &E::otherHeld);
    t.field("useKey", &E::useKey);
    t.field("grabKey", &E::grabKey);
    t.field("readKey", &E::readKey);
    t.field("rotateKey", &E::rotateKey);
    t.field("inputManager", &E::inputManager);
    t.field("gameManager", &E::gameManager);
    t.field("interact", &E::interact);
    t.field("playerFunctions", &E::playerFunctions);
    t.field("dragRigidbody", &E::dragRigidbody);
    t.field("paperUI", &E::paperUI);
    t.field("paperText", &E::paperText);
    t.field("delayEffect", &E::delayEffect);
    t.field("mainCamera", &E::mainCamera);
    t.field("armsCamera", &E::armsCamera);
    t.method("ExamineObject", &E::ExamineObject);
    t.method("FirstPhase", &E::FirstPhase);
    t.method("HoldObject", &E::HoldObject);
    t.method("DropObject", &E::DropObject);
    t.method("takeObject", &E::takeObject);
    t.sequence("DoExamine", &E::DoExamine);
    t.sequence("AntiSpam", &E::AntiSpam);
}
