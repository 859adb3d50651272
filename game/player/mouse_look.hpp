// Mouse and touch look of the player's camera; the hub switches it on and off through its enabled flag.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector2.hpp"
#include "engine/ui/slider.hpp"

class ConfigHandler;
class PlayerController;

enum class RotationAxes : int { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

NAREI_ENUM(RotationAxes, {"MouseXAndY", 0}, {"MouseX", 1}, {"MouseY", 2});

class MouseLook : public engine::Behaviour {
public:
    engine::Ref<ConfigHandler> configHandler;
    /// The body turned by the yaw.
    engine::Ref<engine::GameObject> player;
    engine::Ref<PlayerController> playerController;
    RotationAxes axes = RotationAxes::MouseXAndY;
    bool isLocalCamera = false;
    /// Degrees per input unit before the field-of-view factor; recomputed every active frame.
    float sensitivityX = 15.0f;
    float sensitivityY = 15.0f;
    /// Yaw and pitch limits in degrees.
    float minimumX = -60.0f;
    float maximumX = 60.0f;
    float minimumY = -60.0f;
    float maximumY = 60.0f;
    /// Degrees added once at the next active frame.
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    /// Accumulated yaw and pitch in degrees.
    float rotationX = 0.0f;
    float rotationY = 0.0f;
    /// Carries the camera whose field of view scales the look.
    engine::Ref<engine::GameObject> cmra;
    engine::Quaternion originalRotation = engine::Quaternion::identity();
    engine::Quaternion playerOriginalRotation = engine::Quaternion::identity();
    engine::Ref<engine::Slider> sensitivtySlider;
    bool isInvertMouseY = false;

    /// (rotationX, rotationY); saved with the game as "cameraRotation".
    engine::Vector2 GetRotation();
    void SetRotation(engine::Vector2 rotation);
    /// Turns this object to face the target's position, world up as up.
    void LookAtTransform(engine::Ref<engine::Transform> target);
    void SensitivityChange();
    static float ClampAngle(float angle, float min, float max);

    void onFirstFrame() override;
    void onFrame() override;

    static void describe(engine::TypeInfo<MouseLook>& t);

private:
    void readConfiguredSensitivity();
    float lastConfigured_ = 0.0f;
    std::string lastConfiguredText_;
};
