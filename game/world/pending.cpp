// Operations of the building's classes that other subsystems already call; each is replaced when its class is built.
#include <utility>

#include "engine/core/log.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/door.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/dynamic_node.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/world/keypad.hpp"
#include "game/world/lamp.hpp"

void Keypad::SetAccessGranted() { engine::log::info("not built yet: Keypad::SetAccessGranted"); }

void Lamp::OnLoad() { engine::log::info("not built yet: Lamp::OnLoad"); }

void DynamicObject::BrokenDoor() { engine::log::info("not built yet: DynamicObject::BrokenDoor"); }

void DynamicObject::ForceOpenDoor(bool) { engine::log::info("not built yet: DynamicObject::ForceOpenDoor"); }

void DynamicObject::UnlockDoor() { engine::log::info("not built yet: DynamicObject::UnlockDoor"); }

void DynamicObject::ShakeDoor(bool) { engine::log::info("not built yet: DynamicObject::ShakeDoor"); }

void DynamicObject::UnjamDoor() { engine::log::info("not built yet: DynamicObject::UnjamDoor"); }

void DynamicObject::UseObject(bool) { engine::log::info("not built yet: DynamicObject::UseObject"); }

void DynamicObject::ChangeToUnlockDoor() { engine::log::info("not built yet: DynamicObject::ChangeToUnlockDoor"); }

void DynamicObject::LockAndUnlockObject() { engine::log::info("not built yet: DynamicObject::LockAndUnlockObject"); }

void DynamicObject::BreakDownDoor(bool) { engine::log::info("not built yet: DynamicObject::BreakDownDoor"); }

void DynamicObject::JamDoor() { engine::log::info("not built yet: DynamicObject::JamDoor"); }

// Asked every physics step by her mood: said once.
int DoorAndKeyManager::GetNumberOfKeysUnlocked() {
    static bool said = false;
    if (!std::exchange(said, true)) engine::log::info("not built yet: DoorAndKeyManager::GetNumberOfKeysUnlocked");
    return 0;
}

int DoorAndKeyManager::GetRandomLockedRoomKeyId(std::vector<int>) {
    engine::log::info("not built yet: DoorAndKeyManager::GetRandomLockedRoomKeyId");
    return -1;
}

bool DoorAndKeyManager::CheckIfRoomsHaveKeys() {
    engine::log::info("not built yet: DoorAndKeyManager::CheckIfRoomsHaveKeys");
    return true;
}

void DynamicNode::DisableCollider() { engine::log::info("not built yet: DynamicNode::DisableCollider"); }

void DoorAndKeyManager::RespawnShoes() { engine::log::info("not built yet: DoorAndKeyManager::RespawnShoes"); }

void DoorAndKeyManager::SpawnInfirmaryKeyInRoom() { engine::log::info("not built yet: DoorAndKeyManager::SpawnInfirmaryKeyInRoom"); }

void DoorAndKeyManager::OpenInfirmaryRoomDoors() { engine::log::info("not built yet: DoorAndKeyManager::OpenInfirmaryRoomDoors"); }

void DoorAndKeyManager::CloseInfirmaryRoomDoors() { engine::log::info("not built yet: DoorAndKeyManager::CloseInfirmaryRoomDoors"); }

void DoorAndKeyManager::LockTheDoorsForTheRoom(engine::Ref<AIRoom>) {
    engine::log::info("not built yet: DoorAndKeyManager::LockTheDoorsForTheRoom");
}

void Door::ToggleDoor() { engine::log::info("not built yet: Door::ToggleDoor"); }
