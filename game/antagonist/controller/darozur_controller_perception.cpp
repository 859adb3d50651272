// What the antagonist's body sees: her view cone.
#include <algorithm>

#include "game/antagonist/controller/darozur_controller.hpp"

// Tells whether currentTarget lies in the view cone of her head, or of her body without one; no
// target means no.
bool DarozurController::isInNpcFOV() {
    const NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr) return false;
    const engine::Transform& head = headPos.get() != nullptr ? *headPos.get() : transform();
    const engine::Vector3 toTarget = (target->transform().position() - head.position()).normalized();
    // Follows the cosine, not the angle: 60 degrees off gives (1 - 0.5) * 90 = 45, just inside a
    // FOVAngle of 90.
    const float offFacing = (1.0f - engine::Vector3::dot(head.forward(), toTarget)) * 90.0f;
    return std::min(FOVAngle, 359.9999f) / 2.0f >= offFacing;
}
