// Operations of the building's classes that other subsystems already call; each is replaced when its class is built.
#include <utility>

#include "engine/core/log.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/door_and_key_manager.hpp"

// Asked every physics step by her mood: said once.
int DoorAndKeyManager::GetNumberOfKeysUnlocked() {
    // One flag for the whole program, not one per manager. exchange returns the old value while
    // setting the new one: the first call sees false and logs, later calls see true and stay
    // quiet.
    static bool said = false;
    if (!std::exchange(said, true)) engine::log::info("not built yet: DoorAndKeyManager::GetNumberOfKeysUnlocked");
    return 0;
}

// The list is ignored and the answer is -1 whether it is empty or not, so a caller has to cope
// with -1. Unlike the count above, each call logs.
int DoorAndKeyManager::GetRandomLockedRoomKeyId(std::vector<int>) {
    engine::log::info("not built yet: DoorAndKeyManager::GetRandomLockedRoomKeyId");
    return -1;
}

// A constant answer: no room is examined.
bool DoorAndKeyManager::CheckIfRoomsHaveKeys() {
    engine::log::info("not built yet: DoorAndKeyManager::CheckIfRoomsHaveKeys");
    return true;
}

// Like the void operations after it, this logs on each call and changes no state.
void DoorAndKeyManager::RespawnShoes() { engine::log::info("not built yet: DoorAndKeyManager::RespawnShoes"); }

void DoorAndKeyManager::SpawnInfirmaryKeyInRoom() { engine::log::info("not built yet: DoorAndKeyManager::SpawnInfirmaryKeyInRoom"); }

void DoorAndKeyManager::OpenInfirmaryRoomDoors() { engine::log::info("not built yet: DoorAndKeyManager::OpenInfirmaryRoomDoors"); }

void DoorAndKeyManager::CloseInfirmaryRoomDoors() { engine::log::info("not built yet: DoorAndKeyManager::CloseInfirmaryRoomDoors"); }

// The room reference is never read, so an empty one is accepted as well.
void DoorAndKeyManager::LockTheDoorsForTheRoom(engine::Ref<AIRoom>) {
    engine::log::info("not built yet: DoorAndKeyManager::LockTheDoorsForTheRoom");
}

void DoorAndKeyManager::CloseExitDoorAndLock() { engine::log::info("not built yet: DoorAndKeyManager::CloseExitDoorAndLock"); }

// Returns nothing and spawns nothing; the room is ignored here too.
void DoorAndKeyManager::SpawnGasTrapOnRoom(engine::Ref<AIRoom>) {
    engine::log::info("not built yet: DoorAndKeyManager::SpawnGasTrapOnRoom");
}
