// Operations of the antagonist's controller that other subsystems already call; each is replaced when its class is built.
#include <set>
#include <string>
#include <utility>

#include "engine/core/log.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"


void DarozurController::GetUpfromSleep() { engine::log::info("not built yet: DarozurController::GetUpfromSleep"); }



void DarozurController::ReleaseBookFromHand() { engine::log::info("not built yet: DarozurController::ReleaseBookFromHand"); }


void DarozurController::SpawnBehindPlayerAsPassive() {
    engine::log::info("not built yet: DarozurController::SpawnBehindPlayerAsPassive");
}

void DarozurController::SwitchKeyToOfficeKey() { engine::log::info("not built yet: DarozurController::SwitchKeyToOfficeKey"); }




void DarozurController::GoOnAndStealKey() { engine::log::info("not built yet: DarozurController::GoOnAndStealKey"); }

void DarozurController::CalmNarei() { engine::log::info("not built yet: DarozurController::CalmNarei"); }

void DarozurController::CalmNareiFromAnger() { engine::log::info("not built yet: DarozurController::CalmNareiFromAnger"); }

void DarozurController::GiveBookToNarei() { engine::log::info("not built yet: DarozurController::GiveBookToNarei"); }

void DarozurController::StranglingOnTheGround() { engine::log::info("not built yet: DarozurController::StranglingOnTheGround"); }



void DarozurController::RefreshTableConversation() { engine::log::info("not built yet: DarozurController::RefreshTableConversation"); }

void DarozurController::PlaySittingOnTableDialogues() {
    engine::log::info("not built yet: DarozurController::PlaySittingOnTableDialogues");
}



void DarozurController::MoveToTauntPosition() { engine::log::info("not built yet: DarozurController::MoveToTauntPosition"); }


void DarozurController::GoToWaitForPlayerToSleepPosition() { engine::log::info("not built yet: DarozurController::GoToWaitForPlayerToSleepPosition"); }

void DarozurController::SpawnAtExtremeSittingPosition() { engine::log::info("not built yet: DarozurController::SpawnAtExtremeSittingPosition"); }

void DarozurController::SpawnAtExtremeStandingPosition() { engine::log::info("not built yet: DarozurController::SpawnAtExtremeStandingPosition"); }

void DarozurController::DestroyAllKeysInVicinity() { engine::log::info("not built yet: DarozurController::DestroyAllKeysInVicinity"); }

void DarozurController::SpawnKeyInNareiFromStolen(engine::Ref<engine::GameObject>) {
    engine::log::info("not built yet: DarozurController::SpawnKeyInNareiFromStolen");
}


void DarozurController::DropKey() { engine::log::info("not built yet: DarozurController::DropKey"); }


void DarozurController::LetsPlayRPS() { engine::log::info("not built yet: DarozurController::LetsPlayRPS"); }

void DarozurController::ScreamInFear() { engine::log::info("not built yet: DarozurController::ScreamInFear"); }

void DarozurController::DropCurrentHoldingWeapon() {
    engine::log::info("not built yet: DarozurController::DropCurrentHoldingWeapon");
}

void DarozurController::StartRPSGame() { engine::log::info("not built yet: DarozurController::StartRPSGame"); }

void DarozurController::MakePassiveNareiAngry() { engine::log::info("not built yet: DarozurController::MakePassiveNareiAngry"); }

void DarozurController::TeaseTheKeyForPlayer() { engine::log::info("not built yet: DarozurController::TeaseTheKeyForPlayer"); }

void DarozurController::SwitchKeyPositionRandom() {
    engine::log::info("not built yet: DarozurController::SwitchKeyPositionRandom");
}




void DarozurController::GoOutSideSchool() { engine::log::info("not built yet: DarozurController::GoOutSideSchool"); }

void DarozurController::SayFinalWords() { engine::log::info("not built yet: DarozurController::SayFinalWords"); }

void DarozurController::NowWaitOutSideRoom() { engine::log::info("not built yet: DarozurController::NowWaitOutSideRoom"); }

void DarozurController::GetScaredBySound() { engine::log::info("not built yet: DarozurController::GetScaredBySound"); }

void DarozurController::StopActingDarozur() { engine::log::info("not built yet: DarozurController::StopActingDarozur"); }

void DarozurController::PlayerStillInOffice() { engine::log::info("not built yet: DarozurController::PlayerStillInOffice"); }

void DarozurController::HideBehindDesk(engine::Ref<AIRoom>) { engine::log::info("not built yet: DarozurController::HideBehindDesk"); }

void DarozurController::GoToTeasingWaitSpotInRoom(engine::Vector3) {
    engine::log::info("not built yet: DarozurController::GoToTeasingWaitSpotInRoom");
}



void DarozurController::EnableControllerAndAttachToPlayerBack() {
    engine::log::info("not built yet: DarozurController::EnableControllerAndAttachToPlayerBack");
}


void DarozurController::StartActingWithOutGift() { engine::log::info("not built yet: DarozurController::StartActingWithOutGift"); }

void DarozurController::CalmNareiToDarozurForce() { engine::log::info("not built yet: DarozurController::CalmNareiToDarozurForce"); }

void DarozurController::CalmNareiToDarozurActingForce() {
    engine::log::info("not built yet: DarozurController::CalmNareiToDarozurActingForce");
}

void DarozurController::DropStolenKey() { engine::log::info("not built yet: DarozurController::DropStolenKey"); }

void DarozurController::DropStolenKeyKey() { engine::log::info("not built yet: DarozurController::DropStolenKeyKey"); }

void DarozurController::ThrowBook() { engine::log::info("not built yet: DarozurController::ThrowBook"); }

void DarozurController::ToggleLookingAroundScared(bool) {
    engine::log::info("not built yet: DarozurController::ToggleLookingAroundScared");
}

// Starters and tests of her other areas, reached from the frame every step: each says so once.
namespace {

void sayOnce(const char* name) {
    static std::set<std::string> said;
    if (said.insert(name).second) engine::log::info(std::string("not built yet: DarozurController::") + name);
}

}  // namespace

void DarozurController::StartIntro() { sayOnce("StartIntro"); }
void DarozurController::GoToSafePlace() { sayOnce("GoToSafePlace"); }
bool DarozurController::DoKeyAndItemPickupInVicinityCheck() { sayOnce("DoKeyAndItemPickupInVicinityCheck"); return false; }
bool DarozurController::CanBeScared() { sayOnce("CanBeScared"); return false; }
bool DarozurController::IsPlayerAThreat() { sayOnce("IsPlayerAThreat"); return false; }
void DarozurController::GoTakeNewKnife() { sayOnce("GoTakeNewKnife"); }
void DarozurController::GoOutAndCloseTheSafeRoom() { sayOnce("GoOutAndCloseTheSafeRoom"); }
void DarozurController::StartDragginToRoomAfterTriggeredTrap() { sayOnce("StartDragginToRoomAfterTriggeredTrap"); }
void DarozurController::SpawnPlayerAtOfficeWindow() { sayOnce("SpawnPlayerAtOfficeWindow"); }
void DarozurController::RemoveKeyFromVicinity(int) { sayOnce("RemoveKeyFromVicinity"); }
void DarozurController::HideInsideLockerCurrentRoom() { sayOnce("HideInsideLockerCurrentRoom"); }
bool DarozurController::HasAvailableHangerForKey(engine::Ref<AIRoom>) { sayOnce("HasAvailableHangerForKey"); return false; }
void DarozurController::HangKeyOnTheAvailableHanger(engine::Ref<AIRoom>) { sayOnce("HangKeyOnTheAvailableHanger"); }
bool DarozurController::CanTakeRest() { sayOnce("CanTakeRest"); return false; }
void DarozurController::GoTakeRest() { sayOnce("GoTakeRest"); }
bool DarozurController::HasReasonToGoToSafePlace() { sayOnce("HasReasonToGoToSafePlace"); return false; }
void DarozurController::TemperThrowBook() { sayOnce("TemperThrowBook"); }
void DarozurController::JumpAndGrab() { sayOnce("JumpAndGrab"); }
void DarozurController::GiveGiftToSenpai() { sayOnce("GiveGiftToSenpai"); }
void DarozurController::GiveMeDiary() { sayOnce("GiveMeDiary"); }
void DarozurController::GiveSpace() { sayOnce("GiveSpace"); }
bool DarozurController::CheckIfCanHideBehindDesk(engine::Ref<AIRoom>) { sayOnce("CheckIfCanHideBehindDesk"); return false; }
bool DarozurController::CheckIfCanGoToComeHerePosition(engine::Ref<AIRoom>) { sayOnce("CheckIfCanGoToComeHerePosition"); return false; }
void DarozurController::GoToComeHerePosition(engine::Ref<AIRoom>) { sayOnce("GoToComeHerePosition"); }
void DarozurController::TryTellingPlayerCode() { sayOnce("TryTellingPlayerCode"); }
void DarozurController::LetsPlayRPSKey() { sayOnce("LetsPlayRPSKey"); }
void DarozurController::GoSitOnTheTable() { sayOnce("GoSitOnTheTable"); }
bool DarozurController::IfCanAskKey() { sayOnce("IfCanAskKey"); return false; }
void DarozurController::StartActingDarozur() { sayOnce("StartActingDarozur"); }

// Her state branches still to be built: each says so once and lets the closing duties run.
namespace {

bool pendingBranch(const char* name) {
    static std::set<std::string> said;
    if (said.insert(name).second) engine::log::info(std::string("not built yet: DarozurController::") + name);
    return false;
}

}  // namespace

bool DarozurController::branchStalking() { return pendingBranch("branchStalking"); }
bool DarozurController::branchHiding() { return pendingBranch("branchHiding"); }
bool DarozurController::branchHarrass() { return pendingBranch("branchHarrass"); }
bool DarozurController::branchWaitForPlayer() { return pendingBranch("branchWaitForPlayer"); }
bool DarozurController::branchSlamTheDoor() { return pendingBranch("branchSlamTheDoor"); }
bool DarozurController::branchRoomChase() { return pendingBranch("branchRoomChase"); }
bool DarozurController::branchHideTheKey() { return pendingBranch("branchHideTheKey"); }
bool DarozurController::branchHideInsideLocker() { return pendingBranch("branchHideInsideLocker"); }
bool DarozurController::branchYourKey() { return pendingBranch("branchYourKey"); }
bool DarozurController::branchHideBehindDesk() { return pendingBranch("branchHideBehindDesk"); }
bool DarozurController::branchComeHere() { return pendingBranch("branchComeHere"); }
bool DarozurController::branchGiveSpace() { return pendingBranch("branchGiveSpace"); }
bool DarozurController::branchIntro() { return pendingBranch("branchIntro"); }
bool DarozurController::branchRideOnTheBack() { return pendingBranch("branchRideOnTheBack"); }
bool DarozurController::branchChokePlayer() { return pendingBranch("branchChokePlayer"); }
bool DarozurController::branchDragPlayerToRoom() { return pendingBranch("branchDragPlayerToRoom"); }
bool DarozurController::branchLockRoomAndCount() { return pendingBranch("branchLockRoomAndCount"); }
bool DarozurController::branchGetOffFromBack() { return pendingBranch("branchGetOffFromBack"); }
bool DarozurController::branchGiveMeKey() { return pendingBranch("branchGiveMeKey"); }
bool DarozurController::branchPositionForDrag() { return pendingBranch("branchPositionForDrag"); }
bool DarozurController::branchGiveSenpaiGift() { return pendingBranch("branchGiveSenpaiGift"); }
bool DarozurController::branchKidnapSenpai() { return pendingBranch("branchKidnapSenpai"); }
bool DarozurController::branchBadEnding() { return pendingBranch("branchBadEnding"); }
bool DarozurController::branchGoodEnding() { return pendingBranch("branchGoodEnding"); }
bool DarozurController::branchAtemptAtKidnap() { return pendingBranch("branchAtemptAtKidnap"); }
bool DarozurController::branchStranglePlayer() { return pendingBranch("branchStranglePlayer"); }
bool DarozurController::branchTakeNewKnife() { return pendingBranch("branchTakeNewKnife"); }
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
bool DarozurController::branchGiveKeyToPlayer() { return pendingBranch("branchGiveKeyToPlayer"); }
bool DarozurController::branchBadEndingDarozur() { return pendingBranch("branchBadEndingDarozur"); }
bool DarozurController::branchDarozurModeIntro() { return pendingBranch("branchDarozurModeIntro"); }
bool DarozurController::branchWaitingIdle() { return pendingBranch("branchWaitingIdle"); }
bool DarozurController::branchTeasePlayerWithKey() { return pendingBranch("branchTeasePlayerWithKey"); }
bool DarozurController::branchTeaseHidePosition() { return pendingBranch("branchTeaseHidePosition"); }
bool DarozurController::branchWaitForPlayerToComeInside() { return pendingBranch("branchWaitForPlayerToComeInside"); }
bool DarozurController::branchStealKeyFromHand() { return pendingBranch("branchStealKeyFromHand"); }
bool DarozurController::branchGetsCalmDown() { return pendingBranch("branchGetsCalmDown"); }
bool DarozurController::branchOffersKeyBack() { return pendingBranch("branchOffersKeyBack"); }
bool DarozurController::branchTakeRest() { return pendingBranch("branchTakeRest"); }
bool DarozurController::branchHangTheKey() { return pendingBranch("branchHangTheKey"); }
bool DarozurController::branchGoOutAndCloseTheSafeRoom() { return pendingBranch("branchGoOutAndCloseTheSafeRoom"); }
bool DarozurController::branchPickUpKey() { return pendingBranch("branchPickUpKey"); }
bool DarozurController::branchPlayerStillInOffice() { return pendingBranch("branchPlayerStillInOffice"); }
bool DarozurController::branchGoToOfficeToWait() { return pendingBranch("branchGoToOfficeToWait"); }
bool DarozurController::branchWaitForPlayerToCloseCloseToExit() { return pendingBranch("branchWaitForPlayerToCloseCloseToExit"); }
bool DarozurController::branchWaitingForPlayerToWakeUp() { return pendingBranch("branchWaitingForPlayerToWakeUp"); }
bool DarozurController::branchGetBookFromPlayer() { return pendingBranch("branchGetBookFromPlayer"); }
bool DarozurController::branchGiveMeDiary() { return pendingBranch("branchGiveMeDiary"); }
bool DarozurController::branchPlayRPS() { return pendingBranch("branchPlayRPS"); }
bool DarozurController::branchLetsPlayRPS() { return pendingBranch("branchLetsPlayRPS"); }
bool DarozurController::branchPostRPS() { return pendingBranch("branchPostRPS"); }
bool DarozurController::branchLetsPlayRPSKey() { return pendingBranch("branchLetsPlayRPSKey"); }
bool DarozurController::branchFakeOfferKey() { return pendingBranch("branchFakeOfferKey"); }
bool DarozurController::branchFoundBodyInLocker() { return pendingBranch("branchFoundBodyInLocker"); }
bool DarozurController::branchScared() { return pendingBranch("branchScared"); }
bool DarozurController::branchScaredByMask() { return pendingBranch("branchScaredByMask"); }
bool DarozurController::branchDropKeyAndRunAWay() { return pendingBranch("branchDropKeyAndRunAWay"); }
bool DarozurController::branchSittingInExtremeMode() { return pendingBranch("branchSittingInExtremeMode"); }
bool DarozurController::branchStandingNearOfficeDoor() { return pendingBranch("branchStandingNearOfficeDoor"); }
bool DarozurController::branchLetsPlayRPSKeyExtreme() { return pendingBranch("branchLetsPlayRPSKeyExtreme"); }
bool DarozurController::branchHaunt() { return pendingBranch("branchHaunt"); }
bool DarozurController::branchStopHaunting() { return pendingBranch("branchStopHaunting"); }
bool DarozurController::branchLookingToEscape() { return pendingBranch("branchLookingToEscape"); }
bool DarozurController::branchRunAway() { return pendingBranch("branchRunAway"); }
bool DarozurController::branchPickUpItem() { return pendingBranch("branchPickUpItem"); }
