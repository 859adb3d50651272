// Examining: an object tagged for it is lifted to the eyes, turned, named, read, then put back or taken.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"
#include "engine/input/key_code.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/text.hpp"
#include "game/items/interact_manager.hpp"

class ExamineItem;
class InputController;
class ZEMT_GameManager;
class PlayerFunctions;
class ScriptManager;
class DelayEffect;
class DragRigidbody;
class UIFloatingItem;

/// On the player rig beside InteractManager, DragRigidbody, ScriptManager and PlayerFunctions.
class ExamineManager : public engine::Behaviour {
public:
    /// Layers of the aiming ray.
    int CullLayers = 0;
    std::string InteractLayer = "Interact";
    std::string TagExamine = "Examine";
    std::string TagExaminePaper = "Paper";
    /// Metres.
    float PickupRange = 3.0f;
    float rotationDeadzone = 0.1f;
    /// Degrees per unit of mouse axis.
    float rotateSpeed = 10.0f;
    /// Seconds before a name not yet shown appears.
    float timeToExamine = 1.0f;
    float spamWaitTime = 0.5f;
    /// Layer masks the main and the arms camera draw while examining.
    int ExamineMainCamMask = 0;
    int ExamineArmsCamMask = 0;

    engine::Ref<engine::GameObject> objectRaycast;
    engine::Ref<engine::GameObject> objectHeld;
    engine::Ref<ExamineItem> examinedItem;
    /// Where the examined object lay, world space.
    engine::Vector3 objectPosition;
    engine::Quaternion objectRotation;
    /// Metres from the camera.
    float distance = 0.0f;
    /// The last aiming ray.
    InteractManager::AimRay playerAim;
    /// The cameras' masks at the first frame.
    int DefaultMainCamMask = 0;
    int DefaultArmsCamMask = 0;
    bool isPaper = false;
    /// The examine toggle.
    bool isExaminig = false;
    bool isObjectHeld = false;
    /// Set from the start of an examination to its end.
    bool tryExamine = false;
    bool isPressed = false;
    bool isPressedRead = false;
    bool isReading = false;
    bool antiSpam = false;
    /// The drag component holds something.
    bool otherHeld = false;
    engine::KeyCode useKey = engine::KeyCode::None;
    engine::KeyCode grabKey = engine::KeyCode::None;
    engine::KeyCode readKey = engine::KeyCode::None;
    engine::KeyCode rotateKey = engine::KeyCode::None;

    // found at the first frame
    engine::Ref<InputController> inputManager;
    engine::Ref<ZEMT_GameManager> gameManager;
    engine::Ref<InteractManager> interact;
    engine::Ref<PlayerFunctions> playerFunctions;
    engine::Ref<DragRigidbody> dragRigidbody;
    engine::Ref<engine::GameObject> paperUI;
    engine::Ref<engine::Text> paperText;
    engine::Ref<DelayEffect> delayEffect;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Camera> armsCamera;

    void onFirstFrame() override;
    void onFrame() override;

    /// Starts the name sequence for that name.
    void ExamineObject(std::string ExamineName);
    /// The name sequence: after timeToExamine seconds the name shows and every item of that name is marked examined.
    engine::Sequence DoExamine(std::string ExamineName);
    /// Lifts objectRaycast into the examine view.
    void FirstPhase();
    /// Each examined frame: hold pose and locks.
    void HoldObject();
    /// Puts the object back exactly where it lay and restores everything.
    void DropObject();
    /// Ends the examination after a use, leaving the object to what the use did with it.
    void takeObject();
    engine::Sequence AntiSpam();

    static void describe(engine::TypeInfo<ExamineManager>& t);

private:
    void aim();
    void heldFrame(float turnUp, float turnRight);
    void useFromView();
    /// The common end of a put back and a take.
    void endExamination();
    /// The last step of both: the aim cleared, the sway and the rig's scripts back, the anti-spam wait.
    void finishExamination();
    UIFloatingItem* floatingIcons() const;
    ScriptManager* registry() const;
    engine::Camera* camera();
    /// Moves the object's mesh children to `layer`, switches their shadows and the triggers of its non-mesh colliders.
    static void setExamineState(engine::GameObject& object, int layer, bool examining);

    /// A companion was missing at the first frame: the component then does nothing.
    bool missingScripts_ = false;
};
