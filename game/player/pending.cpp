// Operations of the player's classes that other subsystems already call; each is replaced when its class is built.
#include "engine/core/log.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/footsteps.hpp"
#include "game/player/health_manager.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_voice_box.hpp"

