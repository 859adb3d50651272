// The key manager: its type table and its two naming lookups, which read nothing of its own state.
#include "game/world/door_and_key_manager.hpp"

#include "engine/core/log.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/presentation/language_manager_game.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/key_ids.hpp"

std::string DoorAndKeyManager::GetKeyNameFromId(int id) {
    const int sign = keyids::signIndexForKeyId(id);
    if (sign < 0) return std::string();
    LanguageManagerGame* language = LanguageManagerGame::instance.get();
    if (language == nullptr) {
        engine::log::warning("DoorAndKeyManager: no language manager for the sign name of key " + std::to_string(id) +
                             "; the key keeps its room name");
        return std::string();
    }
    return language->GetRoomSignsForKey(sign);
}

std::string DoorAndKeyManager::GetRoomNameWithKeyId(int keyId) { return std::string(keyids::roomNameForKeyId(keyId)); }

void DoorAndKeyManager::describe(engine::TypeInfo<DoorAndKeyManager>& t) {
    t.field("exitGateActivated", &DoorAndKeyManager::exitGateActivated);
    t.field("endingWindow", &DoorAndKeyManager::endingWindow);
    t.field("noGlassMat", &DoorAndKeyManager::noGlassMat);
    t.field("glassPrefab", &DoorAndKeyManager::glassPrefab);
    t.field("glassTrapPrefab", &DoorAndKeyManager::glassTrapPrefab);
    t.field("SenpaiBody", &DoorAndKeyManager::SenpaiBody);
    t.field("electricity", &DoorAndKeyManager::electricity);
    t.field("storageRoom", &DoorAndKeyManager::storageRoom);
    t.field("exitDoor", &DoorAndKeyManager::exitDoor);
    t.field("powerSwitch", &DoorAndKeyManager::powerSwitch);
    t.method("CloseExitDoorAndLock", &DoorAndKeyManager::CloseExitDoorAndLock);
    t.method("SpawnGasTrapOnRoom", &DoorAndKeyManager::SpawnGasTrapOnRoom);
    t.method("GetNumberOfKeysUnlocked", &DoorAndKeyManager::GetNumberOfKeysUnlocked);
    t.method("CheckIfRoomsHaveKeys", &DoorAndKeyManager::CheckIfRoomsHaveKeys);
    t.method("GetKeyNameFromId", &DoorAndKeyManager::GetKeyNameFromId);
    t.method("GetRoomNameWithKeyId", &DoorAndKeyManager::GetRoomNameWithKeyId);
    t.method("LockTheDoorsForTheRoom", &DoorAndKeyManager::LockTheDoorsForTheRoom);
    t.method("RespawnShoes", &DoorAndKeyManager::RespawnShoes);
    t.method("SpawnInfirmaryKeyInRoom", &DoorAndKeyManager::SpawnInfirmaryKeyInRoom);
    t.method("OpenInfirmaryRoomDoors", &DoorAndKeyManager::OpenInfirmaryRoomDoors);
    t.method("CloseInfirmaryRoomDoors", &DoorAndKeyManager::CloseInfirmaryRoomDoors);
}
