// The player's lean and zoom on the rig; the hub and the registry switch it by its enabled flag.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/input/key_code.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"

class InputController;

/// Which way the camera leans.
enum class LeanDirections : int { Normal = 0, Left = 1, Right = 2 };

NAREI_ENUM(LeanDirections, {"Normal", 0}, {"Left", 1}, {"Right", 2});

class PlayerFunctions : public engine::Behaviour {
public:
    /// Walls that stop a lean.
    int LeanMask = engine::Physics::kDefaultRaycastLayers;
    /// Length of the side ray (m).
    float LeanRay = 0.0f;
    /// Camera roll at full lean (degrees) and side shift (m).
    float LeanAngle = 0.0f;
    float LeanPos = 0.0f;
    /// Blend rates toward the lean and back upright (per second).
    float LeanSpeed = 0.0f;
    float LeanBackSpeed = 0.0f;
    /// A wall nearer than this (m) cancels the lean.
    float LeanBackDistance = 0.0f;
    /// Second camera that follows the zoom; may be empty.
    engine::Ref<engine::Camera> WeaponCamera;
    float ZoomSpeed = 5.0f;
    float NormalFOV = 0.0f;
    float ZoomFOV = 0.0f;
    /// Where dropped inventory items and the respawned journal appear.
    engine::Ref<engine::Transform> inventoryDropPos;
    engine::KeyCode ZoomKey = engine::KeyCode::Mouse1;
    engine::KeyCode LeanRight = engine::KeyCode::None;
    engine::KeyCode LeanLeft = engine::KeyCode::None;
    engine::Ref<engine::Camera> MainCamera;
    engine::RaycastHit hit;
    /// Zoom active; the hand-held firearm switches it.
    bool zoomEnabled = false;
    engine::Ref<InputController> inputManager;

    /// One lean step of the main camera toward `Direction` (or back upright).
    void Lean(LeanDirections Direction);
    /// Reads the lean keys and leans twice: the right-hand result, then the left-hand one.
    void LeanUpdate();

    void onFirstFrame() override;
    void onFrame() override;

    static void describe(engine::TypeInfo<PlayerFunctions>& t);

private:
    LeanDirections sideLean(engine::KeyCode key, const engine::Vector3& direction, LeanDirections lean);
    void zoom(float dt);
};
