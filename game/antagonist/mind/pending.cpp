// Operations of the antagonist's mind that other subsystems already call; each is replaced when its class is built.
#include <utility>

#include "engine/core/log.hpp"
#include "game/antagonist/mind/darozur_mood_controller.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"

// Asked every physics step by the sound director: said once, not fifty times a second.
bool NPCDetectionTag::IsAttacked() {
    static bool said = false;
    if (!std::exchange(said, true)) engine::log::info("not built yet: NPCDetectionTag::IsAttacked");
    return false;
}

bool DarozurMoodController::IsDarozur() {
    static bool said = false;
    if (!std::exchange(said, true)) engine::log::info("not built yet: DarozurMoodController::IsDarozur");
    return false;
}
