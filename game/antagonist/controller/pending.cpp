// Operations of the antagonist's controller that other subsystems already call; each is replaced when its class is built.
#include <set>
#include <string>
#include <utility>

#include "engine/core/log.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"





















void DarozurController::SpawnAtExtremeSittingPosition() { engine::log::info("not built yet: DarozurController::SpawnAtExtremeSittingPosition"); }

void DarozurController::SpawnAtExtremeStandingPosition() { engine::log::info("not built yet: DarozurController::SpawnAtExtremeStandingPosition"); }










void DarozurController::GoOutSideSchool() { engine::log::info("not built yet: DarozurController::GoOutSideSchool"); }

void DarozurController::SayFinalWords() { engine::log::info("not built yet: DarozurController::SayFinalWords"); }





void DarozurController::PlayerStillInOffice() { engine::log::info("not built yet: DarozurController::PlayerStillInOffice"); }















// Starters and tests of her other areas, reached from the frame every step: each says so once.
namespace {

void sayOnce(const char* name) {
    static std::set<std::string> said;
    if (said.insert(name).second) engine::log::info(std::string("not built yet: DarozurController::") + name);
}

}  // namespace

void DarozurController::StartIntro() { sayOnce("StartIntro"); }
void DarozurController::SpawnPlayerAtOfficeWindow() { sayOnce("SpawnPlayerAtOfficeWindow"); }

// Her state branches still to be built: each says so once and lets the closing duties run.
namespace {

bool pendingBranch(const char* name) {
    static std::set<std::string> said;
    if (said.insert(name).second) engine::log::info(std::string("not built yet: DarozurController::") + name);
    return false;
}

}  // namespace

bool DarozurController::branchIntro() { return pendingBranch("branchIntro"); }
bool DarozurController::branchBadEnding() { return pendingBranch("branchBadEnding"); }
bool DarozurController::branchGoodEnding() { return pendingBranch("branchGoodEnding"); }
bool DarozurController::branchBadEndingYangire() { return pendingBranch("branchBadEndingYangire"); }
bool DarozurController::branchGoOutsideSchool() { return pendingBranch("branchGoOutsideSchool"); }
bool DarozurController::branchBadEndingDarozur() { return pendingBranch("branchBadEndingDarozur"); }
bool DarozurController::branchDarozurModeIntro() { return pendingBranch("branchDarozurModeIntro"); }
bool DarozurController::branchPlayerStillInOffice() { return pendingBranch("branchPlayerStillInOffice"); }
bool DarozurController::branchGoToOfficeToWait() { return pendingBranch("branchGoToOfficeToWait"); }
bool DarozurController::branchWaitForPlayerToCloseCloseToExit() { return pendingBranch("branchWaitForPlayerToCloseCloseToExit"); }
bool DarozurController::branchSittingInExtremeMode() { return pendingBranch("branchSittingInExtremeMode"); }
bool DarozurController::branchStandingNearOfficeDoor() { return pendingBranch("branchStandingNearOfficeDoor"); }
