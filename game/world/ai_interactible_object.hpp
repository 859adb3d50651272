// An interactible spot of a room: a door with its points, a locker, a key hook, a light switch, a bell or an elevator landing.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/breakable_glass.hpp"

class AIRoom;
class DoorBell;
class DynamicNode;
class DynamicObject;
class ElevatorBtn;
class KeyNameTag;
class LightSwitch;

class AIInteractibleObject : public engine::Behaviour {
public:
    /// Where a character stands to use the thing (for a door, points on its sides).
    std::vector<engine::Ref<engine::GameObject>> pointsOfInteraction;
    /// The door's glass panel; optional.
    engine::Ref<engine::BreakableGlass> glassWindow;
    /// The door or locker mechanics: the spot's own, or its node's door.
    engine::Ref<DynamicObject> dynamicObj;
    /// Set in the scene when the spot is a node of a door; replaced at creation by the node on the spot's object.
    engine::Ref<DynamicNode> dynamicNode;
    /// The door's node colliders, disabled when the door is broken down.
    std::vector<engine::Ref<DynamicNode>> childrenNodes;
    /// Found on the spot's object at creation.
    engine::Ref<LightSwitch> lightSwitch;
    engine::Ref<engine::Transform> placeToHangKey;
    engine::Ref<KeyNameTag> keyInRing;
    bool hasKey = false;
    /// On the power lever's spot: the lever.
    engine::Ref<DynamicObject> powerSwitch;
    bool isLocker = false;
    /// The room the spot belongs to.
    engine::Ref<AIRoom> room;
    /// Index into `pointsOfInteraction` chosen by the last nearest-point query.
    int lastPointInteracted = 0;
    /// A body prop lies in this locker.
    bool hasDeadBody = false;
    bool foundLocked = false;
    engine::Ref<DoorBell> bell;
    std::vector<engine::Ref<ElevatorBtn>> btn;
    /// Sideways offset, in the parent's local units, of the glass-shard trap.
    float glassSpawnOffset = 1.0f;
    bool isToiletStall = false;
    bool hasSenpaiLocked = false;
    /// An NPC may ask the player to open this door.
    bool askToOpenAllowed = true;

    void onCreate() override;

    /// World space; the point strictly nearest within 1000, or zero when none is (its index is kept).
    engine::Vector3 GetNearestDoorPoint(engine::Vector3 source);
    engine::Ref<engine::Transform> GetNearestDoorPointTransform(engine::Vector3 source);

    void PutKey(engine::Ref<KeyNameTag> key);
    void RemoveKey();

    /// Breaks the pane, lays its shards 0.5 s later and destroys it 1 s later.
    void BreakGlassWindow();
    void SpawnGlassShardTraps();
    void DestroyeGlassWindow();
    /// Fits a new glass panel into the door.
    void SpawnBreakGlassWindow();

    /// Breaks the door down toward (`inRoom`) or away from the room, with both leaves' glass and nodes.
    void BreakTheDoorDown(bool inRoom);
    /// An open door is closed and jammed 1 s later; a closed one is left alone.
    void CloseTheDoorAndLock();
    /// An open door is closed and every door of its room key-locked 1.2 s later.
    void CloseTheDoorAndKeyLock();
    void DelayLockDoor();
    /// Has the key manager lock the doors of the spot's room.
    void DelayKeyLockDoor();

    static void describe(engine::TypeInfo<AIInteractibleObject>& t);

private:
    /// The index of the strictly nearest point under 1000, or -1.
    int nearestPoint(const engine::Vector3& source);
    /// Glass and node colliders of one leaf; a leaf without a spot is skipped with a log line.
    static void breakLeaf(DynamicObject& leaf);
};
