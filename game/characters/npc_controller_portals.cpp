// The NPC following the player through a portal into another area: the run to the portal, the passage
// behind the clip's hide and show events, and the move to the far side with that area's points.
#include <string>

#include "engine/core/log.hpp"
#include "game/antagonist/mind/waypoint.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_controller_steps.hpp"
#include "game/levels/hallway_teleporter.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/world/ai_room_manager.hpp"

using npc_steps::stepLength;

namespace {

// Yields null when the portal has fewer than three points or the third is unset, so a non-null
// result also proves that index 2 of teleportPoints exists.
engine::Transform* thirdTeleportPoint(const HallwayTeleporter& portal) {
    return portal.teleportPoints.size() > 2 ? portal.teleportPoints[2].get() : nullptr;
}

}  // namespace

void NPCController::GoThroughPortalToAnotherPlace(engine::Ref<HallwayTeleporter> teleporter) {
    HallwayTeleporter* portal = teleporter.get();
    if (portal == nullptr) return;
    // Kept for branchGoThroughPortal, which reads it on each later step. Clearing
    // transThroughPortal beside it makes that branch begin with the approach, even if an earlier
    // passage was cut short.
    teleportingPortalUsed = teleporter;
    transThroughPortal = false;
    SetNewNPCState(NPCAIState::GoThroughPortal);
    if (const engine::Transform* entry = portal->pointOfTeleportForAI.get()) RunToDestination(entry->position());
    else engine::log::warning("portal " + portal->gameObject().name() + " has no point for characters to enter by");
}

// Expects the portal on the far side, not the one entered. A null one leaves the NPC active and
// where it stands.
void NPCController::MoveNPCToPositionAtIndex(engine::Ref<HallwayTeleporter> teleporter) {
    HallwayTeleporter* portal = teleporter.get();
    if (portal == nullptr) return;
    engine::GameObject& self = gameObject();
    self.setActive(false);
    activeRoomManager = portal->connectedAIRoomManager;
    // Placed while switched off: its agent takes the new spot when it comes on again.
    if (const engine::Transform* exit = portal->pointOfTeleportForAI.get()) transform().setPosition(exit->position());
    // Without an area on the far side the brain keeps the points it already had.
    if (const AIRoomManager* area = activeRoomManager.get())
        if (NPCAI* brain = npcAI.get()) {
            brain->Waypoints = area->wayPointGroup;
            brain->stalkPoints = area->stalkPointGroup;
        }
    self.setActive(true);
}

bool NPCController::branchGoThroughPortal() {
    engine::NavMeshAgent* agent = playerAgent.get();
    HallwayTeleporter* portal = teleportingPortalUsed.get();
    // The flag splits the work in two: until it is set, steps only check the approach; afterwards
    // they run the passage.
    if (!transThroughPortal) {
        if (portal == nullptr) {
            // The portal went away before it was reached.
            SetNewNPCState(NPCAIState::Searching);
            return false;
        }
        npc_steps::stoppingDistance(agent, 0.0f);
        npc_steps::hold(agent, false);
        const engine::Transform* entry = portal->pointOfTeleportForAI.get();
        const float distance = entry != nullptr ? (entry->position() - transform().position()).magnitude() : 0.0f;
        engine::log::info("distance to portal : " + std::to_string(distance));
        // Both tests are needed: a path can end short of the point, and 0.8 units can be reached
        // while still walking. A missing entry point gives distance 0, so it is ruled out by name.
        if (entry != nullptr && PathCompleted() && distance <= 0.8f) {
            transitionPortalTime = 2.0f;
            npc_steps::hold(agent, true);
            bodyMeshVisible = true;
            transThroughPortal = true;
            npc_steps::trigger(anim.get(), "GoThroughPortal");
        } else {
            engine::log::info("cannot go through portal");
        }
        return false;
    }
    // Exactly 2.0 marks the near side. The value is assigned, not counted, until the move replaces
    // it with 0.8, so the equality holds.
    if (transitionPortalTime == 2.0f && portal != nullptr) {
        if (const engine::Transform* behind = thirdTeleportPoint(*portal)) RotateAwayObject(behind->position());
    } else if (transitionPortalTime != 2.0f) {
        RotateTowardsObject(transitionEndLookAtPoint);
    }
    // The hidden mesh is the cue to move, so the jump itself is not seen.
    if (!bodyMeshVisible && portal != nullptr) {
        engine::Ref<HallwayTeleporter> farSide = portal->targetHallwayTeleporter;
        MoveNPCToPositionAtIndex(farSide);
        RotateTowardsObject(transitionEndLookAtPoint);
        transitionPortalTime = 0.8f;
        const engine::Transform* look = farSide.get() != nullptr ? thirdTeleportPoint(*farSide) : nullptr;
        if (look != nullptr) {
            transitionEndLookAtPoint = look->position();
            if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayAIWarpSound(farSide->teleportPoints[2]);
        }
        // Dropping the portal keeps the move from running again while the mesh is still hidden,
        // and opens the countdown below once it shows.
        teleportingPortalUsed.reset();
        npc_steps::trigger(anim.get(), "GotOutOfPortal");
    } else if (bodyMeshVisible && portal == nullptr) {
        // Starts when the mesh is visible again. From 0.8, with steps of 0.02, it takes about 40
        // calls before searching resumes.
        transitionPortalTime -= stepLength();
        if (transitionPortalTime <= 0.0f) {
            engine::log::info("portal finished");
            transThroughPortal = false;
            transitionPortalTime = 0.0f;
            SetNewNPCState(NPCAIState::Searching);
            npc_steps::hold(agent, false);
        }
    }
    return false;
}
