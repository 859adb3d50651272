// Her part in the extreme mode's two hostile bodies: waiting, handing over, attacking together, the key game.
#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_facial_control.hpp"

namespace {

// Moves her between the states of the mode with two bodies: a wait on the spot, a return to
// searching, a joint attack and the key game. The state changers write her mind's state through
// the small helper here, which skips a missing mind, and then bring `activeYangire`, the animator
// or the agent into line with it.
void twoSistersSetState(DarozurController& her, AIState state) {
    if (DarozurAI* mind = her.aI.get()) mind->currentState = state;
}

void setAnimatorBool(DarozurController& her, const char* name, bool value) {
    if (engine::Animator* animator = her.anim.get()) animator->setBool(name, value);
}

}  // namespace

bool DarozurController::IfCanSwitch() {
    // A task in hand refuses the switch before her state is even read. A state not listed below,
    // such as WaitingIdle, refuses it too.
    if (hasTask) return false;
    const DarozurAI* mind = aI.get();
    if (mind == nullptr) return false;
    switch (mind->currentState) {
    case AIState::FoundYou:
    case AIState::Attacking:
    case AIState::SetStringTrap:
    case AIState::RoomChase:
    case AIState::ScarePlayer:
    case AIState::Searching:
    case AIState::Investigating:
    case AIState::LookAround: return true;
    default: return false;
    }
}

void DarozurController::GetIntoWaitingState() {
    AlertToPlayerPosition(true, false);
    activeYangire = false;
    twoSistersSetState(*this, AIState::WaitingIdle);
    if (engine::NavMeshAgent* agent = playerAgent.get()) {
        // The agent is enabled first and then sent to where she already stands, so any earlier
        // destination is replaced and she stays put.
        agent->setEnabled(true);
        agent->setDestination(transform().position());
        agent->setStoppingDistance(0.0f);
    }
}

void DarozurController::GetOutFromWaitingState() {
    activeYangire = true;
    twoSistersSetState(*this, AIState::Searching);
    dontLookForced = false;
    setAnimatorBool(*this, "WaitingIdle", false);
}

void DarozurController::GetUpAndAttackTogether() {
    engine::log::info("Getting up to attack together");
    activeYangire = false;
    twoSistersSetState(*this, AIState::Attacking);
    if (NPCDetectionTag* target = currentTarget.get()) {
        // Without a current target `attackTarget` keeps its old value and no new destination is
        // given, though her state is already Attacking.
        attackTarget = &target->gameObject();
        PatrolToDestination(target->transform().position());
    }
    setAnimatorBool(*this, "WaitingIdle", false);
}

void DarozurController::DestroyPocketKey() {
    if (engine::GameObject* key = exitKeyOnPocket.get()) engine::destroy(*key);
}

void DarozurController::LetsPlayRPSKeyExtreme() {
    if (DarozurFacialControl* face = facial.get()) face->PlayRPSLines(7);
    currentKeyForRPS = KeyForRPS::ButBeforeThat;
    twoSistersSetState(*this, AIState::LetsPlayRPSKeyExtreme);
    timeBeforeHarrassExpires = 0.0f;
}
