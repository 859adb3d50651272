// The camera rig's sequences: captivity in the chair and the bed, kidnap and escapes.
#include "game/player/camera_motion_controller.hpp"

void CameraMotionController::describeCaptivity(engine::TypeInfo<CameraMotionController>&) {}
