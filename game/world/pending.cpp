// Operations of the building's classes that other subsystems already call; each is replaced when its class is built.
#include "game/world/ai_room.hpp"
#include "engine/core/log.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/world/keypad.hpp"
#include "game/world/lamp.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/door_and_key_manager.hpp"

void AIRoomManager::SwitchSets(int) { engine::log::info("not built yet: AIRoomManager::SwitchSets"); }

void Keypad::SetAccessGranted() { engine::log::info("not built yet: Keypad::SetAccessGranted"); }

void Lamp::OnLoad() { engine::log::info("not built yet: Lamp::OnLoad"); }

void DynamicObject::BrokenDoor() { engine::log::info("not built yet: DynamicObject::BrokenDoor"); }

void DynamicObject::ForceOpenDoor(bool) { engine::log::info("not built yet: DynamicObject::ForceOpenDoor"); }

void DynamicObject::UnlockDoor() { engine::log::info("not built yet: DynamicObject::UnlockDoor"); }

void AIInteractibleObject::BreakTheDoorDown(bool) {
    engine::log::info("not built yet: AIInteractibleObject::BreakTheDoorDown");
}

void DynamicObject::ShakeDoor(bool) { engine::log::info("not built yet: DynamicObject::ShakeDoor"); }

void DynamicObject::UnjamDoor() { engine::log::info("not built yet: DynamicObject::UnjamDoor"); }

void AIRoom::AddKeyToTheRoom(int) { engine::log::info("not built yet: AIRoom::AddKeyToTheRoom"); }

void AIRoom::RemoveKeyFromTheRoom(int) { engine::log::info("not built yet: AIRoom::RemoveKeyFromTheRoom"); }

std::string DoorAndKeyManager::GetKeyNameFromId(int) {
    engine::log::info("not built yet: DoorAndKeyManager::GetKeyNameFromId");
    return std::string();
}

void AIRoom::DestroyKeySpawnedInRoom() { engine::log::info("not built yet: AIRoom::DestroyKeySpawnedInRoom"); }

void AIInteractibleObject::DelayKeyLockDoor() { engine::log::info("not built yet: AIInteractibleObject::DelayKeyLockDoor"); }

void AIInteractibleObject::RemoveKey() { engine::log::info("not built yet: AIInteractibleObject::RemoveKey"); }

void DynamicObject::UseObject(bool) { engine::log::info("not built yet: DynamicObject::UseObject"); }

void DynamicObject::ChangeToUnlockDoor() { engine::log::info("not built yet: DynamicObject::ChangeToUnlockDoor"); }

void DoorAndKeyManager::RespawnShoes() { engine::log::info("not built yet: DoorAndKeyManager::RespawnShoes"); }

void DoorAndKeyManager::SpawnInfirmaryKeyInRoom() { engine::log::info("not built yet: DoorAndKeyManager::SpawnInfirmaryKeyInRoom"); }

void DoorAndKeyManager::OpenInfirmaryRoomDoors() { engine::log::info("not built yet: DoorAndKeyManager::OpenInfirmaryRoomDoors"); }

void DoorAndKeyManager::CloseInfirmaryRoomDoors() { engine::log::info("not built yet: DoorAndKeyManager::CloseInfirmaryRoomDoors"); }
