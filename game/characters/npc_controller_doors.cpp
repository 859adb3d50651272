// The NPC at doors: which door it takes up, opening it, ringing or banging at a locked one, being locked
// in a room, waiting for the player to open one, and the clip events that ring and bang.
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/antagonist/mind/custom_tag.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_controller_steps.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/door_bell.hpp"
#include "game/world/dynamic_node.hpp"
#include "game/world/dynamic_object.hpp"

using npc_steps::stepLength;

namespace {

// A door without a dynamic object counts as neither open nor locked, so the checks below treat it
// as closed but free to use.
bool isOpen(const AIInteractibleObject& door) {
    const DynamicObject* leaf = door.dynamicObj.get();
    return leaf != nullptr && leaf->isOpened;
}

bool isLocked(const AIInteractibleObject& door) {
    const DynamicObject* leaf = door.dynamicObj.get();
    return leaf != nullptr && leaf->isLocked;
}

// Null when the door has no room, the list is empty or its first entry is not set; callers then
// leave the destination as it is.
engine::Transform* firstStandAndStare(const AIInteractibleObject& door) {
    const AIRoom* room = door.room.get();
    if (room == nullptr || room->standAndStare.empty()) return nullptr;
    return room->standAndStare.front().get();
}

engine::Transform* trappedInsidePoint(const AIInteractibleObject& door) {
    const AIRoom* room = door.room.get();
    return room != nullptr ? room->trappedInside.get() : nullptr;
}

/// One ring or bang at a locked door, by the count of rings left.
struct RingRow {
    // The animator trigger for a door with a bell. Null marks a row to be skipped, even at a door
    // that would be banged on.
    const char* trigger;
    int voice;  ///< -1: no line
    // Set on the last row of each table, so the ignored door is remembered just before the NPC
    // gives up.
    bool remembersIgnoredDoor;
    // Bounds of the random wait before the next row.
    float nextMin, nextMax;
};

// Rows 1 to 7 (index 0 unused); Zazive starts at 5, every other character at 7.
constexpr std::array<RingRow, 8> kZaziveRings{{{nullptr, -1, false, 0, 0},
                                               {"BellPress", 1, true, 8, 10},
                                               {"BellPress", -1, false, 8, 10},
                                               {"BellPress", 0, false, 8, 10},
                                               {"BellPress", -1, false, 8, 10},
                                               {"BellPress", -1, false, 8, 10},
                                               {nullptr, -1, false, 0, 0},
                                               {nullptr, -1, false, 0, 0}}};
// Read from 7 down to 1. The waits add up to between 57 and 82 before the NPC gives up, against 40
// to 50 for the five rows of Zazive.
constexpr std::array<RingRow, 8> kOtherRings{{{nullptr, -1, false, 0, 0},
                                              {"BellPress", -1, true, 10, 20},
                                              {"BellPressThrice", 4, false, 6, 8},
                                              {"BellPressThrice", 3, false, 6, 8},
                                              {"BellPress", 2, false, 7, 9},
                                              {"BellPressThrice", 1, false, 8, 10},
                                              {"BellPress", 0, false, 10, 12},
                                              {"BellPress", -1, false, 10, 15}}};

}  // namespace

// The room of the last floor stepped on, or an empty reference, which the door checks read as
// standing outside any room.
engine::Ref<AIRoom> NPCController::ownRoom() {
    const CustomTag* floor = lastFloorTag.get();
    return floor != nullptr ? floor->room : engine::Ref<AIRoom>();
}

// Turns the NPC the way an interaction point faces. An index outside the list, such as -1, leaves
// its facing alone.
void NPCController::facePointOf(AIInteractibleObject& spot, int index) {
    if (index < 0 || index >= static_cast<int>(spot.pointsOfInteraction.size())) return;
    engine::GameObject* point = spot.pointsOfInteraction[static_cast<std::size_t>(index)].get();
    if (point == nullptr) return;
    engine::Vector3 forward = point->transform().forward();
    // The direction is turned into the parent's space; a point without a parent keeps its world
    // direction.
    if (const engine::Transform* parent = point->transform().parent()) forward = parent->inverseTransformDirection(forward);
    RotateTowardsObjectForward(forward);
}

// Decides from the rooms of the NPC and its target whether this door is worth using. It is not a
// pure query: an NPC with the key unlocks the door while being asked.
bool NPCController::IsDoorCanBeInteracted(engine::Ref<AIInteractibleObject> door) {
    AIInteractibleObject* d = door.get();
    // Refused outright are a missing or open door, an NPC in mid-strike, and a locked door at
    // which asking is not allowed.
    if (d == nullptr || isAttacking || isOpen(*d) || (isLocked(*d) && !d->askToOpenAllowed)) return false;
    const AIRoom* mine = ownRoom().get();
    NPCDetectionTag* target = currentTarget.get();
    const AIRoom* theirs = target != nullptr ? target->GetCurrentRoom().get() : nullptr;
    const bool locked = isLocked(*d);
    // With neither side in a known room there is no reason to ask at a locked door, so only an
    // unlocked one will do.
    if (mine == nullptr && theirs == nullptr) return !locked;
    if (mine != nullptr && theirs != nullptr && mine == theirs) return true;
    if (mine != nullptr && theirs == nullptr) return true;  // the door is closed here
    // Here the two are in different rooms. A locked door is accepted with or without the key;
    // without it, RunDoorCheckUp() leads to the trapped state.
    if (mine != nullptr && locked) {
        if (hasKeyToLockedDoors)
            if (DynamicObject* leaf = d->dynamicObj.get()) leaf->ChangeToUnlockDoor();
        return true;
    }
    // From outside, a target in a room counts only if the player is in that same room.
    if (mine == nullptr && theirs != nullptr) {
        const PlayerController* player = playerChar.get();
        return player != nullptr && player->currentRoom.get() == theirs;
    }
    // What is left is an unlocked door between two different known rooms.
    return false;
}

// Takes up a door and picks one of three states: InteractWithDoor if it is not locked,
// AskToOpenDoor if locked with the NPC outside any room, TrappedInRoom if locked with the NPC in
// one. It then sends the NPC to the matching point.
void NPCController::RunDoorCheckUp(engine::Ref<AIInteractibleObject> door) {
    AIInteractibleObject* d = door.get();
    NPCAI* brain = npcAI.get();
    if (d == nullptr || brain == nullptr) return;
    engine::log::info("door now interacting ");
    // branchInteractWithDoor() takes false as its sign to use the door, so a leftover true would
    // skip the opening.
    isInteracting = false;
    playerInteractedDoor = door;
    // Saved before the state changes, because branchInteractWithDoor() goes back to it afterwards.
    brain->prevState = brain->currentState;
    if (isLocked(*d)) {
        engine::log::info("ask to open");
        if (ownRoom().get() == nullptr) {
            // At zero the first ring comes on the first step of the state, and the count of 5 or 7
            // is the table row it starts from.
            timeBeforeNareiLoosePatience = 0.0f;
            const NPCDetectionTag* own = myDetectionTag.get();
            numberOfTimeNareiLoosePatience = own != nullptr && own->npcCharacter == NPCCharacter::Zazive ? 5 : 7;
            brain->currentState = NPCAIState::AskToOpenDoor;
        } else {
            SetNewNPCState(NPCAIState::TrappedInRoom);
        }
    } else {
        brain->currentState = NPCAIState::InteractWithDoor;
    }
    isLookingAround = false;
    if (brain->currentState == NPCAIState::InteractWithDoor) {
        const engine::Vector3 own = transform().position();
        // For an open door the destination is the NPC's own position, which keeps it where it is.
        PatrolToDestination(isOpen(*d) ? own : d->GetNearestDoorPoint(own));
    } else if (brain->currentState == NPCAIState::AskToOpenDoor) {
        engine::log::info("going to stand and stare");
        if (engine::Transform* spot = firstStandAndStare(*d)) PatrolToDestination(spot->position());
        else engine::log::warning("the locked door's room has no place to stand and stare: it waits where it is");
    } else {
        if (engine::Transform* spot = trappedInsidePoint(*d)) PatrolToDestination(spot->position());
        engine::log::info("not standing and staring");
    }
    // With no stopping distance it walks right up to the point, where a distance left from a chase
    // would halt it short.
    npc_steps::stoppingDistance(playerAgent.get(), 0.0f);
    engine::log::info("door now interacting method finish");
}

// Works in two phases told apart by isInteracting: the first step uses the door and starts a wait
// of 0.35, later steps count it down and then resume the earlier state. With a step of 0.02 that
// takes 18 further steps.
bool NPCController::branchInteractWithDoor() {
    NPCAI* brain = npcAI.get();
    AIInteractibleObject* door = playerInteractedDoor.get();
    if (door != nullptr) facePointOf(*door, door->lastPointInteracted);
    if (!isInteracting) {
        isInteracting = true;
        npc_steps::trigger(anim.get(), "Interact");
        if (door != nullptr) {
            // A door with a dynamic node is used through the node; its dynamic object is used
            // directly only when there is none.
            if (DynamicNode* node = door->dynamicNode.get()) node->UseObject();
            else if (DynamicObject* leaf = door->dynamicObj.get()) leaf->UseObject(false);
        }
        doorOpenCoolDown = 0.35f;
        return false;
    }
    engine::log::info("door cooldown");
    // A wait that is already over does nothing, so the return below happens once per use.
    if (doorOpenCoolDown <= 0.0f) return false;
    engine::log::info("door interacted wait");
    doorOpenCoolDown -= stepLength();
    if (doorOpenCoolDown > 0.0f) return false;
    brain->stateBeforeDialogue = NPCAIState::Searching;
    isInteracting = false;
    brain->currentState = brain->prevState;
    // The walk to the door replaced the old destination, so the resumed state has to be given its
    // own again. Other states get none here.
    switch (brain->currentState) {
    case NPCAIState::FoundPlayer:
    case NPCAIState::Investigating: PatrolToDestination(lastPositionToLook); break;
    case NPCAIState::Moving: PatrolToDestination(finalMoveLocation); break;
    case NPCAIState::RunAway: RunToDestination(finalMoveLocation); break;
    default: break;
    }
    return false;
}

// Plays the row for the current count, draws the next wait and lowers the count by one.
void NPCController::AskToOpenDoorListOfLines() {
    const NPCDetectionTag* own = myDetectionTag.get();
    const auto& rows = own != nullptr && own->npcCharacter == NPCCharacter::Zazive ? kZaziveRings : kOtherRings;
    const int count = numberOfTimeNareiLoosePatience;
    if (count >= 1 && count < static_cast<int>(rows.size()) && rows[static_cast<std::size_t>(count)].trigger != nullptr) {
        const RingRow& row = rows[static_cast<std::size_t>(count)];
        if (AIInteractibleObject* door = playerInteractedDoor.get()) {
            engine::Animator* animator = anim.get();
            // With a bell the row picks the ring. Without one each row bangs on the door instead,
            // while voice, memory and wait still come from the row.
            if (door->bell.get() != nullptr) {
                npc_steps::trigger(animator, row.trigger);
            } else {
                npc_steps::setBool(animator, "LookingLocker", true);
                npc_steps::trigger(animator, "DoorBanging");
                if (SoundManager* sounds = SoundManager::instance.get()) sounds->DoorBanging();
            }
        }
        if (row.remembersIgnoredDoor)
            if (NPCAI* brain = npcAI.get()) brain->SetBoolOnMemory("ignoredDoor", true);
        if (row.voice >= 0)
            if (NPCFacialController* face = facial.get()) face->PlayVoiceNumber(row.voice, false);
        timeBeforeNareiLoosePatience = engine::Random::range(row.nextMin, row.nextMax);
    }
    // Lowered even when no row was played. The timer then stays run out, so the next step tries
    // the row below.
    numberOfTimeNareiLoosePatience = count - 1;
}

// Waits at a locked door, ringing by the table until it opens or the rows run out.
bool NPCController::branchAskToOpenDoor() {
    AIInteractibleObject* door = playerInteractedDoor.get();
    engine::Animator* animator = anim.get();
    // Patience runs down only at the waiting spot; on the way there the timer stands still and the
    // destination is sent again.
    if (!PathCompletedAccurate()) {
        if (door != nullptr)
            if (engine::Transform* spot = firstStandAndStare(*door)) PatrolToDestination(spot->position());
    } else {
        if (door != nullptr) facePointOf(*door, door->lastPointInteracted);
        timeBeforeNareiLoosePatience -= stepLength();
        npc_steps::hold(playerAgent.get(), true);
    }
    // Checked before the patience, so a door opened at the last moment still counts.
    if (door != nullptr && isOpen(*door)) {
        npc_steps::setBool(animator, "LookingLocker", false);
        meetTargetOrSearch();
        return false;
    }
    if (numberOfTimeNareiLoosePatience >= 1) {
        if (timeBeforeNareiLoosePatience <= 0.0f) AskToOpenDoorListOfLines();
        return false;
    }
    // The count is at zero, but the wait drawn by the last row still has to pass before the NPC
    // gives up.
    if (timeBeforeNareiLoosePatience > 0.0f) return false;
    npc_steps::setBool(animator, "LookingLocker", false);
    NPCTask* task = currentTask.get();
    // A Moving task is marked as failed and the state is left alone here.
    if (task != nullptr && task->npcStateTrigger == NPCAIState::Moving) {
        task->goalFailed = true;
    } else {
        // Nobody is left to fail: it gives the door up and searches, rather than standing there for good.
        engine::log::info("gave up at the locked door");
        SetNewNPCState(NPCAIState::Searching);
    }
    // Set on both ways of giving up, so the NPC does not turn straight back to the same locked
    // door.
    ignoreLockedDoorTimer = 5.0f;
    return false;
}

// Keeps an NPC locked in a room busy until the door opens: it bashes the door while the player is
// away and talks when the player is near.
bool NPCController::branchTrappedInRoom() {
    AIInteractibleObject* door = playerInteractedDoor.get();
    engine::Animator* animator = anim.get();
    if (door != nullptr && isOpen(*door)) {
        npc_steps::setBool(animator, "AngryBashDoor", false);
        dontLookForced = false;
        meetTargetOrSearch();
        return false;
    }
    PlayerController* player = playerChar.get();
    // Without a player the distance is infinite, so near is false and the player pointer is never
    // followed in that case.
    const float distance = player != nullptr ? (player->transform().position() - transform().position()).magnitude()
                                             : std::numeric_limits<float>::infinity();
    const bool near = distance < 3.0f;
    if (near) {
        currentTarget = player->npcDetect;
        if (npc_steps::getBool(animator, "AngryBashDoor")) {
            // Coming near while the NPC bashes ends the wait, so it speaks to the player on this
            // very step instead of finishing the old pause.
            timeBeforeNareiLoosePatience = 0.0f;
            npc_steps::setBool(animator, "AngryBashDoor", false);
        }
        dontLookForced = false;
    } else if (door != nullptr) {
        npc_steps::setBool(animator, "AngryBashDoor", true);
        // Set together with the bashing, and cleared when the player comes near or the door opens.
        dontLookForced = true;
    }
    if (timeBeforeNareiLoosePatience > 0.0f) {
        timeBeforeNareiLoosePatience -= stepLength();
    } else {
        NPCFacialController* face = facial.get();
        const int voice = near ? engine::Random::range(27, 29) : engine::Random::range(25, 27);
        if (face != nullptr) face->PlayVoiceNumber(voice, false);
        timeBeforeNareiLoosePatience = near ? engine::Random::range(6.0f, 8.0f) : engine::Random::range(7.0f, 9.0f);
    }
    if (PathCompletedAccurate()) {
        if (door != nullptr) facePointOf(*door, door->lastPointInteracted);
        npc_steps::hold(playerAgent.get(), true);
    } else if (door != nullptr) {
        if (engine::Transform* spot = trappedInsidePoint(*door)) PatrolToDestination(spot->position());
    }
    return false;
}

// Stands still until the door opens or the task's own delay runs out.
bool NPCController::branchWaitingForPlayerToOpenDoor() {
    npc_steps::hold(playerAgent.get(), true);
    AIInteractibleObject* door = playerInteractedDoor.get();
    if (door != nullptr && isOpen(*door)) {
        meetTargetOrSearch();
        return false;
    }
    NPCTask* task = currentTask.get();
    // The task carries the time limit, so without one the wait would have no end; the NPC searches
    // instead.
    if (task == nullptr) {
        engine::log::info("waiting at a door without a task: searching");
        SetNewNPCState(NPCAIState::Searching);
        return false;
    }
    task->delayActionTime -= stepLength();
    // Only marks the task as failed; the state stays as it is in this step.
    if (task->delayActionTime <= 0.0f) task->goalFailed = true;
    return false;
}

// Sounds a single bang at the door's position, and does nothing without a door or a sound manager.
void NPCController::BangDoor() {
    AIInteractibleObject* door = playerInteractedDoor.get();
    SoundManager* sounds = SoundManager::instance.get();
    if (door == nullptr || sounds == nullptr) return;
    sounds->DoorBang(&door->transform());
}

// Rings the bell itself; AskToOpenDoorListOfLines() only triggers the pressing animation. A door
// without a bell is passed over.
void NPCController::PressCurrentDoorBell() {
    AIInteractibleObject* door = playerInteractedDoor.get();
    if (door == nullptr) return;
    if (DoorBell* bell = door->bell.get()) bell->UseObject();
}
