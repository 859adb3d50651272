// The camera rig's sequences: falls, get-ups, wake-ups and collapses.
#include "game/player/camera_motion_controller.hpp"

void CameraMotionController::describeFalls(engine::TypeInfo<CameraMotionController>&) {}
