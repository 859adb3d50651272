// An NPC stealing what the player holds: the walk up, the hold, the taken item, and the push that may
// cost the player the gun.
#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/character_controller.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_controller_steps.hpp"
#include "game/levels/items_manager.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/player_controller.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/door_and_key_manager.hpp"

namespace {

/// Waits of the hold that make a steal succeed.
constexpr int kStealHoldWaits = 50;
// Together with the count above, a complete hold asks for 50 x 0.01 = 0.5 s of waiting.
constexpr float kStealHoldWait = 0.01f;
// Largest gap allowed between the spot asked for and the destination the agent really took, before
// the walk is given up.
constexpr float kSpotMargin = 0.3f;
// Shortest time the push lasts, even while the animator does not report the "Push" state yet.
constexpr float kPushSeconds = 0.35f;
constexpr float kAfterPushCooldown = 5.0f;
constexpr float kGotGunSeconds = 5.0f;

// A missing player and a player without a camera both give null, so callers need one test only.
CameraMotionController* cameraOf(PlayerController* player) {
    return player != nullptr ? player->cameraMotionController.get() : nullptr;
}

/// Takes the key the player dropped out of the world: off its room's list and the items manager's
/// nearby keys first, so nothing keeps reading it once it is gone.
void destroyDroppedKey(PlayerController& player, int keyId) {
    // Done by id and before the null check below, so the room's list is cleaned even when no
    // dropped object is known.
    if (AIRoom* room = player.currentRoom.get()) room->RemoveKeyFromTheRoom(keyId);
    engine::GameObject* dropped = player.lastDroppedKey.get();
    if (dropped == nullptr) return;
    if (ItemsManager* items = ItemsManager::instance.get()) {
        const KeyNameTag* tag = dropped->getComponentInChildren<KeyNameTag>(true);
        // Expired entries go in the same sweep. If the object carries no tag, tag is null and only
        // those expired entries are erased.
        std::erase_if(items->keysInVicinity, [&](const engine::Ref<KeyNameTag>& k) { return !k || k.get() == tag; });
    }
    player.lastDroppedKey = nullptr;
    engine::destroy(*dropped);
}

}  // namespace

// Starts the steal and returns true only once the stealingItem sequence is launched. The camera is
// turned before the reach test, so a false result can still have moved the view.
bool NPCController::GoOnAndStealItem() {
    PlayerController* player = playerChar.get();
    if (player == nullptr) {
        warnMissingOnce("playerChar");
        return false;
    }
    if (CameraMotionController* camera = cameraOf(player)) camera->RotatePlayerToFaceEnemy(false, &transform());
    const engine::GameObject* spot = player->frontSpotnew.get();
    if (spot == nullptr || !CanReachPath(spot->transform().position())) return false;
    // Set before the sequence starts; releaseStealHold clears it again.
    inAction = true;
    npc_steps::hold(playerAgent.get(), true);
    startSequence("stealingItem", stealingItem());
    return true;
}

// Undoes the marks of the steal: both tags' InAction, the NPC's own flag, and the stopped agent.
// It serves both the abandoned walk and the finished hold; in the second case the agent is still
// disabled, so the last line has no effect there.
void NPCController::releaseStealHold(NPCDetectionTag* playerTag) {
    if (playerTag != nullptr) playerTag->InAction(false);
    if (NPCDetectionTag* own = myDetectionTag.get()) own->InAction(false);
    inAction = false;
    npc_steps::hold(playerAgent.get(), false);
}

engine::Sequence NPCController::stealingItem() {
    // Kept as a Ref for the whole sequence, because the player can disappear during any wait and
    // has to be tested again after it.
    engine::Ref<PlayerController> player = playerChar;
    if (!player || !player->frontSpotnew) co_return;
    engine::Ref<NPCDetectionTag> playerTag = player->npcDetect;
    player->currentAttackingTarget = myDetectionTag;
    if (playerTag) playerTag->InAction(true);
    if (NPCDetectionTag* own = myDetectionTag.get()) own->InAction(true);
    if (CameraMotionController* camera = cameraOf(player.get())) camera->RotatePlayerToFaceEnemy(true, &transform());
    // The walk goes to this one sampled position. After the walk the spot is read afresh, since
    // the player may have moved meanwhile.
    const engine::Vector3 spot = player->frontSpotnew->transform().position();
    PatrolToDestination(spot);
    // The approach stopped the agent; the walk needs it moving again.
    npc_steps::hold(playerAgent.get(), false);
    const engine::NavMeshAgent* agent = playerAgent.get();
    // The agent may settle for another point than the one requested. If the spot is (4, 0, 2) and
    // the destination (4, 0, 2.5), the gap of 0.5 exceeds 0.3 and the steal ends here, before any
    // collider or animator change needs undoing.
    if (agent == nullptr || (agent->destination() - spot).magnitude() > kSpotMargin) {
        engine::log::error("error in pathfinding");
        releaseStealHold(playerTag.get());
        if (CameraMotionController* camera = cameraOf(player.get())) camera->UnFreezeMovement();
        co_return;
    }
    if (NPCAI* brain = npcAI.get()) brain->currentState = NPCAIState::InDoingAction;
    while (!PathCompleted()) co_await engine::nextFrame();
    if (!player || !player->frontSpotnew) co_return;

    // Stop first, disable second: hold() ignores a disabled agent, so the reverse order would
    // leave it unstopped.
    npc_steps::hold(playerAgent.get(), true);
    // With agent and capsule off, the NPC can be placed right at the player without the agent
    // steering it away or the two bodies colliding.
    if (engine::NavMeshAgent* own = playerAgent.get()) own->setEnabled(false);
    if (engine::CapsuleCollider* capsule = capcollider.get()) capsule->setEnabled(false);
    transform().setPosition(player->frontSpotnew->transform().position());
    RotateTowardsObjectForward(player->transform().forward());
    npc_steps::setBool(anim.get(), "StealingItem", true);
    const bool targetIsPlayer = currentTarget && currentTarget->type == NPCType::Player;
    if (targetIsPlayer) {
        if (CameraMotionController* camera = cameraOf(player.get())) camera->isFollowingPlayerHead = true;
        player->BeingHoldedDown(false);
    }

    // Counts finished waits and later tells a completed hold from a broken one. A hold broken
    // after 20 waits leaves 20, which is below 50, and the player gets control back.
    int k = 0;
    // The hold lasts only as long as the player's tag reports being attacked. If the flag is
    // already down at the start, the loop never runs and the steal counts as broken.
    const auto held = [&] { return playerTag && playerTag->IsAttacked(); };
    const auto alive = [&] { return player && !player->IsDead(); };
    while (k < kStealHoldWaits && held() && alive()) {
        // Restarted at the NPC's own clip time on every wait, which keeps the player's body in
        // step with the thief's.
        if (engine::Animator* body = player->playerAnimModel.get())
            body->play("StealingKey_LoopNew", -1, stateInfo.normalizedTime);
        co_await engine::seconds(kStealHoldWait);
        ++k;
    }

    // From here to the animator flags everything is restored before the outcome is looked at, so a
    // broken, completed or deadly hold cleans up alike.
    if (playerTag) playerTag->IsAttacked(false);
    releaseStealHold(playerTag.get());
    if (CameraMotionController* camera = cameraOf(player.get())) camera->isFollowingPlayerHead = false;
    if (engine::NavMeshAgent* own = playerAgent.get()) own->setEnabled(true);
    // Repeated because the release above met a disabled agent; only now does the agent accept the
    // order to go on.
    npc_steps::hold(playerAgent.get(), false);
    if (engine::CapsuleCollider* capsule = capcollider.get()) capsule->setEnabled(true);
    npc_steps::setBool(anim.get(), "StealingItem", false);
    if (npc_steps::getBool(anim.get(), "DontHurt")) npc_steps::setBool(anim.get(), "DontHurt", false);

    if (!player) co_return;
    if (player->IsDead()) {
        // A dead player stays down behind the death panel: no control back.
        engine::log::info("strangling ended");
        co_return;
    }
    // Broken hold: control and body return directly. A completed hold goes through PushPlayerDown
    // instead.
    if (k < kStealHoldWaits) {
        player->controllable = true;
        if (engine::CharacterController* body = player->controller.get()) body->setEnabled(true);
        npc_steps::trigger(player->playerAnimModel.get(), "StealingKeyEnd");
    } else {
        npc_steps::stoppingDistance(playerAgent.get(), 0.0f);
        bool tookItem = false;
        const NPCDetectionTag* own = myDetectionTag.get();
        // Only a thief whose tag says Duz takes the key. Eyes and meat below have no such
        // condition, and as the three tests are independent, one steal can take several items.
        if (player->hasKeyInHand && own != nullptr && own->npcCharacter == NPCCharacter::Duz) {
            // Read before DropKey, so the drop and the clean-up work with the same id whatever
            // dropping does to the player's hand.
            const int keyId = player->currentKeyIdInHand;
            player->DropKey(keyId);
            destroyDroppedKey(*player, keyId);
            if (ItemsManager* items = ItemsManager::instance.get()) items->SpawnForestExitKeyUnderParent(keyPocket, this);
            FoundPlayer();
            tookItem = true;
        }
        if (player->hasEyeInHand) {
            PickUpEyes();
            tookItem = true;
        }
        if (player->hasMeatInHand) {
            TakeMeatFromSenpaiHand();
            tookItem = true;
        }
        // Only a steal that took nothing else was after the gun.
        PushPlayerDown(!tookItem);
    }
    engine::log::info("strangling ended");
}

// Sets up the push and starts the player's fall; branchPushPlayerDown plays it out. Nothing
// happens if the player has no tag or is already down. A steal that took nothing passes true,
// which selects StealGun and lets the push end with the gun changing hands.
void NPCController::PushPlayerDown(bool forcedStealKey) {
    const PlayerController* player = playerChar.get();
    NPCDetectionTag* playerTag = player != nullptr ? player->npcDetect.get() : nullptr;
    if (playerTag == nullptr || playerTag->FellDown()) return;
    npc_steps::stoppingDistance(playerAgent.get(), 0.0f);
    // Must be false here, because branchPushPlayerDown recognises its first pass by it.
    isInteracting = false;
    npc_steps::hold(playerAgent.get(), true);
    if (NPCAI* brain = npcAI.get()) brain->currentState = NPCAIState::PushPlayerDown;
    slowDownType = forcedStealKey ? SlowDownType::StealGun : SlowDownType::Normal;
    playerChar->StartFallDown(myDetectionTag);
}

// Runs once per step while the push lasts. The first pass fires the animation and arms the timer,
// the following ones wait, and the last one decides between taking the gun and going to dialogue.
bool NPCController::branchPushPlayerDown() {
    const float dt = npc_steps::stepLength();
    if (const NPCDetectionTag* target = currentTarget.get()) RotateTowardsObject(target->transform().position());
    if (!isInteracting) {
        ShakeCamera();
        isInteracting = true;
        npc_steps::hold(playerAgent.get(), true);
        npc_steps::trigger(anim.get(), "Push");
        // The door cooldown serves as the push timer. With a step of 0.02 s, 0.35 s takes 18
        // waiting passes.
        doorOpenCoolDown = kPushSeconds;
        return true;
    }
    // Both conditions are needed: the timer covers the steps before the animator enters "Push",
    // and the state name covers a clip that outlasts the timer.
    if (stateInfo.isName("Push") || doorOpenCoolDown > 0.0f) {
        doorOpenCoolDown -= dt;
        return true;
    }
    timeBeforeNextAttack = kAfterPushCooldown;
    isInteracting = false;
    doorOpenCoolDown = 0.0f;
    NPCAI* brain = npcAI.get();
    PlayerController* player = playerChar.get();
    // The gun is tested again at this point, since the player may no longer hold it. No object is
    // handed over: the NPC's weapon is shown and the player's is hidden.
    if (slowDownType == SlowDownType::StealGun && player != nullptr && player->hasGunInHand) {
        weaponType = WeaponType::Gun;
        if (engine::GameObject* gun = weaponObj.get()) gun->setActive(true);
        npc_steps::trigger(anim.get(), "GotGun");
        player->hasGunInHand = false;
        if (engine::GameObject* gun = player->gunObj.get()) gun->setActive(false);
        // Starts the clock that branchGotGun counts up.
        delayBetweenNextInteract = 0.0f;
        if (brain != nullptr) brain->currentState = NPCAIState::GotGun;
        return true;
    }
    if (brain != nullptr) {
        brain->stateBeforeDialogue = NPCAIState::FoundPlayer;
        brain->currentState = NPCAIState::Dialogue;
    }
    // Replaces the zero distance set by PushPlayerDown.
    npc_steps::stoppingDistance(playerAgent.get(), 1.0f);
    return true;
}

// Stands still until the counted time exceeds five seconds, then goes back to the player through
// FoundPlayer. The clock is reset on the way out.
bool NPCController::branchGotGun() {
    npc_steps::hold(playerAgent.get(), true);
    if (delayBetweenNextInteract > kGotGunSeconds) {
        delayBetweenNextInteract = 0.0f;
        FoundPlayer();
        return true;
    }
    delayBetweenNextInteract += npc_steps::stepLength();
    return true;
}
