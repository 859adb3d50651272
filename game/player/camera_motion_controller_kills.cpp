// The camera rig's sequences: paired kill and attack sequences.
#include "game/player/camera_motion_controller.hpp"

void CameraMotionController::describeKills(engine::TypeInfo<CameraMotionController>&) {}
