// Operations of NPC classes still to be built; each is replaced when its class or area is built.
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/characters/npc_manager.hpp"
#include "game/characters/npc_skin_manager.hpp"

void NPCSkinManager::SwitchIntoUndeadSkin() { engine::log::info("not built yet: NPCSkinManager::SwitchIntoUndeadSkin"); }

void NPCSkinManager::SwitchIntoNormalSkin() { engine::log::info("not built yet: NPCSkinManager::SwitchIntoNormalSkin"); }

void NPCSkinManager::SetHeadBlendShape(bool) { engine::log::info("not built yet: NPCSkinManager::SetHeadBlendShape"); }

void NPCSkinManager::ChangeLayerOfDeattachedHead() {
    engine::log::info("not built yet: NPCSkinManager::ChangeLayerOfDeattachedHead");
}

void NPCSkinManager::ChangeLayerOfDeattachedHeadBackToNormal() {
    engine::log::info("not built yet: NPCSkinManager::ChangeLayerOfDeattachedHeadBackToNormal");
}

void NPCSkinManager::NightmareHairUp() { engine::log::info("not built yet: NPCSkinManager::NightmareHairUp"); }

void NPCSkinManager::NightmareHairUDown() { engine::log::info("not built yet: NPCSkinManager::NightmareHairUDown"); }

// -- the NPC controller: each logs once per controller --------------------------------------------


void NPCController::AttackingPlayer() { notBuiltYet("AttackingPlayer"); }

void NPCController::ComboAttack(bool) { notBuiltYet("ComboAttack"); }

void NPCController::ComboAttackMissed() { notBuiltYet("ComboAttackMissed"); }

void NPCController::GotCombatTired() { notBuiltYet("GotCombatTired"); }

void NPCController::GotRunningTired() { notBuiltYet("GotRunningTired"); }

void NPCController::BullyNPCNow() { notBuiltYet("BullyNPCNow"); }

void NPCController::AggroToPlayerAttacker() { notBuiltYet("AggroToPlayerAttacker"); }

void NPCController::MortalKickInGutsStunNPC() { notBuiltYet("MortalKickInGutsStunNPC"); }

void NPCController::DropCurrentHoldingWeapon() { notBuiltYet("DropCurrentHoldingWeapon"); }

void NPCController::DropCurrentHoldingWeaponForced() { notBuiltYet("DropCurrentHoldingWeaponForced"); }

void NPCController::SetHeadlessBody() { notBuiltYet("SetHeadlessBody"); }

void NPCController::StopComboAttack() { notBuiltYet("StopComboAttack"); }

void NPCController::CloseComboConnect() { notBuiltYet("CloseComboConnect"); }

void NPCController::DelayTauntTarget() { notBuiltYet("DelayTauntTarget"); }

void NPCController::ComboConnect() { notBuiltYet("ComboConnect"); }

void NPCController::BlockBreakerComboConnect() { notBuiltYet("BlockBreakerComboConnect"); }

void NPCController::SideComboConnect() { notBuiltYet("SideComboConnect"); }

void NPCController::ComboAttackSucceed() { notBuiltYet("ComboAttackSucceed"); }

void NPCController::GoBerserk() { notBuiltYet("GoBerserk"); }

void NPCController::StopBerserk() { notBuiltYet("StopBerserk"); }

void NPCController::BatStrikeOnHead() { notBuiltYet("BatStrikeOnHead"); }

void NPCController::MakeTargetBleedWithScissor() { notBuiltYet("MakeTargetBleedWithScissor"); }

void NPCController::MakeTargetDropWeapon() { notBuiltYet("MakeTargetDropWeapon"); }

void NPCController::SetPlayerHeadless() { notBuiltYet("SetPlayerHeadless"); }

void NPCController::AttackPlayer(bool, bool, bool) { notBuiltYet("AttackPlayer"); }

bool NPCController::inAttackCollider() {
    notBuiltYet("inAttackCollider");
    return false;
}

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

bool NPCController::branchCombatMode() {
    notBuiltYet("CombatMode");
    return false;
}

bool NPCController::branchFollowPlayer() {
    notBuiltYet("FollowPlayer");
    return false;
}

bool NPCController::branchStandStillAction() {
    notBuiltYet("StandStillAction");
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

bool NPCController::branchGetsTired() {
    notBuiltYet("GetsTired");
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
