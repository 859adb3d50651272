// How the building's doors reach the antagonist: through the hub's player, only while her body is present.
#pragma once

#include <limits>

#include "engine/core/game_object.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/player_controller.hpp"

namespace door_her {

inline PlayerController* player() {
    ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
    return hub != nullptr ? hub->playerController.get() : nullptr;
}

/// Her controller, or null.
inline DarozurController* body() {
    PlayerController* p = player();
    return p != nullptr ? p->darozurController.get() : nullptr;
}

/// Her controller while her body's object is active, or null.
inline DarozurController* activeBody() {
    DarozurController* her = body();
    return her != nullptr && her->gameObject().activeInHierarchy() ? her : nullptr;
}

inline AIState state(DarozurController& her) {
    const DarozurAI* ai = her.aI.get();
    return ai != nullptr ? ai->currentState : AIState::Idle;
}

/// Her distance to the player; unbounded without her mind.
inline float playerDistance(DarozurController& her) {
    DarozurAI* ai = her.aI.get();
    return ai != nullptr ? ai->GetPlayerDistance() : std::numeric_limits<float>::infinity();
}

}  // namespace door_her
