// The level's keys and locks: key names for the tags, the exit gate and the infirmary key.
#pragma once

#include "engine/core/game_object.hpp"
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/physics/breakable_glass.hpp"

class DoorAndKeyManager : public engine::Behaviour {
public:
    inline static engine::Ref<DoorAndKeyManager> instance;

    /// Set while the exit key is in hand.
    bool exitGateActivated = false;

    /// The room-sign name of a key, or the empty text.
    std::string GetKeyNameFromId(int id);

    void onCreate() override { instance = this; }

    /// The glass pane of the ending; the hostile bad-ending fatality breaks it.
    engine::Ref<engine::BreakableGlass> endingWindow;
    void RespawnShoes();
    void SpawnInfirmaryKeyInRoom();
    void OpenInfirmaryRoomDoors();
    void CloseInfirmaryRoomDoors();

    static void describe(engine::TypeInfo<DoorAndKeyManager>& t) {
        t.field("endingWindow", &DoorAndKeyManager::endingWindow);
        t.method("RespawnShoes", &DoorAndKeyManager::RespawnShoes);
        t.method("SpawnInfirmaryKeyInRoom", &DoorAndKeyManager::SpawnInfirmaryKeyInRoom);
        t.method("OpenInfirmaryRoomDoors", &DoorAndKeyManager::OpenInfirmaryRoomDoors);
        t.method("CloseInfirmaryRoomDoors", &DoorAndKeyManager::CloseInfirmaryRoomDoors);
        t.field("exitGateActivated", &DoorAndKeyManager::exitGateActivated);
        t.method("GetKeyNameFromId", &DoorAndKeyManager::GetKeyNameFromId);
    }
};
