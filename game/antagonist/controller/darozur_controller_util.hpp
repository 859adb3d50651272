// Small helpers shared by the areas of her controller: checked access into scene arrays and animator writes.
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"

namespace darozur {

/// Logs a missing scene entry once per name, so a short array in a level is visible but not noisy.
inline void logMissingOnce(const std::string& what) {
    static std::set<std::string> said;
    if (said.insert(what).second) engine::log::warning("missing scene entry: DarozurController." + what);
}

/// The element at `index`, or an empty value (logged once) when the scene array is too short.
template <typename T>
T at(const std::vector<T>& list, std::size_t index, const char* what) {
    if (index < list.size()) return list[index];
    logMissingOnce(std::string(what) + "[" + std::to_string(index) + "]");
    return T{};
}

inline void setBool(DarozurController& her, const char* name, bool value) {
    if (engine::Animator* animator = her.anim.get()) animator->setBool(name, value);
}

inline bool getBool(DarozurController& her, const char* name) {
    const engine::Animator* animator = her.anim.get();
    return animator != nullptr && animator->getBool(name);
}

inline void setTrigger(DarozurController& her, const char* name) {
    if (engine::Animator* animator = her.anim.get()) animator->setTrigger(name);
}

inline void setFloat(DarozurController& her, const char* name, float value) {
    if (engine::Animator* animator = her.anim.get()) animator->setFloat(name, value);
}

inline float getFloat(DarozurController& her, const char* name) {
    const engine::Animator* animator = her.anim.get();
    return animator != nullptr ? animator->getFloat(name) : 0.0f;
}

inline AIState state(const DarozurController& her) {
    const DarozurAI* mind = her.aI.get();
    return mind != nullptr ? mind->currentState : AIState::Idle;
}

inline void setState(DarozurController& her, AIState value) {
    if (DarozurAI* mind = her.aI.get()) mind->currentState = value;
}

template <typename... States>
bool stateIn(const DarozurController& her, States... states) {
    const AIState current = state(her);
    return ((current == states) || ...);
}

/// The player behind her target, or the scene's player when the target is an NPC or none.
inline PlayerController* playerOf(DarozurController& her) {
    if (NPCDetectionTag* target = her.currentTarget.get()) {
        if (PlayerController* player = target->playerController.get()) return player;
    }
    return her.playerChar.get();
}

inline bool targetIsPlayer(DarozurController& her) {
    const NPCDetectionTag* target = her.currentTarget.get();
    return target != nullptr && target->type == NPCType::Player && target->playerController.get() != nullptr;
}

}  // namespace darozur
