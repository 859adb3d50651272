#include "game/player/player_types.hpp"

#include "engine/core/type_info.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/collide_trigger.hpp"
#include "game/player/footsteps.hpp"
#include "game/player/health_manager.hpp"
#include "game/player/mouse_look.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_functions.hpp"
#include "game/player/player_voice_box.hpp"

void registerPlayerTypes() {
    engine::TypeRegistry::add<HealthManager>("HealthManager");
    engine::TypeRegistry::add<PlayerController>("PlayerController");
    engine::TypeRegistry::add<MouseLook>("MouseLook");
    engine::TypeRegistry::add<PlayerVoiceBox>("PlayerVoiceBox");
    engine::TypeRegistry::add<CameraMotionController>("CameraMotionController");
    engine::TypeRegistry::add<Footsteps>("Footsteps");
    engine::TypeRegistry::add<CollideTrigger>("CollideTrigger");
    engine::TypeRegistry::add<PlayerFunctions>("PlayerFunctions");
}
