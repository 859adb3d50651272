// The level's keys and locks: key names for the tags, the exit gate and the infirmary key.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/physics/breakable_glass.hpp"
#include "engine/render/material.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/world/electricity.hpp"
#include "game/world/senpai_body.hpp"

class AIRoom;
class AIInteractibleObject;

class DoorAndKeyManager : public engine::Behaviour {
public:
    inline static engine::Ref<DoorAndKeyManager> instance;

    /// Using the unlocked exit door ends the level in the good ending.
    bool exitGateActivated = true;

    /// The glass pane of the ending; the hostile bad-ending fatality breaks it.
    engine::Ref<engine::BreakableGlass> endingWindow;
    /// Material for a door whose glass panel is gone; templates of a glass panel and of the shards a broken one leaves.
    std::shared_ptr<engine::Material> noGlassMat;
    engine::Ref<engine::GameObject> glassPrefab;
    engine::Ref<engine::GameObject> glassTrapPrefab;
    /// Senpai's body prop.
    engine::Ref<::SenpaiBody> SenpaiBody;
    /// The level's power.
    engine::Ref<Electricity> electricity;
    /// The school's exit door; using it unlocked while the gate is activated ends the level well.
    engine::Ref<DynamicObject> exitDoor;
    /// The storage room, where the antagonist hides after cutting the power.
    engine::Ref<AIRoom> storageRoom;

    // -- read by the power --
    /// The spot of the level's power lever.
    engine::Ref<AIInteractibleObject> powerSwitch;

    void onCreate() override { instance = this; }

    /// The room-sign name of a key, or the empty text.
    std::string GetKeyNameFromId(int id);
    /// The school room a key id opens; "" for 12 and for ids outside 0 to 21.
    std::string GetRoomNameWithKeyId(int keyId);
    /// Key-locks every door of the room with the room's key id.
    void LockTheDoorsForTheRoom(engine::Ref<AIRoom> room);

    /// Rooms chosen at set-up whose main door is no longer locked.
    int GetNumberOfKeysUnlocked();
    /// A locked chosen room's key id not in the list, drawn uniformly; -1 when there is none.
    int GetRandomLockedRoomKeyId(std::vector<int> listedKeysSpawned);
    /// More than one room that received a key at set-up is still locked.
    bool CheckIfRoomsHaveKeys();

    void CloseExitDoorAndLock();
    void SpawnGasTrapOnRoom(engine::Ref<AIRoom> room);

    void RespawnShoes();
    void SpawnInfirmaryKeyInRoom();
    void OpenInfirmaryRoomDoors();
    void CloseInfirmaryRoomDoors();

    static void describe(engine::TypeInfo<DoorAndKeyManager>& t);
};
