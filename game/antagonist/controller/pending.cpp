// Operations of the antagonist's controller that other subsystems already call; each is replaced when its class is built.
#include <set>
#include <string>
#include <utility>

#include "engine/core/log.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"






void DarozurController::SpawnBehindPlayerAsPassive() {
    engine::log::info("not built yet: DarozurController::SpawnBehindPlayerAsPassive");
}








void DarozurController::RefreshTableConversation() { engine::log::info("not built yet: DarozurController::RefreshTableConversation"); }

void DarozurController::PlaySittingOnTableDialogues() {
    engine::log::info("not built yet: DarozurController::PlaySittingOnTableDialogues");
}






void DarozurController::SpawnAtExtremeSittingPosition() { engine::log::info("not built yet: DarozurController::SpawnAtExtremeSittingPosition"); }

void DarozurController::SpawnAtExtremeStandingPosition() { engine::log::info("not built yet: DarozurController::SpawnAtExtremeStandingPosition"); }






void DarozurController::MakePassiveNareiAngry() { engine::log::info("not built yet: DarozurController::MakePassiveNareiAngry"); }




void DarozurController::GoOutSideSchool() { engine::log::info("not built yet: DarozurController::GoOutSideSchool"); }

void DarozurController::SayFinalWords() { engine::log::info("not built yet: DarozurController::SayFinalWords"); }





void DarozurController::PlayerStillInOffice() { engine::log::info("not built yet: DarozurController::PlayerStillInOffice"); }














void DarozurController::TellPlayerAboutIt() { engine::log::info("not built yet: DarozurController::TellPlayerAboutIt"); }

// Starters and tests of her other areas, reached from the frame every step: each says so once.
namespace {

void sayOnce(const char* name) {
    static std::set<std::string> said;
    if (said.insert(name).second) engine::log::info(std::string("not built yet: DarozurController::") + name);
}

}  // namespace

void DarozurController::StartIntro() { sayOnce("StartIntro"); }
void DarozurController::SpawnPlayerAtOfficeWindow() { sayOnce("SpawnPlayerAtOfficeWindow"); }
void DarozurController::GiveSpace() { sayOnce("GiveSpace"); }
bool DarozurController::CheckIfCanGoToComeHerePosition(engine::Ref<AIRoom>) { sayOnce("CheckIfCanGoToComeHerePosition"); return false; }
void DarozurController::GoToComeHerePosition(engine::Ref<AIRoom>) { sayOnce("GoToComeHerePosition"); }
void DarozurController::TryTellingPlayerCode() { sayOnce("TryTellingPlayerCode"); }
void DarozurController::GoSitOnTheTable() { sayOnce("GoSitOnTheTable"); }

// Her state branches still to be built: each says so once and lets the closing duties run.
namespace {

bool pendingBranch(const char* name) {
    static std::set<std::string> said;
    if (said.insert(name).second) engine::log::info(std::string("not built yet: DarozurController::") + name);
    return false;
}

}  // namespace

bool DarozurController::branchComeHere() { return pendingBranch("branchComeHere"); }
bool DarozurController::branchGiveSpace() { return pendingBranch("branchGiveSpace"); }
bool DarozurController::branchIntro() { return pendingBranch("branchIntro"); }
bool DarozurController::branchBadEnding() { return pendingBranch("branchBadEnding"); }
bool DarozurController::branchGoodEnding() { return pendingBranch("branchGoodEnding"); }
bool DarozurController::branchPassiveMode() { return pendingBranch("branchPassiveMode"); }
bool DarozurController::branchFollowAndPoint() { return pendingBranch("branchFollowAndPoint"); }
bool DarozurController::branchDarozurCookingEvent() { return pendingBranch("branchDarozurCookingEvent"); }
bool DarozurController::branchBadEndingYangire() { return pendingBranch("branchBadEndingYangire"); }
bool DarozurController::branchGoOutsideSchool() { return pendingBranch("branchGoOutsideSchool"); }
bool DarozurController::branchTellPlayerCode() { return pendingBranch("branchTellPlayerCode"); }
bool DarozurController::branchSitOnOfficeTable() { return pendingBranch("branchSitOnOfficeTable"); }
bool DarozurController::branchTalkInPlace() { return pendingBranch("branchTalkInPlace"); }
bool DarozurController::branchTakeToRoom() { return pendingBranch("branchTakeToRoom"); }
bool DarozurController::branchTrySwitchingOnPower() { return pendingBranch("branchTrySwitchingOnPower"); }
bool DarozurController::branchTalkToPlayer() { return pendingBranch("branchTalkToPlayer"); }
bool DarozurController::branchWaitingForPlayer() { return pendingBranch("branchWaitingForPlayer"); }
bool DarozurController::branchGoToAndTalk() { return pendingBranch("branchGoToAndTalk"); }
bool DarozurController::branchTryOpeningBreakerShield() { return pendingBranch("branchTryOpeningBreakerShield"); }
bool DarozurController::branchBadEndingDarozur() { return pendingBranch("branchBadEndingDarozur"); }
bool DarozurController::branchDarozurModeIntro() { return pendingBranch("branchDarozurModeIntro"); }
bool DarozurController::branchPlayerStillInOffice() { return pendingBranch("branchPlayerStillInOffice"); }
bool DarozurController::branchGoToOfficeToWait() { return pendingBranch("branchGoToOfficeToWait"); }
bool DarozurController::branchWaitForPlayerToCloseCloseToExit() { return pendingBranch("branchWaitForPlayerToCloseCloseToExit"); }
bool DarozurController::branchSittingInExtremeMode() { return pendingBranch("branchSittingInExtremeMode"); }
bool DarozurController::branchStandingNearOfficeDoor() { return pendingBranch("branchStandingNearOfficeDoor"); }
