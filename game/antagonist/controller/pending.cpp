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

























void DarozurController::StopActingDarozur() { engine::log::info("not built yet: DarozurController::StopActingDarozur"); }

void DarozurController::LaughAndRevealActing() { engine::log::info("not built yet: DarozurController::LaughAndRevealActing"); }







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

bool DarozurController::branchGiveSenpaiGift() { return pendingBranch("branchGiveSenpaiGift"); }
bool DarozurController::branchWaitingIdle() { return pendingBranch("branchWaitingIdle"); }
bool DarozurController::branchGetsCalmDown() { return pendingBranch("branchGetsCalmDown"); }
bool DarozurController::branchGetBookFromPlayer() { return pendingBranch("branchGetBookFromPlayer"); }
bool DarozurController::branchGiveMeDiary() { return pendingBranch("branchGiveMeDiary"); }
