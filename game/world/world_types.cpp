#include "game/world/world_types.hpp"

#include "engine/core/type_info.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/cctv_camera_system.hpp"

void registerWorldTypes() {
    engine::TypeRegistry::add<CCTVCameraSystem>("CCTVCameraSystem");
    engine::TypeRegistry::add<AIRoom>("AIRoom");
    engine::TypeRegistry::add<AIRoomManager>("AIRoomManager");
}
