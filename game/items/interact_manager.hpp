// The per-frame interaction ray of the player rig: what is aimed at, its prompts and crosshair, the
// buttons "Use" and "Pickup" (on the touch rig or their bound keys) with their holds, and taking
// world objects.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/input/key_code.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "game/framework/bound_input.hpp"

class ZEMT_GameManager;
class InputController;
class ItemSwitcher;
class Inventory;
class InventoryItem;
class DynamicObject;
class NPCController;
class PlayerController;
class DarozurController;
enum class AIState : int;

/// On the rig object beside its ScriptManager. Each frame: the buttons act on what the previous
/// frame's ray found, then the ray (screen centre, RayLength metres) finds the new target and prompts.
class InteractManager : public engine::Behaviour {
public:
    /// A ray kept as state: world-space origin and unit direction.
    struct AimRay {
        engine::Vector3 origin;
        engine::Vector3 direction = engine::Vector3::forward();
        static void describe(engine::TypeInfo<AimRay>& t);
    };

    /// Found through the rig's ScriptManager at creation (again when first needed if unset then).
    engine::Ref<InputController> inputManager;
    engine::Ref<ZEMT_GameManager> gameManager;
    engine::Ref<ItemSwitcher> itemSelector;
    /// Asked for again every frame: the rig may meet a new level's inventory.
    engine::Ref<Inventory> inventory;
    /// Metres.
    float RayLength = 3.0f;
    /// Layers the ray can hit.
    int cullLayers = 0;
    /// Name of the layer that marks interactable objects.
    std::string InteractLayer;
    std::shared_ptr<engine::Sprite> defaultCrosshair;
    std::shared_ptr<engine::Sprite> interactCrosshair;
    /// Kept for the scene; nothing reads it.
    std::shared_ptr<engine::Sprite> lockedCrosshair;
    /// The scene's interactCrosshair, copied at creation.
    std::shared_ptr<engine::Sprite> default_interactCrosshair;
    /// The hub's crosshair image.
    engine::Ref<engine::Image> CrosshairUI;
    /// Square sizes in pixels.
    int crosshairSize = 5;
    int interactSize = 10;
    std::string UseText = "Use";
    std::string UnlockText = "Unlock";
    std::string GrabText = "Grab";
    std::string ExamineText = "Examine";
    std::string RemoveText = "Remove";
    std::string calmText = "Calm";
    std::string playText = "Play";
    std::string disabledText = "Disabled";
    std::string stealText = "Steal";
    /// Copies of the scene's sizes, taken at creation.
    int default_interactSize = 0;
    int default_crosshairSize = 0;
    /// The prompt labels by index; the level's localisation may replace the whole array.
    std::vector<std::string> intereactText;
    /// Set every frame by the drag component while it holds an object.
    bool isHeld = false;
    /// While set the ray offers and performs no interaction.
    bool inUse = false;
    /// Not used.
    AimRay playerAim;
    /// The interactable object aimed at, or none; kept until the ray leaves the interaction layer.
    engine::Ref<engine::GameObject> RaycastObject;
    /// The character whose prompt is shown, or none.
    engine::Ref<NPCController> RaycastNPC;
    /// Keys of the input names "Use" and "Pickup"; they only label the prompts.
    engine::KeyCode UseKey = engine::KeyCode::None;
    engine::KeyCode PickupKey = engine::KeyCode::None;
    engine::Ref<engine::Camera> playerCam;
    /// The door, drawer or lever of the aimed object.
    engine::Ref<DynamicObject> dynamic;
    /// The door whose hold runs.
    engine::Ref<DynamicObject> doorDynamic;
    /// The key whose hold runs.
    engine::Ref<InventoryItem> keyItem;
    /// Last frame's RaycastObject: a change of target shows the default interact crosshair for a frame.
    engine::Ref<engine::GameObject> LastRaycastObject;
    std::string RaycastTag;
    /// The object hit lies on the interaction layer.
    bool correctLayer = false;
    /// Not used.
    bool isInteracting = false;
    /// A hold runs.
    bool isPressed = false;
    /// The interact crosshair is in use.
    bool useTexture = false;
    /// A character prompt is active: it keeps prompts and hold alive at the end of the frame and
    /// carries the prompt to the next frame's buttons.
    bool canPushEnemy = false;
    /// The jammed door aimed at may be kicked (the antagonist holds it).
    bool canKickDoor = false;
    /// Fill images of the "Use" hold and of the "Pickup" hold.
    engine::Ref<engine::Image> loadingDoorOpen;
    engine::Ref<engine::Image> loadingLock;
    /// Used in their place when the preference "joystick" is 1.
    engine::Ref<engine::Image> loadingDoorOpenOther;
    engine::Ref<engine::Image> loadingLockOther;
    /// Progress of the running hold, 0 to 1.
    float loadValue = 0.0f;

    void onCreate() override;
    void onFrame() override;

    /// Uses a world object: shows its message, takes its item into the inventory or the hand, then
    /// Pickup. A pickup that needs a slot is refused, and the object stays, unless it can be placed.
    void Interact(engine::Ref<engine::GameObject> InteractObject);
    /// Hides the prompts, sends "UseObject" (with false to doors, lockers and switches) and hands a key over.
    void Pickup(engine::Ref<engine::GameObject> InteractObject);
    /// Hides the prompts and sends "LockAndUnlockObject" (false) to a door; the door jams or unjams.
    void LockUnlockDoor(engine::Ref<engine::GameObject> InteractObject);
    /// Puts the key object's key into the player's hand and takes it off its hook.
    void HoldInHand(engine::Ref<engine::GameObject> interactItem);
    /// Whether an object of this name is sent "UseObject" with a value: doors, lockers and switches take one.
    static bool SendsUseWithValue(std::string_view name);
    void CrosshairVisible(bool state);
    /// True while an interactable object is aimed at.
    bool GetInteractBool();
    /// The interact crosshair at interactSize while useTexture, else the default one at crosshairSize.
    void CrosshairUpdate();
    /// Sizes and the interact crosshair back to the scene's.
    void ResetCrosshair();

    static void describe(engine::TypeInfo<InteractManager>& t);

private:
    ZEMT_GameManager* hub();
    Inventory* currentInventory();
    ItemSwitcher* switcher();
    PlayerController* player();
    engine::Camera* camera();

    // The frame's steps.
    void readKeys();
    void castRay(PlayerController* pc);
    void classifyWithHead(PlayerController* pc, engine::GameObject* hit);
    void classifyInteractable(PlayerController* pc, engine::GameObject& hit);
    void chooseRows(PlayerController* pc, engine::GameObject& hit);
    void classifyCharacter(PlayerController* pc, engine::GameObject& hit);
    bool promptUndeadOrOther(PlayerController* pc, NPCController& npc);
    bool promptNarei(PlayerController* pc, DarozurController& her);
    void clearCharacterPrompt();
    void endOfFrame();

    // The two buttons, by finger or bound key (interact_manager_buttons.cpp).
    void handleButtons(PlayerController* pc);
    void handlePickupWithHead(PlayerController& pc);
    void handlePickup(PlayerController& pc);
    void pressPickupAtCharacter(PlayerController& pc);
    void handleUse(PlayerController& pc);
    void startUseHold(engine::GameObject& target);
    void countUseHold(PlayerController& pc, engine::GameObject& target);
    void exitKeyGuard(PlayerController& pc);
    void pocketKeyTease();
    void finishKeyHold(engine::GameObject& target);
    void endPickupHold();
    /// Ends a "Use" hold; the key stays remembered when `keepKey`.
    void endUseHold(bool keepKey);
    /// Not falling asleep from a drug, not fallen, not asleep, not dead and not being attacked.
    static bool playerCanAct(PlayerController& pc);
    /// Her behaviour state; Idle without a brain.
    static AIState herState(const DarozurController& her);

    /// Shows label `label` of intereactText on the row; an index past the array is not shown.
    void prompt(int row, int label, engine::KeyCode key, int icon);
    void prompt(int row, int label) { prompt(row, label, row == 1 ? UseKey : PickupKey, label); }
    void promptText(int row, const std::string& text, engine::KeyCode key, int icon);
    void hideRows();
    static void setFill(const engine::Ref<engine::Image>& image, float amount);

    /// The drop prompt of a held head was shown this frame: it keeps the drop hold alive.
    bool headDropPrompt_ = false;
    /// This frame's "Pickup" and "Use", read once before the holds act on them.
    bound_input::Button pickup_;
    bound_input::Button use_;
    std::set<int> reportedLabels_;
};
