// Shortcuts her work with doors, lockers, switches and rooms shares: where each stands, her persona, her lines, countdowns.
#pragma once

#include <cstddef>

#include "engine/core/time.hpp"
#include "game/antagonist/controller/darozur_controller_util.hpp"
#include "game/antagonist/mind/waypoint.hpp"

namespace darozur {

/// Lowers a countdown by the fixed step; true once it is exactly 0.
inline bool countDown(float& timer) {
    timer -= engine::Time::fixedDeltaTime();
    if (timer > 0.0f) return false;
    timer = 0.0f;
    return true;
}

/// Sweet, or acting sweet.
inline bool sweet(DarozurController& her) {
    DarozurMoodController* feelings = her.mood.get();
    return feelings != nullptr && feelings->IsDarozur();
}

inline bool passive(const DarozurController& her) {
    const DarozurMoodController* feelings = her.mood.get();
    return feelings != nullptr && feelings->passiveNarei;
}

inline bool upset(DarozurController& her) {
    DarozurMoodController* feelings = her.mood.get();
    return feelings != nullptr && feelings->IsUpset();
}

inline bool targetIsSenpai(DarozurController& her) {
    NPCDetectionTag* target = her.currentTarget.get();
    return target != nullptr && target->IsSenpai();
}

/// Line `index` of her general voice bank.
inline void voiceLine(DarozurController& her, int index) {
    if (DarozurFacialControl* face = her.facial.get()) face->PlayVoiceNumber(index);
}

/// Line `index` of her sweet-talk bank.
inline void sweetLine(DarozurController& her, int index) {
    if (DarozurFacialControl* face = her.facial.get()) face->PlayDarozurVoiceNumber(index);
}

inline void stoppingDistance(DarozurController& her, float value) {
    if (engine::NavMeshAgent* agent = her.playerAgent.get()) agent->setStoppingDistance(value);
}

inline AIState previous(const DarozurController& her) {
    const DarozurAI* mind = her.aI.get();
    return mind != nullptr ? mind->prevState : AIState::Idle;
}

inline void setPrevious(DarozurController& her, AIState value) {
    if (DarozurAI* mind = her.aI.get()) mind->prevState = value;
}

inline AIState stateBeforeDialogue(const DarozurController& her) {
    const DarozurAI* mind = her.aI.get();
    return mind != nullptr ? mind->stateBeforeDialogue : AIState::Idle;
}

inline void setStateBeforeDialogue(DarozurController& her, AIState value) {
    if (DarozurAI* mind = her.aI.get()) mind->stateBeforeDialogue = value;
}

/// The fitting's interaction point `index`, logged once when the level leaves it out.
inline engine::Transform* interactionPoint(const DarozurController& her, const engine::Ref<AIInteractibleObject>& fitting, std::size_t index, const char* what) {
    AIInteractibleObject* spot = fitting.get();
    if (spot == nullptr) return nullptr;
    engine::GameObject* point = her.at(spot->pointsOfInteraction, index, what).get();
    return point != nullptr ? &point->transform() : nullptr;
}

inline engine::Transform* roomPointOf(AIRoom* room) {
    Waypoint* point = room != nullptr ? room->roomPoint.get() : nullptr;
    return point != nullptr ? &point->transform() : nullptr;
}

}  // namespace darozur
