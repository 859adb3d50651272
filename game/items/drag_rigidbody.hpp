// Grabbing a loose physics object in front of the camera: carry it, turn it, pull or push it, drop or throw it.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/input/key_code.hpp"
#include "engine/render/camera.hpp"

class InteractManager;
class InputController;
class ZEMT_GameManager;
class PlayerFunctions;
class ItemSwitcher;
class DelayEffect;
class ScriptManager;
namespace engine {
class Rigidbody;
class Collider;
}  // namespace engine

/// On the player rig beside InteractManager, ScriptManager and PlayerFunctions. The held body
/// follows its target point by velocity, so it still collides with the world.
class DragRigidbody : public engine::Behaviour {
public:
    /// Layers the aiming ray hits.
    int CullLayers = 0;
    /// Layer a grabbable object must be on.
    std::string GrabLayerName = "Interact";
    std::string GrabTag = "Grab";
    std::string OnlyGrabTag = "OnlyGrab";
    /// Length of the aiming ray, metres.
    float PickupRange = 3.0f;
    /// The throw's impulse is camera forward x ThrowStrength x 20.
    float ThrowStrength = 50.0f;
    /// Velocity per metre between the held object and its target point.
    float DragSpeed = 10.0f;
    /// Nearest and farthest holding distance, metres.
    float minDistanceZoom = 1.5f;
    float maxDistanceZoom = 3.0f;
    /// Metres from the camera beyond which a held object is let go.
    float maxDistanceGrab = 4.0f;
    /// Seconds during which the grab key is ignored after a pick.
    float spamWaitTime = 0.5f;
    /// Degrees per unit of mouse axis.
    float rotateSpeed = 10.0f;
    /// Mouse axis values of this size or less are ignored.
    float rotationDeadzone = 0.1f;
    /// Scroll axis multiplier.
    float objectZoomSpeed = 3.0f;
    bool FreezeRotation = true;
    bool enableObjectPull = true;
    bool enableObjectRotation = true;
    bool enableObjectZooming = true;
    bool dragHideWeapon = false;
    /// Parent the held object to the camera while held.
    bool fixedHold = false;

    engine::Ref<engine::GameObject> objectHeld;
    /// The grabbable object under the aiming ray.
    engine::Ref<engine::GameObject> objectRaycast;
    /// Current holding distance, metres.
    float distance = 0.0f;
    engine::Ref<engine::Transform> oldParent;
    /// The grab toggle.
    bool GrabObject = false;
    bool isObjectHeld = false;
    bool tryPickupObject = false;
    bool isPressed = false;
    bool throwPressed = false;
    bool antiSpam = false;
    engine::KeyCode GrabButton = engine::KeyCode::None;
    engine::KeyCode ThrowButton = engine::KeyCode::None;
    engine::KeyCode rotateObject = engine::KeyCode::None;

    // found on creation
    engine::Ref<engine::Camera> playerCam;
    engine::Ref<InteractManager> interact;
    engine::Ref<InputController> inputManager;
    engine::Ref<ZEMT_GameManager> gameManager;
    engine::Ref<PlayerFunctions> playerFunctions;
    engine::Ref<ItemSwitcher> itemSwitcher;
    engine::Ref<DelayEffect> delayEffect;

    void onCreate() override;
    void onFrame() override;

    bool CheckHold() const { return isObjectHeld; }
    /// Takes objectRaycast when it has a rigid body.
    void TryPickObject();
    /// Moves the held body towards its target point by velocity.
    void HoldObject();
    void DropObject();
    void ThrowObject();
    /// Keeps the grab key idle for spamWaitTime seconds.
    engine::Sequence AntiSpam();
    /// After 1 s, drops the held object once it lies beyond maxDistanceGrab from the camera.
    engine::Sequence CheckObjectDistance();

    static void describe(engine::TypeInfo<DragRigidbody>& t);

private:
    engine::Camera* camera();
    ScriptManager* registry() const;
    void findReferences();
    void aim();
    /// The common part of a drop and a throw; false when nothing was held.
    engine::Rigidbody* release();
    void setPlayerCollision(engine::GameObject& object, bool ignore);
};
