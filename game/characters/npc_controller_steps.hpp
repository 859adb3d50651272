// Small helpers shared by the NPC controller's state branches: the step length, the brain's state,
// animator writes that tolerate a missing animator, and the agent's stop and go.
#pragma once

#include <string_view>

#include "engine/animation/animator.hpp"
#include "engine/core/time.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"

namespace npc_steps {

inline float stepLength() { return engine::Time::fixedDeltaTime(); }

/// The brain's state; Idle for a controller without a brain.
inline NPCAIState stateOf(const NPCController& npc) {
    const NPCAI* brain = npc.npcAI.get();
    return brain != nullptr ? brain->currentState : NPCAIState::Idle;
}

template <class... S>
bool stateIn(NPCAIState state, S... states) {
    return ((state == states) || ...);
}

inline void trigger(engine::Animator* animator, std::string_view name) {
    if (animator != nullptr) animator->setTrigger(name);
}

inline void setBool(engine::Animator* animator, std::string_view name, bool value) {
    if (animator != nullptr) animator->setBool(name, value);
}

inline bool getBool(const engine::Animator* animator, std::string_view name) {
    return animator != nullptr && animator->getBool(name);
}

/// The agent halts (true) or goes on (false); a missing or disabled agent is left alone.
inline void hold(engine::NavMeshAgent* agent, bool stopped) {
    if (agent != nullptr && agent->enabled() && agent->isOnNavMesh()) agent->setIsStopped(stopped);
}

inline void stoppingDistance(engine::NavMeshAgent* agent, float distance) {
    if (agent != nullptr) agent->setStoppingDistance(distance);
}

}  // namespace npc_steps
