// Operations of the antagonist's mind that other subsystems already call; each is replaced when its class is built.
#include "game/antagonist/mind/narei_chooser.hpp"
#include "game/antagonist/mind/multi_npc_director.hpp"
#include <utility>

#include "engine/core/log.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/antagonist/mind/darozur_facial_control.hpp"
#include "game/antagonist/mind/darozur_mood_controller.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/antagonist/mind/npc_tag_manager.hpp"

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

void NPCTagManager::RefreshNPCDetectionTags() { engine::log::info("not built yet: NPCTagManager::RefreshNPCDetectionTags"); }

bool NPCDetectionTag::CanDodgeAttack() {
    engine::log::info("not built yet: NPCDetectionTag::CanDodgeAttack");
    return false;
}

void NPCDetectionTag::DodgeAttack() { engine::log::info("not built yet: NPCDetectionTag::DodgeAttack"); }

void NPCDetectionTag::Alert(engine::Vector3, bool) { engine::log::info("not built yet: NPCDetectionTag::Alert"); }

void DarozurFacialControl::PlayVoiceNumber(int) { engine::log::info("not built yet: DarozurFacialControl::PlayVoiceNumber"); }

// Asked every frame by the player's stop-it line while she hunts it: said once.
float DarozurAI::GetPlayerDistance() {
    static bool said = false;
    if (!std::exchange(said, true)) engine::log::info("not built yet: DarozurAI::GetPlayerDistance");
    return 0.0f;
}

bool DarozurAI::PlayerCanDetectAI(engine::Ref<NPCDetectionTag>) {
    engine::log::info("not built yet: DarozurAI::PlayerCanDetectAI");
    return false;
}

bool DarozurFacialControl::IsPlaying() {
    engine::log::info("not built yet: DarozurFacialControl::IsPlaying");
    return false;
}

bool DarozurAI::IsDistanceBetweenTwoPointsLess(engine::Vector3, engine::Vector3, float) {
    engine::log::info("not built yet: DarozurAI::IsDistanceBetweenTwoPointsLess");
    return false;
}

void DarozurAI::ForceBrightGlow() { engine::log::info("not built yet: DarozurAI::ForceBrightGlow"); }

void DarozurAI::SwitchNareiEye(NareiState) { engine::log::info("not built yet: DarozurAI::SwitchNareiEye"); }

bool DarozurMoodController::CanJumpOnPlayer() {
    engine::log::info("not built yet: DarozurMoodController::CanJumpOnPlayer");
    return false;
}

bool DarozurMoodController::CanExitAtemptKidnap() {
    engine::log::info("not built yet: DarozurMoodController::CanExitAtemptKidnap");
    return false;
}

bool DarozurMoodController::CanGoToOfficeAndWait() {
    engine::log::info("not built yet: DarozurMoodController::CanGoToOfficeAndWait");
    return false;
}

bool DarozurMoodController::CanEndExtremeMode() {
    engine::log::info("not built yet: DarozurMoodController::CanEndExtremeMode");
    return false;
}

void DarozurFacialControl::PlayDarozurVoiceNumber(int) { engine::log::info("not built yet: DarozurFacialControl::PlayDarozurVoiceNumber"); }

void DarozurFacialControl::PlayIntroVoice(int) { engine::log::info("not built yet: DarozurFacialControl::PlayIntroVoice"); }

void DarozurFacialControl::PlayLastChance(int) { engine::log::info("not built yet: DarozurFacialControl::PlayLastChance"); }

void DarozurFacialControl::PlayRPSLines(int) { engine::log::info("not built yet: DarozurFacialControl::PlayRPSLines"); }

void DarozurFacialControl::PlayAreYouOk() { engine::log::info("not built yet: DarozurFacialControl::PlayAreYouOk"); }

void DarozurFacialControl::IWillKillYou() { engine::log::info("not built yet: DarozurFacialControl::IWillKillYou"); }

void DarozurFacialControl::PlayFullLaugh(bool) { engine::log::info("not built yet: DarozurFacialControl::PlayFullLaugh"); }

void DarozurFacialControl::PlayFullLaughYangire() { engine::log::info("not built yet: DarozurFacialControl::PlayFullLaughYangire"); }

void DarozurFacialControl::PlayRandomLaughForce() { engine::log::info("not built yet: DarozurFacialControl::PlayRandomLaughForce"); }

void DarozurFacialControl::PlayRandomSurprise() { engine::log::info("not built yet: DarozurFacialControl::PlayRandomSurprise"); }

void DarozurFacialControl::PlayerSurprisedForce() { engine::log::info("not built yet: DarozurFacialControl::PlayerSurprisedForce"); }

void MultiNPCDirector::StartExtremeModeFinally() { engine::log::info("not built yet: MultiNPCDirector::StartExtremeModeFinally"); }

bool NPCDetectionTag::HasWeapon() {
    engine::log::info("not built yet: NPCDetectionTag::HasWeapon");
    return false;
}

void NareiChooser::SwitchToNormalNarei() { engine::log::info("not built yet: NareiChooser::SwitchToNormalNarei"); }

engine::Vector3 DarozurAI::GetSampledPoint(engine::Vector3, float, int) {
    engine::log::info("not built yet: DarozurAI::GetSampledPoint");
    return engine::Vector3::positiveInfinity();
}
