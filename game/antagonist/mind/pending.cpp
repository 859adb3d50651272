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

void MultiNPCDirector::StartExtremeModeFinally() { engine::log::info("not built yet: MultiNPCDirector::StartExtremeModeFinally"); }

void NareiChooser::SwitchToNormalNarei() { engine::log::info("not built yet: NareiChooser::SwitchToNormalNarei"); }
