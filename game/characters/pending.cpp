// Operations of NPC classes still to be built; each is replaced when its class or area is built.
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/characters/npc_manager.hpp"
#include "game/characters/npc_skin_manager.hpp"


// -- the NPC controller: each logs once per controller --------------------------------------------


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
