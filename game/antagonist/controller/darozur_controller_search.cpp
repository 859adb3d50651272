// Her roaming hub: the ordered checks while nothing holds her attention, waypoint pauses with gestures,
// noise attraction, and the two look-arounds.
#include "engine/animation/look_at_ik.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "game/antagonist/controller/darozur_controller_util.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/cctv_camera_system.hpp"
#include "game/world/door_and_key_manager.hpp"

using namespace darozur;

namespace {

// The timers in this file move by this amount once per call, so their limits are in seconds only
// while each branch runs once per fixed step.
float searchFixedStep() { return engine::Time::fixedDeltaTime(); }

// An index outside 0 to 2 sets no trigger, and neither does a missing look object or animator, so
// callers can pass a random draw without testing anything first.
void lookAtTrigger(DarozurController& her, int which) {
    static constexpr const char* kLooks[] = {"LookLeft", "LookRight", "LookBehind"};
    engine::GameObject* looker = her.lookAtAnim.get();
    engine::Animator* animator = looker != nullptr ? looker->getComponent<engine::Animator>() : nullptr;
    if (animator != nullptr && which >= 0 && which < 3) animator->setTrigger(kLooks[which]);
}

/// The pause at a waypoint works her look-at solver itself; `dontLookForced` stays as it is.
void setLookAtSolver(DarozurController& her, bool on) {
    if (engine::LookAtIK* solver = her.lookAtIK.get()) solver->setEnabled(on);
}

/// Searching's noise attraction: she runs only after more than 3 s of it, and only at a target out of a locker.
void searchNoise(DarozurController& her) {
    her.isLookingAround = false;
    // The time adds up from call to call, and the branches zero it on a step without noise. With a
    // step of 0.02 s she starts to run after about 150 noisy steps in a row. Before that the pace
    // is left as it was, not set back to walking.
    her.timeBeforeAIStartsToAttract += searchFixedStep();
    if (her.timeBeforeAIStartsToAttract > 3.0f && !targetInLocker(her)) setPace(her, her.runSpeed);
    answerNoise(her);
}

/// LookAround's noise attraction: running comes after 1.5 s.
void lookAroundNoise(DarozurController& her) {
    // Unlike Searching's form, this one also drops `dontLookForced` and has no locker test, so she
    // runs even at a target inside a locker.
    her.isLookingAround = false;
    her.dontLookForced = false;
    her.timeBeforeAIStartsToAttract += searchFixedStep();
    if (her.timeBeforeAIStartsToAttract > 1.5f) setPace(her, her.runSpeed);
    answerNoise(her);
}

/// Starts the waypoint search when idle; true when a chosen point is waiting.
bool askForWaypoint(DarozurAI& mind) {
    // A new request goes out only when no search is running and no chosen point is waiting to be
    // taken. Whoever takes the point must clear both `chosenPoint` and `isSearchingForWayPoints`,
    // or no further request is made.
    if (!mind.isSearchingForWayPoints && mind.chosenPoint.get() == nullptr) mind.SearchingForNextWaypoint();
    return mind.chosenPoint.get() != nullptr;
}

}  // namespace

// Starts a halt of 4 s that branchLookingAroundCrazy counts down. That branch goes back to
// `prevState` when the time is up, so a caller has to store the state to return to before calling
// this. Clearing `newlySwitched` keeps Searching from starting the gesture again on its next step.
void DarozurController::LookingAroundCrazy() {
    newlySwitched = false;
    dontLookForced = true;
    delayLookingAround = 4.0f;
    setTrigger(*this, "LookingAroundCrazy");
    setState(*this, AIState::LookingAroundCrazy);
    haltAgent(*this);
}

// Returns true when the step ends at once.
bool DarozurController::branchSearching() {
    DarozurAI* mind = aI.get();
    DarozurMoodController* feelings = mood.get();
    NPCDetectionTag* target = currentTarget.get();
    if (mind == nullptr || feelings == nullptr || target == nullptr) return true;
    // 1.
    if (feelings->IsEnraged()) {
        cancelLookAround(*this);
        EnrageDarozur();
        return true;
    }
    // 2.
    isRun = false;
    // `canBeKidnapped` is read only through a player target; for another kind of target the
    // pointer stays null and the check falls through.
    if (const PlayerController* player = targetIsPlayer(*this) ? target->playerController.get() : nullptr;
        player != nullptr && player->canBeKidnapped) {
        setState(*this, AIState::KidnapSenpai);
        return true;
    }
    // 3. Her floor test answers "same floor" for every pair of heights, so a hostile body close to a
    // target outside a locker always looks around.
    if (hostile(*this)) {
        if (HasReasonToGoToSafePlace()) GoToSafePlace();
        if (!target->IsInLocker() && mind->DistanceReachedPlayerAndAI(8.0f) && mind->isOnDifferentFloor()) {
            engine::log::info("Starting looking around");
            cancelLookAround(*this);
            setState(*this, AIState::LookAround);
            // LookAround first walks to the random point and starts its gesture on arrival, but
            // only while this flag is false. Left true, she would skip the gesture and go straight
            // to the waiting part.
            isLookingAround = false;
            PatrolToDestination(mind->RandomNavSphere(target->transform().position(), 6.0f, -1));
            return true;
        }
    }
    // 4.
    timeBeforeRecheckingTheLocker = std::max(timeBeforeRecheckingTheLocker - searchFixedStep(), 0.0f);
    playerKnows = false;
    // 5. Sight.
    const bool sighted = isInNpcFOV(currentTarget) && isInSeeDistance(currentTarget) && mind->PlayerCanDetectAI(currentTarget);
    // The distance picks the reaction: at 18 she goes to Investigating, at 16 to FindingSpot and
    // at 10 to FoundYou. With `passiveNarei` the last two become PassiveMode. No case returns, so
    // the arrival or on-the-way checks below still run in this step.
    if (sighted) {
        CheckIfPlayerInLocker();
        isLookingAround = false;
        DisablePendingAnimations();
        DarozurFacialControl* voice = facial.get();
        const engine::Vector3 where = target->transform().position();
        if (mind->GetPlayerDistance() > 17.0f) {
            cancelLookAround(*this);
            if (mind->playerLookingAt() && voice != nullptr && !voice->IsPlaying()) voice->HeyYou(true);
            lastPlayerPos = where;
            // NotSeenSinceSomeTime compares this time with its limit, so zero starts that wait
            // afresh.
            lastTimeDetected = 0.0f;
            setState(*this, AIState::Investigating);
            PatrolToDestination(where);
        } else if (!mind->DistanceReachedPlayerAndAI(15.0f)) {
            cancelLookAround(*this);
            if (mind->playerLookingAt() && voice != nullptr) voice->FoundYou(false);
            setState(*this, feelings->passiveNarei ? AIState::PassiveMode : AIState::FindingSpot);
        } else {
            setState(*this, feelings->passiveNarei ? AIState::PassiveMode : AIState::FoundYou);
            if (mind->playerLookingAt()) {
                // DetectPlayerWithCrazy replaces the state set just above with Dialogue and names
                // FoundYou as the state tied to that dialogue. It must therefore come after the
                // setState call, not before it.
                if (mind->DistanceReachedPlayerAndAI(2.0f) && !hostile(*this) && !feelings->passiveNarei) DetectPlayerWithCrazy(true);
                else if (voice != nullptr) voice->FoundYou(false);
            }
            // Between 4 and 15 she gets an attack target and walks up. At 3, for example, she
            // keeps the destination she had.
            if (!mind->DistanceReachedPlayerAndAI(4.0f)) {
                cancelLookAround(*this);
                attackTarget = &target->gameObject();
                PatrolToDestination(where);
            }
        }
    } else {
        // 6.
        if (hostile(*this) && newlySwitched) {
            // The state is saved before LookingAroundCrazy changes it. In the other order the
            // gesture's own state would be stored and she would return to it when the time is up.
            mind->prevState = mind->currentState;
            LookingAroundCrazy();
            return true;
        }
        // Null when she is in no room. The knife and power room trips need that, and the window
        // checks split on it.
        AIRoom* mine = herRoom(*this).get();
        // 7.
        if (feelings->timeBeforeGoToTakeKnife >= 10.0f && mine == nullptr) {
            cancelLookAround(*this);
            GoTakeNewKnife();
            return true;
        }
        // 8.
        if (engine::Ref<AIRoom> trapRoom = FindRoomToTrap();
            trapRoom.get() != nullptr && feelings->CanTrapRoomNow() && mind->GetPlayerDistance() > 20.0f) {
            // FindRoomToTrap runs on each step that gets this far, as it comes before the mood and
            // distance tests. The player must also be more than 20 away.
            GoAndTrapRoom(trapRoom);
            return true;
        }
        // 9.
        if (feelings->CanGoToPowerRoom() && mine == nullptr) {
            cancelLookAround(*this);
            slowDownType = SlowDownType::PowerShutDown;
            const DoorAndKeyManager* keys = DoorAndKeyManager::instance.get();
            // `hideRoom` is replaced even when there is no manager, and is then empty. Without a
            // storage room or a point in it no destination is given, yet the step still ends.
            hideRoom = keys != nullptr ? keys->storageRoom : engine::Ref<AIRoom>{};
            const AIRoom* storage = hideRoom.get();
            const Waypoint* point = storage != nullptr ? storage->roomPoint.get() : nullptr;
            if (point != nullptr) MoveToCertainLocation(point->transform().position());
            return true;
        }
        // 10. A missing floor tag (before her first floor hit) fails these tests and the next check runs.
        const CustomTag* tile = lastFloorTag.get();
        if (feelings->CanCheckRoomWindows() && tile != nullptr) {
            AIRoom* theirs = target->GetCurrentRoom().get();
            AIRoom* outside = tile->outSideOfRoom.get();
            // Her tile must lie outside the very room the target is in, and that room must have
            // window positions.
            if (outside != nullptr && tile->tileFlag == TileFlag::None && outside == theirs && !outside->windowsPositions.empty()) {
                const AIInteractibleObject* first = at(outside->door, 0, "room.door").get();
                const DynamicObject* leaf = first != nullptr ? first->dynamicObj.get() : nullptr;
                // Only a room marked as having no visible window with its first door open is
                // passed over. With that door closed, or with no door found, she still goes to
                // look. When passed over, the checks below get their turn.
                if (!(outside->roomWithNoVisibleWindow && leaf != nullptr && leaf->isOpened)) {
                    cancelLookAround(*this);
                    LookThroughWindow(outside);
                    return true;
                }
            }
            if (mine != nullptr) {
                if (mine == theirs) {
                    // She searches the room she shares with the target only once per
                    // `searchedForPlayer` and after more than 30 s on the room's timer.
                    // `helpingRoom` is set before the search starts, as Investigating does too.
                    if (mine->timeSincePlayerInRoom > 30.0f && !mine->searchedForPlayer) {
                        helpingRoom = mine;
                        DoRoomSearchForPlayer();
                        return true;
                    }
                } else if (TryBreakGlass()) {
                    // She is in a room here and the target is in another one or in none.
                    return true;
                }
            } else {
                const CustomTag* theirTile = target->GetFloorTag().get();
                const ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
                const CCTVCameraSystem* cameras = hub != nullptr ? hub->camSystem.get() : nullptr;
                // The camera look needs her on a hall tile whose record tag equals the live
                // channel, and the target in a room on a tile tagged "Start". It sits inside the
                // window check, so it cannot happen while CanCheckRoomWindows says no.
                if (feelings->CheckIfCanLookAtCamer() && theirs != nullptr && theirTile != nullptr && theirTile->Tag == "Start" &&
                    tile->aiFloorType == AIFloor::Hall && cameras != nullptr && tile->cameraRecordTag == cameras->currentChannelsLive) {
                    cancelLookAround(*this);
                    LookAtCamera(tile->cameraRecordTag);
                    return true;
                }
            }
        }
    }
    // 11. Arrival and roaming.
    if (PathCompleted()) {
        // The exact comparison with zero works because the countdown below is clamped to exactly
        // 0. A draw of 0 skips the pause and goes on to the next waypoint in the same step. While
        // she stands with the timer at zero, each step draws again, so waiting for a waypoint can
        // bring another pause.
        if (nextWaypointMoveTimer == 0.0f) {
            static constexpr float kPauses[] = {0.0f, 2.0f, 4.0f};
            // The table has indexes 0 to 2, so this relies on the upper bound of the draw being
            // excluded.
            nextWaypointMoveTimer = kPauses[engine::Random::range(0, 3)];
            if (Waypoint* last = prevWaypoint.get()) {
                DarozurFacialControl* voice = facial.get();
                if (last->type == WayPointType::Room) {
                    if (AIRoom* room = last->room.get()) room->isVisitedRoom = true;
                    last->pointVisitedBefore = true;
                    nextWaypointMoveTimer = 4.0f;
                    if (voice != nullptr) voice->DontHide();
                } else if (last->pointVisitedBefore || engine::Random::range(0, 10) < 2) {
                    // At a point that is not a room she speaks if it was visited before, or
                    // otherwise on about two draws in ten.
                    if (voice != nullptr) voice->DontHide();
                }
            }
        }
        if (nextWaypointMoveTimer > 0.0f) {
            setLookAtSolver(*this, true);
            // A 2 s pause passes this test only on its first step, before the countdown takes
            // anything off. A 4 s pause passes for its first 2 s but gives at most one gesture:
            // 2.5 s after it the timer is down to about 1.5.
            if (!isLookingAround && nextWaypointMoveTimer >= 2.0f && delayBetweenLooking > 2.5f) {
                delayBetweenLooking = 0.0f;
                if (!hostile(*this)) {
                    lookAtTrigger(*this, engine::Random::range(0, 3));
                } else {
                    setLookAtSolver(*this, false);
                    setTrigger(*this, "LookingAroundCrazy");
                }
            }
            isLookingAround = false;
            delayBetweenLooking += searchFixedStep();
            nextWaypointMoveTimer = std::max(nextWaypointMoveTimer - searchFixedStep(), 0.0f);
            if (nextWaypointMoveTimer == 0.0f) setLookAtSolver(*this, false);
        }
        if (mind->PlayerAttactAI()) {
            searchNoise(*this);
        } else {
            timeBeforeAIStartsToAttract = 0.0f;
            // When the pause runs out above, this holds in the same step, so she moves on without
            // losing a step. Noise keeps her from getting here.
            if (nextWaypointMoveTimer == 0.0f) {
                isLookingAround = false;
                engine::log::info("walking to spot");
                // This takes two turns: one step asks for a waypoint and a later one picks it up.
                // While the search runs without a result, only the log line is written and she
                // stays.
                if (!mind->isSearchingForWayPoints && mind->chosenPoint.get() == nullptr) {
                    mind->SearchingForNextWaypoint();
                } else if (const Waypoint* next = mind->chosenPoint.get()) {
                    mind->isSearchingForWayPoints = false;
                    // Remembered at departure so that the arrival code can mark this point and its
                    // room as visited.
                    prevWaypoint = mind->chosenPoint;
                    wayPointChosenLocation = next->transform().position();
                    PatrolToDestination(wayPointChosenLocation);
                    mind->chosenPoint = nullptr;
                } else {
                    engine::log::info("null waypoints");
                }
            }
        }
        return false;
    }
    // 12. On the way.
    playerInteractedDoor = mind->DetectDoor(false);
    if (const AIInteractibleObject* door = playerInteractedDoor.get()) engine::log::info(door->gameObject().name());
    // The order sets what wins on the way: a usable door comes before noise, and noise before the
    // locker.
    if (IsDoorCanBeInteracted(playerInteractedDoor)) {
        cancelLookAround(*this);
        RunDoorCheckUp(playerInteractedDoor);
    } else if (mind->PlayerAttactAI()) {
        // Noise keeps adding up on the way; only a silent step starts it again.
        searchNoise(*this);
        return false;
    } else if (target->IsInLocker()) {
        // `lockerToCheck` is filled when she sights a player in a locker. Without it she works
        // from the last known position instead.
        if (lockerToCheck.get() == nullptr) {
            if (lockerApproach(*this, lastPlayerPos, {.cancel = true})) return true;
        } else if (IsLockerCanBeInteracted(lockerToCheck)) {
            cancelLookAround(*this);
            RunLockUpCheckUp(lockerToCheck);
        }
    }
    // The door and locker paths also end here, so a step spent on either zeroes the noise time.
    timeBeforeAIStartsToAttract = 0.0f;
    return false;
}

// Walks to the chosen spot, halts and plays one gesture, waits about 2 s, then either looks around
// again nearer to the target or goes back to Searching. `isLookingAround` tells the walk from the
// wait, so whoever sends her here must clear it.
bool DarozurController::branchLookAround() {
    DarozurAI* mind = aI.get();
    NPCDetectionTag* target = currentTarget.get();
    if (mind == nullptr || target == nullptr) return true;
    // 1.
    if (PlayerFoundDetection()) {
        // PlayerFoundDetection has already chosen her reaction, so only the look-around flags are
        // left to drop.
        isLookingAround = false;
        dontLookForced = false;
        return true;
    }
    // 2. On the way.
    if (!PathCompleted()) {
        playerInteractedDoor = mind->DetectDoor(false);
        if (IsDoorCanBeInteracted(playerInteractedDoor)) {
            cancelLookAround(*this);
            dontLookForced = false;
            RunDoorCheckUp(playerInteractedDoor);
            return true;
        }
        if (mind->PlayerAttactAI()) {
            lookAroundNoise(*this);
            return false;
        }
        if (target->IsInLocker() &&
            lockerApproach(*this, lastPlayerPos, {.cancel = true, .clearDontLook = true, .setSpeed = false, .fallBack = true}))
            return true;
        timeBeforeAIStartsToAttract = 0.0f;
        return false;
    }
    // 3. Arrived: the gesture starts.
    if (!isLookingAround) {
        haltAgent(*this);
        isLookingAround = true;
        // Searching uses the same field as the time since her last gesture. Here it measures how
        // long this gesture has lasted, so it has to start from zero.
        delayBetweenLooking = 0.0f;
        if (hostile(*this)) {
            dontLookForced = true;
            setTrigger(*this, "LookingAroundCrazy");
        } else {
            dontLookForced = false;
            lookAtTrigger(*this, engine::Random::range(0, 3));
        }
        return false;
    }
    // 4. Looking.
    if (delayBetweenLooking <= 2.0f) {
        delayBetweenLooking += searchFixedStep();
        return false;
    }
    if (mind->DistanceReachedPlayerAndAI(4.0f) && mind->isOnDifferentFloor()) {
        cancelLookAround(*this);
        if (!target->IsInLocker()) {
            // Another round: the state stays LookAround, and the cleared flag makes the gesture
            // start again at the new point, within 2 of the target. Investigating sets the count
            // of rounds from `angerLevel`.
            isLookingAround = false;
            numberOfTimesLookedAround -= 1;
            PatrolToDestination(mind->RandomNavSphere(target->transform().position(), 2.0f, -1));
            return true;
        }
        lockerApproach(*this, target->transform().position(), {.cancel = false, .clearDontLook = false, .setSpeed = true, .fallBack = true});
        return true;
    }
    dontLookForced = false;
    // Until a waypoint is ready she stays in this state and asks again each step, as the gesture
    // time remains over 2 s.
    if (askForWaypoint(*mind)) {
        cancelLookAround(*this);
        mind->isSearchingForWayPoints = false;
        // The position is read before the reference is cleared. No null test is needed, since
        // askForWaypoint has just confirmed the point.
        const engine::Vector3 next = mind->chosenPoint.get()->transform().position();
        mind->chosenPoint = nullptr;
        setState(*this, AIState::Searching);
        PatrolToDestination(next);
    }
    return false;
}

// The agent is halted on each step, so both ways out have to resume it. On a sighting
// PlayerFoundDetection settles what comes next and `prevState` is not restored. Only the timeout
// restores it.
bool DarozurController::branchLookingAroundCrazy() {
    delayLookingAround -= searchFixedStep();
    haltAgent(*this);
    if (PlayerFoundDetection()) {
        dontLookForced = false;
        resumeAgent(*this);
        setTrigger(*this, "CancelLookingAround");
        return false;
    }
    if (delayLookingAround <= 0.0f) {
        dontLookForced = false;
        setTrigger(*this, "CancelLookingAround");
        resumeAgent(*this);
        if (DarozurAI* mind = aI.get()) mind->currentState = mind->prevState;
    }
    return false;
}

// The names are plain strings, so renaming a member does not change the name it is registered
// under.
void DarozurController::describeSearch(engine::TypeInfo<DarozurController>& t) {
    t.field("nextWaypointMoveTimer", &DarozurController::nextWaypointMoveTimer);
    t.field("delayBetweenLooking", &DarozurController::delayBetweenLooking);
    t.field("isLookingAround", &DarozurController::isLookingAround);
    t.field("prevWaypoint", &DarozurController::prevWaypoint);
    t.field("timeBeforeRecheckingTheLocker", &DarozurController::timeBeforeRecheckingTheLocker);
    t.field("waitForLookAroundLocker", &DarozurController::waitForLookAroundLocker);
    t.field("delayLookingAround", &DarozurController::delayLookingAround);
    t.field("newlySwitched", &DarozurController::newlySwitched);
    t.method("LookingAroundCrazy", &DarozurController::LookingAroundCrazy);
}
