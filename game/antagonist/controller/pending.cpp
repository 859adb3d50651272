// Operations of the antagonist's controller that other subsystems already call; each is replaced when its class is built.
#include <utility>

#include "engine/core/log.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"

// Asked every physics step of a hostile chase by the sound director: said once.
float DarozurController::GetDistanceBetweenPlayer() {
    static bool said = false;
    if (!std::exchange(said, true)) engine::log::info("not built yet: DarozurController::GetDistanceBetweenPlayer");
    return 0.0f;
}

void DarozurController::ResetToNormalPosition() { engine::log::info("not built yet: DarozurController::ResetToNormalPosition"); }

void DarozurController::KillPlayerFromFront(KillType, bool, bool) {
    engine::log::info("not built yet: DarozurController::KillPlayerFromFront");
}

void DarozurController::GetUpfromSleep() { engine::log::info("not built yet: DarozurController::GetUpfromSleep"); }

void DarozurController::RemoveAllGlass() { engine::log::info("not built yet: DarozurController::RemoveAllGlass"); }

void DarozurController::SetNormalTexture() { engine::log::info("not built yet: DarozurController::SetNormalTexture"); }

void DarozurController::ReleaseBookFromHand() { engine::log::info("not built yet: DarozurController::ReleaseBookFromHand"); }

void DarozurController::GetsPushedDown(bool) { engine::log::info("not built yet: DarozurController::GetsPushedDown"); }

void DarozurController::DropKickedPlayerAttack() {
    engine::log::info("not built yet: DarozurController::DropKickedPlayerAttack");
}

bool DarozurController::IsInViewRange(engine::Ref<NPCDetectionTag>) {
    engine::log::info("not built yet: DarozurController::IsInViewRange");
    return false;
}

void DarozurController::SpawnOutSideRoomAndLockThePlayer() {
    engine::log::info("not built yet: DarozurController::SpawnOutSideRoomAndLockThePlayer");
}

void DarozurController::SpawnBehindPlayerAsPassive() {
    engine::log::info("not built yet: DarozurController::SpawnBehindPlayerAsPassive");
}

void DarozurController::SwitchKeyToOfficeKey() { engine::log::info("not built yet: DarozurController::SwitchKeyToOfficeKey"); }

void DarozurController::MurderPlayerAlert() { engine::log::info("not built yet: DarozurController::MurderPlayerAlert"); }

void DarozurController::PushPlayerAlert() { engine::log::info("not built yet: DarozurController::PushPlayerAlert"); }

void DarozurController::InstaKillPlayer() { engine::log::info("not built yet: DarozurController::InstaKillPlayer"); }

void DarozurController::GoOnAndStealKey() { engine::log::info("not built yet: DarozurController::GoOnAndStealKey"); }

void DarozurController::CalmNarei() { engine::log::info("not built yet: DarozurController::CalmNarei"); }

void DarozurController::CalmNareiFromAnger() { engine::log::info("not built yet: DarozurController::CalmNareiFromAnger"); }

void DarozurController::GiveBookToNarei() { engine::log::info("not built yet: DarozurController::GiveBookToNarei"); }

void DarozurController::JumpOnPlayerOnGround() { engine::log::info("not built yet: DarozurController::JumpOnPlayerOnGround"); }

bool DarozurController::PathCompleted() {
    static bool said = false;
    if (!std::exchange(said, true)) engine::log::info("not built yet: DarozurController::PathCompleted");
    return false;
}

void DarozurController::StranglingOnTheGround() { engine::log::info("not built yet: DarozurController::StranglingOnTheGround"); }

void DarozurController::StabbingOnTheGround() { engine::log::info("not built yet: DarozurController::StabbingOnTheGround"); }

void DarozurController::FallsDownWithPlayer() { engine::log::info("not built yet: DarozurController::FallsDownWithPlayer"); }

void DarozurController::AlertToPlayerPosition(bool, bool) { engine::log::info("not built yet: DarozurController::AlertToPlayerPosition"); }

void DarozurController::RefreshTableConversation() { engine::log::info("not built yet: DarozurController::RefreshTableConversation"); }

void DarozurController::PlaySittingOnTableDialogues() {
    engine::log::info("not built yet: DarozurController::PlaySittingOnTableDialogues");
}

void DarozurController::PatrolToDestination(engine::Vector3) { engine::log::info("not built yet: DarozurController::PatrolToDestination"); }

void DarozurController::RotateTowardsObjectForward(engine::Vector3) { engine::log::info("not built yet: DarozurController::RotateTowardsObjectForward"); }

void DarozurController::StopTrail() { engine::log::info("not built yet: DarozurController::StopTrail"); }

void DarozurController::AreYouOkSound() { engine::log::info("not built yet: DarozurController::AreYouOkSound"); }

void DarozurController::SpawnBloodFx() { engine::log::info("not built yet: DarozurController::SpawnBloodFx"); }

void DarozurController::ShakeCamera() { engine::log::info("not built yet: DarozurController::ShakeCamera"); }

void DarozurController::MoveToTauntPosition() { engine::log::info("not built yet: DarozurController::MoveToTauntPosition"); }

void DarozurController::StartDecapitationTrail() { engine::log::info("not built yet: DarozurController::StartDecapitationTrail"); }

void DarozurController::CloseTheDoorAndKeyLock() { engine::log::info("not built yet: DarozurController::CloseTheDoorAndKeyLock"); }

void DarozurController::GoToWaitForPlayerToSleepPosition() { engine::log::info("not built yet: DarozurController::GoToWaitForPlayerToSleepPosition"); }

void DarozurController::SetHasCountedDown() { engine::log::info("not built yet: DarozurController::SetHasCountedDown"); }

void DarozurController::SpawnAtExtremeSittingPosition() { engine::log::info("not built yet: DarozurController::SpawnAtExtremeSittingPosition"); }

void DarozurController::SpawnAtExtremeStandingPosition() { engine::log::info("not built yet: DarozurController::SpawnAtExtremeStandingPosition"); }

void DarozurController::DestroyAllKeysInVicinity() { engine::log::info("not built yet: DarozurController::DestroyAllKeysInVicinity"); }

void DarozurController::SpawnTrapInRoom(engine::Ref<AIRoom>) {
    engine::log::info("not built yet: DarozurController::SpawnTrapInRoom");
}

void DarozurController::SpawnKeyInNareiFromStolen(engine::Ref<engine::GameObject>) {
    engine::log::info("not built yet: DarozurController::SpawnKeyInNareiFromStolen");
}

bool DarozurController::CanDodgeAttack() {
    engine::log::info("not built yet: DarozurController::CanDodgeAttack");
    return false;
}

void DarozurController::DodgeAttack() { engine::log::info("not built yet: DarozurController::DodgeAttack"); }

void DarozurController::ScreamInFear() { engine::log::info("not built yet: DarozurController::ScreamInFear"); }

void DarozurController::DropCurrentHoldingWeapon() {
    engine::log::info("not built yet: DarozurController::DropCurrentHoldingWeapon");
}

// Asked every frame while the player holds the book before her: said once.
bool DarozurController::CheckIfCanAttack() {
    static bool said = false;
    if (!std::exchange(said, true)) engine::log::info("not built yet: DarozurController::CheckIfCanAttack");
    return false;
}

bool DarozurController::CanReachPath(engine::Vector3) {
    engine::log::info("not built yet: DarozurController::CanReachPath");
    return false;
}

void DarozurController::StartRPSGame() { engine::log::info("not built yet: DarozurController::StartRPSGame"); }

void DarozurController::MakePassiveNareiAngry() { engine::log::info("not built yet: DarozurController::MakePassiveNareiAngry"); }

void DarozurController::TeaseTheKeyForPlayer() { engine::log::info("not built yet: DarozurController::TeaseTheKeyForPlayer"); }

void DarozurController::SwitchKeyPositionRandom() {
    engine::log::info("not built yet: DarozurController::SwitchKeyPositionRandom");
}

void DarozurController::GetStunned() { engine::log::info("not built yet: DarozurController::GetStunned"); }

void DarozurController::AlertToSpecificPosition(engine::Vector3, bool, bool) {
    engine::log::info("not built yet: DarozurController::AlertToSpecificPosition");
}

void DarozurController::ThrowKnifePlayer() { engine::log::info("not built yet: DarozurController::ThrowKnifePlayer"); }

// Called every physics step by her mood while a spell has run out: said once.
void DarozurController::SwitchNareiState() {
    static bool said = false;
    if (!std::exchange(said, true)) engine::log::info("not built yet: DarozurController::SwitchNareiState");
}

bool DarozurController::CheckObjectInPathForPushTester() {
    engine::log::info("not built yet: DarozurController::CheckObjectInPathForPushTester");
    return false;
}

void DarozurController::SlamOnPlayerFace() { engine::log::info("not built yet: DarozurController::SlamOnPlayerFace"); }

void DarozurController::GoOutSideSchool() { engine::log::info("not built yet: DarozurController::GoOutSideSchool"); }

void DarozurController::SayFinalWords() { engine::log::info("not built yet: DarozurController::SayFinalWords"); }

void DarozurController::OpenTheDoorForPlayer() { engine::log::info("not built yet: DarozurController::OpenTheDoorForPlayer"); }

void DarozurController::ResetDarozur() { engine::log::info("not built yet: DarozurController::ResetDarozur"); }
