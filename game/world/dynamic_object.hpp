// A door, drawer, lever, valve or sliding movable: its kind, lock state, clips and the player's and her uses.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/ui/ui_event.hpp"
#include "game/framework/random.hpp"

namespace engine {
class Animation;
class AudioClip;
class Collider;
struct Collision;
class HingeJoint;
class Rigidbody;
}  // namespace engine

class Inventory;

enum class Type_Dynamic : int { Door = 0, Drawer = 1, Lever = 2, Valve = 3, MovableInteract = 4 };
enum class Type_Use : int { Normal = 0, Locked = 1, Jammed = 2 };
enum class Type_Interact : int { Mouse = 0, Animation = 1 };
/// How the key is held: the flag `hasKey`, or an inventory item whose id is `keyID`.
enum class Type_Key : int { Script = 0, Inventory = 1 };

NAREI_ENUM(Type_Dynamic, {"Door", 0}, {"Drawer", 1}, {"Lever", 2}, {"Valve", 3}, {"MovableInteract", 4});
NAREI_ENUM(Type_Use, {"Normal", 0}, {"Locked", 1}, {"Jammed", 2});
NAREI_ENUM(Type_Interact, {"Mouse", 0}, {"Animation", 1});
NAREI_ENUM(Type_Key, {"Script", 0}, {"Inventory", 1});

class DynamicObject : public engine::Behaviour {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    /// Picks valve turn sounds without repeating the last one.
    Orvanthe::Helper::Random::Random rand;

    /// The player's inventory, fetched at start from the hub's `inventoryScript`.
    engine::Ref<Inventory> inventory;
    /// The hinge of a physically moved door.
    engine::Ref<engine::HingeJoint> Joint;
    Type_Dynamic dynamicType = Type_Dynamic::Door;
    Type_Use useType = Type_Use::Normal;
    Type_Interact interactType = Type_Interact::Animation;
    Type_Key keyType = Type_Key::Script;
    /// Plays the named clips below.
    engine::Ref<engine::Animation> m_Animation;
    std::vector<engine::Ref<engine::Collider>> IgnoreColliders;
    /// Fired by levers, valves and movables reaching their goal, and by a lever going back.
    engine::UiEvent<> InteractEvent{this, "InteractEvent"};
    engine::UiEvent<> DisabledEvent{this, "DisabledEvent"};
    /// Hint shown when a locked object is tried through the drag controller.
    std::string customText;
    /// The key id that opens it; -1: none.
    int keyID = -1;
    /// A valve or lever reaching its goal does not invoke its interact event.
    bool loadDisabled = false;
    /// Opening clips: toward the default side, toward the other side.
    std::string useAnim, useAnim2;
    /// Closing clips.
    std::string backUseAnim, backUseAnim2;
    std::string breakDown, breakDown2;
    std::string shaking, shaking2;
    /// The second leaf of a double door, which mirrors every lock change.
    engine::Ref<DynamicObject> attachedDoor;
    bool useJammedPlanks = false;
    /// The planks still barring the door.
    std::vector<engine::Ref<engine::Rigidbody>> Planks;
    bool isOpened = false;
    /// Degrees: the closed yaw of a physical door and the closed band around it.
    float defaultAngle = 0.0f, minCloseAngle = 0.0f, maxCloseAngle = 0.0f;
    bool moveWithX = false;
    engine::Vector2 minMaxMove;
    bool reverseMove = false;
    float InteractPos = 0.0f;
    float stopAngle = 0.0f;
    bool lockOnUp = false;
    /// A lever that is up.
    bool isUp = false;
    std::vector<Clip> valveTurnSounds;
    float valveSoundAfter = 0.0f, valveTurnSpeed = 0.0f, valveTurnTime = 0.0f;
    bool turnSound = false, valveInvoked = false;
    float m_Volume = 1.0f;
    Clip Open, Close, LockedTry, UnlockSound, LeverUpSound;
    bool DebugAngle = false;
    /// Valve progress 0..1.
    float rotateValue = 0.0f;
    bool isHolding = false;
    /// A lever held in its up position.
    bool Hold = false;
    /// The script key was found, or the inventory key was used.
    bool hasKey = false;
    /// Jammed or key-locked.
    bool isLocked = false;
    bool isInvoked = false;
    /// Degrees; a door's yaw or a lever's angle.
    float Angle = 0.0f;
    /// A locked use was tried.
    bool FoundLocked = false;
    bool isPlayed = false;
    /// Unlocked with the key: the locked test is skipped while set.
    bool onceUnlock = false;
    /// Broken down; every player use is ignored.
    bool isBroken = false;
    engine::Ref<engine::Transform> collisionObject, oldCollisionObjectParent;
    /// The object's name contains "door".
    bool isDoor = false;
    /// Fully closed: cleared when an opening starts, set again when the closing ends.
    bool isReallyClosed = true;
    /// She opened it with a slam.
    bool isDarozurSlam = false;

    void onCreate() override;
    void onEnable() override;
    void onFirstFrame() override;
    void onFrame() override;
    /// A drawer carries a loose body that rests on it.
    void onCollisionEnter(const engine::Collision& collision) override;
    void onCollisionExit(const engine::Collision& collision) override;

    // -- the player's use --
    /// Uses the object as the player does, opening toward the other side with `otherWay`.
    void UseObject(bool otherWay);
    void TryUnlock(bool otherWay);
    /// The player's jam and unjam toggle of a closed door; the receiver of "LockAndUnlockObject".
    void LockAndUnlockObject();

    // -- lock operations, mirrored on the attached leaf unless said otherwise --
    void JamDoor();
    void UnjamDoor();
    void KeyLockTheDoor();
    void KeyLockTheDoorWithId(int id);
    void UnlockTheDoorAndOpen(bool otherway);
    /// Not mirrored: only this leaf's lock flag.
    void UnlockDoor();
    void ChangeToUnlockDoor();
    void LoadUnlock();
    void SetOnceUnlocked();
    /// Values outside 0 to 2 are refused with a log line.
    void ParseUseType(int value);
    void BrokenDoor();
    void UnBrokenDoor();
    void PlayUnlock();
    void PlayLockedTry();

    bool CheckHasKey();
    bool IsDoor();
    bool GetLockStatus();
    bool CanLockType();
    bool GetJointType();

    // -- animation events --
    void DoorOpenEvent();
    void DoorCloseEvent();

    // -- her door acts --
    void DarozurUseObject(bool otherWay);
    /// Unless broken, unlocks the door and toggles it as her use does, without the slam mark.
    void ForceOpenDoor(bool otherWay);
    void ShakeDoor(bool inRoom);
    void ShakeDoorOnly(bool inRoom);
    void BreakDownDoor(bool inRoom);
    void BreakDownDoorOnce(bool inRoom);
    void SlamOpenDoorEvent();
    void DoorFallEvent();
    void PlayDoorBreakSound();

    /// After an animated lever's clip: its interact event, or its disabled event when it was up.
    engine::Sequence WaitEventInvoke();
    /// After an animated lever's clip: its up sound.
    engine::Sequence LeverSound();
    /// Turn sounds while a valve is held and not yet done, one every `valveSoundAfter` seconds.
    engine::Sequence ValveSounds();

    static void describe(engine::TypeInfo<DynamicObject>& t);

private:
    // The per-frame tracking of each kind.
    void trackDoorOrDrawer();
    void trackDoorAngle();
    void trackMovable();
    void trackValve();
    void trackLever();
    engine::Sequence WaitUnlock(bool otherWay);
    /// Plays `clip` at the object with `m_Volume`, when set.
    void playAt(const Clip& clip);
    bool animationPlaying() const;
    bool playClip(const std::string& name, float speed);
    void setCarving(bool on);
    /// Keeps an animated door's box where its leaf is: across the doorway while closed, turned a quarter about
    /// its hinge edge while open.
    void placeLeaf();
    void alertHerNear();
    void lockedReaction();
    /// The toggle shared by the player's and her use; `her` plays at double speed without name tests.
    void toggle(bool otherWay, bool her, bool forced);
    /// Applies `change` to this leaf and to the attached leaf, once each.
    template <class F>
    void mirrored(F change) {
        change(*this);
        if (DynamicObject* other = attachedDoor.get(); other != nullptr && other != this) change(*other);
    }

    bool toggling_ = false;  // re-entrancy guard of a double door's use
    bool leafUse_ = false;   // this use is the other leaf's part of one use
    // The closed leaf's box, taken on the first frame, and the way the last opening swung (+1 toward local +z).
    bool leafKnown_ = false;
    bool leafOpen_ = false;
    float leafSwing_ = 1.0f;
    engine::Vector3 leafCenter_;
    engine::Vector3 leafSize_;
};
