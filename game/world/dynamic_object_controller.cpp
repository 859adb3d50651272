// Dragging physical dynamic objects: the hold on "Use", the aiming ray, the lock check and the movements.
#include "game/world/dynamic_object_controller.hpp"

#include <algorithm>

#include "engine/core/field_codecs.hpp"
#include "engine/core/layer_mask.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/hinge_joint.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/slider.hpp"
#include "game/framework/bound_input.hpp"
#include "game/framework/input_controller.hpp"
#include "game/framework/script_manager.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/drag_rigidbody.hpp"
#include "game/items/interact_manager.hpp"
#include "game/items/rig_sway.hpp"
#include "game/presentation/delay_effect.hpp"

namespace {

// The movement's fixed gain and drawer step.
constexpr float kGain = 10.0f;
constexpr float kDrawerStep = 0.1f;

DynamicObject* dynamicOn(engine::GameObject* g) { return g != nullptr ? g->getComponent<DynamicObject>() : nullptr; }

}  // namespace

// Needed before the first frame, where the other scripts are looked up through it.
void DynamicObjectController::onCreate() { scriptManager = getComponent<ScriptManager>(); }

void DynamicObjectController::onFirstFrame() {
    if (ScriptManager* r = scriptManager.get()) {
        inputController = r->GetScript<InputController>();
        gameManager = r->GetScript<ZEMT_GameManager>();
        // Takes over the interact manager's layer, so both accept objects on the same one; without
        // a manager the layer set here stays.
        if (InteractManager* im = r->GetScript<InteractManager>()) InteractLayer = im->InteractLayer;
    }
    // An effect that is already assigned wins over the one found by rigSway.
    if (!delay) delay = rigSway(gameObject());
}

// Uses what the previous frame left behind: the aimed object and the mouse axes are refreshed only
// at the end, after the hold has been handled. A hold therefore begins on an object that was
// already under the crosshair a frame earlier.
void DynamicObjectController::onFrame() {
    InputController* input = inputController.get();
    // Until the input controller has its inputs, UseKey keeps its earlier value.
    if (input != nullptr && input->HasInputs()) UseKey = input->GetInput("Use");
    const DragRigidbody* drag = otherDrag();
    isOtherHolding = drag != nullptr && drag->isObjectHeld;

    if (raycastObject && !isOtherHolding && isDynamic && !isOutOfDistance) {
        if (bound_input::button("Use", UseKey).held) {
            // The first held frame only prepares, and the movement starts with the second. A valve
            // depends on this order, because its slider has to be requested before IsValve reads a
            // value from it.
            if (!firstPass) {
                FirstPass();
            } else if (DynamicObject* d = dynamicObj.get()) {
                UseDynamicObject(d->dynamicType, doorSide);
                // Set even when the lock check refuses the movement, so the mouse look stays off
                // as long as "Use" is held on a locked object.
                isHolding = true;
            }
        } else if (isHolding || firstPass) {
            // a one-frame press has shown a valve's slider: letting go hides it as any release does
            ReleaseObject();
        }
    }

    ZEMT_GameManager* gm = gameManager.get();
    // Both branches run on every frame and tell the object whether it is held, which its own
    // onFrame reads for turnSound.
    if (!isHolding) {
        if (gm != nullptr) gm->MouseLookState(true);
        if (DynamicObject* d = dynamicObj.get()) d->isHolding = false;
    } else {
        if (gm != nullptr) gm->MouseLookState(false);
        if (DelayEffect* sway = delay.get()) sway->isEnabled = false;
        if (DynamicObject* d = dynamicObj.get()) d->isHolding = true;
        // Measured from this object's root to the held object; reaching MaxHoldDistance exactly
        // already ends the hold.
        if (engine::GameObject* held = raycastObject.get())
            isOutOfDistance = engine::Vector3::distance(held->transform().position(), transform().root().position()) >=
                              MaxHoldDistance;
    }
    // Comes before aim(), which may find the same object again at once. Since firstPass is cleared
    // by then, a key still held starts over with the preparing frame.
    if (isOutOfDistance) ReleaseObject();

    aim();
    mouseX = engine::Input::getAxis("Mouse X");
    mouseY = engine::Input::getAxis("Mouse Y");
}

// Keeps the component once found and searches again while there is none or the kept one is gone.
DragRigidbody* DynamicObjectController::otherDrag() {
    if (DragRigidbody* kept = otherDrag_.get()) return kept;
    DragRigidbody* found = getComponent<DragRigidbody>();
    otherDrag_ = found;
    return found;
}

void DynamicObjectController::aim() {
    engine::Camera* cam = engine::Camera::main();
    engine::RaycastHit hit;
    const bool hitSomething =
        cam != nullptr && engine::Physics::raycast(cam->viewportPointToRay({0.5f, 0.5f, 0.0f}), hit, RayLength, CullLayers);
    // During a hold the ray changes nothing, so the object stays held when the crosshair slides
    // off it. Otherwise a miss forgets raycastObject, which is enough to stop onFrame from
    // starting a use, although dynamicObj stays set.
    if (!hitSomething || isHolding) {
        if (!isHolding) raycastObject = nullptr;
        return;
    }
    if (isDynamicObject(hit)) {
        raycastObject = hit.gameObject();
        dynamicObj = dynamicOn(hit.gameObject());
        isDynamic = true;
        doorSide = false;
    } else if (raycastObject && !isHolding) {
        isDynamic = false;
        raycastObject = nullptr;
        doorSide = false;
    }
}

// The hit object itself has to carry the layer, the component and the tag; a DynamicObject on a
// parent does not count here.
bool DynamicObjectController::isDynamicObject(const engine::RaycastHit& hit) {
    engine::GameObject* g = hit.gameObject();
    return g != nullptr && g->layer() == engine::LayerMask::nameToLayer(InteractLayer) && dynamicOn(g) != nullptr &&
           g->tag() == DynamicObjectTag;
}

bool DynamicObjectController::isDynamicNode(const engine::RaycastHit& hit) {
    engine::GameObject* g = hit.gameObject();
    return g != nullptr && g->layer() == engine::LayerMask::nameToLayer(InteractLayer) &&
           g->getComponentInParent<DynamicObject>() != nullptr && g->tag() == DynamicObjectTag;
}

void DynamicObjectController::UseDynamicObject(Type_Dynamic type, bool isSide) {
    switch (type) {
        case Type_Dynamic::Door:
            IsDoor(isSide);
            break;
        case Type_Dynamic::Drawer:
        // A movable slides along one axis within minMaxMove just as a drawer does.
        case Type_Dynamic::MovableInteract:
            IsDrawer();
            break;
        case Type_Dynamic::Lever:
            IsLever();
            break;
        case Type_Dynamic::Valve:
            IsValve();
            break;
    }
}

void DynamicObjectController::driveHinge(float velocity, float gain) {
    // The object's own Joint comes first. Creation fills it for mouse-driven doors only, so a
    // lever without one falls back to the hinge on the aimed object.
    engine::HingeJoint* hinge = nullptr;
    if (DynamicObject* d = dynamicObj.get()) hinge = d->Joint.get();
    if (hinge == nullptr)
        if (engine::GameObject* g = raycastObject.get()) hinge = g->getComponent<engine::HingeJoint>();
    if (hinge == nullptr) return;
    // The motor is a copy, so the changes count only once it is set back. The gain enters both
    // values: a velocity of 0.5 with a gain of 2 gives a target velocity of 10 and a force of 20.
    engine::JointMotor motor = hinge->motor();
    motor.targetVelocity = velocity * gain * kGain;
    motor.force = gain * kGain;
    hinge->setMotor(motor);
    hinge->setUseMotor(true);
}

// The side makes no difference; the sign of the mouse movement alone gives the direction.
void DynamicObjectController::IsDoor(bool) {
    DynamicObject* d = dynamicObj.get();
    if (d == nullptr || d->interactType != Type_Interact::Mouse || !GetDynamicUseType()) return;
    driveHinge(mouseX, doorMoveSpeed);
}

void DynamicObjectController::IsDrawer() {
    DynamicObject* d = dynamicObj.get();
    if (d == nullptr || d->interactType != Type_Interact::Mouse || !GetDynamicUseType()) return;
    // Flip and scale are written into mouseY itself. They do not pile up, because onFrame reads
    // the axis afresh before the next call.
    if (d->reverseMove) mouseY = -mouseY;
    mouseY *= drawerMoveSpeed;
    engine::Transform& t = d->transform();
    engine::Vector3 local = t.localPosition();
    // A reference into the copied position, which setLocalPosition writes back below. Example: at
    // 0.35 in a range of 0 to 0.4, a scaled mouseY of 1 asks for 0.45 and ends at 0.4.
    float& along = d->moveWithX ? local.x : local.z;
    // min before max: a range given the wrong way round pins the drawer at its first bound, never throws
    along = std::max(d->minMaxMove.x, std::min(along + mouseY * kDrawerStep, d->minMaxMove.y));
    t.setLocalPosition(local);
}

// There is no lock check here, in line with creation, which leaves every lever unlocked.
void DynamicObjectController::IsLever() {
    DynamicObject* d = dynamicObj.get();
    if (d == nullptr || d->interactType != Type_Interact::Mouse) return;
    driveHinge(mouseY, leverMoveSpeed);
}

// The slider supplies the progress and the rotation only shows it. At 1 the valve is done and
// takes no further turns; without a slider it turns but rotateValue stays.
void DynamicObjectController::IsValve() {
    DynamicObject* d = dynamicObj.get();
    if (d == nullptr || d->rotateValue >= 1.0f) return;
    engine::Transform& t = d->transform();
    // Multiplying on the right turns the valve about its own z axis, whatever way it is mounted.
    t.setLocalRotation(t.localRotation() * engine::Quaternion::euler(0.0f, 0.0f, -d->valveTurnSpeed));
    if (ZEMT_GameManager* gm = gameManager.get())
        if (engine::Slider* slider = gm->ValveSlider.get()) d->rotateValue = slider->value();
}

void DynamicObjectController::FirstPass() {
    if (DynamicObject* d = dynamicObj.get(); d != nullptr && d->dynamicType == Type_Dynamic::Valve) ValvePass();
    // Set for every kind, not just valves, since onFrame waits for it before any movement.
    firstPass = true;
}

void DynamicObjectController::ValvePass() {
    DynamicObject* d = dynamicObj.get();
    if (d == nullptr || d->rotateValue >= 1.0f) return;
    // Starts from the progress reached so far, so a valve let go at 0.5 goes on from there; a
    // finished one gets no slider.
    if (ZEMT_GameManager* gm = gameManager.get()) gm->NewValveSlider(d->rotateValue, d->valveTurnTime);
}

// Undoes everything a hold has set, and also serves when only the first pass has run. The steps
// that need dynamicObj come before it is forgotten.
void DynamicObjectController::ReleaseObject() {
    stopAllSequences();
    isHolding = false;
    if (DelayEffect* sway = delay.get()) sway->isEnabled = true;
    firstPass = false;
    // Left set, this would refuse each new hold and make onFrame release again on every frame.
    isOutOfDistance = false;
    // the let-go object is no longer dragged, even though it is forgotten before the next frame could say so
    if (DynamicObject* d = dynamicObj.get()) d->isHolding = false;
    dynamicObj = nullptr;
    raycastObject = nullptr;
    if (ZEMT_GameManager* gm = gameManager.get()) gm->DisableValveSlider();
}

// Goes by useType, so a door whose isLocked flag alone was cleared still counts as locked for
// dragging. It is asked on each held frame, and each refusal shows the hint again if there is a
// text.
bool DynamicObjectController::GetDynamicUseType() {
    DynamicObject* d = dynamicObj.get();
    if (d == nullptr || d->useType == Type_Use::Normal) return true;
    // a key frees a key-locked object only: a jam holds whatever keys the player has found
    if (d->hasKey && d->useType == Type_Use::Locked) return true;
    if (!d->customText.empty())
        if (ZEMT_GameManager* gm = gameManager.get()) gm->ShowHint(d->customText);
    return false;
}

// The kept otherDrag_ is left out, since otherDrag() finds it again when needed.
void DynamicObjectController::describe(engine::TypeInfo<DynamicObjectController>& t) {
    t.field("inputController", &DynamicObjectController::inputController);
    t.field("gameManager", &DynamicObjectController::gameManager);
    t.field("scriptManager", &DynamicObjectController::scriptManager);
    t.field("dynamicObj", &DynamicObjectController::dynamicObj);
    t.field("doorSide", &DynamicObjectController::doorSide);
    t.field("delay", &DynamicObjectController::delay);
    t.field("RayLength", &DynamicObjectController::RayLength);
    t.field("CullLayers", &DynamicObjectController::CullLayers);
    t.field("DynamicObjectTag", &DynamicObjectController::DynamicObjectTag);
    t.field("MaxHoldDistance", &DynamicObjectController::MaxHoldDistance);
    t.field("doorMoveSpeed", &DynamicObjectController::doorMoveSpeed);
    t.field("drawerMoveSpeed", &DynamicObjectController::drawerMoveSpeed);
    t.field("leverMoveSpeed", &DynamicObjectController::leverMoveSpeed);
    t.field("InteractLayer", &DynamicObjectController::InteractLayer);
    t.field("UseKey", &DynamicObjectController::UseKey);
    t.field("raycastObject", &DynamicObjectController::raycastObject);
    t.field("holdDistance", &DynamicObjectController::holdDistance);
    t.field("mouseX", &DynamicObjectController::mouseX);
    t.field("mouseY", &DynamicObjectController::mouseY);
    t.field("isOutOfDistance", &DynamicObjectController::isOutOfDistance);
    t.field("isOtherHolding", &DynamicObjectController::isOtherHolding);
    t.field("isHolding", &DynamicObjectController::isHolding);
    t.field("isDynamic", &DynamicObjectController::isDynamic);
    t.field("firstPass", &DynamicObjectController::firstPass);
    t.method("IsDoor", &DynamicObjectController::IsDoor);
    t.method("IsDrawer", &DynamicObjectController::IsDrawer);
    t.method("IsLever", &DynamicObjectController::IsLever);
    t.method("IsValve", &DynamicObjectController::IsValve);
    t.method("FirstPass", &DynamicObjectController::FirstPass);
    t.method("ValvePass", &DynamicObjectController::ValvePass);
    t.method("ReleaseObject", &DynamicObjectController::ReleaseObject);
    t.method("GetDynamicUseType", &DynamicObjectController::GetDynamicUseType);
}
