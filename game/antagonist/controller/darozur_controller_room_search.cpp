// Her quiet searching: rooms locker by locker, peering into a locker, looking through a room's windows
// from the hall and staring into a security camera.
#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "game/antagonist/controller/darozur_controller_fittings.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/cctv_camera_system.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/room_mesh_link.hpp"

using namespace darozur;

namespace {

// Carries her through the searches of rooms, lockers, windows and a camera, one state branch per
// step, each handing over by setting the next state. A room search counts down
// numberOfLockerSearches and passes a locker to RunLockUpCheckUp, which stores the current state
// so that branchLockerCheckUp can return to it and the count goes on. helpingRoom must be set
// before a room search starts. The check of one locker spreads over many steps, held together by
// isInteracting, waitingOpenDoor and doorOpenCoolDown. A hiding player is met by AroundLocker,
// then a peek in LookInsideLocker, then the same locker check.
float roomSearchStep() { return engine::Time::fixedDeltaTime(); }

DarozurFacialControl* faceOf(DarozurController& her) { return her.facial.get(); }

/// Back to the state she came from; a search patrols on to its chosen point.
void roomSearchGoBack(DarozurController& her) {
    setState(her, previous(her));
    // Reads the state just set, so the test is about where she is going back to, not the state she
    // leaves.
    if (state(her) == AIState::Searching) her.PatrolToDestination(her.wayPointChosenLocation);
}

// A locker without a leaf counts as not open. IsLockerCanBeInteracted refuses such a locker too,
// so the two functions are not opposites.
bool lockerOpen(const engine::Ref<AIInteractibleObject>& locker) {
    const AIInteractibleObject* spot = locker.get();
    const DynamicObject* leaf = spot != nullptr ? spot->dynamicObj.get() : nullptr;
    return leaf != nullptr && leaf->isOpened;
}

/// The player's locker behind her target, or none.
engine::Ref<AIInteractibleObject> targetLocker(DarozurController& her) {
    NPCDetectionTag* target = her.currentTarget.get();
    PlayerController* player = target != nullptr ? target->playerController.get() : nullptr;
    return player != nullptr ? player->currentLocker : engine::Ref<AIInteractibleObject>();
}

/// The door ahead: handled when it must be dealt with now. The fitting she is busy with is only
/// replaced when the door check fires, so a walk to a locker keeps its locker.
bool doorAheadCheck(DarozurController& her) {
    DarozurAI* mind = her.aI.get();
    if (mind == nullptr) return false;
    // Kept in a local until it passes the test, because playerInteractedDoor may hold the locker
    // she is walking to.
    engine::Ref<AIInteractibleObject> ahead = mind->DetectDoor(false);
    if (!her.IsDoorCanBeInteracted(ahead)) return false;
    her.RunDoorCheckUp(ahead);
    return true;
}

void roomSearchAttack(DarozurController& her) {
    NPCDetectionTag* target = her.currentTarget.get();
    if (DarozurAI* mind = her.aI.get()) mind->chosenStalkPoint = nullptr;
    setState(her, AIState::Attacking);
    // State and stalk point have changed by now even without a target; what is skipped is the
    // target assignment and the walk.
    if (target == nullptr) return;
    her.attackTarget = &target->gameObject();
    her.PatrolToDestination(target->transform().position());
}

// Follows the same steps as roomSearchAttack but ends in FoundYou, the state used when a look
// through the window gives him away.
void chase(DarozurController& her) {
    NPCDetectionTag* target = her.currentTarget.get();
    if (DarozurAI* mind = her.aI.get()) mind->chosenStalkPoint = nullptr;
    setState(her, AIState::FoundYou);
    if (target == nullptr) return;
    her.attackTarget = &target->gameObject();
    her.PatrolToDestination(target->transform().position());
}

/// While the target can be heard, she turns toward the sound and follows it.
void noiseAttraction(DarozurController& her) {
    DarozurAI* mind = her.aI.get();
    NPCDetectionTag* target = her.currentTarget.get();
    if (mind == nullptr || target == nullptr || !mind->PlayerAttactAI()) return;
    // Grows while he can be heard and sets the stages: up to 0.2 she does nothing more, below 1.0
    // she may call out if he looks at her, and past 1.5 she runs. From just over 0.2 she follows
    // the sound.
    her.timeBeforeAIStartsToAttract += roomSearchStep();
    her.isLookingAround = false;
    engine::NavMeshAgent* agent = her.playerAgent.get();
    if (her.timeBeforeAIStartsToAttract > 1.5f && agent != nullptr) agent->setSpeed(her.runSpeed);
    if (her.timeBeforeAIStartsToAttract <= 0.2f) return;
    if (her.timeBeforeAIStartsToAttract < 1.0f) {
        DarozurFacialControl* face = faceOf(her);
        if (face != nullptr && mind->playerLookingAt() && !face->IsPlaying()) face->HeyYou(true);
        her.StopAgent(false);
    }
    her.lastPlayerPos = target->transform().position();
    // Also stored as the search point, so a return to Searching through roomSearchGoBack leads to
    // where he was last heard.
    her.wayPointChosenLocation = her.lastPlayerPos;
    if (agent != nullptr && agent->enabled()) {
        agent->setDestination(her.lastPlayerPos);
        agent->setStoppingDistance(0.0f);
    }
}

}  // namespace

// ---- room searches ----

void DarozurController::DoRoomSearch() {
    AIRoom* room = helpingRoom.get();
    // Without a room the search counts as over at once: she falls back to PassiveMode or
    // Searching, by her mood, and the office bookkeeping still runs.
    if (room == nullptr) {
        numberOfLockerSearches = 0;
        setState(*this, passive(*this) ? AIState::PassiveMode : AIState::Searching);
        sweetLine(*this, 10);
        FinishRoomSearch();
        return;
    }
    const int lockers = static_cast<int>(room->lockers.size());
    numberOfLockerSearches = lockers;
    // A room without lockers changes nothing about her state. The search branch, which marks a
    // room as searched, is not entered for it.
    if (lockers == 0) return;
    // Deliberately kept: the bound shrinks as open lockers are counted, so a room of open lockers
    // can still be searched (it then ends at once); callers rely only on it as a gate.
    for (int i = 0; i < numberOfLockerSearches; ++i)
        if (lockerOpen(room->lockers[static_cast<std::size_t>(i)])) numberOfLockerSearches -= 1;
    // Traced for open lockers: one drops the count to 0 and she leaves here. Four drop it to 3 and
    // then 2, where the loop stops at i = 2, so the search starts.
    if (numberOfLockerSearches <= 0) return;
    if (passive(*this)) sweetLine(*this, 2);
    setState(*this, AIState::SearchInsideTheRoom);
    // Puts the full number back, since the branch uses it as an index from the end and would
    // otherwise skip the last lockers.
    numberOfLockerSearches = lockers;
}

// The hunt for the player opens at most one locker per visit, whatever the room holds; which one
// is chosen in branchLookForPlayerInRoom.
void DarozurController::DoRoomSearchForPlayer() {
    if (helpingRoom.get() == nullptr) {
        numberOfLockerSearches = 0;
        setState(*this, AIState::Searching);
        FinishRoomSearch();
        return;
    }
    numberOfLockerSearches = 1;
    voiceLine(*this, 1);
    setState(*this, AIState::LookForPlayerInRoom);
}

void DarozurController::FinishRoomSearch() {
    const AIRoomManager* rooms = AIRoomManager::instance.get();
    AIRoom* office = rooms != nullptr ? rooms->officeRoom.get() : nullptr;
    // For rooms other than the office this does nothing, so callers may end any search with it.
    // She must be standing in the office herself.
    if (office == nullptr || herRoom(*this).get() != office) return;
    hasBeenToOffice = true;
    // Starts his stay in the office afresh, the kind of clock branchLookForPlayerInRoom compares
    // before it opens his own locker.
    office->timeSincePlayerInRoom = 0.0f;
}

// A yes or no drawn from a random pick: the room is thrown away, so a later pick may name a
// different one.
bool DarozurController::CheckIfCanGoInAnyMoreRooms() {
    DoorAndKeyManager* keys = DoorAndKeyManager::instance.get();
    return keys != nullptr && keys->GetRandomRoomNotVisitedBefore().get() != nullptr;
}

// Needs a leaf that is still shut. Open lockers are passed over, as there is nothing left to open.
bool DarozurController::IsLockerCanBeInteracted(engine::Ref<AIInteractibleObject> locker) {
    const AIInteractibleObject* spot = locker.get();
    const DynamicObject* leaf = spot != nullptr ? spot->dynamicObj.get() : nullptr;
    return leaf != nullptr && !leaf->isOpened;
}

void DarozurController::RunLockUpCheckUp(engine::Ref<AIInteractibleObject> locker) {
    engine::Transform* point = interactionPoint(*this, locker, 0, "locker.pointsOfInteraction");
    // Looked up before anything is written: without the point her state stays as it was, and the
    // calling search just moves on to its next locker.
    if (point == nullptr) return;
    playerInteractedDoor = locker;
    // A second record of the same locker. A door met on the way replaces playerInteractedDoor, and
    // branchLockerCheckUp uses this one to take the locker up again.
    lockerInCheck_ = locker;
    isInteracting = false;
    // Must come before the new state is set, or the stored state would be LockerCheckUp itself and
    // she could not get back to her search.
    setPrevious(*this, state(*this));
    DisablePendingAnimations();
    setState(*this, AIState::LockerCheckUp);
    isLookingAround = false;
    PatrolToDestination(point->position());
    stoppingDistance(*this, 0.0f);
}

bool DarozurController::branchSearchInsideTheRoom() {
    stoppingDistance(*this, 0.0f);
    AIRoom* room = helpingRoom.get();
    if (room == nullptr) {
        setState(*this, passive(*this) ? AIState::PassiveMode : AIState::Searching);
        sweetLine(*this, 10);
        return true;
    }
    if (numberOfLockerSearches >= 1) {
        // From the last locker to the first.
        engine::Ref<AIInteractibleObject> locker =
            at(room->lockers, static_cast<std::size_t>(numberOfLockerSearches - 1), "helpingRoom.lockers");
        // An open or broken-off entry is skipped without a walk, but still uses up its turn below.
        if (IsLockerCanBeInteracted(locker)) {
            lockerToCheck = locker;
            RunLockUpCheckUp(locker);
        }
        // Counted down in the same step that starts the walk, so on her return the next locker is
        // due. With 3 lockers the indexes visited are 2, 1 and 0.
        numberOfLockerSearches -= 1;
        return true;
    }
    // Reached when the count is 0, after all lockers had their turn. PassiveMode reads this mark
    // and leads him on instead of searching here again.
    room->roomSearched = true;
    setState(*this, passive(*this) ? AIState::PassiveMode : AIState::Searching);
    isFirstTimeSaw = false;
    if (targetIsSenpai(*this)) voiceLine(*this, 47);
    FinishRoomSearch();
    return false;
}

bool DarozurController::branchLookForPlayerInRoom() {
    // Comes first, so seeing him ends the search before another locker is chosen.
    if (PlayerFoundDetection()) return true;
    stoppingDistance(*this, 0.0f);
    AIRoom* room = helpingRoom.get();
    if (room == nullptr) {
        setState(*this, AIState::Searching);
        sweetLine(*this, 10);
        if (engine::Transform* point = roomPointOf(herRoom(*this).get())) RunToDestination(point->position());
        FinishRoomSearch();
        return true;
    }
    if (numberOfLockerSearches >= 1) {
        // Deliberately the wrong locker: on a first visit he can stay hidden while she opens
        // another one.
        engine::Ref<AIInteractibleObject> locker = room->GetLockerWherePlayerIsNotAT();
        // Only a room searched before, where he has stayed long, gets his own locker opened.
        if (room->numOfroomSearchedForPlayer >= 1 && room->timeSincePlayerInRoom > AIRoom::kStayBeforeSearchAgain)
            locker = room->GetLockerWherePlayerIsAT();
        if (locker.get() != nullptr && IsLockerCanBeInteracted(locker)) {
            lockerToCheck = locker;
            RunLockUpCheckUp(locker);
        }
        // The count started at 1, so the next pass through this branch falls to the closing part
        // below, whether or not a locker was opened.
        numberOfLockerSearches -= 1;
        return true;
    }
    // Makes the test above true on the next visit: one finished search plus a long stay is what
    // gets his own locker opened.
    room->numOfroomSearchedForPlayer += 1;
    room->searchedForPlayer = true;
    setState(*this, AIState::Searching);
    voiceLine(*this, 37);
    if (engine::Transform* point = roomPointOf(herRoom(*this).get())) {
        // Kept as the search point as well as the target of the run, so Searching continues toward
        // the same place.
        wayPointChosenLocation = point->position();
        RunToDestination(wayPointChosenLocation);
    }
    FinishRoomSearch();
    return false;
}

// ---- lockers ----

bool DarozurController::branchLockerCheckUp() {
    // Back from a door met on the way: the locker is taken up again.
    if (AIInteractibleObject* kept = lockerInCheck_.get(); kept != nullptr && playerInteractedDoor.get() != kept) {
        // The path goes with the fitting: after the door her route leads elsewhere, so the
        // locker's point is asked for again.
        playerInteractedDoor = lockerInCheck_;
        if (engine::Transform* point = interactionPoint(*this, lockerInCheck_, 0, "locker.pointsOfInteraction")) PatrolToDestination(point->position());
        stoppingDistance(*this, 0.0f);
    }
    AIInteractibleObject* locker = playerInteractedDoor.get();
    DynamicObject* leaf = locker != nullptr ? locker->dynamicObj.get() : nullptr;
    if (locker == nullptr || leaf == nullptr) {
        // Going back to LockerCheckUp would bring her straight into this branch again with the
        // same missing fitting; Searching breaks that circle.
        if (previous(*this) == AIState::LockerCheckUp) setPrevious(*this, AIState::Searching);
        roomSearchGoBack(*this);
        return false;
    }
    const bool blocked = CheckObjectInPath();
    // Splits the branch in two: true means she is after him and a find ends in FoundYou, false
    // means she is helping and a find leads quietly back.
    const bool seeksHim = targetIsSenpai(*this) || !sweet(*this);
    // Detection is left out during a search of a whole room, so that search keeps its order of
    // lockers instead of breaking off.
    if (previous(*this) != AIState::SearchInsideTheRoom && seeksHim && PlayerFoundDetection()) return true;
    engine::log::info("locker interacting at a moment");
    DarozurAI* mind = aI.get();
    NPCDetectionTag* target = currentTarget.get();
    if (!PathCompleted()) {
        // When she is after him an obstacle does not stop her. The halt with a spoken line belongs
        // to the helping side.
        if (seeksHim) {
            StopAgent(false);
        } else if (mind != nullptr && mind->RayCastToAndFromSenpaiBody()) {
            GetScaredBySound();
            return true;
        } else if (blocked) {
            StopAgent(true);
            DarozurFacialControl* face = faceOf(*this);
            if (face != nullptr && face->CheckIfCanSayVoice()) {
                // Keeps the line at least 5 apart, as this spot is passed on each step the way
                // stays blocked.
                face->delayBetweenNextVoice = 5.0f;
                sweetLine(*this, 13);
            }
        } else {
            StopAgent(false);
        }
        const AIRoom* mine = herRoom(*this).get();
        // Doors matter only while the two are not in the same known room. If her own room is
        // unknown the check runs too.
        if (!(mine != nullptr && mine == targetRoom(*this).get()) && doorAheadCheck(*this)) return true;
        return false;
    }
    // A locker found open on arrival is skipped. The zero cooldown tells it apart from one she has
    // just opened herself, which sets the cooldown to 0.25.
    if (previous(*this) == AIState::SearchInsideTheRoom && leaf->isOpened && doorOpenCoolDown == 0.0f) {
        setStateBeforeDialogue(*this, AIState::Idle);
        isInteracting = false;
        StopAgent(false);
        roomSearchGoBack(*this);
        return true;
    }
    engine::log::info(locker->gameObject().name());
    const bool hidden = target != nullptr && target->IsInLocker();
    const AIInteractibleObject* hisLocker = targetLocker(*this).get();
    // Hidden in this locker, he is what she faces; with his locker unknown she faces the one
    // before her. If he sits in a different locker she does not turn at all.
    if (hidden && target != nullptr) {
        if (hisLocker == locker) RotateTowardsObject(target->transform().position());
        else if (hisLocker == nullptr) RotateTowardsObject(locker->transform().position());
    } else {
        RotateTowardsObject(locker->transform().position());
    }
    // Gives the leaf its time: opening sets this to 1.0, and nothing is decided about the inside
    // until it has run out.
    if (waitingOpenDoor > 0.0f) {
        countDown(waitingOpenDoor);
        return false;
    }
    auto flag = [](bool b) { return std::string(b ? "True" : "False"); };
    engine::log::info("locker found : " + flag(isInteracting) + " " + flag(stateBeforeDialogue(*this) != AIState::LockerCheckUp) + " " +
                      flag(waitingOpenDoor == 0.0f) + " " + flag(leaf->isOpened));
    // The verdict on what is inside. It needs a try she began herself, the wait over and the leaf
    // really open; otherwise the steps below start the opening or end the visit.
    if (isInteracting && stateBeforeDialogue(*this) != AIState::LockerCheckUp && waitingOpenDoor == 0.0f && leaf->isOpened) {
        DarozurFacialControl* face = faceOf(*this);
        if (hidden && hisLocker == locker) {
            if (seeksHim) {
                engine::log::info("found you");
                if (!isAttacking) StopAgent(false);
                // Cleared because the normal ending, which waits this cooldown out, is skipped
                // here; a leftover value would upset the next locker's first test.
                doorOpenCoolDown = 0.0f;
                isInteracting = false;
                if (face != nullptr) face->FoundYou(false);
                // Stored before Dialogue begins, so the state kept beside the line is FoundYou and
                // not one left from an earlier talk.
                setStateBeforeDialogue(*this, AIState::FoundYou);
                setState(*this, AIState::Dialogue);
                return true;
            }
            engine::log::info("locker found ");
            sweetLine(*this, 13);
            // The helping side does no harm on a find. A zero wait lets PassiveMode make its next
            // offer as soon as he faces her.
            timerToFollowTutorial = 0.0f;
            setStateBeforeDialogue(*this, AIState::Idle);
            isInteracting = false;
            if (previous(*this) == AIState::LockerCheckUp) setPrevious(*this, AIState::Searching);
            roomSearchGoBack(*this);
            return true;
        }
        // Tested before she says he is not here, so a body in view turns an empty locker into the
        // scare.
        if (!hidden && mind != nullptr && mind->RayCastToAndFromSenpaiBody()) {
            GetScaredBySound();
            return true;
        }
        engine::log::info("not you");
        setStateBeforeDialogue(*this, AIState::Searching);
        setState(*this, AIState::Dialogue);
        if (face != nullptr) face->NotHere();
        return true;
    }
    // First beat. The flag is raised even for a leaf that is already open, which then is not used
    // a second time and goes to the verdict after the wait.
    if (!isInteracting) {
        isInteracting = true;
        if (!leaf->isOpened) {
            setTrigger(*this, "Interact");
            leaf->UseObject(false);
        }
        waitingOpenDoor = 1.0f;
        doorOpenCoolDown = 0.25f;
        StopAgent(true);
        return false;
    }
    // The way out when no verdict was reached, for instance because the leaf did not open. The
    // cooldown must still be above zero, so it fires once per try.
    if (topStateInfo.name != "Interact" && doorOpenCoolDown > 0.0f && countDown(doorOpenCoolDown)) {
        isInteracting = false;
        setStateBeforeDialogue(*this, AIState::Idle);
        if (previous(*this) == AIState::LockerCheckUp) setPrevious(*this, AIState::Searching);
        roomSearchGoBack(*this);
    }
    return false;
}

bool DarozurController::branchAroundLocker() {
    // The result is dropped on purpose of the walk: if he is noticed, whatever the detection
    // changes takes effect, and the rest of this step still runs.
    PlayerFoundDetection();
    if (!PathCompleted()) return doorAheadCheck(*this);
    if (!countDown(waitForLookAroundLocker)) return false;
    engine::Ref<AIInteractibleObject> locker = targetLocker(*this);
    // He has left his locker, so there is nothing to open or peek into, and the state is not
    // changed here.
    if (locker.get() == nullptr) return false;
    DarozurMoodController* feelings = mood.get();
    AIRoom* room = targetRoom(*this).get();
    const int n = feelings != nullptr ? feelings->GetNumberOfTimeHiddenInLockerBasedOnDifficulty() : 0;
    const int h = room != nullptr ? room->numberOfTimeHiddenHere : 0;
    // Compares the hides in this room with what the difficulty allows. With an allowance of 2, a
    // count of 2 still means a peek and a count of 3 opens the locker. Without mood or room both
    // are 0, which gives a peek.
    if (n < h) {
        RunLockUpCheckUp(locker);
        return false;
    }
    engine::Transform* point = interactionPoint(*this, locker, 0, "locker.pointsOfInteraction");
    if (point == nullptr) return false;
    // Counted on the path that spares him; when the locker is opened the tally stays as it was.
    if (room != nullptr) room->HiddenHere();
    setState(*this, AIState::LookInsideLocker);
    waitForLookingInsideLocker = locker->isToiletStall ? 3.0f : 5.0f;
    PatrolToDestination(point->position());
    return false;
}

bool DarozurController::branchLookInsideLocker() {
    PlayerFoundDetection();
    if (!PathCompleted()) return false;
    // Run once per step and kept, because the timer's end is used twice: to find him in a stall
    // and to close the peek.
    const bool ranOut = countDown(waitForLookingInsideLocker);
    engine::Ref<AIInteractibleObject> locker = targetLocker(*this);
    AIInteractibleObject* spot = locker.get();
    NPCDetectionTag* target = currentTarget.get();
    auto bothOff = [this] {
        setBool(*this, "LookThroughToilet", false);
        setBool(*this, "LookingLocker", false);
    };
    // He has left his locker: nothing to find there, and the peek ends as its timer would.
    if (spot != nullptr) {
        const char* peek = spot->isToiletStall ? "LookThroughToilet" : "LookingLocker";
        // The animation flag doubles as the "already started" mark, so line, pose and turn happen
        // once although the branch runs on each step.
        if (!getBool(*this, peek)) {
            dontLookForced = !spot->isToiletStall;
            if (DarozurFacialControl* face = faceOf(*this)) face->DontHide();
            setBool(*this, peek, true);
            StopAgent(true);
            RotateTowardsObjectForward(spot->transform().forward());
        }
        // He opened up during the peek. Both poses are cleared, since which one was on depends on
        // the kind of locker, and he is pushed away.
        if (lockerOpen(locker)) {
            dontLookForced = false;
            bothOff();
            if (PlayerController* player = playerOf(*this)) player->PushAway();
            return true;
        }
        DarozurMoodController* feelings = mood.get();
        AIRoom* room = targetRoom(*this).get();
        const int n = feelings != nullptr ? feelings->GetNumberOfTimeHiddenInLockerBasedOnDifficulty() : 0;
        const int h = room != nullptr ? room->numberOfTimeHiddenHere : 0;
        // Drawn again on each step, so the odds add up over the peek; draws of 0 and 1 count. The
        // tests stand before it, so while he is within the allowance nothing is drawn at all.
        bool found = target != nullptr && target->State() == 0 && n < h && engine::Random::range(0, 10) < 2;
        // The toilet peek was started above, so its bool is on: its end always finds him.
        if (!found && ranOut && spot->isToiletStall) found = true;
        if (found) {
            dontLookForced = false;
            if (DarozurFacialControl* face = faceOf(*this)) face->FoundYou(true);
            bothOff();
            // His locker now goes through the ordinary check, with this peek stored as the state
            // to return to.
            lockerToCheck = locker;
            RunLockUpCheckUp(locker);
            return false;
        }
    }
    // Not found: he is left alone from here on, and the recheck timer is set to 10.
    if (!ranOut) return false;
    waitForLookingInsideLocker = 0.0f;
    timeBeforeRecheckingTheLocker = 10.0f;
    if (DarozurAI* mind = aI.get()) mind->RefreshWayPointMemory();
    // Moves his last known position off the locker and into the open, so the search does not lead
    // straight back to his hiding place. "Main" uses the locker's third point, other rooms their
    // own point.
    if (target != nullptr && target->IsInLocker()) {
        AIRoom* room = targetRoom(*this).get();
        if (room != nullptr && room->roomName == "Main") {
            if (engine::Transform* point = interactionPoint(*this, locker, 2, "locker.pointsOfInteraction")) lastPlayerPos = point->position();
        } else if (engine::Transform* point = roomPointOf(room)) {
            lastPlayerPos = point->position();
        }
    }
    dontLookForced = false;
    setState(*this, AIState::Searching);
    bothOff();
    if (engine::NavMeshAgent* agent = playerAgent.get(); agent != nullptr && agent->enabled())
        agent->setDestination(transform().position());
    // With the agent already aimed at her own position, a zero timer leaves no wait before the
    // next search point.
    nextWaypointMoveTimer = 0.0f;
    return false;
}

// ---- windows ----

void DarozurController::LookThroughWindow(engine::Ref<AIRoom> room) {
    AIRoom* r = room.get();
    // Without windows the call has no effect. With several, the first is the one she looks
    // through.
    if (r == nullptr || r->windowsPositions.empty()) return;
    engine::Transform* window = at(r->windowsPositions, 0, "room.windowsPositions").get();
    if (window == nullptr) return;
    stoppingDistance(*this, 0.0f);
    // Allows one reaction per look: the branch clears it at the first line, bang or find, so she
    // does not repeat herself on each step.
    canDoorBang = true;
    hasFoundThroughWindow = false;
    waitForLookingWindows = 5.0f;
    setState(*this, AIState::LookThroughWindows);
    RunToDestination(window->position());
}

bool DarozurController::branchLookThroughWindows() {
    DarozurMoodController* feelings = mood.get();
    // Written on each step, so it stands at 120 for as long as the look lasts and begins to matter
    // afterwards.
    if (feelings != nullptr) feelings->CheckWindowsCoolDown = 120.0f;
    AIRoom* his = targetRoom(*this).get();
    SoundManager* sounds = SoundManager::instance.get();
    // He is in no known room, so there is no window to watch; sound and pose are stopped before
    // she goes for him.
    if (his == nullptr) {
        if (sounds != nullptr) sounds->StopPlayingMisc();
        setBool(*this, "LookingLocker", false);
        roomSearchAttack(*this);
        return true;
    }
    PlayerFoundDetection();
    NPCDetectionTag* target = currentTarget.get();
    DarozurAI* mind = aI.get();
    engine::NavMeshAgent* agent = playerAgent.get();
    engine::Transform* window = at(his->windowsPositions, 0, "targetRoom.windowsPositions").get();
    if (PathCompleted()) {
        // Runs after arrival only, so the walk to the window costs none of the 5. The end is
        // tested near the bottom of the branch.
        countDown(waitForLookingWindows);
        // The watching pose needs a value above 0. At 0 or below it stays off, which is what the
        // break-in further down requires.
        if (!getBool(*this, "LookingLocker") && feelings != nullptr && feelings->canEnterThroughWindows > 0.0f) {
            setBool(*this, "LookingLocker", true);
            StopAgent(true);
            if (window != nullptr) RotateTowardsObjectForward(window->forward());
        }
    }
    const CustomTag* tile = lastFloorTag.get();
    // What follows needs her on a floor tile that lies outside his room, so a glimpse on the way
    // there does not count.
    if (tile != nullptr && target != nullptr && tile->outSideOfRoom.get() == his) {
        const int stance = target->State();
        const CustomTag* hisTile = target->GetFloorTag().get();
        DarozurFacialControl* face = faceOf(*this);
        // A stance other than 0, or a locker, hides him from the window. In stance 1 she drops one
        // remark but does not record a find.
        if (stance != 0 || target->IsInLocker()) {
            if (stance == 1 && canDoorBang) {
                canDoorBang = false;
                if (face != nullptr) face->DontHide();
            }
        } else if (hisTile != nullptr && hisTile->Tag == "Ignore") {
            if (canDoorBang) {
                canDoorBang = false;
                if (face != nullptr) face->DontHide();
            }
        } else {
            // Remembered until the timer ends, so ducking away afterwards still leads to a hold or
            // a chase.
            hasFoundThroughWindow = true;
            RoomMeshLink* link = his->roomWindowLink.get();
            if (feelings != nullptr && feelings->IsHardMode() && feelings->canEnterThroughWindows <= 0.0f &&
                !getBool(*this, "LookingLocker") && feelings->numberOfKeysUnlocked >= 1 && link != nullptr) {
                if (!link->gameObject().activeSelf()) link->gameObject().setActive(true);
                // Timer values from 5.0 down to 4.6 belong to the break-in pose. After these 0.4
                // the code below sends her through the window after him.
                if (waitForLookingWindows > 4.6f) {
                    if (!getBool(*this, "BreakIn")) setBool(*this, "BreakIn", true);
                    if (window != nullptr) RotateTowardsObjectForward(window->forward());
                    // Keeps the agent from turning her while she faces the window.
                    if (agent != nullptr) agent->setUpdateRotation(false);
                    return true;
                }
                canBreakGlass = false;
                // A cost of 0 means crossing area 4 adds nothing to a route.
                if (agent != nullptr) agent->setAreaCost(4, 0.0f);
                if (mind != nullptr) mind->chosenStalkPoint = nullptr;
                attackTarget = &target->gameObject();
                if (agent != nullptr) agent->setSpeed(chaseSpeed);
                StopAgent(false);
                if (agent != nullptr && agent->enabled()) {
                    agent->setDestination(target->transform().position());
                    agent->setStoppingDistance(0.0f);
                }
                return true;
            }
            if (canDoorBang) {
                canDoorBang = false;
                const AIRoomManager* rooms = AIRoomManager::instance.get();
                AIRoom* office = rooms != nullptr ? rooms->officeRoom.get() : nullptr;
                if (mind != nullptr && mind->playerLookingAt()) {
                    enemyKnows = true;
                    if (his == office && isFirstTimeSaw) {
                        isFirstTimeSaw = false;
                        firstTimeSayingFound = false;
                        if (feelings != nullptr) {
                            feelings->timeSinceTurnedDarozur = 60.0f;
                            feelings->timeSinceTurnedYangire = 0.0f;
                            feelings->numberOfTimeSwitchedToDarozur += 1;
                            feelings->SwitchNareiState(NareiState::Rovedov);
                        }
                        mind->SwitchNareiEye(NareiState::Rovedov);
                        voiceLine(*this, 54);
                        if (face != nullptr) {
                            face->delayBetweenNextVoice = 10.0f;
                            face->DelayFoundYouTimer();
                        }
                        // No null check needed: office equals his here, and his was tested at the
                        // top of the branch.
                        office->timeSincePlayerInRoom = 0.0f;
                        unlockAchievement(21);
                    } else if (face != nullptr) {
                        face->FoundYou(false);
                    }
                } else if (sweet(*this)) {
                    setTrigger(*this, "DoorBanging");
                    if (sounds != nullptr) sounds->DoorBanging();
                } else {
                    setBool(*this, "LookingLocker", false);
                    engine::Ref<AIInteractibleObject> first = at(his->door, 0, "targetRoom.door");
                    const DynamicObject* leaf = first.get() != nullptr ? first->dynamicObj.get() : nullptr;
                    // The first door decides. If it is shut and unbroken she waits outside an
                    // unlocked room that is no classroom, and chases in the other cases.
                    if (leaf != nullptr && !leaf->isOpened && !leaf->isBroken) {
                        if (his->roomType != RoomType::ClassRoom && !leaf->isLocked) {
                            playerInteractedDoor = first;
                            harrassRoom = his;
                            NowWaitOutSideRoom();
                            return true;
                        }
                        chase(*this);
                        return true;
                    }
                    // Here the door is open or broken: an ambush if her mood allows one, otherwise
                    // she stays at the window.
                    if (leaf != nullptr && feelings != nullptr && feelings->CanAmbushPlayers()) {
                        feelings->SetCooldownForAmbush();
                        harrassRoom = his;
                        WaitForAmbush();
                        return true;
                    }
                }
            }
        }
    } else if (agent != nullptr && agent->isOnOffMeshLink()) {
        // On an off-mesh link she is in the middle of a crossing, so the ending below must not
        // redirect her.
        return true;
    }
    if (waitForLookingWindows > 0.0f) return false;
    waitForLookingWindows = 0.0f;
    if (sounds != nullptr) sounds->StopPlayingMisc();
    setBool(*this, "LookingLocker", false);
    // A find made at any time during the look leads to the door hold or the chase. Without one she
    // walks to his room's point and goes on searching.
    if (hasFoundThroughWindow) {
        if (feelings != nullptr && feelings->CanDoHoldTheDoor()) GoToHoldDoorPos(his);
        else chase(*this);
        return false;
    }
    waitForLookingWindows = 5.0f;
    setState(*this, AIState::Searching);
    if (engine::Transform* point = roomPointOf(his)) {
        wayPointChosenLocation = point->position();
        PatrolToDestination(wayPointChosenLocation);
    }
    return false;
}

// ---- the security camera ----

void DarozurController::LookAtCamera(int camIndex) {
    const ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
    CCTVCameraSystem* cams = hub != nullptr ? hub->camSystem.get() : nullptr;
    // The negative index is caught here because the cast below would turn -1 into a huge unsigned
    // value.
    if (cams == nullptr || camIndex < 0) {
        logMissingOnce("camSystem");
        return;
    }
    const std::size_t index = static_cast<std::size_t>(camIndex);
    engine::Ref<engine::Camera> camera = at(cams->cctvCams, index, "camSystem.cctvCams");
    engine::Transform* spot = at(cams->camLookAtPosition, index, "camSystem.camLookAtPosition").get();
    // Both lists are read with the same index, so camera and standing spot belong together. If
    // either is missing nothing has changed yet.
    if (camera.get() == nullptr || spot == nullptr) return;
    setState(*this, AIState::LookAtCamera);
    // Both timers and the spoken flag start over, or a second visit would skip the stare and the
    // line.
    cameraLookAtTimer = 0.0f;
    waitUntilDialogFinish = 0.0f;
    alreadySaidDialogue = false;
    if (DarozurMoodController* feelings = mood.get()) feelings->SetCooldownForLookingAtCamera();
    currentCamToLookAt = camera;
    PatrolToDestination(spot->position());
}

bool DarozurController::branchLookAtCamera() {
    engine::Camera* camera = currentCamToLookAt.get();
    if (camera != nullptr)
        if (engine::LookAtIK* look = lookAtIK.get()) look->target = &camera->transform();
    if (PathCompleted()) {
        if (camera != nullptr) RotateTowardsObject(camera->transform().position());
        // Three stages after arrival: a stare of just over 2, then one line with the picture
        // zoomed in, then just over 2 more before the alert, a little over 4 in all.
        if (cameraLookAtTimer <= 2.0f) {
            cameraLookAtTimer += roomSearchStep();
        } else {
            if (!alreadySaidDialogue) {
                if (camera != nullptr) {
                    if (const engine::Transform* head = headPos.get()) camera->transform().lookAt(head->position());
                    // A close stare fills the monitor.
                    camera->fieldOfView = 20.0f;
                }
                // Set with the first zoom, so camera turn and voice happen once while the second
                // timer runs.
                alreadySaidDialogue = true;
                if (DarozurFacialControl* face = faceOf(*this)) face->FoundYou(true);
            }
            if (waitUntilDialogFinish > 2.0f) {
                if (camera != nullptr) camera->fieldOfView = 60.0f;
                AlertToPlayerPosition(true, true);
                return true;
            }
            waitUntilDialogFinish += roomSearchStep();
        }
    }
    // Sight goes before sound: if he is detected, following the noise is skipped for this step.
    if (PlayerFoundDetection()) return true;
    noiseAttraction(*this);
    return false;
}

// As with the other describe method, each name is typed twice, once as text and once as a member,
// and both have to change together.
void DarozurController::describeRoomSearch(engine::TypeInfo<DarozurController>& t) {
    t.field("numberOfLockerSearches", &DarozurController::numberOfLockerSearches);
    t.field("waitingOpenDoor", &DarozurController::waitingOpenDoor);
    t.field("waitForLookingInsideLocker", &DarozurController::waitForLookingInsideLocker);
    t.field("waitForLookingWindows", &DarozurController::waitForLookingWindows);
    t.field("canDoorBang", &DarozurController::canDoorBang);
    t.field("hasFoundThroughWindow", &DarozurController::hasFoundThroughWindow);
    t.field("currentCamToLookAt", &DarozurController::currentCamToLookAt);
    t.field("cameraLookAtTimer", &DarozurController::cameraLookAtTimer);
    t.field("waitUntilDialogFinish", &DarozurController::waitUntilDialogFinish);
    t.field("alreadySaidDialogue", &DarozurController::alreadySaidDialogue);
    t.method("DoRoomSearch", &DarozurController::DoRoomSearch);
    t.method("DoRoomSearchForPlayer", &DarozurController::DoRoomSearchForPlayer);
    t.method("FinishRoomSearch", &DarozurController::FinishRoomSearch);
    t.method("CheckIfCanGoInAnyMoreRooms", &DarozurController::CheckIfCanGoInAnyMoreRooms);
    t.method("IsLockerCanBeInteracted", &DarozurController::IsLockerCanBeInteracted);
    t.method("RunLockUpCheckUp", &DarozurController::RunLockUpCheckUp);
    t.method("LookThroughWindow", &DarozurController::LookThroughWindow);
    t.method("LookAtCamera", &DarozurController::LookAtCamera);
}
