// The school's authority over locked rooms and keys: the set-up by difficulty, keys and locks at run time, and room queries.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/physics/breakable_glass.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/world/electricity.hpp"
#include "game/world/room_random.hpp"
#include "game/world/senpai_body.hpp"

class AIInteractibleObject;
class AIRoom;
class AIRoomManager;
class ApplyForceHead;
class CustomTag;
class DeadBody;
class InventoryItem;
class KeyNameTag;
class LettersPuzzleManager;
class ShoesSpawnPoints;

class DoorAndKeyManager : public engine::Behaviour {
public:
    inline static engine::Ref<DoorAndKeyManager> instance;

    engine::Ref<AIRoomManager> roomManager;
    engine::Ref<LettersPuzzleManager> letterPuzzleManager;
    /// Templates copied when pickups and keys are made.
    engine::Ref<engine::GameObject> superHealthBottlePrefab;
    engine::Ref<engine::GameObject> antidoteBottlePrefab;
    engine::Ref<engine::GameObject> firstAidKitPrefab;
    /// The key laid in rooms (InventoryItem and KeyNameTag), and the one carried in her pocket.
    engine::Ref<engine::GameObject> keyPrefab;
    engine::Ref<engine::GameObject> keyPrefab2;
    engine::Ref<engine::GameObject> infirmaryKey;
    /// The four sinks that can be made bloody.
    std::vector<engine::Ref<engine::MeshRenderer>> bloodSinks;
    engine::Ref<engine::Transform> infirmaryKeySpawns;
    engine::Ref<engine::Transform> bloodInSink;
    std::shared_ptr<engine::Material> bloodySinkMat;
    /// The school's exit door; using it unlocked while the gate is activated ends the level well.
    engine::Ref<DynamicObject> exitDoor;
    engine::Ref<engine::GameObject> exitGameTrigger;
    engine::Ref<engine::GameObject> fpsPlayer;
    /// The player's start outside the school on the sweet difficulty.
    engine::Ref<engine::Transform> darozurModeSpawn;
    /// Places for the antagonists' sequences.
    engine::Ref<engine::Transform> sittingPosition, extremeSittingPosition, ulmiraStandingPosition, outSideSchool,
        schoolMiddle, powerRoomSideStand, exitRoomPoint, exitRoomPointFinal;
    /// Where a new infirmary key is made.
    engine::Ref<engine::Transform> infirmaryKeySpawnPos;
    /// The key last made in the room named "Cooking".
    engine::Ref<engine::GameObject> specialCookingKey;
    /// Nothing reads it.
    std::vector<engine::Ref<engine::GameObject>> lockersToEnableDisable;
    engine::Ref<engine::GameObject> gasBottlePrefab;
    engine::Ref<engine::GameObject> spark;
    /// Using the unlocked exit door ends the level in the good ending.
    bool exitGateActivated = true;
    /// Made empty by both set-ups; nothing else uses it.
    std::vector<int> rndOrder;
    /// Nothing reads it.
    int keysToSpawn = 4;
    /// The four locked classrooms of the regular set-up.
    std::vector<engine::Ref<AIRoom>> roomsSelected;
    engine::Ref<AIRoom> storageRoom;
    /// The level's power, found on this object at start.
    engine::Ref<Electricity> electricity;
    /// The spot of the power lever.
    engine::Ref<AIInteractibleObject> powerSwitch;
    engine::Ref<DeadBody> deadbody;
    /// Senpai's body prop.
    engine::Ref<::SenpaiBody> SenpaiBody;
    /// The rooms into which the regular set-up put keys.
    std::vector<engine::Ref<AIRoom>> roomsWithKeys;
    /// Material for a door whose glass panel is gone; templates of a glass panel and of the shards a broken one leaves.
    std::shared_ptr<engine::Material> noGlassMat;
    engine::Ref<engine::GameObject> glassPrefab;
    engine::Ref<engine::GameObject> glassTrapPrefab;
    engine::Ref<engine::GameObject> shoes, firstAidKit, officeRoomKey, startAntidoteBottle;
    engine::Ref<engine::GameObject> specialPillBottle;
    engine::Ref<engine::GameObject> cookingAntidoteBottle;
    /// Nothing reads it.
    std::shared_ptr<engine::Material> nonGlowKeyMat;
    engine::Ref<ApplyForceHead> deadHead;
    std::vector<engine::Ref<ShoesSpawnPoints>> shoesSpawnPoints;
    /// The glass pane of the ending; the hostile bad-ending fatality breaks it.
    engine::Ref<engine::BreakableGlass> endingWindow;
    engine::Ref<InventoryItem> exitKey;
    engine::Ref<AIInteractibleObject> powerSwitchShield;
    engine::Ref<AIInteractibleObject> officeDoor, officeLocker;
    engine::Ref<engine::GameObject> linkOnlyYangire;
    std::array<engine::Ref<engine::GameObject>, 2> exitPlayerHairs;
    engine::Ref<engine::GameObject> extremeYangireActivator;
    /// This manager serves the forest level: it only provides the exit door.
    bool forestLevelMode = false;
    int numberOfTimeSwitchLight = 0;
    /// The key of the randomly jammed room; no code stores one, it keeps its scene value.
    engine::Ref<KeyNameTag> spawnedRandomDoorKey;

    // -- saved so that a loaded school gets the layout it was saved with --
    /// Seed of the set-up's draws, drawn from the engine's seeded random at creation and saved.
    int setupSeed = 0;

    void onCreate() override;
    void onFirstFrame() override;

    // -- start and set-up --
    void SetupBloodSink();
    engine::Sequence delayAddLanguageText();
    void SetupDoorsAndKey();
    void SetupDoorsAndKeyForDarozur();
    void SpawnFirstAidKitShoesAndDeadHead();
    void SpawnDeadHead();
    void SpawnSenpaiInLocker(std::vector<engine::Ref<AIRoom>> normalRooms);
    /// Uniformly among the listed rooms whose name lacks `letter` and whose main door is not locked; null when none.
    engine::Ref<AIRoom> GetRoomOtherThenLetter(std::string letter, std::vector<engine::Ref<AIRoom>> rooms);
    void UnlockExitDoor();
    void LockExitDoor();
    void SpawnPlayerOutside();
    template <class T>
    void Shuffle(std::vector<T>& list) {
        rng_.shuffle(list);
    }

    // -- naming --
    /// The room-sign name of a key, or the empty text.
    std::string GetKeyNameFromId(int id);
    /// The school room a key id opens; "" for 12 and for ids outside 0 to 21.
    std::string GetRoomNameWithKeyId(int keyId);
    /// Gives a key object its id, label and pickup message by the naming rule; reads nothing of a manager.
    static void NameKey(engine::GameObject& key, int id, const std::string& roomName);
    /// Only the label and the pickup message; the key keeps its ids.
    static void LabelKey(engine::GameObject& key, int id, const std::string& roomName);

    // -- key makers --
    engine::Ref<engine::GameObject> SpawnKey(int id, std::string roomName, engine::Ref<AIRoom> room, bool isTaggedForFinding);
    engine::Ref<engine::GameObject> SpawnKey(int id, std::string roomName, engine::Vector3 chosenPoint,
                                             engine::Ref<AIRoom> room, bool isTaggedForFinding);
    engine::Ref<engine::GameObject> SpawnKey(int id, std::string roomName, engine::Vector3 location, bool isTaggedForFinding);
    void SpawnKeyOnNarei(int id, std::string roomName);
    void SpawnKeyOnNareiStolen(int id, std::string roomName);

    // -- locks --
    /// Key-locks every door of the room with the room's key id.
    void LockTheDoorsForTheRoom(engine::Ref<AIRoom> room);
    /// Jams every door of the room from inside; no key is made.
    void SpawnRandomDoorLockKeyInRoomAndLockDoor(engine::Ref<AIRoom> room);
    void RemoveSpawnRandomDoorKey();
    void CloseDoorAndLockRegistryRoom();
    void CloseExitDoorAndLock();
    void DelayCloseExitDoor();
    void OpenInfirmaryRoomDoors();
    void CloseInfirmaryRoomDoors();

    // -- pickups and effects --
    void SpawnInfirmaryKeyInRoom();
    void RespawnShoes();
    void SpawnSparkOnTransform(engine::Ref<engine::Transform> trans);
    void SpawnGasTrapOnRoom(engine::Ref<AIRoom> room);
    engine::Sequence spawnGasTrapOnRoom(engine::Ref<AIRoom> room);

    // -- room queries --
    engine::Ref<AIRoom> GetSpecificRoom(std::string roomName);
    /// The first room that holds a key and is not locked, or whose key the player holds; not random.
    engine::Ref<AIRoom> GetRandomRoomThatHasKey();
    engine::Ref<AIRoom> GetRandomUnlockedDoor();
    engine::Ref<AIRoom> GetRandomRoomNotVisitedBefore();
    int GetNumberOfRoomNotVisitedBefore();
    engine::Ref<AIRoom> GetRandomRoomNotSearchedBefore();
    int GetNumberOfRoomNotSearchedBefore();
    int GetNumberOfRealNormalRoomUnlocked();
    engine::Ref<AIRoom> GetRoomWithLockedSenpai();
    /// Where she hides a key taken from the player: avoids the player's hall and room, prefers trapped rooms.
    engine::Ref<AIRoom> GetRoomToHideKey(engine::Ref<CustomTag> playerFloorTag);

    // -- key queries of the regular set-up --
    /// Rooms chosen at set-up whose main door is no longer locked.
    int GetNumberOfKeysUnlocked();
    bool CheckIfNumberOfKeysAreUnlocked(int number);
    /// A locked chosen room's key id not in the list, drawn uniformly; -1 when there is none.
    int GetRandomLockedRoomKeyId(std::vector<int> listedKeysSpawned);
    bool IsListedKeyInLockedRoom(int keyId, std::vector<int> listedKeysSpawned);
    /// More than one room that received a key at set-up is still locked.
    bool CheckIfRoomsHaveKeys();

    static void describe(engine::TypeInfo<DoorAndKeyManager>& t);

private:
    struct DoorState {
        engine::Ref<DynamicObject> door;
        Type_Use useType;
        bool isLocked;
    };
    /// The set-up of a loaded game: the saved seed's layout, then the restored doors and keys win.
    void setupFromSave();
    /// The level was started from a save of this very level.
    bool loadedThisLevel() const;
    /// The sweet difficulty's start outside, 1 s in; a game loaded from a save stays as it was saved.
    engine::Sequence startOutside();
    void runSetup();
    /// Doors whose lock state a loaded save restored.
    std::vector<DoorState> restoredDoors() const;
    /// A key with this id is held in the inventory restored from a save.
    bool restoredInventoryHolds(int id) const;
    engine::Ref<engine::GameObject> makeKey(const engine::GameObject& templ, int id, const std::string& roomName,
                                            engine::Vector3 position);
    void registerKeyInRoom(engine::GameObject& key, int id, AIRoom& room);
    void listForFinding(engine::GameObject& key);
    /// A copy of the template at the position; without one, a line naming the field and null.
    engine::Ref<engine::GameObject> spawnAt(engine::Ref<engine::GameObject> templ, std::string_view field,
                                            engine::Vector3 position);
    void placeShoes();
    /// Logs once, by name, a set-up step skipped for lack of what it draws from.
    void skipStep(const std::string& what);

    RoomRandom rng_;
    bool loadedGame_ = false;
};
