#include "game/antagonist/mind/darozur_ai.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"

bool DarozurAI::DistanceReachedPlayerAndAI(float minDist) {
    const DarozurController* body = gameObject().getComponent<DarozurController>();
    if (body == nullptr) body = gameObject().getComponentInParent<DarozurController>();
    const NPCDetectionTag* target = body != nullptr ? body->currentTarget.get() : nullptr;
    if (target == nullptr) return false;
    return engine::Vector3::distance(body->transform().position(), target->transform().position()) < minDist;
}

bool DarozurAI::playerLookingAt() {
    const DarozurController* body = gameObject().getComponent<DarozurController>();
    if (body == nullptr) body = gameObject().getComponentInParent<DarozurController>();
    const NPCDetectionTag* target = body != nullptr ? body->currentTarget.get() : nullptr;
    if (target == nullptr) return false;
    const engine::Transform& looker = target->transform();
    return engine::Vector3::angle(looker.forward(), body->transform().position() - looker.position()) < 55.0f;
}
