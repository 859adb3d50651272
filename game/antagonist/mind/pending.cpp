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
#include "game/world/ai_interactible_object.hpp"

void DarozurFacialControl::PlayVoiceNumber(int) { engine::log::info("not built yet: DarozurFacialControl::PlayVoiceNumber"); }

bool DarozurFacialControl::IsPlaying() {
    engine::log::info("not built yet: DarozurFacialControl::IsPlaying");
    return false;
}

// Asked every physics step: said once.
void DarozurAI::updateEyesAndGlow() {
    static bool said = false;
    if (!std::exchange(said, true)) engine::log::info("not built yet: DarozurAI::updateEyesAndGlow");
}

void DarozurAI::SearchingForNextWaypoint() { engine::log::info("not built yet: DarozurAI::SearchingForNextWaypoint"); }

engine::Sequence DarozurAI::getNextPointToSearch() {
    engine::log::info("not built yet: DarozurAI::getNextPointToSearch");
    co_return;
}

void DarozurAI::SearchingForNextWaypointToRun() { engine::log::info("not built yet: DarozurAI::SearchingForNextWaypointToRun"); }

engine::Sequence DarozurAI::getNextPointToRunTo() {
    engine::log::info("not built yet: DarozurAI::getNextPointToRunTo");
    co_return;
}

void DarozurAI::RefreshWayPointMemory() { engine::log::info("not built yet: DarozurAI::RefreshWayPointMemory"); }

int DarozurAI::NextWaypoint() {
    engine::log::info("not built yet: DarozurAI::NextWaypoint");
    return 0;
}

engine::Vector3 DarozurAI::GetNextWaypointPosition() {
    engine::log::info("not built yet: DarozurAI::GetNextWaypointPosition");
    return engine::Vector3::zero();
}

void DarozurAI::SearchForStalkPoints() { engine::log::info("not built yet: DarozurAI::SearchForStalkPoints"); }

engine::Sequence DarozurAI::searchForStalkPoints() {
    engine::log::info("not built yet: DarozurAI::searchForStalkPoints");
    co_return;
}

void DarozurAI::SearchForStalkPointsForTease() { engine::log::info("not built yet: DarozurAI::SearchForStalkPointsForTease"); }

engine::Sequence DarozurAI::searchForStalkPointsForTease() {
    engine::log::info("not built yet: DarozurAI::searchForStalkPointsForTease");
    co_return;
}

std::vector<engine::Ref<StalkPoint>> DarozurAI::GetClosestStalkPointsWithInRangeFromPlayer(float) {
    engine::log::info("not built yet: DarozurAI::GetClosestStalkPointsWithInRangeFromPlayer");
    return {};
}

bool DarozurAI::stalkPointFacing(engine::Ref<StalkPoint>) {
    engine::log::info("not built yet: DarozurAI::stalkPointFacing");
    return false;
}

bool DarozurAI::AIDistanceLessThenPlayer(engine::Vector3) {
    engine::log::info("not built yet: DarozurAI::AIDistanceLessThenPlayer");
    return false;
}

bool DarozurAI::IsAIFurthestFromPointFromPlayer(engine::Ref<StalkPoint>) {
    engine::log::info("not built yet: DarozurAI::IsAIFurthestFromPointFromPlayer");
    return false;
}

bool DarozurAI::CheckIfStalkPointIsStillValid(engine::Ref<StalkPoint>) {
    engine::log::info("not built yet: DarozurAI::CheckIfStalkPointIsStillValid");
    return false;
}

bool DarozurAI::CheckIfChosenPointIsStillValid() {
    engine::log::info("not built yet: DarozurAI::CheckIfChosenPointIsStillValid");
    return false;
}

bool DarozurAI::CheckIfChosenPointIsStillValidForTease() {
    engine::log::info("not built yet: DarozurAI::CheckIfChosenPointIsStillValidForTease");
    return false;
}

bool DarozurAI::CheckIfChosenPointIsStillValidForHidding(engine::Ref<NPCDetectionTag>) {
    engine::log::info("not built yet: DarozurAI::CheckIfChosenPointIsStillValidForHidding");
    return false;
}

bool DarozurAI::CheckIfNewStalkBecomeValid() {
    engine::log::info("not built yet: DarozurAI::CheckIfNewStalkBecomeValid");
    return false;
}

bool DarozurAI::CanSeePlayerFromStalk() {
    engine::log::info("not built yet: DarozurAI::CanSeePlayerFromStalk");
    return false;
}

bool DarozurAI::IfStalkingPlayer() {
    engine::log::info("not built yet: DarozurAI::IfStalkingPlayer");
    return false;
}

bool DarozurAI::CheckDistanceBetweenAllHideBackPoints(float) {
    engine::log::info("not built yet: DarozurAI::CheckDistanceBetweenAllHideBackPoints");
    return false;
}

bool DarozurAI::DetectPlayerFromAllNearbyStalkPoints(float) {
    engine::log::info("not built yet: DarozurAI::DetectPlayerFromAllNearbyStalkPoints");
    return false;
}

bool DarozurAI::CheckIfSpookPointIsValid() {
    engine::log::info("not built yet: DarozurAI::CheckIfSpookPointIsValid");
    return false;
}

void DarozurAI::SwitchNightmareEyes(bool) { engine::log::info("not built yet: DarozurAI::SwitchNightmareEyes"); }

engine::Sequence DarozurAI::switchNightmareEye(bool) {
    engine::log::info("not built yet: DarozurAI::switchNightmareEye");
    co_return;
}

bool DarozurAI::CheckIfCanDodgeBack() {
    engine::log::info("not built yet: DarozurAI::CheckIfCanDodgeBack");
    return false;
}

bool DarozurAI::CheckIfCanDodgeLeft() {
    engine::log::info("not built yet: DarozurAI::CheckIfCanDodgeLeft");
    return false;
}

bool DarozurAI::CheckIfCanDodgeRight() {
    engine::log::info("not built yet: DarozurAI::CheckIfCanDodgeRight");
    return false;
}

bool DarozurAI::CheckIfCanDodgeFront() {
    engine::log::info("not built yet: DarozurAI::CheckIfCanDodgeFront");
    return false;
}

bool DarozurAI::CheckLeftToMove() {
    engine::log::info("not built yet: DarozurAI::CheckLeftToMove");
    return false;
}

bool DarozurAI::CheckRightToMove() {
    engine::log::info("not built yet: DarozurAI::CheckRightToMove");
    return false;
}

bool DarozurAI::CheckBackToMove() {
    engine::log::info("not built yet: DarozurAI::CheckBackToMove");
    return false;
}

bool DarozurAI::RayCastToAndFrom(engine::Vector3, engine::Vector3, int) {
    engine::log::info("not built yet: DarozurAI::RayCastToAndFrom");
    return false;
}

engine::Ref<AIInteractibleObject> DarozurAI::DetectObjectWithName(std::string, float) {
    engine::log::info("not built yet: DarozurAI::DetectObjectWithName");
    return {};
}

engine::Ref<AIInteractibleObject> DarozurAI::DetectObjectWithName(std::string, float, engine::Vector3) {
    engine::log::info("not built yet: DarozurAI::DetectObjectWithName");
    return {};
}

engine::Ref<AIInteractibleObject> DarozurAI::DetectDoor(bool) {
    engine::log::info("not built yet: DarozurAI::DetectDoor");
    return {};
}

engine::Ref<AIInteractibleObject> DarozurAI::DetectDoorAllSide() {
    engine::log::info("not built yet: DarozurAI::DetectDoorAllSide");
    return {};
}

engine::Ref<AIInteractibleObject> DarozurAI::DetectLocker() {
    engine::log::info("not built yet: DarozurAI::DetectLocker");
    return {};
}

bool DarozurAI::DetectSolid(float, engine::Vector3) {
    engine::log::info("not built yet: DarozurAI::DetectSolid");
    return false;
}

bool DarozurAI::DetectSolidObjectsAround() {
    engine::log::info("not built yet: DarozurAI::DetectSolidObjectsAround");
    return false;
}

engine::Ref<AIInteractibleObject> DarozurAI::CheckDynamicObjectAround(std::string) {
    engine::log::info("not built yet: DarozurAI::CheckDynamicObjectAround");
    return {};
}

bool DarozurAI::DetectDoorInFront(float, engine::Vector3) {
    engine::log::info("not built yet: DarozurAI::DetectDoorInFront");
    return false;
}

bool DarozurAI::GetTargetFacingAngle(engine::Ref<AIInteractibleObject>) {
    engine::log::info("not built yet: DarozurAI::GetTargetFacingAngle");
    return false;
}

std::vector<engine::RaycastHit> DarozurAI::GetAllInteractableObjectsAround() {
    engine::log::info("not built yet: DarozurAI::GetAllInteractableObjectsAround");
    return {};
}

void DarozurAI::ForceBrightGlow() { engine::log::info("not built yet: DarozurAI::ForceBrightGlow"); }

void DarozurAI::SwitchNareiEye(NareiState) { engine::log::info("not built yet: DarozurAI::SwitchNareiEye"); }

void DarozurFacialControl::PlayDarozurVoiceNumber(int) { engine::log::info("not built yet: DarozurFacialControl::PlayDarozurVoiceNumber"); }

void DarozurFacialControl::PlayAngryVoice(int, bool, bool) {
    engine::log::info("not built yet: DarozurFacialControl::PlayAngryVoice");
}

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

void NareiChooser::SwitchToNormalNarei() { engine::log::info("not built yet: NareiChooser::SwitchToNormalNarei"); }

void DarozurFacialControl::PlaySpecialVoiceNumber(int) { engine::log::info("not built yet: DarozurFacialControl::PlaySpecialVoiceNumber"); }

void DarozurFacialControl::PlayIWontAllowNumber(int) { engine::log::info("not built yet: DarozurFacialControl::PlayIWontAllowNumber"); }

void DarozurFacialControl::PlayHmmVoice() { engine::log::info("not built yet: DarozurFacialControl::PlayHmmVoice"); }
