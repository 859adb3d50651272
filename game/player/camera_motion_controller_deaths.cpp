// The camera rig's sequences: deaths, fatalities and revival.
#include "game/player/camera_motion_controller.hpp"

void CameraMotionController::describeDeaths(engine::TypeInfo<CameraMotionController>&) {}
