// Operations of the antagonist's controller that other subsystems already call; each is replaced when its class is built.
#include <set>
#include <string>
#include <utility>

#include "engine/core/log.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"




void DarozurController::ReleaseBookFromHand() { engine::log::info("not built yet: DarozurController::ReleaseBookFromHand"); }





void DarozurController::CalmNarei() { engine::log::info("not built yet: DarozurController::CalmNarei"); }

void DarozurController::CalmNareiFromAnger() { engine::log::info("not built yet: DarozurController::CalmNareiFromAnger"); }

void DarozurController::GiveBookToNarei() { engine::log::info("not built yet: DarozurController::GiveBookToNarei"); }










void DarozurController::SpawnAtExtremeSittingPosition() { engine::log::info("not built yet: DarozurController::SpawnAtExtremeSittingPosition"); }

void DarozurController::SpawnAtExtremeStandingPosition() { engine::log::info("not built yet: DarozurController::SpawnAtExtremeStandingPosition"); }










void DarozurController::GoOutSideSchool() { engine::log::info("not built yet: DarozurController::GoOutSideSchool"); }

void DarozurController::SayFinalWords() { engine::log::info("not built yet: DarozurController::SayFinalWords"); }



void DarozurController::StopActingDarozur() { engine::log::info("not built yet: DarozurController::StopActingDarozur"); }

void DarozurController::LaughAndRevealActing() { engine::log::info("not built yet: DarozurController::LaughAndRevealActing"); }

void DarozurController::PlayerStillInOffice() { engine::log::info("not built yet: DarozurController::PlayerStillInOffice"); }






void DarozurController::StartActingWithOutGift() { engine::log::info("not built yet: DarozurController::StartActingWithOutGift"); }

void DarozurController::CalmNareiToDarozurForce() { engine::log::info("not built yet: DarozurController::CalmNareiToDarozurForce"); }

void DarozurController::CalmNareiToDarozurActingForce() {
    engine::log::info("not built yet: DarozurController::CalmNareiToDarozurActingForce");
}





void DarozurController::ThrowBook() { engine::log::info("not built yet: DarozurController::ThrowBook"); }

void DarozurController::GiveRevolverToSenpai() { engine::log::info("not built yet: DarozurController::GiveRevolverToSenpai"); }

// Starters and tests of her other areas, reached from the frame every step: each says so once.
namespace {

void sayOnce(const char* name) {
    static std::set<std::string> said;
    if (said.insert(name).second) engine::log::info(std::string("not built yet: DarozurController::") + name);
}

}  // namespace

void DarozurController::StartIntro() { sayOnce("StartIntro"); }
void DarozurController::SpawnPlayerAtOfficeWindow() { sayOnce("SpawnPlayerAtOfficeWindow"); }
void DarozurController::TemperThrowBook() { sayOnce("TemperThrowBook"); }
void DarozurController::GiveGiftToSenpai() { sayOnce("GiveGiftToSenpai"); }
void DarozurController::GiveMeDiary() { sayOnce("GiveMeDiary"); }
void DarozurController::StartActingDarozur() { sayOnce("StartActingDarozur"); }

// Her state branches still to be built: each says so once and lets the closing duties run.
namespace {

bool pendingBranch(const char* name) {
    static std::set<std::string> said;
    if (said.insert(name).second) engine::log::info(std::string("not built yet: DarozurController::") + name);
    return false;
}

}  // namespace

bool DarozurController::branchIntro() { return pendingBranch("branchIntro"); }
bool DarozurController::branchGiveSenpaiGift() { return pendingBranch("branchGiveSenpaiGift"); }
bool DarozurController::branchBadEnding() { return pendingBranch("branchBadEnding"); }
bool DarozurController::branchGoodEnding() { return pendingBranch("branchGoodEnding"); }
bool DarozurController::branchBadEndingYangire() { return pendingBranch("branchBadEndingYangire"); }
bool DarozurController::branchGoOutsideSchool() { return pendingBranch("branchGoOutsideSchool"); }
bool DarozurController::branchBadEndingDarozur() { return pendingBranch("branchBadEndingDarozur"); }
bool DarozurController::branchDarozurModeIntro() { return pendingBranch("branchDarozurModeIntro"); }
bool DarozurController::branchWaitingIdle() { return pendingBranch("branchWaitingIdle"); }
bool DarozurController::branchGetsCalmDown() { return pendingBranch("branchGetsCalmDown"); }
bool DarozurController::branchPlayerStillInOffice() { return pendingBranch("branchPlayerStillInOffice"); }
bool DarozurController::branchGoToOfficeToWait() { return pendingBranch("branchGoToOfficeToWait"); }
bool DarozurController::branchWaitForPlayerToCloseCloseToExit() { return pendingBranch("branchWaitForPlayerToCloseCloseToExit"); }
bool DarozurController::branchGetBookFromPlayer() { return pendingBranch("branchGetBookFromPlayer"); }
bool DarozurController::branchGiveMeDiary() { return pendingBranch("branchGiveMeDiary"); }
bool DarozurController::branchSittingInExtremeMode() { return pendingBranch("branchSittingInExtremeMode"); }
bool DarozurController::branchStandingNearOfficeDoor() { return pendingBranch("branchStandingNearOfficeDoor"); }
