// A door, drawer, lever, valve or sliding movable: its kind, lock state and the state a save keeps.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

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
    Type_Dynamic dynamicType = Type_Dynamic::Door;
    Type_Use useType = Type_Use::Normal;
    Type_Interact interactType = Type_Interact::Animation;
    bool isOpened = false;
    /// Jammed or key-locked.
    bool isLocked = false;
    /// A lever that is up.
    bool isUp = false;
    bool isHolding = false;
    bool Hold = false;
    bool isInvoked = false;
    /// Degrees; a lever measures it on its local x axis with reverseMove, on its local y axis otherwise.
    float Angle = 0.0f;
    float rotateValue = 0.0f;
    /// A valve or lever reaching its goal does not invoke its interact event.
    bool loadDisabled = false;
    bool reverseMove = false;
    /// The second leaf of a double door, which mirrors every lock change.
    engine::Ref<DynamicObject> attachedDoor;
    /// Broken down; every player use is ignored.
    bool isBroken = false;
    Type_Key keyType = Type_Key::Script;
    /// The key id that opens it; -1: none.
    int keyID = -1;
    /// The script key was found, or the inventory key was used.
    bool hasKey = false;
    /// The player's inventory.
    engine::Ref<Inventory> inventory;
    /// A locked use was tried.
    bool FoundLocked = false;
    /// The object's name contains "door".
    bool isDoor = false;
    /// Fully closed: cleared when an opening starts, set again when the closing ends.
    bool isReallyClosed = true;

    /// Inventory key type: the inventory holds an item with id keyID (false without one); Script: hasKey.
    bool CheckHasKey();
    /// The player's jam and unjam toggle of a closed door; the receiver of "LockAndUnlockObject".
    void LockAndUnlockObject();

    /// Marks the door and its attached door broken; using them does nothing afterwards.
    void BrokenDoor();
    /// Unless broken, unlocks the door and swings it toward `otherWay`'s side at double speed.
    void ForceOpenDoor(bool otherWay);
    /// When locked, plays its unlock sound and clears the lock.
    void UnlockDoor();

    /// Plays the door's shaking clip for that side, and the attached door's.
    void ShakeDoor(bool inRoom);
    /// `isLocked` false and the use type back to Normal, also on an attached door.
    void UnjamDoor();

    /// Plays the breaking-down clip for the caller's side and leaves the door broken.
    void BreakDownDoor(bool inRoom);
    /// Jammed from inside: `isLocked` true and the use type Jammed, also on an attached door.
    void JamDoor();

    /// Uses the door as the player does.
    void UseObject(bool otherWay);
    void ChangeToUnlockDoor();

    static void describe(engine::TypeInfo<DynamicObject>& t);
};
