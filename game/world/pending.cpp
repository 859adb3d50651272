// Operations of the building's classes that other subsystems already call; each is replaced when its class is built.
#include "engine/core/log.hpp"
#include "game/world/ai_room_manager.hpp"

void AIRoomManager::SwitchSets(int) { engine::log::info("not built yet: AIRoomManager::SwitchSets"); }
