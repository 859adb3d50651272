// A room as the unit of searching, hiding and key handling: its doors, lockers, lights and points, and its memory of the player.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/vector3.hpp"
#include "game/world/room_random.hpp"

namespace engine {
class Light;
}
class AIInteractibleObject;
class CustomTag;
class HideBehind;
class KeyPointsInRoom;
class LightSwitch;
class RoomMeshLink;
class StalkPoint;
class Waypoint;

/// What a room is; the school set-up locks classrooms, named by wing letter and number.
enum class RoomType : int { ClassRoom = 0, StaffRoom = 1, SideRoom = 2, UtilityRoom = 3, Infirmary = 4 };
/// What the chalkboard code puzzle made of a room; None for rooms it does not touch.
enum class RoomRealNumberType : int { None = 0, Normal = 1, Trapped = 2, Locked = 3 };

NAREI_ENUM(RoomType, {"ClassRoom", 0}, {"StaffRoom", 1}, {"SideRoom", 2}, {"UtilityRoom", 3}, {"Infirmary", 4});
NAREI_ENUM(RoomRealNumberType, {"None", 0}, {"Normal", 1}, {"Trapped", 2}, {"Locked", 3});

class AIRoom : public engine::Behaviour {
public:
    /// Seconds a remembered hiding lasts, and the time inside after which the player may be searched for again.
    static constexpr float kForgetSeconds = 200.0f;
    static constexpr float kStayBeforeSearchAgain = 80.0f;

    /// The key-id table keys on it; classroom names begin with their wing letter.
    std::string roomName;
    std::vector<engine::Ref<StalkPoint>> stalkPoints;
    std::vector<engine::Ref<AIInteractibleObject>> lockers;
    /// Scene flag; nothing here reads or writes it.
    bool isVisitedRoom = false;
    engine::Ref<Waypoint> roomPoint;
    /// The room's doors; element 0 is the main door, whose lock state stands for the room's.
    std::vector<engine::Ref<AIInteractibleObject>> door;
    /// The spot of the room's light switch.
    engine::Ref<AIInteractibleObject> lightSwitch;
    /// Key hooks on which the antagonist hangs keys.
    std::vector<engine::Ref<AIInteractibleObject>> keyHandles;
    /// Found on `lightSwitch`'s object at the first frame.
    engine::Ref<LightSwitch> lightSwitchobj;
    /// The room's lamps; switching acts on each lamp's parent object.
    std::vector<engine::Ref<engine::Light>> lights;
    std::vector<engine::Ref<HideBehind>> hidingSpots;
    engine::Ref<KeyPointsInRoom> keypointSpawns;
    /// The door breaks down when her kick throws the player against it.
    bool canBreakDoor = true;
    /// The passage through the outside window; inactive until she decides to climb in.
    engine::Ref<RoomMeshLink> roomWindowLink;
    RoomRealNumberType realNumType = RoomRealNumberType::None;
    bool enemyVisited = false;
    /// Unlocking the door with its key drops a gas bottle at `gasTrapSpawnPoint`.
    bool hasGasTrap = false;
    engine::Ref<engine::Transform> gasTrapSpawnPoint;
    std::vector<engine::Ref<engine::Transform>> roomDoorMainPoints;
    /// Where a string trap is laid in the room.
    engine::Ref<engine::Transform> trapPoint;
    engine::Ref<engine::Transform> returnPoint;
    bool hasTrapInstalled = false;
    bool hasTrapTriggered = false;
    engine::Ref<engine::GameObject> classRoomTrap;
    /// Traps laid in halls "A" to "D" (slots 0 to 3).
    std::array<engine::Ref<engine::GameObject>, 4> hallsTrapped;
    /// Floor tags at the ends of halls "A" to "D" (slots 0 to 3).
    std::array<engine::Ref<CustomTag>, 4> hallWayEndTiles;
    /// Shown and hidden with the lamps.
    std::vector<engine::Ref<engine::GameObject>> objectsToHide;
    /// The last key made in this room.
    engine::Ref<engine::GameObject> keySpawnedInRoom;
    bool roomWithNoVisibleWindow = false;
    bool hasSenpaiLocked = false;
    bool allowLights = true;
    /// The player stands on a floor of this room (kept by the player's floor markers).
    bool playerInRoom = false;
    bool isLockedRoom = false;
    RoomType roomType = RoomType::ClassRoom;
    /// Where keys may be placed; [3] is the fixed key spot of "Cooking", [6] carries the dead-head prop.
    std::vector<engine::Ref<engine::Transform>> keySpawnPoints;
    std::vector<engine::Ref<engine::Transform>> pointsForWaitingPlayer;
    std::vector<engine::Ref<engine::Transform>> pointsForWaitingInside;
    std::vector<engine::Ref<engine::Transform>> windowsPositions;
    std::vector<engine::Ref<engine::Transform>> doorBreakPositions;
    std::vector<engine::Ref<engine::Transform>> standAndStare;
    engine::Ref<engine::Transform> trappedInside;
    engine::Ref<engine::Transform> chairSittingPos;
    engine::Ref<engine::Transform> pointToDrag;
    engine::Ref<engine::Transform> pointTowards;
    /// Flags (0 or 1); a classroom whose list is empty may receive the dead-head prop.
    std::vector<std::uint8_t> spawnLocations;
    /// Hidings of the player the room still remembers.
    int numberOfTimeHiddenHere = 0;
    /// Seconds until the room forgets one hiding.
    float timeBeforeRoomIsForgotton = 0.0f;
    /// Key ids lying in the room.
    std::vector<int> keyObjects;
    /// Scene flag; nothing reads it.
    bool powerTurnedOn = false;
    int numberOfTimesDoorInteracted = 0;
    bool roomSearched = false;
    /// Seconds the player has spent inside (rooms with two or more lockers).
    float timeSincePlayerInRoom = 0.0f;
    int numOfroomSearchedForPlayer = 0;
    /// Searched for the player and not to be searched again yet.
    bool searchedForPlayer = false;
    /// Overrides the name table's key id when not -1.
    int keyId = -1;

    void onFirstFrame() override;
    void onPhysicsStep() override;

    // -- lights --
    bool AllowLights() const { return allowLights; }
    /// Stores the value and shows or hides the lamps and the objects to hide with it.
    void setAllowLights(bool value);
    /// Shows or hides each lamp's parent object.
    void ToggleLights(bool toggle);
    void ToggleObjects(bool toggle);

    // -- hallway traps (the main hall's room keeps them) --
    void SetHallTrap(std::string hallName, engine::Ref<engine::GameObject> trap);
    engine::Ref<engine::GameObject> GetHallTrap(std::string hallName);
    engine::Ref<CustomTag> GetHallwayTile(std::string hallName);
    void DestroyAllHallwayTraps();
    /// Removes the room's trap only when it has gone off.
    void ResetTraps();
    void DestroyKeySpawnedInRoom();

    // -- keys --
    void AddKeyToTheRoom(int keyid);
    void RemoveKeyFromTheRoom(int keyid);
    int GetKeyID();

    // -- lockers --
    engine::Ref<AIInteractibleObject> GetLockerWherePlayerIsAT();
    engine::Ref<AIInteractibleObject> GetLockerWherePlayerIsNotAT();
    engine::Ref<AIInteractibleObject> GetRandomUnOpenedLocker();
    /// World space; within 2 (4 in the room named "Main").
    engine::Ref<AIInteractibleObject> GetLockerAtTheGivenPosition(engine::Vector3 position);

    // -- queries --
    bool CheckIfRoomHasKeyAndItsNotLocked();
    bool CheckIfRoomHasNoKeyAndIsNotLocked();
    bool CheckIfRoomNotTrappedAndNotSearchedBefore();
    bool CheckIfRoomNotTrappedAndNotVisitedBefore();
    /// The antagonist found the player hiding here.
    void HiddenHere();

    /// In-place shuffle on the room's own generator.
    template <class T>
    void Shuffle(std::vector<T>& list) {
        rng_.shuffle(list);
    }

    static void describe(engine::TypeInfo<AIRoom>& t);

private:
    /// True when the main door is locked; a room without a door counts as unlocked (logged once).
    bool mainDoorLocked();

    RoomRandom rng_;
    bool warnedNoDoor_ = false;
};
