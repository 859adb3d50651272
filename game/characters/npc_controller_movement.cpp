// The NPC's braking, reachability probes, the room-floor rule, the run to an ambush corner and the walk
// to where the target was seen.
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_path.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"

void NPCController::StopAgent(bool state) {
    if (engine::NavMeshAgent* agent = playerAgent.get(); agent != nullptr && agent->enabled()) {
        if (state) {
            // The share of velocity taken away grows with the frame time: with 0.02 s and a
            // smoothing of 1 the blend is 0.2, so 80 per cent of the velocity is kept in that
            // call.
            const float blend = engine::Time::deltaTime() * smoothStopAgent * 10.0f;
            agent->setVelocity(engine::Vector3::lerp(agent->velocity(), engine::Vector3::zero(), blend));
        }
        agent->setIsStopped(state);
    }
    // Done for both values of state, and also when the agent is missing or switched off.
    DisablePendingAnimations();
    speed = 0.0f;
}

bool NPCController::CanReachPath(engine::Vector3 position) {
    engine::NavMeshAgent* tester = pathTester.get();
    if (tester == nullptr) return false;
    // The tester lives switched off; it is on only for this one query.
    engine::GameObject& probe = tester->gameObject();
    probe.setActive(true);
    // A point the agent refuses (nowhere near the mesh) is not reached, whatever its last answer was.
    const bool taken = tester->setDestination(position);
    // The destination is read while the probe is still on. Its distance from the requested point
    // decides: an accepted point 0.2 away passes, one 0.3 away or more does not.
    const engine::Vector3 accepted = tester->destination();
    probe.setActive(false);
    return taken && engine::Vector3::distance(accepted, position) < 0.3f;
}

// Asks for a whole path from where the NPC stands, so a partial path counts as not reachable.
// CanReachPath compares end points instead.
bool NPCController::CanReachPathNew(engine::Vector3 position) {
    engine::NavMeshPath path;
    engine::NavMesh::calculatePath(transform().position(), position, engine::NavMesh::AllAreas, path);
    return path.status() == engine::NavMeshPathStatus::PathComplete;
}

bool NPCController::IsTargetOnRoomFloor(engine::Ref<NPCDetectionTag> target) {
    NPCDetectionTag* tag = target.get();
    if (tag == nullptr) return false;
    const CustomTag* floor = tag->GetFloorTag().get();
    return floor != nullptr && floor->aiFloorType == AIFloor::Room;
}

// Answers true only when the run to a corner has begun. A target within 6, one on a room floor or
// a search already running rules it out at once.
bool NPCController::SearchingForAmbushPoint() {
    NPCAI* brain = npcAI.get();
    const NPCDetectionTag* target = currentTarget.get();
    if (brain == nullptr || target == nullptr) return false;
    if (engine::Vector3::distance(transform().position(), target->transform().position()) <= 6.0f) return false;
    if (IsTargetOnRoomFloor(currentTarget) || brain->searchingForStalkPoints) return false;

    const StalkPoint* corner = brain->chosenStalkPoint.get();
    if (corner != nullptr && CanReachPath(corner->transform().position())) {
        if (brain->CheckIfChosenPointIsStillValidForHidding(currentTarget)) {
            ToggleLookingAroundScared(false);
            engine::NavMeshAgent* agent = playerAgent.get();
            if (agent != nullptr && agent->enabled()) agent->setIsStopped(false);
            RunToDestination(corner->transform().position());
            brain->currentState = NPCAIState::AmbushOnCorner;
            // Set after RunToDestination, because SetNewDestination may choose a stopping distance
            // itself; 0 brings the NPC right to the corner.
            if (agent != nullptr) agent->setStoppingDistance(0.0f);
            return true;
        }
        brain->chosenPoint.reset();
    } else {
        // Failed tries add up in fixed steps: at 0.02 s it takes about 100 of them to pass 2 s and
        // reset the count.
        timeBeforeFindSpotFails += engine::Time::fixedDeltaTime();
        if (timeBeforeFindSpotFails > 2.0f) {
            timeBeforeFindSpotFails = 0.0f;
            timeBeforeFindingPlaceToAmbush = 2.0f;
            brain->chosenPoint.reset();
        }
    }
    // This call still answers false, so a corner found by the search can serve only a later call.
    if (!brain->searchingForStalkPoints) brain->SearchForStalkPoints();
    return false;
}

void NPCController::GoToPlayerSpotPoint() {
    const NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr) return;
    // The position is taken once, so the NPC walks to where the target was at this moment, even if
    // the target moves on.
    const engine::Vector3 spot = target->transform().position();
    lastPositionToLook = spot;
    SetDestinationOnly(spot);
    SetNewNPCState(NPCAIState::Investigating);
}
