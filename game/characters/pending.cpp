// Operations of NPC classes still to be built; each is replaced when its class or area is built.
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/characters/npc_manager.hpp"
#include "game/characters/npc_skin_manager.hpp"

engine::Sequence NPCManager::spawnTimer() {
    engine::log::info("not built yet: NPCManager::spawnTimer");
    co_return;
}

void NPCManager::SpawnDeadNareiInForest() { engine::log::info("not built yet: NPCManager::SpawnDeadNareiInForest"); }

void NPCManager::MoveDeadNareiToPosition(engine::Ref<AIRoomManager>, engine::Ref<engine::Transform>) {
    engine::log::info("not built yet: NPCManager::MoveDeadNareiToPosition");
}

void NPCManager::SpawnDuzInForest() { engine::log::info("not built yet: NPCManager::SpawnDuzInForest"); }

void NPCManager::SpawnDuzInForest(engine::Ref<engine::Transform>) {
    engine::log::info("not built yet: NPCManager::SpawnDuzInForest");
}

void NPCManager::MoveDuzToPosition(engine::Ref<AIRoomManager>, engine::Ref<engine::Transform>) {
    engine::log::info("not built yet: NPCManager::MoveDuzToPosition");
}

void NPCManager::SpawnUlmiraInForest(engine::Ref<engine::Transform>) {
    engine::log::info("not built yet: NPCManager::SpawnUlmiraInForest");
}

void NPCManager::MoveUlmiraToPosition(engine::Ref<AIRoomManager>, engine::Ref<engine::Transform>) {
    engine::log::info("not built yet: NPCManager::MoveUlmiraToPosition");
}

void NPCManager::MoveNPCToPositionAtIndex(engine::Ref<AIRoomManager>, int, int) {
    engine::log::info("not built yet: NPCManager::MoveNPCToPositionAtIndex");
}

// -- the NPC controller: each logs once per controller --------------------------------------------

engine::Ref<NPCDetectionTag> NPCController::npcsDetectedInViews() {
    notBuiltYet("npcsDetectedInViews");
    return {};
}

bool NPCController::PlayerFoundDetection() {
    notBuiltYet("PlayerFoundDetection");
    return false;
}

void NPCController::FoundPlayer() { notBuiltYet("FoundPlayer"); }

bool NPCController::CanBeScared() {
    notBuiltYet("CanBeScared");
    return false;
}

bool NPCController::CanBeScared(engine::Ref<NPCDetectionTag>) {
    notBuiltYet("CanBeScared");
    return false;
}

bool NPCController::IsMainTarget(engine::Ref<NPCDetectionTag>) {
    notBuiltYet("IsMainTarget");
    return false;
}

void NPCController::ToggleLookingAroundScared(bool) { notBuiltYet("ToggleLookingAroundScared"); }

void NPCController::PlayScaredBySound(engine::Ref<NPCDetectionTag>) { notBuiltYet("PlayScaredBySound"); }

void NPCController::AlertAllNearbyNPCDetectionTags(float, bool) { notBuiltYet("AlertAllNearbyNPCDetectionTags"); }

void NPCController::HeardSoundInVicinity(engine::Vector3) { notBuiltYet("HeardSoundInVicinity"); }

void NPCController::StopAgent(bool) { notBuiltYet("StopAgent"); }

bool NPCController::CanReachPath(engine::Vector3) {
    notBuiltYet("CanReachPath");
    return false;
}

bool NPCController::CanReachPathNew(engine::Vector3) {
    notBuiltYet("CanReachPathNew");
    return false;
}

bool NPCController::SearchingForAmbushPoint() {
    notBuiltYet("SearchingForAmbushPoint");
    return false;
}

void NPCController::GoToPlayerSpotPoint() { notBuiltYet("GoToPlayerSpotPoint"); }

bool NPCController::IsDoorCanBeInteracted(engine::Ref<AIInteractibleObject>) {
    notBuiltYet("IsDoorCanBeInteracted");
    return false;
}

void NPCController::RunDoorCheckUp(engine::Ref<AIInteractibleObject>) { notBuiltYet("RunDoorCheckUp"); }

void NPCController::AskToOpenDoorListOfLines() { notBuiltYet("AskToOpenDoorListOfLines"); }

void NPCController::UseElevatorOnThatFloor() { notBuiltYet("UseElevatorOnThatFloor"); }

void NPCController::TeleportBehindPlayer() { notBuiltYet("TeleportBehindPlayer"); }

void NPCController::GoThroughPortalToAnotherPlace(engine::Ref<HallwayTeleporter>) { notBuiltYet("GoThroughPortalToAnotherPlace"); }

void NPCController::MoveNPCToPositionAtIndex(engine::Ref<HallwayTeleporter>) { notBuiltYet("MoveNPCToPositionAtIndex"); }

void NPCController::BangDoor() { notBuiltYet("BangDoor"); }

void NPCController::PressCurrentDoorBell() { notBuiltYet("PressCurrentDoorBell"); }

void NPCController::PressCurrentElevatorControlCallButton() { notBuiltYet("PressCurrentElevatorControlCallButton"); }

void NPCController::PressFloorElevatorControlCallButton(int) { notBuiltYet("PressFloorElevatorControlCallButton"); }

void NPCController::SetZombieNareiNPC() { notBuiltYet("SetZombieNareiNPC"); }

void NPCController::ReviveByHeartWithPlayer(bool) { notBuiltYet("ReviveByHeartWithPlayer"); }

void NPCController::ReviveUndead() { notBuiltYet("ReviveUndead"); }

engine::Sequence NPCController::unDeadReviveAfterTime() {
    notBuiltYet("unDeadReviveAfterTime");
    co_return;
}

void NPCController::GetBackToLife() { notBuiltYet("GetBackToLife"); }

void NPCController::EatingMeat() { notBuiltYet("EatingMeat"); }

void NPCController::InsertHoldingEyesInSocket() { notBuiltYet("InsertHoldingEyesInSocket"); }

void NPCController::InsertHoldingArm() { notBuiltYet("InsertHoldingArm"); }

void NPCController::LickingBloodFromFloor() { notBuiltYet("LickingBloodFromFloor"); }

void NPCController::CleaningMouth() { notBuiltYet("CleaningMouth"); }

void NPCController::TryingToTouch() { notBuiltYet("TryingToTouch"); }

void NPCController::UndeadCanSeeActionRandom() { notBuiltYet("UndeadCanSeeActionRandom"); }

void NPCController::UndeadCantSeeAction() { notBuiltYet("UndeadCantSeeAction"); }

void NPCController::LookingAroundCantSee() { notBuiltYet("LookingAroundCantSee"); }

void NPCController::NareiLookingForHerHeadLoop(float) { notBuiltYet("NareiLookingForHerHeadLoop"); }

void NPCController::RaiseLeg() { notBuiltYet("RaiseLeg"); }

void NPCController::WantHeadPat() { notBuiltYet("WantHeadPat"); }

void NPCController::WantHoldHand() { notBuiltYet("WantHoldHand"); }

void NPCController::GoAndPickUpHead() { notBuiltYet("GoAndPickUpHead"); }

void NPCController::GoAndPickUpArm() { notBuiltYet("GoAndPickUpArm"); }

void NPCController::GoAndPickUpItemFromGround(engine::Ref<PickableItem>) { notBuiltYet("GoAndPickUpItemFromGround"); }

void NPCController::GoAndLickBlood(engine::Ref<BloodOnFloor>) { notBuiltYet("GoAndLickBlood"); }

void NPCController::GoAndInteractWithSkeletonToTakePart(engine::Ref<SkeletonBody>) { notBuiltYet("GoAndInteractWithSkeletonToTakePart"); }

void NPCController::GiveFootToSenpai() { notBuiltYet("GiveFootToSenpai"); }

void NPCController::GiveMeatToSenpai() { notBuiltYet("GiveMeatToSenpai"); }

void NPCController::GettingEyeFromPlayer() { notBuiltYet("GettingEyeFromPlayer"); }

void NPCController::GettingMeatFromPlayer() { notBuiltYet("GettingMeatFromPlayer"); }

void NPCController::GettingHeadFromPlayer() { notBuiltYet("GettingHeadFromPlayer"); }

void NPCController::GettingFootFromPlayer() { notBuiltYet("GettingFootFromPlayer"); }

void NPCController::HoldingHandWithZombie() { notBuiltYet("HoldingHandWithZombie"); }

void NPCController::HeadPatZombie() { notBuiltYet("HeadPatZombie"); }

int NPCController::VoicesThatCanSay() {
    notBuiltYet("VoicesThatCanSay");
    return 0;
}

void NPCController::SayZombieMainVoiceLines() { notBuiltYet("SayZombieMainVoiceLines"); }

void NPCController::MakingYumYumSound() { notBuiltYet("MakingYumYumSound"); }

void NPCController::PickItemFromGround() { notBuiltYet("PickItemFromGround"); }

void NPCController::PickArmFromGround() { notBuiltYet("PickArmFromGround"); }

void NPCController::PickUpEyes() { notBuiltYet("PickUpEyes"); }

void NPCController::TakeMeatFromSenpaiHand() { notBuiltYet("TakeMeatFromSenpaiHand"); }

void NPCController::EatingMeatFromHand() { notBuiltYet("EatingMeatFromHand"); }

void NPCController::InsertEye() { notBuiltYet("InsertEye"); }

void NPCController::AttachArmIntoSocket() { notBuiltYet("AttachArmIntoSocket"); }

void NPCController::BreakArmFromSkeleton() { notBuiltYet("BreakArmFromSkeleton"); }

void NPCController::BreakFootFromSkeleton() { notBuiltYet("BreakFootFromSkeleton"); }

void NPCController::DropItemFromHand() { notBuiltYet("DropItemFromHand"); }

void NPCController::DeattachFoot() { notBuiltYet("DeattachFoot"); }

void NPCController::HeadFall() { notBuiltYet("HeadFall"); }

void NPCController::DeattachHead() { notBuiltYet("DeattachHead"); }

void NPCController::LookForHead() { notBuiltYet("LookForHead"); }

void NPCController::PickUpHead() { notBuiltYet("PickUpHead"); }

void NPCController::PutHead() { notBuiltYet("PutHead"); }

void NPCController::AttachHead() { notBuiltYet("AttachHead"); }

void NPCController::AtemptFixHunger() { notBuiltYet("AtemptFixHunger"); }

void NPCController::DropDownOnBlood() { notBuiltYet("DropDownOnBlood"); }

void NPCController::ChangeNPCSkin() { notBuiltYet("ChangeNPCSkin"); }

void NPCController::ZombiePlayerAttackAction() { notBuiltYet("ZombiePlayerAttackAction"); }

void NPCController::ZombieNPCAttackAction() { notBuiltYet("ZombieNPCAttackAction"); }

void NPCController::ZombieNPCGrabBehindAction() { notBuiltYet("ZombieNPCGrabBehindAction"); }

void NPCController::GettingUpFromPushedDown() { notBuiltYet("GettingUpFromPushedDown"); }

engine::Sequence NPCController::playZombieBitingPhase() {
    notBuiltYet("playZombieBitingPhase");
    co_return;
}

engine::Sequence NPCController::playZombieSittingRoutine() {
    notBuiltYet("playZombieSittingRoutine");
    co_return;
}

engine::Sequence NPCController::playZombieNPCBitingPhase() {
    notBuiltYet("playZombieNPCBitingPhase");
    co_return;
}

engine::Sequence NPCController::playZombieNPCSittingRoutine() {
    notBuiltYet("playZombieNPCSittingRoutine");
    co_return;
}

engine::Sequence NPCController::playZombieNPCGrabbing() {
    notBuiltYet("playZombieNPCGrabbing");
    co_return;
}

engine::Sequence NPCController::playZombieNPCGrabRoutine() {
    notBuiltYet("playZombieNPCGrabRoutine");
    co_return;
}

void NPCController::StalkingTree() { notBuiltYet("StalkingTree"); }

void NPCController::GoHideBehindTreeAndWait() { notBuiltYet("GoHideBehindTreeAndWait"); }

void NPCController::GoHideBehindTreeAndWaitCloseBy() { notBuiltYet("GoHideBehindTreeAndWaitCloseBy"); }

void NPCController::GoHideBehindTreeAndWaitCloseByWithOrigin(engine::Ref<engine::Transform>) { notBuiltYet("GoHideBehindTreeAndWaitCloseByWithOrigin"); }

void NPCController::GoHideBehindTreeCloseToMe() { notBuiltYet("GoHideBehindTreeCloseToMe"); }

void NPCController::GoHideBehindTreeCloseToOrigin(engine::Ref<NPCDetectionTag>) { notBuiltYet("GoHideBehindTreeCloseToOrigin"); }

void NPCController::ChargingForJumpTree() { notBuiltYet("ChargingForJumpTree"); }

void NPCController::JumpToTreeBranchCloseRightOrLeft() { notBuiltYet("JumpToTreeBranchCloseRightOrLeft"); }

engine::Sequence NPCController::TargetMove() {
    notBuiltYet("TargetMove");
    co_return;
}

engine::Sequence NPCController::TargetLandBack(bool) {
    notBuiltYet("TargetLandBack");
    co_return;
}

bool NPCController::FindPlayfulStalkingPositionForCurrentTarget(engine::Ref<NPCDetectionTag>, float, float) {
    notBuiltYet("FindPlayfulStalkingPositionForCurrentTarget");
    return false;
}

bool NPCController::JumpToPlayfulStalkingPositionForCurrentTarget(bool, engine::Ref<NPCDetectionTag>, float, float) {
    notBuiltYet("JumpToPlayfulStalkingPositionForCurrentTarget");
    return false;
}

void NPCController::ScarePlayer() { notBuiltYet("ScarePlayer"); }

void NPCController::StalkingBack() { notBuiltYet("StalkingBack"); }

void NPCController::StalkingBackOut() { notBuiltYet("StalkingBackOut"); }

bool NPCController::CanDodgeAttack() {
    notBuiltYet("CanDodgeAttack");
    return false;
}

void NPCController::DodgeAttack() { notBuiltYet("DodgeAttack"); }

bool NPCController::CanSideAttack() {
    notBuiltYet("CanSideAttack");
    return false;
}

void NPCController::SideAttack() { notBuiltYet("SideAttack"); }

bool NPCController::CanYangireFlip() {
    notBuiltYet("CanYangireFlip");
    return false;
}

void NPCController::YangireFlip(engine::Vector3) { notBuiltYet("YangireFlip"); }

void NPCController::PlayRandomTauntAnimation() { notBuiltYet("PlayRandomTauntAnimation"); }

void NPCController::PlayTauntAnimation(int) { notBuiltYet("PlayTauntAnimation"); }

void NPCController::PlayFullBodyTaunt() { notBuiltYet("PlayFullBodyTaunt"); }

void NPCController::LaughLittle() { notBuiltYet("LaughLittle"); }

void NPCController::PLayTaunt1() { notBuiltYet("PLayTaunt1"); }

void NPCController::PlayTaunt2() { notBuiltYet("PlayTaunt2"); }

void NPCController::GunShoot() { notBuiltYet("GunShoot"); }

void NPCController::GunShootAnimation() { notBuiltYet("GunShootAnimation"); }

void NPCController::StartGunSmoke() { notBuiltYet("StartGunSmoke"); }

void NPCController::CancelAllGunAimingAnimations() { notBuiltYet("CancelAllGunAimingAnimations"); }

void NPCController::StopGunPointing() { notBuiltYet("StopGunPointing"); }

void NPCController::LookingAroundWithGun() { notBuiltYet("LookingAroundWithGun"); }

void NPCController::CancelLookingAroundWithGun() { notBuiltYet("CancelLookingAroundWithGun"); }

bool NPCController::GoOnAndStealItem() {
    notBuiltYet("GoOnAndStealItem");
    return false;
}

void NPCController::PushPlayerDown(bool) { notBuiltYet("PushPlayerDown"); }

bool NPCController::branchInvestigating() {
    notBuiltYet("Investigating");
    return false;
}

bool NPCController::branchFoundPlayer() {
    notBuiltYet("FoundPlayer");
    return false;
}

bool NPCController::branchInteractWithDoor() {
    notBuiltYet("InteractWithDoor");
    return false;
}

bool NPCController::branchInteractWithElevator() {
    notBuiltYet("InteractWithElevator");
    return false;
}

bool NPCController::branchCallPlayerWithMobile() {
    notBuiltYet("CallPlayerWithMobile");
    return false;
}

bool NPCController::branchWaitingForPlayerToOpenDoor() {
    notBuiltYet("WaitingForPlayerToOpenDoor");
    return false;
}

bool NPCController::branchAskToOpenDoor() {
    notBuiltYet("AskToOpenDoor");
    return false;
}

bool NPCController::branchDialogue() {
    notBuiltYet("Dialogue");
    return false;
}

bool NPCController::branchTeleportBehindPlayer() {
    notBuiltYet("TeleportBehindPlayer");
    return false;
}

bool NPCController::branchCheckLevel() {
    notBuiltYet("CheckLevel");
    return false;
}

bool NPCController::branchGunAiming() {
    notBuiltYet("GunAiming");
    return false;
}

bool NPCController::branchSearching() {
    notBuiltYet("Searching");
    return false;
}

bool NPCController::branchRunAway() {
    notBuiltYet("RunAway");
    return false;
}

bool NPCController::branchLookingToEscape() {
    notBuiltYet("LookingToEscape");
    return false;
}

bool NPCController::branchPushPlayerDown() {
    notBuiltYet("PushPlayerDown");
    return false;
}

bool NPCController::branchGotGun() {
    notBuiltYet("GotGun");
    return false;
}

bool NPCController::branchFindingAmbushSpot() {
    notBuiltYet("FindingAmbushSpot");
    return false;
}

bool NPCController::branchAmbushOnCorner() {
    notBuiltYet("AmbushOnCorner");
    return false;
}

bool NPCController::branchTrappedInRoom() {
    notBuiltYet("TrappedInRoom");
    return false;
}

bool NPCController::branchScaredByVoice() {
    notBuiltYet("ScaredByVoice");
    return false;
}

bool NPCController::branchGoThroughPortal() {
    notBuiltYet("GoThroughPortal");
    return false;
}

bool NPCController::branchFollowPlayer() {
    notBuiltYet("FollowPlayer");
    return false;
}

bool NPCController::branchStalkingBack() {
    notBuiltYet("StalkingBack");
    return false;
}

bool NPCController::branchBlindNPC() {
    notBuiltYet("BlindNPC");
    return false;
}

bool NPCController::branchGoPickUpOwnHead() {
    notBuiltYet("GoPickUpOwnHead");
    return false;
}

bool NPCController::branchInteractWithSkeletonRemains() {
    notBuiltYet("InteractWithSkeletonRemains");
    return false;
}

bool NPCController::branchActionEnum() {
    notBuiltYet("ActionEnum");
    return false;
}

bool NPCController::branchTreeStalk() {
    notBuiltYet("TreeStalk");
    return false;
}

bool NPCController::branchFindingTreeStalk() {
    notBuiltYet("FindingTreeStalk");
    return false;
}

bool NPCController::branchLickingBlood() {
    notBuiltYet("LickingBlood");
    return false;
}

bool NPCController::branchGoPickUpOwnArm() {
    notBuiltYet("GoPickUpOwnArm");
    return false;
}

bool NPCController::branchGoHideBehindTree() {
    notBuiltYet("GoHideBehindTree");
    return false;
}

bool NPCController::branchBullyNPC() {
    notBuiltYet("BullyNPC");
    return false;
}

bool NPCController::branchOfferGift() {
    notBuiltYet("OfferGift");
    return false;
}

bool NPCController::branchPickingUpItemFromGround() {
    notBuiltYet("PickingUpItemFromGround");
    return false;
}

bool NPCController::branchHideBehindClosestTree() {
    notBuiltYet("HideBehindClosestTree");
    return false;
}

bool NPCController::branchPlayfullStalking() {
    notBuiltYet("PlayfullStalking");
    return false;
}

bool NPCController::branchClosestTreeMove() {
    notBuiltYet("ClosestTreeMove");
    return false;
}

bool NPCController::branchScarePlayer() {
    notBuiltYet("ScarePlayer");
    return false;
}

// -- the NPC brain: each logs once per brain -------------------------------------------------------

bool NPCAI::RayCastToAndFromHasParent(engine::Vector3, engine::Vector3, engine::Ref<engine::GameObject>, int) {
    notBuiltYet("RayCastToAndFromHasParent");
    return false;
}

bool NPCAI::RayCastToAndFromRange(engine::Vector3, engine::Vector3, int, float) {
    notBuiltYet("RayCastToAndFromRange");
    return false;
}

bool NPCAI::RayCastToAndFromNoMask(engine::Vector3, engine::Vector3, engine::Ref<engine::GameObject>) {
    notBuiltYet("RayCastToAndFromNoMask");
    return false;
}

bool NPCAI::RayCastToAndFromSenpaiBody() {
    notBuiltYet("RayCastToAndFromSenpaiBody");
    return false;
}

bool NPCAI::playerLookingAt(engine::Ref<NPCDetectionTag>) {
    notBuiltYet("playerLookingAt");
    return false;
}

bool NPCAI::playerLookingAtPoint(engine::Vector3, engine::Ref<NPCDetectionTag>) {
    notBuiltYet("playerLookingAtPoint");
    return false;
}

bool NPCAI::playerLookingAtStairPoint(engine::Vector3, engine::Ref<NPCDetectionTag>) {
    notBuiltYet("playerLookingAtStairPoint");
    return false;
}

float NPCAI::GetAngleBetweenAIandPlayer(engine::Ref<NPCDetectionTag>) {
    notBuiltYet("GetAngleBetweenAIandPlayer");
    return 0.0f;
}

bool NPCAI::isOnDifferentFloor() {
    notBuiltYet("isOnDifferentFloor");
    return false;
}

float NPCAI::GetDistanceWithNavmeshPathFinding(engine::Vector3, engine::Vector3, std::string_view) {
    notBuiltYet("GetDistanceWithNavmeshPathFinding");
    return 0.0f;
}

float NPCAI::GetPathLength(const engine::NavMeshPath&, std::string_view) {
    notBuiltYet("GetPathLength");
    return 0.0f;
}

bool NPCAI::GetPath(engine::NavMeshPath&, engine::Vector3, engine::Vector3, int) {
    notBuiltYet("GetPath");
    return false;
}

void NPCAI::DebugNavmeshPathFinding(engine::Vector3, engine::Vector3, engine::Color) { notBuiltYet("DebugNavmeshPathFinding"); }

engine::Vector3 NPCAI::RandomNavSphere(engine::Vector3, float, int) {
    notBuiltYet("RandomNavSphere");
    return {};
}

engine::Vector3 NPCAI::GetSampledPoint(engine::Vector3, float, int) {
    notBuiltYet("GetSampledPoint");
    return {};
}

bool NPCAI::SamplePointValid(engine::Vector3, float, int) {
    notBuiltYet("SamplePointValid");
    return false;
}

bool NPCAI::PlayerAttactAI(engine::Vector3&) {
    notBuiltYet("PlayerAttactAI");
    return false;
}

bool NPCAI::PlayerAttactAI(engine::Ref<NPCDetectionTag>) {
    notBuiltYet("PlayerAttactAI");
    return false;
}

bool NPCAI::CheckIfChosenPointIsStillValid() {
    notBuiltYet("CheckIfChosenPointIsStillValid");
    return false;
}

bool NPCAI::CheckIfChosenPointIsStillValid(engine::Ref<NPCDetectionTag>) {
    notBuiltYet("CheckIfChosenPointIsStillValid");
    return false;
}

bool NPCAI::CheckIfChosenPointIsStillValidForTease(engine::Ref<NPCDetectionTag>) {
    notBuiltYet("CheckIfChosenPointIsStillValidForTease");
    return false;
}

bool NPCAI::CheckIfChosenPointIsStillValidForHidding(engine::Ref<NPCDetectionTag>) {
    notBuiltYet("CheckIfChosenPointIsStillValidForHidding");
    return false;
}

bool NPCAI::CheckIfStalkPointIsStillValid(engine::Ref<StalkPoint>, engine::Ref<NPCDetectionTag>) {
    notBuiltYet("CheckIfStalkPointIsStillValid");
    return false;
}

bool NPCAI::CheckIfNewStalkBecomeValid(engine::Ref<NPCDetectionTag>) {
    notBuiltYet("CheckIfNewStalkBecomeValid");
    return false;
}

bool NPCAI::IfStalkingPlayer(engine::Ref<NPCDetectionTag>) {
    notBuiltYet("IfStalkingPlayer");
    return false;
}

bool NPCAI::CheckIfSpookPointIsValid(engine::Ref<NPCDetectionTag>) {
    notBuiltYet("CheckIfSpookPointIsValid");
    return false;
}

bool NPCAI::CheckDistanceBetweenAllHideBackPoints(float, engine::Ref<NPCDetectionTag>) {
    notBuiltYet("CheckDistanceBetweenAllHideBackPoints");
    return false;
}

bool NPCAI::stalkPointFacing(engine::Ref<StalkPoint>) {
    notBuiltYet("stalkPointFacing");
    return false;
}

bool NPCAI::IsAIFurthestFromPointFromPlayer(engine::Ref<StalkPoint>) {
    notBuiltYet("IsAIFurthestFromPointFromPlayer");
    return false;
}

bool NPCAI::IsCurrentStalkTreePointValidWithDistance(float) {
    notBuiltYet("IsCurrentStalkTreePointValidWithDistance");
    return false;
}

std::vector<engine::Ref<StalkPoint>> NPCAI::GetClosestStalkPointsWithInRangeFromPlayer(float) {
    notBuiltYet("GetClosestStalkPointsWithInRangeFromPlayer");
    return {};
}

std::vector<engine::Ref<StalkPoint>> NPCAI::GetClosestStalkPointsWithInRangeFromPlayer(float, engine::Ref<NPCDetectionTag>) {
    notBuiltYet("GetClosestStalkPointsWithInRangeFromPlayer");
    return {};
}

bool NPCAI::CheckRightToMove() {
    notBuiltYet("CheckRightToMove");
    return false;
}

bool NPCAI::CheckLeftToMove() {
    notBuiltYet("CheckLeftToMove");
    return false;
}

bool NPCAI::CheckBackToMove() {
    notBuiltYet("CheckBackToMove");
    return false;
}

bool NPCAI::CheckIfCanDodgeBack() {
    notBuiltYet("CheckIfCanDodgeBack");
    return false;
}

bool NPCAI::CheckIfCanDodgeLeft() {
    notBuiltYet("CheckIfCanDodgeLeft");
    return false;
}

bool NPCAI::CheckIfCanDodgeRight() {
    notBuiltYet("CheckIfCanDodgeRight");
    return false;
}

bool NPCAI::CheckIfCanSideLeft(engine::Vector3, engine::Vector3) {
    notBuiltYet("CheckIfCanSideLeft");
    return false;
}

bool NPCAI::CheckIfCanSideRight(engine::Vector3, engine::Vector3) {
    notBuiltYet("CheckIfCanSideRight");
    return false;
}

engine::Vector3 NPCAI::CheckIfCanYangireFlip(engine::Ref<NPCDetectionTag>, float) {
    notBuiltYet("CheckIfCanYangireFlip");
    return {};
}

engine::Ref<AIInteractibleObject> NPCAI::DetectObjectWithName(std::string_view, float) {
    notBuiltYet("DetectObjectWithName");
    return {};
}

engine::Ref<AIInteractibleObject> NPCAI::DetectObjectWithName(std::string_view, float, engine::Vector3) {
    notBuiltYet("DetectObjectWithName");
    return {};
}

engine::Ref<AIInteractibleObject> NPCAI::DetectDoor(bool) {
    notBuiltYet("DetectDoor");
    return {};
}

engine::Ref<AIInteractibleObject> NPCAI::DetectLocker() {
    notBuiltYet("DetectLocker");
    return {};
}

engine::Ref<AIInteractibleObject> NPCAI::DetectDoorAllSide() {
    notBuiltYet("DetectDoorAllSide");
    return {};
}

engine::Ref<NPCDetectionTag> NPCAI::DetectAnotherNPCDetectionTag(float) {
    notBuiltYet("DetectAnotherNPCDetectionTag");
    return {};
}

engine::Ref<NPCDetectionTag> NPCAI::DetectCharacter() {
    notBuiltYet("DetectCharacter");
    return {};
}

engine::Ref<NPCDetectionTag> NPCAI::DetectAnotherNPCDetectionTagWithSphereCast(float) {
    notBuiltYet("DetectAnotherNPCDetectionTagWithSphereCast");
    return {};
}

bool NPCAI::DetectSolid(float, engine::Vector3) {
    notBuiltYet("DetectSolid");
    return false;
}

bool NPCAI::DetectSolidObjectsAround() {
    notBuiltYet("DetectSolidObjectsAround");
    return false;
}

engine::Ref<AIInteractibleObject> NPCAI::CheckDynamicObjectAround(std::string_view) {
    notBuiltYet("CheckDynamicObjectAround");
    return {};
}

bool NPCAI::DetectDoorInFront(float, engine::Vector3) {
    notBuiltYet("DetectDoorInFront");
    return false;
}

bool NPCAI::GetTargetFacingAngle(engine::Ref<AIInteractibleObject>) {
    notBuiltYet("GetTargetFacingAngle");
    return false;
}

void NPCAI::SearchForStalkPoints() { notBuiltYet("SearchForStalkPoints"); }

void NPCAI::SearchForTreeStalkPoints(engine::Ref<NPCDetectionTag>) { notBuiltYet("SearchForTreeStalkPoints"); }

engine::Sequence NPCAI::searchForStalkPoints() {
    notBuiltYet("searchForStalkPoints");
    co_return;
}

engine::Sequence NPCAI::searchForTreeStalkPoints(engine::Ref<NPCDetectionTag>) {
    notBuiltYet("searchForTreeStalkPoints");
    co_return;
}

engine::Sequence NPCAI::getNextPointToSearch() {
    notBuiltYet("getNextPointToSearch");
    co_return;
}

engine::Sequence NPCAI::getNextPointToRunTo() {
    notBuiltYet("getNextPointToRunTo");
    co_return;
}
