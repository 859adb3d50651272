// Her lying in wait: beside a room door, inside a room, holding a door shut, peeking round a hall corner,
// hiding at a stalk point to jump out, and counting aloud for hide-and-seek.
#include <cstddef>
#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "game/antagonist/controller/darozur_controller_fittings.hpp"
#include "game/antagonist/mind/stalk_point.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/levels/random_spawner.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/door_and_key_manager.hpp"

using namespace darozur;

namespace {

// Timers in these branches grow or shrink by this amount per call, so limits such as 60 or 7 are
// seconds only if a branch runs once per fixed step.
float ambushesStep() { return engine::Time::fixedDeltaTime(); }

/// Clears the stalk point and sends her walking at the target to attack it.
void goAttack(DarozurController& her) {
    if (DarozurAI* mind = her.aI.get()) mind->chosenStalkPoint = nullptr;
    setState(her, AIState::Attacking);
    NPCDetectionTag* target = her.currentTarget.get();
    if (target == nullptr) return;
    her.attackTarget = &target->gameObject();
    her.PatrolToDestination(target->transform().position());
}

/// The waiting expiry of every lying-in-wait state; true when it ran out (the step ends).
bool waitingExpired(DarozurController& her) {
    DarozurMoodController* feelings = her.mood.get();
    if (feelings == nullptr) return false;
    feelings->waitingExpireTimer += ambushesStep();
    if (feelings->waitingExpireTimer < 60.0f) return false;
    feelings->waitingExpireTimer = 0.0f;
    her.AlertToPlayerPosition(true, false);
    return true;
}

void turnToTarget(DarozurController& her) { her.RotateTowardsObject(targetAt(her)); }

/// Faces along the point's forward, taken in the space of `space` (the point's own parent when none).
void faceAlong(DarozurController& her, const engine::Transform* point, const engine::Transform* space) {
    if (point == nullptr) return;
    engine::Vector3 forward = point->forward();
    // A point with neither a given space nor a parent keeps its world forward unchanged.
    if (space == nullptr) space = point->parent();
    if (space != nullptr) forward = space->inverseTransformDirection(forward);
    her.RotateTowardsObjectForward(forward);
}

/// The first door's leaf of a room, or none.
DynamicObject* firstLeaf(const DarozurController& her, AIRoom* room) {
    if (room == nullptr) return nullptr;
    AIInteractibleObject* door = her.at(room->door, 0, "room.door").get();
    return door != nullptr ? door->dynamicObj.get() : nullptr;
}

// Clears both sides, so callers need not know which one isLeftSidePeeking picked.
// branchHallwayAmbush sets the look lock and the pose again on each step at the corner, so each of
// its exits has to call this before returning true.
void clearHallwayPose(DarozurController& her) {
    her.dontLookForced = false;
    setBool(her, "hallwayAmbushLeft", false);
    setBool(her, "hallwayAmbushRight", false);
}

// Not every way out of the hallway ambush comes through here: the chase after being spotted at the
// corner, the string trap and the move to a connected corner skip it.
void endHallwayAmbush(DarozurController& her) {
    if (DarozurMoodController* feelings = her.mood.get()) feelings->SetHallwayAmbush();
}

/// Investigating at the target's room point, or at `fallback` when the room has none, or at the target
/// when it is in no room.
void investigateTargetRoom(DarozurController& her, const engine::Vector3& fallback) {
    setState(her, AIState::Investigating);
    AIRoom* room = targetRoom(her).get();
    const engine::Transform* point = roomPointOf(room);
    // This is a copy on purpose: fallback may refer to her.lastPlayerPos itself, as in one call
    // from branchHallwayAmbush, and that field is overwritten next.
    const engine::Vector3 to = room == nullptr ? targetAt(her) : point != nullptr ? point->position() : fallback;
    // Her investigation heads for lastPlayerPos: it is where she was sent.
    her.lastPlayerPos = to;
    her.wayPointChosenLocation = to;
    her.PatrolToDestination(to);
}

// A missing target or a target without a floor tile counts as not on the hall.
bool targetOnHall(DarozurController& her) {
    NPCDetectionTag* target = her.currentTarget.get();
    const CustomTag* theirs = target != nullptr ? target->GetFloorTag().get() : nullptr;
    return theirs != nullptr && theirs->aiFloorType == AIFloor::Hall;
}

/// Her peek timer: counts down, and when out draws 5 to 7 s and plays the gesture.
void peekGesture(DarozurController& her, const char* trigger, bool laugh) {
    if (her.peekingCornerTime > 0.0f) {
        her.peekingCornerTime -= ambushesStep();
        return;
    }
    her.peekingCornerTime = engine::Random::range(5.0f, 7.0f);
    setTrigger(her, trigger);
    if (laugh)
        if (DarozurFacialControl* face = her.facial.get()) face->PlayRandomLaughForce();
}

/// The end of the count: she goes after the target.
void seek(DarozurController& her) {
    her.isInteracting = false;
    turnToTarget(her);
    if (DarozurAI* mind = her.aI.get()) mind->chosenStalkPoint = nullptr;
    setState(her, AIState::FoundYou);
    if (NPCDetectionTag* target = her.currentTarget.get()) {
        her.attackTarget = &target->gameObject();
        her.PatrolToDestination(target->transform().position());
    }
    // The cap timer and the number go back to their starting values here, so a later count begins
    // at one with its full time.
    her.countDownSafeFailTimer = 0.0f;
    her.currentCount = 1;
}

// Used both when the count finishes and when its time cap runs out. The counting pose is switched
// off before the state changes, since branchCountingTen is what keeps it on.
void introLineAndSeek(DarozurController& her) {
    setBool(her, "HideAndSeek", false);
    if (DarozurFacialControl* face = her.facial.get()) face->PlayIntroVoice(28);
    seek(her);
}

}  // namespace

// ---- starters ----

bool DarozurController::CheckIfCanAmbush() {
    // All conditions must hold: both in the same room, the mood allows it, the target is not
    // drugged, the first door is open or broken, and the target is more than 2 units from that
    // door and not looking at it. It only answers; WaitForAmbush does the moving.
    DarozurAI* mind = aI.get();
    DarozurMoodController* feelings = mood.get();
    NPCDetectionTag* target = currentTarget.get();
    AIRoom* room = targetRoom(*this).get();
    // The room is tested for null before the comparison; otherwise two missing rooms would count
    // as the same room.
    if (mind == nullptr || feelings == nullptr || target == nullptr || room == nullptr || herRoom(*this).get() != room) return false;
    if (!feelings->CanAmbushPlayers()) return false;
    if (const PlayerController* player = target->playerController.get(); player != nullptr && player->isDrugged) return false;
    // WaitForAmbush needs index 1 at least, so a room with only the waiting-outside spot is
    // refused.
    if (room->pointsForWaitingPlayer.size() <= 1) return false;
    const AIInteractibleObject* door = at(room->door, 0, "room.door").get();
    const DynamicObject* leaf = door != nullptr ? door->dynamicObj.get() : nullptr;
    if (leaf == nullptr || !(leaf->isOpened || leaf->isBroken)) return false;
    // The door needs no null test here, because a leaf was found through it.
    const engine::Vector3 doorAt = door->transform().position();
    if (engine::Vector3::distance(target->transform().position(), doorAt) <= 2.0f) return false;
    return !mind->playerLookingAtPoint(currentTarget, doorAt);
}

// Expects harrassRoom to be chosen beforehand; branchAmbushing later reads the same room to watch
// its door. The state is set first, so without a room she is still in Ambushing but gets no new
// destination.
void DarozurController::WaitForAmbush() {
    setState(*this, AIState::Ambushing);
    AIRoom* room = harrassRoom.get();
    if (room == nullptr) return;
    // Spot 0 is the waiting-outside spot; the ambush takes 1, or 2 on a coin flip when the room has it.
    const std::size_t index = room->pointsForWaitingPlayer.size() >= 3 && engine::Random::range(0, 2) == 0 ? 2 : 1;
    const engine::Transform* spot = at(room->pointsForWaitingPlayer, index, "harrassRoom.pointsForWaitingPlayer").get();
    if (spot != nullptr) RunToDestination(spot->position());
    setStopping(*this, 0.0f);
}

// Works on hideRoom, with any of its inside spots equally eligible: four spots give an index from
// 0 to 3. An empty list must return before the draw, as there would be no valid index.
void DarozurController::WaitForAmbushInsideRoom() {
    setState(*this, AIState::WaitInsideRoom);
    AIRoom* room = hideRoom.get();
    if (room == nullptr || room->pointsForWaitingInside.empty()) return;
    const int index = engine::Random::range(0, static_cast<int>(room->pointsForWaitingInside.size()));
    const engine::Transform* spot = room->pointsForWaitingInside[static_cast<std::size_t>(index)].get();
    if (spot == nullptr) return;
    RunToDestination(spot->position());
    setStopping(*this, 0.0f);
}

void DarozurController::GoToHoldDoorPos(engine::Ref<AIRoom> room) {
    // branchHoldTheDoor decides by this count and by the waiting timer, so both start from zero; a
    // leftover count of 3 would have her pushed down on arrival.
    numberOfTimeHoldedDoorKicked = 0;
    if (DarozurMoodController* feelings = mood.get()) {
        feelings->waitingExpireTimer = 0.0f;
        feelings->SetHoldTheDoorCooldown();
    }
    AIRoom* held = room.get();
    if (held == nullptr || held->doorBreakPositions.empty()) return;
    // branchHoldTheDoor finds the room again through this door, so it has to be set before the
    // state is entered.
    playerInteractedDoor = at(held->door, 0, "room.door");
    setStopping(*this, 0.0f);
    if (DynamicObject* leaf = firstLeaf(*this, held)) leaf->JamDoor();
    setState(*this, AIState::HoldTheDoor);
    if (const engine::Transform* spot = held->doorBreakPositions[0].get()) RunToDestination(spot->position());
}

// Meant to be called repeatedly: it returns true only once she is on her way to a usable stalk
// point, and otherwise starts a search and returns false. A target within 6 units or standing on a
// room tile rules the ambush out, while a target with no tile does not.
bool DarozurController::SearchingForAmbushPoint() {
    DarozurAI* mind = aI.get();
    NPCDetectionTag* target = currentTarget.get();
    if (mind == nullptr || target == nullptr) return false;
    if (mind->GetPlayerDistance() <= 6.0f) return false;
    if (const CustomTag* theirs = target->GetFloorTag().get(); theirs != nullptr && theirs->aiFloorType == AIFloor::Room) return false;
    // The flag is raised below just before a search starts, so further calls stop here until it is
    // lowered and cannot start a second search on top of the first.
    if (mind->searchingForStalkPoints) return false;
    const StalkPoint* point = mind->chosenStalkPoint.get();
    if (point != nullptr && CanReachPath(point->transform().position())) {
        if (mind->CheckIfChosenPointIsStillValidForHidding(currentTarget)) {
            ToggleLookingAroundScared(false);
            resumeAgent(*this);
            RunToDestination(point->transform().position());
            setState(*this, AIState::AmbushOnCorner);
            setStopping(*this, 0.0f);
            // A fresh ambush takes its corner pose again on arrival.
            IsAmbushLeft = false;
            IsAmbushRight = false;
            return true;
        }
        mind->chosenPoint = nullptr;
    } else {
        // Counts only the calls that get this far with no point or an unreachable one, not the
        // time spent while a search runs.
        timeBeforeFindSpotFails += ambushesStep();
        if (timeBeforeFindSpotFails > 2.0f) {
            timeBeforeFindSpotFails = 0.0f;
            mind->chosenPoint = nullptr;
        }
    }
    if (!mind->searchingForStalkPoints) {
        mind->searchingForStalkPoints = true;
        mind->SearchForStalkPoints();
    }
    return false;
}

// Uses the tile she was last on, the same one branchHallwayAmbush compares with the target's tile.
void DarozurController::GoDoHallwayAmbush() { GoDoHallwayAmbush(lastFloorTag); }

// Also called from inside the hallway state to move on to a connected corner, so it sets the side,
// spot and timers afresh each time. A missing tile or spot returns before anything is changed.
void DarozurController::GoDoHallwayAmbush(engine::Ref<CustomTag> tile) {
    const CustomTag* corner = tile.get();
    if (corner == nullptr) return;
    const int index = engine::Random::range(0, 2);
    const engine::Transform* spot = corner->positions[static_cast<std::size_t>(index)].get();
    if (spot == nullptr) {
        logMissingOnce("hall tile positions[" + std::to_string(index) + "]");
        return;
    }
    // Position 0 is the left side and position 1 the right; the flag later picks which animator
    // pose is switched on.
    isLeftSidePeeking = index == 0;
    peekingCornerTime = engine::Random::range(2.0f, 4.0f);
    // This 50 s cap is spent only at the corner, because branchHallwayAmbush returns earlier while
    // she is still walking there.
    timeWaitingInHallwayAmbush = 50.0f;
    setState(*this, AIState::HallwayAmbush);
    timeBeforeAIStartsToAttract = 2.0f;
    setStopping(*this, 0.0f);
    positionChosenForHallwayAmbush = spot->position();
    RunToDestination(positionChosenForHallwayAmbush);
}

void DarozurController::GoToCountAndSeek() {
    hasCountedDown = true;
    resumeAgent(*this);
    setState(*this, AIState::CountingTen);
    const ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
    const RandomSpawner* spawner = hub != nullptr ? hub->spawner.get() : nullptr;
    // A negative chosenSpot means no spot, and the test must come before the cast to an unsigned
    // index, which would turn -1 into a huge number. Without a spot she stays in CountingTen with
    // no new destination.
    if (spawner == nullptr || spawner->chosenSpot < 0) return;
    const engine::Transform* spot =
        at(spawner->hideAndSeekPos, static_cast<std::size_t>(spawner->chosenSpot), "spawner.hideAndSeekPos").get();
    if (spot != nullptr) PatrolToDestination(spot->position());
}

// ---- states ----

bool DarozurController::branchAmbushing() {
    DarozurMoodController* feelings = mood.get();
    if (feelings == nullptr || currentTarget.get() == nullptr) return true;
    if (targetRoom(*this).get() == nullptr) {
        goAttack(*this);
        return true;
    }
    // The waiting timer does not run during the walk, since this returns before waitingExpired.
    if (!PathCompleted()) {
        AIInteractibleObject* door = playerInteractedDoor.get();
        if (door != nullptr) faceAlong(*this, interactionPoint(*this, playerInteractedDoor, 0, "playerInteractedDoor.pointsOfInteraction"), door->transform().parent());
        return false;
    }
    if (waitingExpired(*this)) return true;
    lastTimeDetected = 0.0f;
    haltAgent(*this);
    turnToTarget(*this);
    const bool close = within(*this, 3.0f);
    const bool sees = seesTarget(*this);
    const bool faces = targetFacesHer(*this);
    if (close && faces && sees) {
        if (sweetPersona(*this)) return true;
        NPCDetectionTag* own = myDetectionTag.get();
        // Only a known lack of a weapon turns the strike into an attack run; with no detection tag
        // of her own she goes on to the strike.
        if (own != nullptr && !own->HasWeapon()) {
            goAttack(*this);
            return true;
        }
        if (feelings->nonLethal) {
            FakeAttackingPlayer();
        } else {
            SliceAtPlayer(true);
            timeBeforeNextAttack = 4.0f;
        }
        return true;
    }
    if (close && sees) {
        sendToScare(*this);
        return true;
    }
    const DynamicObject* leaf = firstLeaf(*this, harrassRoom.get());
    // A closed door also ends the wait, even with the target out of sight. A room without a leaf
    // never triggers this half.
    if ((sees && faces) || (leaf != nullptr && !leaf->isOpened)) {
        goAttack(*this);
        return true;
    }
    return false;
}

// On the way in she gives herself up only to a target within 10 units who faces her. Once in
// place, a target in her room is judged first, by key or by lever; only if nothing comes of it
// does she consider fetching a knife, then trapping a room.
bool DarozurController::branchWaitInsideRoom() {
    DarozurMoodController* feelings = mood.get();
    DarozurAI* mind = aI.get();
    NPCDetectionTag* target = currentTarget.get();
    if (feelings == nullptr || mind == nullptr || target == nullptr) return true;
    if (!PathCompleted()) {
        if (within(*this, 10.0f) && targetFacesHer(*this)) {
            isInteracting = false;
            goAttack(*this);
            return true;
        }
        return false;
    }
    if (waitingExpired(*this)) return true;
    haltAgent(*this);
    turnToTarget(*this);
    AIRoom* theirs = targetRoom(*this).get();
    if (theirs != nullptr && theirs == herRoom(*this).get()) {
        // With a key to guard, being seen by her or holding the stolen key is enough to provoke
        // her. Without one, she reacts to a target within 5 units of the power switch, or to one
        // she sees who also faces her.
        if (guardKey.get() != nullptr) {
            const PlayerController* player = target->playerController.get();
            const bool holdsHerKey = player != nullptr && stolenKeyId == player->currentKeyIdInHand;
            if (holdsHerKey || seesTarget(*this)) {
                QuickNareiSwitchToYangire();
                if (targetFacesHer(*this)) goAttack(*this);
                else ScarePlayer();
                return true;
            }
        } else {
            const DoorAndKeyManager* keys = DoorAndKeyManager::instance.get();
            const AIInteractibleObject* lever = keys != nullptr ? keys->powerSwitch.get() : nullptr;
            if (lever != nullptr && engine::Vector3::distance(target->transform().position(), lever->transform().position()) < 5.0f) {
                goAttack(*this);
                return true;
            }
            if (targetFacesHer(*this) && seesTarget(*this)) {
                goAttack(*this);
                return true;
            }
        }
    }
    if (feelings->timeBeforeGoToTakeKnife >= 10.0f) {
        cancelLookAround(*this);
        GoTakeNewKnife();
        return true;
    }
    engine::Ref<AIRoom> toTrap = FindRoomToTrap();
    // Setting a trap means leaving her post, so the target must be more than 20 units away.
    if (toTrap.get() != nullptr && feelings->CanTrapRoomNow() && mind->GetPlayerDistance() > 20.0f) {
        GoAndTrapRoom(toTrap);
        return true;
    }
    return false;
}

// There is no walking phase here: she is halted and turned to the target on each step. She acts
// only within 4 units and with sight of the target, scaring one who looks away and confronting one
// who faces her.
bool DarozurController::branchWaitOutSide() {
    DarozurMoodController* feelings = mood.get();
    if (feelings == nullptr || currentTarget.get() == nullptr) return true;
    lastTimeDetected = 0.0f;
    haltAgent(*this);
    turnToTarget(*this);
    if (waitingExpired(*this)) return true;
    if (!within(*this, 4.0f) || !seesTarget(*this)) return false;
    if (!targetFacesHer(*this)) {
        ScarePlayer();
        return false;
    }
    QuickNareiSwitchToYangire();
    if (sweetPersona(*this)) {
        setState(*this, AIState::FoundYou);
        setStopping(*this, 1.0f);
    } else if (feelings->nonLethal) {
        FakeAttackingPlayer();
    } else {
        SliceAtPlayer(true);
    }
    return false;
}

// Keeps its own count on the shared waiting timer instead of calling waitingExpired, because
// giving up here also depends on the kicks and adds a cooldown and an apology.
bool DarozurController::branchHoldTheDoor() {
    DarozurMoodController* feelings = mood.get();
    if (feelings == nullptr) return true;
    if (!PathCompleted()) return false;
    feelings->waitingExpireTimer += ambushesStep();
    const PlayerController* player = playerOf(*this);
    const bool fallingAsleep = player != nullptr && player->isDrugged && player->timeBeforeSleep < 5.0f;
    // At 60 s with two kicks she gives up and leaves; at 60 s with three she stays for the push
    // below. A drugged player with under 5 s before sleep makes her leave whatever the count.
    if ((feelings->waitingExpireTimer >= 60.0f && numberOfTimeHoldedDoorKicked < 3) || fallingAsleep) {
        feelings->waitingExpireTimer = 0.0f;
        feelings->SetRidingCooldown();
        if (DarozurFacialControl* face = facial.get()) face->PlaySorryNumber(engine::Random::range(0, 2));
        AlertToPlayerPosition(true, false);
        return true;
    }
    const AIInteractibleObject* door = playerInteractedDoor.get();
    AIRoom* room = door != nullptr ? door->room.get() : nullptr;
    if (room != nullptr) faceAlong(*this, at(room->doorBreakPositions, 0, "room.doorBreakPositions").get(), nullptr);
    // The animator flag doubles as a marker that she has already settled, so the halt is done once
    // and not on each step.
    if (!getBool(*this, "holdDoor")) {
        setBool(*this, "holdDoor", true);
        haltAgent(*this);
    }
    if (numberOfTimeHoldedDoorKicked >= 3) {
        setBool(*this, "holdDoor", false);
        GetsPushedDown(false);
        numberOfTimeHoldedDoorKicked = 0;
        return true;
    }
    return false;
}

// The numbered stages run in order and each may end the step, so moving one changes which exit
// wins; for instance, the 50 s cap is tested before the room grace.
bool DarozurController::branchHallwayAmbush() {
    DarozurAI* mind = aI.get();
    DarozurMoodController* feelings = mood.get();
    NPCDetectionTag* target = currentTarget.get();
    if (mind == nullptr || feelings == nullptr || target == nullptr) return true;
    const bool onHall = targetOnHall(*this);
    // 1. the walk to the corner
    const bool atSpot = PathCompletedAccurate() && DistanceTo(positionChosenForHallwayAmbush) < 0.3f;
    if (!atSpot) {
        setStopping(*this, 0.0f);
        setDestination(*this, positionChosenForHallwayAmbush);
        // Detection is not even called while the target is on the hall with its back to her, so
        // she can reach the corner behind it.
        if (!(onHall && !targetFacesHer(*this)) && PlayerFoundDetection()) {
            clearHallwayPose(*this);
            endHallwayAmbush(*this);
            return true;
        }
        return false;
    }
    // 2. the pose at the corner, back to the hall
    playerKnows = false;
    dontLookForced = true;
    enemyKnows = true;
    haltAgent(*this);
    RotateTowardsObjectForward(engine::Vector3::forward());
    setBool(*this, isLeftSidePeeking ? "hallwayAmbushLeft" : "hallwayAmbushRight", true);
    // 3. peeking
    if (targetFacesHer(*this)) {
        peekGesture(*this, "AmbushLookAround", false);
        if (PlayerFoundDetection()) {
            clearHallwayPose(*this);
            ChaseToDestination(targetAt(*this));
            return true;
        }
    } else {
        peekGesture(*this, "Peeking", chaseSpeed < 6.0f);
        // A target on the hall and looking away is left undetected on purpose, which keeps her
        // hidden while it approaches.
        if (!onHall && PlayerFoundDetection()) {
            clearHallwayPose(*this);
            endHallwayAmbush(*this);
            return true;
        }
    }
    // 4. the cap
    if (timeWaitingInHallwayAmbush <= 0.0f) {
        clearHallwayPose(*this);
        investigateTargetRoom(*this, targetAt(*this));
        endHallwayAmbush(*this);
        return true;
    }
    timeWaitingInHallwayAmbush -= ambushesStep();
    // 5. the target in a room: the grace runs down
    if (targetRoom(*this).get() != nullptr) {
        // The grace is 2 s in total rather than in one stretch: 1.5 s in a room leaves 0.5 s, and
        // 1 s outside brings it back to 1.5 s. Brief steps through a doorway therefore do not draw
        // her out.
        if (timeBeforeAIStartsToAttract <= 0.0f) {
            clearHallwayPose(*this);
            investigateTargetRoom(*this, lastPlayerPos);
            endHallwayAmbush(*this);
            return true;
        }
        timeBeforeAIStartsToAttract -= ambushesStep();
        return false;
    }
    // 6. the target in no room: the grace refills
    if (timeBeforeAIStartsToAttract < 2.0f) timeBeforeAIStartsToAttract += ambushesStep();
    const float distance = mind->GetPlayerDistance();
    if (!onHall) {
        if (distance < 4.0f) {
            clearHallwayPose(*this);
            endHallwayAmbush(*this);
            goAttack(*this);
            return true;
        }
        return false;
    }
    const CustomTag* mine = lastFloorTag.get();
    const CustomTag* theirs = target->GetFloorTag().get();
    if (mine == nullptr || theirs == nullptr) return false;
    const AIRoomManager* rooms = AIRoomManager::instance.get();
    AIRoom* hall = rooms != nullptr ? rooms->mainHallRoom.get() : nullptr;
    // A hall trap is considered only beyond 40 units, and only if this tile has none yet.
    if (distance > 40.0f && hall != nullptr && hall->GetHallTrap(mine->Tag).get() == nullptr && feelings->ableToStringTrap) {
        clearHallwayPose(*this);
        GoAndTrapHallway();
        return true;
    }
    // When the target draws her from another tile she moves to the connected corner if there is
    // one. The pose is cleared first because the new corner may use the other side.
    if (mind->PlayerAttactAI() && theirs->Tag != mine->Tag) {
        clearHallwayPose(*this);
        if (mine->connectedAmbush.get() != nullptr) {
            GoDoHallwayAmbush(mine->connectedAmbush);
            return true;
        }
        investigateTargetRoom(*this, targetAt(*this));
        endHallwayAmbush(*this);
        return true;
    }
    return false;
}

// Being within 2 units springs the ambush whether or not the point still hides her. If the point
// no longer hides her, she jumps out at a visible target looking away, or an unseen one within 10
// units looking away, and runs from a visible one facing her. Otherwise she keeps waiting.
bool DarozurController::branchAmbushOnCorner() {
    DarozurAI* mind = aI.get();
    NPCDetectionTag* target = currentTarget.get();
    if (mind == nullptr || target == nullptr) return true;
    dontLookForced = true;
    const StalkPoint* point = mind->chosenStalkPoint.get();
    // Undoes what the wait has put in place, the pose, the look lock and the halted agent, before
    // FoundPlayer takes over.
    const auto jumpOut = [this] {
        DisablePendingAnimations();
        dontLookForced = false;
        resumeAgent(*this);
        FoundPlayer();
    };
    if (point != nullptr) {
        if (within(*this, 2.0f)) {
            jumpOut();
            if (target->type == NPCType::NPC) MortalKickInGutsStunNPC();
            return true;
        }
        if (!mind->CheckIfChosenPointIsStillValidForHidding(currentTarget)) {
            if (IsInViewRange(currentTarget)) {
                DisablePendingAnimations();
                dontLookForced = false;
                mind->chosenStalkPoint = nullptr;
                if (!targetFacesHer(*this) || within(*this, 2.0f)) {
                    resumeAgent(*this);
                    FoundPlayer();
                } else {
                    // The search flag and the old point are cleared so that the escape starts
                    // without leftovers from an earlier one.
                    mind->isSearchingForWayPointsToRun = false;
                    setState(*this, AIState::LookingToEscape);
                    mind->chosenPoint = nullptr;
                }
                return true;
            }
            if (!targetFacesHer(*this) && within(*this, 10.0f)) {
                jumpOut();
                return true;
            }
        }
    }
    speed = 0.0f;
    if (!PathCompleted()) return false;
    if (point != nullptr)
        if (const engine::Transform* facing = point->rotateTowards.get()) RotateTowardsObject(facing->position());
    // With either flag set the pose has already been taken, so the halt and the animation happen
    // once per ambush. With no point the right flag is used.
    if (!IsAmbushLeft && !IsAmbushRight) {
        haltAgent(*this);
        // Deliberately kept: the left pose follows the point's right-hand flag.
        IsAmbushLeft = point != nullptr && point->isStalkingRight;
        IsAmbushRight = !IsAmbushLeft;
        SetAnimatorState(ActionState::AmbushingOnCorner, true);
    }
    return false;
}

// The count lasts only while the target is in a room; leaving all rooms sends her to FindingSpot.
// Being spotted within 4 units ends it at any time, even on the walk, with a different line from
// the one that closes a full count.
bool DarozurController::branchCountingTen() {
    if (currentTarget.get() == nullptr) return true;
    AIRoom* room = targetRoom(*this).get();
    if (room == nullptr) {
        setBool(*this, "HideAndSeek", false);
        setState(*this, AIState::FindingSpot);
        return true;
    }
    if (PathCompleted()) {
        haltAgent(*this);
        if (!getBool(*this, "HideAndSeek")) setBool(*this, "HideAndSeek", true);
        // A room without a light switch (or a switch without its point) leaves her facing the target.
        const engine::Transform* switchPoint = interactionPoint(*this, room->lightSwitch, 0, "lightSwitch.pointsOfInteraction");
        if (switchPoint != nullptr) faceAlong(*this, switchPoint, nullptr);
        else turnToTarget(*this);
        // Each number waits for the previous voice to end. currentCount goes from 1 to 5 here and
        // plays clips 0 to 4; after the fifth it is 6 and no more are started.
        if (!voicePlaying(*this) && currentCount < 6) {
            if (DarozurFacialControl* face = facial.get()) face->PlayCounting(currentCount - 1);
            currentCount += 1;
        }
        // The voice is asked about again because the last number may have just begun; she seeks
        // only when it has finished.
        if (currentCount >= 6 && !voicePlaying(*this)) {
            introLineAndSeek(*this);
            return true;
        }
    }
    // The cap runs during the walk as well as the count, so she starts seeking after 7 s even if
    // she never reaches the spot or a voice never ends.
    countDownSafeFailTimer += ambushesStep();
    if (countDownSafeFailTimer > 7.0f) {
        introLineAndSeek(*this);
        return true;
    }
    if (within(*this, 4.0f) && seesTarget(*this)) {
        setBool(*this, "HideAndSeek", false);
        voiceLine(*this, 14);
        seek(*this);
        return true;
    }
    return false;
}

// The compiler checks the member pointers but not the strings, so a renamed member needs its
// string looked at by hand. GoDoHallwayAmbush is overloaded, so registering it would need a cast
// to choose one.
void DarozurController::describeAmbushes(engine::TypeInfo<DarozurController>& t) {
    t.field("positionChosenForHallwayAmbush", &DarozurController::positionChosenForHallwayAmbush);
    t.field("isLeftSidePeeking", &DarozurController::isLeftSidePeeking);
    t.field("peekingCornerTime", &DarozurController::peekingCornerTime);
    t.field("timeWaitingInHallwayAmbush", &DarozurController::timeWaitingInHallwayAmbush);
    t.field("IsAmbushLeft", &DarozurController::IsAmbushLeft);
    t.field("IsAmbushRight", &DarozurController::IsAmbushRight);
    t.field("backPoint", &DarozurController::backPoint);
    t.method("CheckIfCanAmbush", &DarozurController::CheckIfCanAmbush);
    t.method("SearchingForAmbushPoint", &DarozurController::SearchingForAmbushPoint);
    t.method("GoToCountAndSeek", &DarozurController::GoToCountAndSeek);
}
