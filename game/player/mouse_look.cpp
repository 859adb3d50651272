/*
 * Turns look input into accumulated yaw and pitch angles and rebuilds the rotations from them each
 * active frame. onFirstFrame records the starting rotations that the angles are applied to, so it
 * has to run before onFrame. Sensitivity comes from the slider and may then be replaced by the
 * configuration file, after which the camera's field of view scales the input. SetRotation and the
 * offsets change the angles, not the transforms, and show up at the next active frame.
 */
#include "game/player/mouse_look.hpp"

#include <charconv>
#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/input/touch_controls.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/camera.hpp"
#include "game/framework/config_handler.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/player_controller.hpp"

using engine::Quaternion;
using engine::Vector3;

// Packs yaw as x and pitch as y, the same order SetRotation expects.
engine::Vector2 MouseLook::GetRotation() { return {rotationX, rotationY}; }

void MouseLook::SetRotation(engine::Vector2 rotation) {
    rotationX = rotation.x;
    rotationY = rotation.y;
}

void MouseLook::LookAtTransform(engine::Ref<engine::Transform> target) {
    // Writes the transform directly and leaves rotationX and rotationY alone, so the next active
    // onFrame turns the object back to the accumulated angles.
    if (engine::Transform* t = target.get()) transform().lookAt(t->position(), Vector3::up());
}

void MouseLook::SensitivityChange() {
    // Stores the slider value for later; onFrame reads the slider itself, not this preference.
    if (engine::Slider* s = sensitivtySlider.get()) engine::Preferences::setFloat("sensitivity", s->value());
}

// Adds or removes at most one full turn before clamping. With limits of -360 and 360, 365 wraps to
// 5; with limits of -60 and 60, 370 becomes 10 and 90 becomes 60.
float MouseLook::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return engine::mathf::clamp(angle, min, max);
}

void MouseLook::onFirstFrame() {
    if (engine::GameObject* gm = engine::GameObject::find("GAMEMANAGER")) configHandler = gm->getComponent<ConfigHandler>();
    player = &transform().root().gameObject();
    playerController = player->getComponent<PlayerController>();
    if (isLocalCamera) {
        cmra = &gameObject();
        engine::Input::setCursorVisible(false);
        engine::Input::setLockState(engine::CursorLockMode::Locked);
    } else {
        cmra = engine::GameObject::findWithTag("MainCamera");
    }
    // The extra constraint bits are merged with those already set, so none is cleared.
    if (auto* body = gameObject().getComponent<engine::Rigidbody>()) body->setConstraints(static_cast<engine::RigidbodyConstraints>(static_cast<int>(body->constraints()) | 112));
    // Both bases are recorded once. Building each rotation from base and total angle avoids the
    // drift of turning an already turned transform.
    originalRotation = transform().localRotation();
    playerOriginalRotation = player->transform().localRotation();
    isInvertMouseY = engine::Preferences::getInt("InvertMouse", 0) == 1;
}

// The configuration file is edited by hand: a value that is not a number keeps the last good one.
void MouseLook::readConfiguredSensitivity() {
    ConfigHandler* config = configHandler.get();
    if (config == nullptr) return;
    const std::optional<std::string> text = config->Deserialize("Game", "Sensitivity");
    if (!text) return;
    float s = 0.0f;
    const char* first = text->data();
    const char* last = first + text->size();
    while (first < last && *first == ' ') ++first;
    // from_chars does not skip blanks itself, hence the loop above. It stops at the first
    // character that does not fit, so "1.5x" is read as 1.5, and a number out of range is treated
    // as a failure.
    auto [end, ec] = std::from_chars(first, last, s);
    // Logged when the text changes, not every frame: the value is read each frame.
    const bool changed = *text != lastConfiguredText_;
    lastConfiguredText_ = *text;
    if (ec != std::errc{} || end == first) {
        if (changed) engine::log::warning("MouseLook: Game/Sensitivity \"" + *text + "\" is not a number");
        // Before any good value this is 0, which the test below takes as no setting, leaving the
        // slider's result.
        s = lastConfigured_;
    } else {
        if (changed) engine::log::info("Sensitivity " + std::to_string(s));
        lastConfigured_ = s;
    }
    if (s != 0.0f) {
        // An axis at 0 stays at 0, so the file cannot bring back a look that the slider has
        // switched off.
        if (sensitivityX != 0.0f) sensitivityX = s;
        // The file value replaces the slider's result completely, so the inversion has to be
        // applied again.
        if (sensitivityY != 0.0f) sensitivityY = isInvertMouseY ? -s : s;
    }
}

void MouseLook::onFrame() {
    PlayerController* pc = playerController.get();
    // Leaving here keeps the offsets, which are then added at the next active frame.
    if (pc == nullptr || !pc->controllable || pc->IsDead()) return;
    if (ZEMT_GameManager* gm = ZEMT_GameManager::instance.get(); gm != nullptr && gm->isPaused) return;

    // Without a slider both sensitivities are 0, and then only the offsets turn the view.
    const float slider = sensitivtySlider.get() != nullptr ? sensitivtySlider->value() : 0.0f;
    sensitivityX = sensitivityY = slider * 0.3f;
    if (isInvertMouseY) sensitivityY = -sensitivityY;
    readConfiguredSensitivity();

    // Stands in when no camera is found; a narrower view turns the look more slowly.
    float fov = 60.0f;
    if (engine::GameObject* c = cmra.get())
        if (auto* cam = c->getComponent<engine::Camera>()) fov = cam->fieldOfView;

    switch (axes) {
        case RotationAxes::MouseXAndY: {
            float x = engine::TouchControls::getAxis("Mouse X");
            float y = engine::TouchControls::getAxis("Mouse Y");
            if (engine::TouchControls::getButton("SlowMouse")) {
                x *= 0.5f;
                y *= 0.5f;
            }
            // With slider 10 the sensitivity is 3, so an input of 1 at a field of view of 60 gives
            // 1 * 3 / 30 * 60 = 6 degrees. The single-axis modes divide by 60 and give 3.
            rotationX += (x * sensitivityX / 30.0f) * fov + offsetX;
            rotationY += (y * sensitivityY / 30.0f) * fov + offsetY;
            rotationX = ClampAngle(rotationX, minimumX, maximumX);
            rotationY = ClampAngle(rotationY, minimumY, maximumY);
            // Yaw turns the body and pitch turns this object, so the body stays upright when the
            // player looks up or down.
            if (engine::GameObject* body = player.get())
                body->transform().setLocalRotation(playerOriginalRotation *
                                                   Quaternion::angleAxis(rotationX, Vector3::up()));
            transform().setLocalRotation(originalRotation * Quaternion::angleAxis(rotationY, -Vector3::right()));
            break;
        }
        case RotationAxes::MouseX: {
            const float x = engine::TouchControls::getAxis("Mouse X");
            rotationX += (x * sensitivityX / 60.0f) * fov + offsetX;
            rotationX = ClampAngle(rotationX, minimumX, maximumX);
            transform().setLocalRotation(originalRotation * Quaternion::angleAxis(rotationX, Vector3::up()));
            break;
        }
        case RotationAxes::MouseY: {
            const float y = engine::TouchControls::getAxis("Mouse Y");
            rotationY += (y * sensitivityY / 60.0f) * fov + offsetY;
            rotationY = ClampAngle(rotationY, minimumY, maximumY);
            transform().setLocalRotation(originalRotation * Quaternion::angleAxis(rotationY, -Vector3::right()));
            break;
        }
    }
    // Cleared after use, or the same offset would be added again every frame.
    offsetX = 0.0f;
    offsetY = 0.0f;
}

void MouseLook::describe(engine::TypeInfo<MouseLook>& t) {
    t.field("configHandler", &MouseLook::configHandler);
    t.field("player", &MouseLook::player);
    t.field("playerController", &MouseLook::playerController);
    t.field("axes", &MouseLook::axes);
    t.field("isLocalCamera", &MouseLook::isLocalCamera);
    t.field("sensitivityX", &MouseLook::sensitivityX);
    t.field("sensitivityY", &MouseLook::sensitivityY);
    t.field("minimumX", &MouseLook::minimumX);
    t.field("maximumX", &MouseLook::maximumX);
    t.field("minimumY", &MouseLook::minimumY);
    t.field("maximumY", &MouseLook::maximumY);
    t.field("offsetX", &MouseLook::offsetX);
    t.field("offsetY", &MouseLook::offsetY);
    t.field("rotationX", &MouseLook::rotationX);
    t.field("rotationY", &MouseLook::rotationY);
    t.field("cmra", &MouseLook::cmra);
    t.field("originalRotation", &MouseLook::originalRotation);
    t.field("playerOriginalRotation", &MouseLook::playerOriginalRotation);
    t.field("sensitivtySlider", &MouseLook::sensitivtySlider);
    t.field("isInvertMouseY", &MouseLook::isInvertMouseY);
    t.method("GetRotation", &MouseLook::GetRotation);
    t.method("LookAtTransform", &MouseLook::LookAtTransform);
    t.method("SensitivityChange", &MouseLook::SensitivityChange);
}
