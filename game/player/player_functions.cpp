/*
 * Turns held keys into a roll and sideways shift of the main camera and into a change of its field
 * of view. Each frame first refreshes the two lean keys from the input controller, then leans,
 * then zooms, so a rebound key counts in the same frame. The camera, found on the first frame, is
 * the state these steps share, and each step moves it by a fraction of the remaining distance
 * instead of setting the final pose.
 */
#include "game/player/player_functions.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/math/mathf.hpp"
#include "engine/math/quaternion.hpp"
#include "game/framework/input_controller.hpp"
#include "game/framework/pose_writes.hpp"
#include "game/framework/script_manager.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/player_controller.hpp"

using engine::Vector3;

void PlayerFunctions::onFirstFrame() {
    MainCamera = engine::Camera::main();
    // The script manager may sit on this object or on a parent; if neither has one, `inputManager`
    // keeps its earlier value.
    ScriptManager* sm = gameObject().getComponent<ScriptManager>();
    if (sm == nullptr) sm = gameObject().getComponentInParent<ScriptManager>();
    if (sm != nullptr) inputManager = sm->GetScript<InputController>();
}

void PlayerFunctions::onFrame() {
    // Until the controller reports inputs, the lean keys keep the values they already have.
    if (InputController* input = inputManager.get(); input != nullptr && input->HasInputs()) {
        LeanLeft = input->GetInput("LeanLeft");
        LeanRight = input->GetInput("LeanRight");
    }
    LeanUpdate();
    zoom(engine::Time::deltaTime());
}

// Returns `lean` while the key is held and the side is clear, otherwise Normal. With
// LeanBackDistance 0.5, a wall at 0.4 or exactly 0.5 cancels the lean and one at 0.6 allows it.
LeanDirections PlayerFunctions::sideLean(engine::KeyCode key, const Vector3& direction, LeanDirections lean) {
    if (!engine::Input::getKey(key)) return LeanDirections::Normal;
    const engine::Camera* cam = MainCamera.get();
    const engine::Transform* parent = cam != nullptr ? cam->transform().parent() : nullptr;
    if (parent == nullptr) return lean;
    // The ray starts at the camera's parent, so the camera's own sideways shift does not change
    // the measured distance.
    if (!engine::Physics::raycast(parent->position(), direction, hit, LeanRay, LeanMask)) return lean;
    return hit.distance > LeanBackDistance ? lean : LeanDirections::Normal;
}

void PlayerFunctions::LeanUpdate() {
    const engine::Camera* cam = MainCamera.get();
    const engine::Transform* parent = cam != nullptr ? cam->transform().parent() : nullptr;
    const Vector3 right = parent != nullptr ? parent->right() : Vector3(1.0f, 0.0f, 0.0f);
    Lean(sideLean(LeanRight, right, LeanDirections::Right));
    // With only the right key held, this second call gets Normal and takes back part of the step
    // just made to the right.
    Lean(sideLean(LeanLeft, -right, LeanDirections::Left));
}

void PlayerFunctions::Lean(LeanDirections Direction) {
    engine::Camera* cam = MainCamera.get();
    if (cam == nullptr) return;
    engine::Transform& t = cam->transform();
    const float dt = engine::Time::deltaTime();
    float roll = 0.0f;
    float shift = 0.0f;
    float rate = LeanBackSpeed;
    switch (Direction) {
        case LeanDirections::Right:
            roll = -LeanAngle;
            shift = LeanPos;
            rate = LeanSpeed;
            break;
        case LeanDirections::Left:
            roll = LeanAngle;
            shift = -LeanPos;
            rate = LeanSpeed;
            break;
        case LeanDirections::Normal: break;
    }
    // at rest the lean eases to what it holds already, twice a frame
    pose::setLocalRotation(t, engine::Quaternion::slerp(t.localRotation(), engine::Quaternion::euler(0.0f, 0.0f, roll), dt * rate));
    // The shift uses LeanSpeed in both directions, while the roll returns at LeanBackSpeed. Local
    // y and z are eased to 0 as well, so another offset on this transform would fade away.
    pose::setLocalPosition(t, Vector3::lerp(t.localPosition(), Vector3(shift, 0.0f, 0.0f), dt * LeanSpeed));
}

void PlayerFunctions::zoom(float dt) {
    if (!zoomEnabled) return;
    engine::Camera* cam = MainCamera.get();
    if (cam == nullptr) return;
    const ZEMT_GameManager* gm = ZEMT_GameManager::instance.get();
    const PlayerController* pc = gm != nullptr ? gm->playerController.get() : nullptr;
    float target = engine::Input::getKey(ZoomKey) ? ZoomFOV : NormalFOV;
    // Blocking with the bat overrides both zoom targets, even while the zoom key is held.
    if (pc != nullptr && pc->hasBatInHand && pc->isBlocking) target = 80.0f;
    // With ZoomSpeed 5 and a frame of 0.02 s the factor is 0.1, so a view of 60 heading for 40
    // becomes 58.
    cam->fieldOfView = engine::mathf::lerp(cam->fieldOfView, target, ZoomSpeed * dt);
    if (engine::Camera* weapon = WeaponCamera.get())
        weapon->fieldOfView = engine::mathf::lerp(cam->fieldOfView, target, ZoomSpeed * dt);
}

void PlayerFunctions::describe(engine::TypeInfo<PlayerFunctions>& t) {
    using F = PlayerFunctions;
    t.field("LeanMask", &F::LeanMask);
    t.field("LeanRay", &F::LeanRay);
    t.field("LeanAngle", &F::LeanAngle);
    t.field("LeanPos", &F::LeanPos);
    t.field("LeanSpeed", &F::LeanSpeed);
    t.field("LeanBackSpeed", &F::LeanBackSpeed);
    t.field("LeanBackDistance", &F::LeanBackDistance);
    t.field("WeaponCamera", &F::WeaponCamera);
    t.field("ZoomSpeed", &F::ZoomSpeed);
    t.field("NormalFOV", &F::NormalFOV);
    t.field("ZoomFOV", &F::ZoomFOV);
    t.field("inventoryDropPos", &F::inventoryDropPos);
    t.field("ZoomKey", &F::ZoomKey);
    t.field("LeanRight", &F::LeanRight);
    t.field("LeanLeft", &F::LeanLeft);
    t.field("MainCamera", &F::MainCamera);
    t.field("zoomEnabled", &F::zoomEnabled);
    t.field("inputManager", &F::inputManager);
    t.method("Lean", &F::Lean);
    t.method("LeanUpdate", &F::LeanUpdate);
}
