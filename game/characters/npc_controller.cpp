// The NPC controller's type table.
#include "game/characters/npc_controller.hpp"

#include "game/characters/npc_ai.hpp"

void NPCController::describe(engine::TypeInfo<NPCController>& t) {
    t.field("attachedArm", &NPCController::attachedArm);
    t.field("arm", &NPCController::arm);
    t.field("foot", &NPCController::foot);
    t.field("attachedFoot", &NPCController::attachedFoot);
    t.field("attachedFootParent", &NPCController::attachedFootParent);
    t.field("hasNoArm", &NPCController::hasNoArm);
    t.field("armBrokeOff", &NPCController::armBrokeOff);
    t.field("hasNoFoot", &NPCController::hasNoFoot);
    t.field("frontSpotForPlayer", &NPCController::frontSpotForPlayer);
    t.field("frontSpotForPlayer2", &NPCController::frontSpotForPlayer2);
    t.field("frontSpotForPlayer3", &NPCController::frontSpotForPlayer3);
    t.field("frontSpotForPlayer4", &NPCController::frontSpotForPlayer4);
    t.field("frontSpotForPlayer5", &NPCController::frontSpotForPlayer5);
    t.field("frontSpotForPlayer6", &NPCController::frontSpotForPlayer6);
    t.field("capcollider", &NPCController::capcollider);
    t.field("heartSpeedController", &NPCController::heartSpeedController);
    t.method("ReviveByHeartWithPlayer", &NPCController::ReviveByHeartWithPlayer);
    t.method("GettingEyeFromPlayer", &NPCController::GettingEyeFromPlayer);
    t.method("GettingMeatFromPlayer", &NPCController::GettingMeatFromPlayer);
    t.method("GettingHeadFromPlayer", &NPCController::GettingHeadFromPlayer);
    t.method("GettingFootFromPlayer", &NPCController::GettingFootFromPlayer);
    t.method("HoldingHandWithZombie", &NPCController::HoldingHandWithZombie);
    t.method("HeadPatZombie", &NPCController::HeadPatZombie);
    t.method("AttachHead", &NPCController::AttachHead);
    t.method("PlayNareiQuickMoved", &NPCController::PlayNareiQuickMoved);
    t.method("GoreTouch", &NPCController::GoreTouch);
    t.field("playerKnows", &NPCController::playerKnows);
    t.field("myDetectionTag", &NPCController::myDetectionTag);
    t.field("lastTargetAttacked", &NPCController::lastTargetAttacked);
    t.method("DelayFullLaugh", &NPCController::DelayFullLaugh);
    t.field("npcAI", &NPCController::npcAI);
    t.field("isActive", &NPCController::isActive);
    t.field("inAction", &NPCController::inAction);
    t.field("isDead", &NPCController::isDead);
    t.field("isHoldedByAnotherNPC", &NPCController::isHoldedByAnotherNPC);
    t.field("hasNoHeart", &NPCController::hasNoHeart);
    t.field("hasNoEyes", &NPCController::hasNoEyes);
    t.field("hasNoRightEye", &NPCController::hasNoRightEye);
    t.field("headsOff", &NPCController::headsOff);
    t.field("hasMeatInHand", &NPCController::hasMeatInHand);
    t.field("hasArmInHand", &NPCController::hasArmInHand);
    t.field("hasFootInHand", &NPCController::hasFootInHand);
    t.field("hasEyeInHand", &NPCController::hasEyeInHand);
    t.field("currentStandStillAction", &NPCController::currentStandStillAction);
    t.field("currentTarget", &NPCController::currentTarget);
    t.field("currentHungerLevel", &NPCController::currentHungerLevel);
    t.field("charType", &NPCController::charType);
    t.field("relaxTimer", &NPCController::relaxTimer);
}
