// Helpers shared by the sources of her kills: spots with a fallback, her agent and capsule, the player's rig, sounds.
#pragma once

#include <cmath>
#include <functional>

#include "engine/core/time.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/presentation/sound_manager.hpp"

namespace darozur::kills {

inline float step() { return engine::Time::fixedDeltaTime(); }

/// Seconds a paired clip may take to start, and may be held past its length, before the pair is released.
constexpr float kPairedWatchdog = 2.0f;

inline engine::Vector3 positionOf(const engine::Ref<engine::GameObject>& spot, const engine::Vector3& fallback) {
    const engine::GameObject* g = spot.get();
    return g != nullptr ? g->transform().position() : fallback;
}

inline engine::Vector3 positionOf(const engine::Ref<engine::Transform>& spot, const engine::Vector3& fallback) {
    const engine::Transform* t = spot.get();
    return t != nullptr ? t->position() : fallback;
}

inline void agentMoving(DarozurController& her, bool enable) {
    engine::NavMeshAgent* agent = her.playerAgent.get();
    if (agent == nullptr) return;
    if (enable) agent->setEnabled(true);
    if (agent->enabled()) agent->setIsStopped(false);
}

inline void stopAgent(DarozurController& her) {
    if (engine::NavMeshAgent* agent = her.playerAgent.get(); agent != nullptr && agent->enabled()) agent->setIsStopped(true);
}

inline void setStoppingDistance(DarozurController& her, float distance) {
    if (engine::NavMeshAgent* agent = her.playerAgent.get()) agent->setStoppingDistance(distance);
}

inline CameraMotionController* rigOf(PlayerController* player) {
    return player != nullptr ? player->cameraMotionController.get() : nullptr;
}

inline float fraction(float normalizedTime) { return normalizedTime - std::floor(normalizedTime); }

inline void sound(const std::function<void(SoundManager&)>& play) {
    if (SoundManager* director = SoundManager::instance.get()) play(*director);
}

}  // namespace darozur::kills
