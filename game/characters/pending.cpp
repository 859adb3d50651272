// Operations of NPC classes that other subsystems already call; each is replaced when its class is built.
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_manager.hpp"
#include "game/characters/npc_facial_controller.hpp"

void NPCManager::SpawnDuzInForest(engine::Ref<engine::Transform>) {
    engine::log::info("not built yet: NPCManager::SpawnDuzInForest");
}

void NPCManager::SpawnDuzInForest() { engine::log::info("not built yet: NPCManager::SpawnDuzInForest"); }

void NPCManager::SpawnUlmiraInForest(engine::Ref<engine::Transform>) {
    engine::log::info("not built yet: NPCManager::SpawnUlmiraInForest");
}

void NPCController::DelayFullLaugh() { engine::log::info("not built yet: NPCController::DelayFullLaugh"); }

void NPCController::ReviveByHeartWithPlayer(bool) { engine::log::info("not built yet: NPCController::ReviveByHeartWithPlayer"); }

void NPCController::GettingEyeFromPlayer() { engine::log::info("not built yet: NPCController::GettingEyeFromPlayer"); }

void NPCController::GettingMeatFromPlayer() { engine::log::info("not built yet: NPCController::GettingMeatFromPlayer"); }

void NPCController::GettingHeadFromPlayer() { engine::log::info("not built yet: NPCController::GettingHeadFromPlayer"); }

void NPCController::GettingFootFromPlayer() { engine::log::info("not built yet: NPCController::GettingFootFromPlayer"); }

void NPCController::HoldingHandWithZombie() { engine::log::info("not built yet: NPCController::HoldingHandWithZombie"); }

void NPCController::HeadPatZombie() { engine::log::info("not built yet: NPCController::HeadPatZombie"); }

void NPCController::AttachHead() { engine::log::info("not built yet: NPCController::AttachHead"); }

void NPCController::PlayNareiQuickMoved() { engine::log::info("not built yet: NPCController::PlayNareiQuickMoved"); }

void NPCController::GoreTouch() { engine::log::info("not built yet: NPCController::GoreTouch"); }

void NPCSkinManager::ChangeLayerOfDeattachedHead() {
    engine::log::info("not built yet: NPCSkinManager::ChangeLayerOfDeattachedHead");
}

void NPCSkinManager::ChangeLayerOfDeattachedHeadBackToNormal() {
    engine::log::info("not built yet: NPCSkinManager::ChangeLayerOfDeattachedHeadBackToNormal");
}

void NPCSkinManager::NightmareHairUp() { engine::log::info("not built yet: NPCSkinManager::NightmareHairUp"); }

void NPCSkinManager::NightmareHairUDown() { engine::log::info("not built yet: NPCSkinManager::NightmareHairUDown"); }

void NPCFacialController::PlayVoiceNumber(int, bool) {
    engine::log::info("not built yet: NPCFacialController::PlayVoiceNumber");
}

void NPCController::SetNewNPCState(NPCAIState) { engine::log::info("not built yet: NPCController::SetNewNPCState"); }

bool NPCController::CanDodgeAttack() {
    engine::log::info("not built yet: NPCController::CanDodgeAttack");
    return false;
}

void NPCController::DodgeAttack() { engine::log::info("not built yet: NPCController::DodgeAttack"); }

bool NPCController::HasWeapon() {
    engine::log::info("not built yet: NPCController::HasWeapon");
    return false;
}

void NPCController::DropCurrentHoldingWeapon() { engine::log::info("not built yet: NPCController::DropCurrentHoldingWeapon"); }

void NPCController::CancelAllAnimations() { engine::log::info("not built yet: NPCController::CancelAllAnimations"); }

void NPCController::PatrolToDestination(engine::Vector3) { engine::log::info("not built yet: NPCController::PatrolToDestination"); }

void NPCController::RotateTowardsObject(engine::Vector3) { engine::log::info("not built yet: NPCController::RotateTowardsObject"); }

void NPCController::PlayScaredBySound(engine::Ref<NPCDetectionTag>) {
    engine::log::info("not built yet: NPCController::PlayScaredBySound");
}

void NPCController::ScreamInFear() { engine::log::info("not built yet: NPCController::ScreamInFear"); }

void NPCController::RefreshNPCDetectionData(bool) {
    engine::log::info("not built yet: NPCController::RefreshNPCDetectionData");
}

void NPCController::ExecutedByNPC() { engine::log::info("not built yet: NPCController::ExecutedByNPC"); }

void NPCController::MortallyWoundedByNPC() { engine::log::info("not built yet: NPCController::MortallyWoundedByNPC"); }

void NPCController::StopAllCoroutine() { engine::log::info("not built yet: NPCController::StopAllCoroutine"); }

void NPCController::SetTopWeight() { engine::log::info("not built yet: NPCController::SetTopWeight"); }

void NPCController::ResetAllTriggers() { engine::log::info("not built yet: NPCController::ResetAllTriggers"); }

void NPCController::RotateTowardsObjectForward(engine::Vector3) {
    engine::log::info("not built yet: NPCController::RotateTowardsObjectForward");
}

void NPCController::ToggleCollision(bool) { engine::log::info("not built yet: NPCController::ToggleCollision"); }
