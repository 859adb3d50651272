// Operations of NPC classes still to be built; each is replaced when its class or area is built.
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/characters/npc_manager.hpp"
#include "game/characters/npc_skin_manager.hpp"


// -- the NPC controller: each logs once per controller --------------------------------------------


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

bool NPCController::branchFollowPlayer() {
    notBuiltYet("FollowPlayer");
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

bool NPCController::branchLickingBlood() {
    notBuiltYet("LickingBlood");
    return false;
}

bool NPCController::branchGoPickUpOwnArm() {
    notBuiltYet("GoPickUpOwnArm");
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

