// Operations of the antagonist's controller that other subsystems already call; each is replaced when its class is built.
#include <utility>

#include "engine/core/log.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"

// Asked every physics step of a hostile chase by the sound director: said once.
float DarozurController::GetDistanceBetweenPlayer() {
    static bool said = false;
    if (!std::exchange(said, true)) engine::log::info("not built yet: DarozurController::GetDistanceBetweenPlayer");
    return 0.0f;
}

void DarozurController::ResetToNormalPosition() { engine::log::info("not built yet: DarozurController::ResetToNormalPosition"); }
