// The NPC's everyday task states: going to look at a point, phoning the player and walking to the place
// of a scripted action.
#include "engine/core/log.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_controller_steps.hpp"
#include "game/items/mobile_device.hpp"
#include "game/levels/apartment_morpher.hpp"

using npc_steps::stepLength;

namespace {

/// The ringing flag of the phone the player is called on (the apartment's first phone), or null while no
/// level holds one.
const bool* ringingPhone() {
    // The pointer leads to the phone's live flag, so there are three answers: null for no phone,
    // true while it rings, and false when it does not. The flag belongs to the phone, so fetch it
    // anew each step and do not store it.
    ApartmentMorpher* morpher = ApartmentMorpher::instance.get();
    if (morpher == nullptr) return nullptr;
    MobileDevice* phone = morpher->GetActivePlayerMobileDevice().get();
    return phone != nullptr ? &phone->isGettingCalled : nullptr;
}

}  // namespace

// Before arrival this watches whether the player is elsewhere; on arrival it picks what to do
// next.
bool NPCController::branchInvestigating() {
    if (PathCompletedLastPos()) {
        if (NPCTask* task = currentTask.get()) {
            engine::log::info("have task");
            // A task whose trigger state is Idle has nothing to start. It is dropped, so the next
            // call takes the most important task instead.
            if (task->npcStateTrigger != NPCAIState::Idle) StartTask();
            else currentTask.reset();
        } else {
            engine::log::info("have no task");
            currentTask = npcAI->GetTheTopMostImportantTask();
            StartTask();
        }
        return false;
    }
    // Reached on every step before arrival, not only when the way is blocked. The walk is given up
    // for a search once the player is known to be in another room area.
    engine::log::info("Unable to reach position");
    const PlayerController* player = playerChar.get();
    const AIRoomManager* playerArea = player != nullptr ? player->activeRoomManager.get() : nullptr;
    if (playerArea != nullptr && playerArea != activeRoomManager.get()) SetNewNPCState(NPCAIState::Searching);
    return false;
}

// Runs once per step: the phone is taken out, then the branch waits for Calling to raise inCall,
// then for the delay, and last for the ringing to end.
bool NPCController::branchCallPlayerWithMobile() {
    engine::log::info("Mobile calling start");
    dontLookForced = true;
    npc_steps::hold(playerAgent.get(), true);
    engine::Animator* animator = anim.get();
    // The animator's bool doubles as the mark that the phone is already out, so the delay is set
    // once and not refilled on each step.
    if (!npc_steps::getBool(animator, "TakeOutMobile")) {
        npc_steps::setBool(animator, "TakeOutMobile", true);
        actionDelay = 1.0f;
    }
    if (!inCall) return false;
    if (actionDelay > 0.0f) {
        actionDelay -= stepLength();
        return false;
    }
    const bool* ringing = ringingPhone();
    // Once the ringing stops with inCall still up, or there is no phone at all, the phone is put
    // away and the task fails.
    if (ringing != nullptr && *ringing) return false;
    if (ringing == nullptr) engine::log::info("no phone to call on: the call fails");
    if (!npc_steps::getBool(animator, "TakeOutMobile")) return false;
    npc_steps::setBool(animator, "TakeOutMobile", false);
    if (NPCTask* task = currentTask.get()) task->goalFailed = true;
    return false;
}

// Ends a walk that is not complete: after just over a second the agent is sent to the place it
// stands on. Until then the steps only count time.
bool NPCController::branchActionEnum() {
    if (PathCompleted()) return false;
    if (delayBetweenNextInteract <= 1.0f) {
        delayBetweenNextInteract += stepLength();
        return false;
    }
    engine::NavMeshAgent* agent = playerAgent.get();
    if (agent != nullptr && agent->enabled() && agent->isOnNavMesh()) agent->setDestination(transform().position());
    return false;
}
