// The NPC's elevator ride from a landing to the floor of its task, the panel presses of its clips, its
// appearing behind the player and its check of the level it stands on.
#include <string>

#include "engine/core/log.hpp"
#include "game/antagonist/mind/custom_tag.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_controller_steps.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/apartment_elevator_controller.hpp"
#include "game/world/elevator.hpp"
#include "game/world/elevator_btn.hpp"
#include "game/world/elevator_control.hpp"

using npc_steps::stepLength;

namespace {

// Looks the car up afresh on each call. The answer is null while no registry exists or the
// registry has no car for the location, so callers must test it.
Elevator* carOf(ElevatorLocation location) {
    const ApartmentElevatorController* registry = ApartmentElevatorController::instance.get();
    return registry != nullptr ? registry->GetElevatorForLocation(location).get() : nullptr;
}

// Both a missing landing and a short point list give null, so callers need one test. The ride uses
// index 0 as the place to stand at the call panel and index 1 as the place to stand inside the
// car.
engine::Transform* interactionPoint(const ElevatorControl* landing, std::size_t index) {
    if (landing == nullptr || landing->aiInteractionPoints.size() <= index) return nullptr;
    return landing->aiInteractionPoints[index].get();
}

/// The button of the inside panel for floor n: above ground n + 1, ground 0, below ground n + 2.
int buttonForFloor(int floor) {
    // Floor 3 gives button 4, floor 1 gives 2, ground gives 0 and floor -1 gives 1, so the level
    // below ground sits between ground and the first floor in the panel's order.
    if (floor >= 1) return floor + 1;
    if (floor == 0) return 0;
    return floor + 2;
}

}  // namespace

// Starts a ride from the landing the NPC last stood on. Everything that can refuse the ride is
// tested before the first write, so a refusal leaves state, phase and panel as they were. After
// this call branchInteractWithElevator carries the ride on, one phase at a time.
void NPCController::UseElevatorOnThatFloor() {
    const CustomTag* floor = lastFloorTag.get();
    ElevatorControl* landing = floor != nullptr ? floor->eleControl.get() : nullptr;
    engine::Transform* callPoint = interactionPoint(landing, 0);
    NPCAI* brain = npcAI.get();
    if (callPoint == nullptr || brain == nullptr) {
        engine::log::warning("the landing under the NPC has no point at its call panel: no ride");
        return;
    }
    timeBeforeNareiLoosePatience = 0.0f;
    brain->currentState = NPCAIState::InteractWithElevator;
    // Kept for the whole ride: the waiting phase compares the car's floor with this landing to
    // know that the car has come, and takes the point inside the car from it.
    currentlyUsedElevatorController = floor->eleControl;
    // This field names the panel that pressPanelButton works on. It is the landing's panel here
    // and is swapped for the car's own panel when the NPC walks in.
    playerInteractedDoor = landing->aiInteractable;
    currentElevatorPhase = ElevatorInteractionPhase::GoingToElevator;
    PatrolToDestination(callPoint->position());
}

// Undoes boarding and may be called at any stage of the ride: the agent is switched on only if it
// is off, and the parent is dropped only if it is this car, so an NPC that never boarded is left
// unchanged.
void NPCController::leaveElevatorRide() {
    if (engine::NavMeshAgent* agent = playerAgent.get(); agent != nullptr && !agent->enabled()) agent->setEnabled(true);
    const Elevator* car = carOf(GetElevatorLocationBasedOnAILocation());
    if (car != nullptr && transform().parent() == &car->transform()) transform().setParent(nullptr, true);
}

// Runs one step of the ride and returns false on every path. The phases go from GoingToElevator
// through CallingElevator, WaitingForElevator and GoingInsideElevator to MovingToDifferentFloor.
// Nothing in the switch runs until the current walk is complete, so a phase that orders a walk
// hands over to the next one on arrival.
bool NPCController::branchInteractWithElevator() {
    const ElevatorLocation location = GetElevatorLocationBasedOnAILocation();
    Elevator* car = carOf(location);
    engine::NavMeshAgent* agent = playerAgent.get();
    if (car == nullptr) {
        engine::log::warning("no elevator car for this NPC's level: the ride ends");
        // The agent has to be on again before the search starts, since the ride may end while the
        // NPC is being carried with its agent off.
        leaveElevatorRide();
        SetNewNPCState(NPCAIState::Searching);
        return false;
    }
    // Read once per step, so a phase set inside the switch first takes effect on the next call.
    const ElevatorInteractionPhase phase = currentElevatorPhase;
    if (!PathCompletedAccurate()) {
        // Covers a rider whose agent is off and whose path therefore may not count as complete.
        // Once the car has stopped at the target floor, the agent is switched on and sent to the
        // spot it stands on, so the path test can pass and the last phase can go on to its door
        // wait.
        if (phase == ElevatorInteractionPhase::MovingToDifferentFloor && transform().parent() != nullptr &&
            agent != nullptr && !agent->enabled() && car->currentFloorControl.get() == targetElevatorFloor.get() &&
            !car->elevatorInAction) {
            agent->setEnabled(true);
            if (agent->isOnNavMesh()) agent->setDestination(transform().position());
        }
        return false;
    }
    engine::log::info(" elevator phase : " + std::string(engine::enumName(phase)));
    AIInteractibleObject* panel = playerInteractedDoor.get();
    const engine::Transform* lookAt = car->npcLookAt.get();
    const float dt = stepLength();
    switch (phase) {
    case ElevatorInteractionPhase::GoingToElevator:
        if (panel != nullptr) facePointOf(*panel, 0);
        npc_steps::hold(agent, true);
        // Button 0 is the call button of the landing's panel. It is set before the trigger because
        // PressCurrentElevatorControlCallButton reads it when the press comes.
        currentFloorBtnToPress = 0;
        currentElevatorPhase = ElevatorInteractionPhase::CallingElevator;
        npc_steps::trigger(anim.get(), "ElevatorInteract");
        break;
    case ElevatorInteractionPhase::CallingElevator:
        if (panel != nullptr) facePointOf(*panel, 0);
        // The car going into action is the sign that the call was taken. The timer is cleared here
        // so that the door wait starts from zero.
        if (car->elevatorInAction) {
            doorOpenCoolDown = 0.0f;
            currentElevatorPhase = ElevatorInteractionPhase::WaitingForElevator;
        }
        break;
    case ElevatorInteractionPhase::WaitingForElevator:
        // The car must be at this landing, at rest and open, all in the same step, for time to
        // count. More than one second of such steps lets the NPC walk in.
        if (car->currentFloorControl.get() == currentlyUsedElevatorController.get() && !car->elevatorInAction &&
            car->isElevatorDoorOpen) {
            doorOpenCoolDown += dt;
            if (doorOpenCoolDown > 1.0f) {
                doorOpenCoolDown = 0.0f;
                npc_steps::hold(agent, false);
                currentElevatorPhase = ElevatorInteractionPhase::GoingInsideElevator;
                // From here a press lands on the panel inside the car, no longer on the landing's.
                playerInteractedDoor = car->aiInteractable;
                if (engine::Transform* inside = interactionPoint(currentlyUsedElevatorController.get(), 1))
                    PatrolToDestination(inside->position());
            }
        }
        break;
    // Reached when the walk into the car is complete. The NPC stands and turns for just over a
    // second before the floor is chosen, and the choice rests on where the current task's point
    // lies.
    case ElevatorInteractionPhase::GoingInsideElevator: {
        npc_steps::hold(agent, true);
        if (lookAt != nullptr) RotateTowardsObject(lookAt->position());
        doorOpenCoolDown += dt;
        if (doorOpenCoolDown <= 1.0f) break;
        doorOpenCoolDown = 0.0f;
        const NPCTask* task = currentTask.get();
        const engine::Transform* goal = task != nullptr ? task->positionPoint.get() : nullptr;
        const ApartmentElevatorController* registry = ApartmentElevatorController::instance.get();
        // Without a goal or a registry no floor can be worked out, so the ride is undone first and
        // the search begins with a working agent.
        if (goal == nullptr || registry == nullptr) {
            engine::log::info("no task floor to ride to: the ride ends");
            leaveElevatorRide();
            SetNewNPCState(NPCAIState::Searching);
            break;
        }
        const int floorNumber = registry->GetElevatorFloorNumberCloseToDestinationFloor(location, goal->position());
        engine::log::info("floor number found : " + std::to_string(floorNumber));
        // The target landing and the button come from the same floor number, so the floor the car
        // is sent to and the floor the next phase waits for agree. Floor 2, for example, gives
        // button 3.
        targetElevatorFloor = registry->GetElevatorController(location, floorNumber);
        currentFloorBtnToPress = buttonForFloor(floorNumber);
        npc_steps::trigger(anim.get(), "ElevatorInteract");
        currentElevatorPhase = ElevatorInteractionPhase::MovingToDifferentFloor;
        break;
    }
    case ElevatorInteractionPhase::WaitingForElevatorToCloseDoor:
    case ElevatorInteractionPhase::WaitingForElevatorToOpenDoor:
    case ElevatorInteractionPhase::GetingOutOfElevator: break;
    case ElevatorInteractionPhase::MovingToDifferentFloor: {
        // During the ride the agent is off, so it is held only while it is still on, before
        // boarding or after it was switched back on.
        if (agent != nullptr && agent->enabled()) npc_steps::hold(agent, true);
        if (lookAt != nullptr) RotateTowardsObject(lookAt->position());
        // The car is on its way and not yet at the target. The agent is switched off so that it
        // does not steer the body while the car carries it, and the body becomes a child of the
        // car to move with it. Switching the agent off also makes the inner test fail on later
        // steps, so boarding happens once.
        if (car->elevatorInAction && car->currentFloorControl.get() != targetElevatorFloor.get()) {
            engine::log::info("logged to attach to elevator");
            if (agent != nullptr && agent->enabled()) {
                agent->setEnabled(false);
                transform().setParent(&car->transform(), true);
            }
            break;
        }
        // If the car already stands at the target floor, the boarding step above is passed over
        // and just this wait remains: the door must have been open for more than two seconds
        // before the NPC leaves.
        if (!car->isElevatorDoorOpen) break;
        doorOpenCoolDown += dt;
        if (doorOpenCoolDown <= 2.0f) break;
        engine::log::info("deattach to elevator");
        doorOpenCoolDown = 0.0f;
        // Comes before any walking order, since PatrolToDestination needs the agent on and the
        // body free of the car.
        leaveElevatorRide();
        const NPCTask* task = currentTask.get();
        const engine::Transform* goal = task != nullptr ? task->positionPoint.get() : nullptr;
        if (goal == nullptr) {
            engine::log::info("no task point after the ride: searching");
            SetNewNPCState(NPCAIState::Searching);
            break;
        }
        npcAI->currentState = NPCAIState::Moving;
        NPCDetectionTag* target = currentTarget.get();
        // An undead NPC hunting a player who is in no known room does not walk out to the task
        // point but appears behind the player.
        if (turnedUndead && target != nullptr && target->type == NPCType::Player && target->GetCurrentRoom().get() == nullptr) {
            TeleportBehindPlayer();
        } else {
            npc_steps::hold(agent, false);
            PatrolToDestination(goal->position());
        }
        break;
    }
    }
    return false;
}

// Shared by both press methods. Valid indices run from 0 to the button count less one: on a panel
// of six, 5 is pressed and 6 is refused. An empty panel or a null button does nothing.
void NPCController::pressPanelButton(int index) {
    AIInteractibleObject* panel = playerInteractedDoor.get();
    if (panel == nullptr || panel->btn.empty()) return;
    if (index < 0 || index >= static_cast<int>(panel->btn.size())) {
        // Warns once per NPC, because an animation clip can ask for the same wrong button again
        // and again.
        if (!warnedButtonIndex_)
            engine::log::warning("elevator button " + std::to_string(index) + " is not on the panel of " +
                                 panel->gameObject().name() + ": nothing pressed");
        warnedButtonIndex_ = true;
        return;
    }
    if (ElevatorBtn* button = panel->btn[static_cast<std::size_t>(index)].get()) button->UseObject();
}

// Presses what the ride has chosen: 0 at the landing, and the result of buttonForFloor inside the
// car.
void NPCController::PressCurrentElevatorControlCallButton() { pressPanelButton(currentFloorBtnToPress); }

// The argument is used directly as a panel index and is not converted by buttonForFloor, so 2
// presses the third button.
void NPCController::PressFloorElevatorControlCallButton(int floor) { pressPanelButton(floor); }

void NPCController::TeleportBehindPlayer() {
    PlayerController* player = playerChar.get();
    if (player == nullptr) return;
    lastPositionToLook = player->transform().position();
    const engine::GameObject* spot = player->backSpotCloser.get();
    // A player without a back spot is replaced by the player's own position, so the jump still has
    // a place to go.
    const engine::Vector3 behind = spot != nullptr ? spot->transform().position() : player->transform().position();
    engine::NavMeshAgent* agent = playerAgent.get();
    if (agent != nullptr && agent->enabled() && agent->isOnNavMesh()) agent->setDestination(behind);
    // The agent is off while the transform is moved and comes back on at the new place, so that it
    // does not pull the body back to the old one.
    if (agent != nullptr) agent->setEnabled(false);
    transform().setPosition(behind);
    if (agent != nullptr) agent->setEnabled(true);
    SetNewNPCState(NPCAIState::TeleportBehindPlayer);
    if (NPCFacialController* face = facial.get()) face->PlayVoiceNumber(9, false);
}

// Keeps the NPC still and turned to its target until the player looks at it, then lets
// meetTargetOrSearch decide what follows. A lost target ends the wait the same way.
bool NPCController::branchTeleportBehindPlayer() {
    NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr) {
        meetTargetOrSearch();
        return false;
    }
    RotateTowardsObject(target->transform().position());
    if (npcAI->playerLookingAt(currentTarget)) meetTargetOrSearch();
    else npc_steps::hold(playerAgent.get(), true);
    return false;
}

// Judges the task by the floor underfoot: the School level achieves it and any other level fails
// it. Just the task's flags are set; the state is changed here only when there is no task.
bool NPCController::branchCheckLevel() {
    const CustomTag* floor = lastFloorTag.get();
    if (floor == nullptr) {
        // With no floor known yet, the tile is looked up now and the verdict is left to a later
        // call.
        CheckFloorTile();
        return false;
    }
    engine::log::info("last floor tag : " + floor->gameObject().name());
    NPCTask* task = currentTask.get();
    if (task == nullptr) {
        engine::log::info("a level check without a task: searching");
        SetNewNPCState(NPCAIState::Searching);
        return false;
    }
    if (floor->levelFlag == LevelFlag::School) task->goalAchieved = true;
    else task->goalFailed = true;
    return false;
}
