// Her choke from behind and what follows it: the taunt, the key she takes, the drag into a room, the lock and the count.
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/controller/darozur_controller_capture_helpers.hpp"
#include "game/antagonist/controller/darozur_controller_util.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/levels/random_spawner.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/key_name_tag.hpp"

using namespace darozur;

// ---- the choke and what follows it ----

void DarozurController::ChokePlayer() {
    // Everything that needs his hands or hers free happens before the sequence starts: her book
    // goes, then the key and book he carries. chokingPlayer reads lastDroppedKey as soon as it
    // runs, so a drop made after startSequence would come too late for it.
    ReleaseBookFromHand();
    if (DarozurMoodController* feelings = mood.get()) feelings->SetRidingCooldown();
    EnableControllerAndAttachToPlayerBack();
    setBool(*this, "Riding", false);
    // Holds branchChokePlayer at its first test while the choke plays. The state is already
    // ChokePlayer by then, so without the flag the branch could taunt and drag in the middle of
    // the struggle.
    isChoking = true;
    if (PlayerController* player = playerOf(*this)) {
        if (NPCDetectionTag* target = currentTarget.get(); target != nullptr && target->HasKeyInHand())
            player->DropKey(player->currentKeyIdInHand);
        player->DropBook();
    }
    setState(*this, AIState::ChokePlayer);
    startSequence("chokingPlayer");
}

// Plays the choke as a coroutine: the grip, six checks of his struggle, then one of two ends. If
// he escapes, she is pushed down and the drag room is forgotten. If he does not, his sight fades,
// he drops, and clearing isChoking hands him to branchChokePlayer, which carries on in the same
// state.
engine::Sequence DarozurController::chokingPlayer() {
    // Declared before the first co_return so that it stays alive across each wait and exit below.
    const SceneHold hold(*this, [this] { releaseCaptureHold(); });
    // A copy kept in the coroutine, because currentTarget may change during the waits. The raw
    // target pointer serves only up to the first wait; after that the refs are read again.
    engine::Ref<NPCDetectionTag> targetRef = currentTarget;
    NPCDetectionTag* target = targetRef.get();
    engine::Ref<PlayerController> playerRef = target != nullptr ? target->playerController : engine::Ref<PlayerController>{};
    if (playerRef.get() == nullptr) {
        // Undoes the flag ChokePlayer set, since with no player this sequence never reaches the
        // line that normally clears it.
        isChoking = false;
        co_return;
    }
    // Captures the refs by reference and looks them up on each call. Ask it after a wait and
    // before touching either object, because both can disappear while the sequence is suspended.
    const auto gone = [&] { return targetRef.get() == nullptr || playerRef.get() == nullptr; };
    captures::beginHold(*this, *playerRef, *target, playerRef->lastDroppedKey.get() == nullptr ? 15 : 11);
    // In this state his struggle is a quick-time event, except on Hard.
    playerRef->BeingChoked();
    setTrigger(*this, "Choking");
    captures::playerBodyTrigger(*playerRef, "ChokedFromBehind");
    co_await engine::seconds(0.1f);
    co_await engine::seconds(0.2f);
    if (gone()) co_return;
    // Starts as Gone, so a hold that finishes without reporting a result ends the sequence instead
    // of counting as a capture.
    HoldEnd end = HoldEnd::Gone;
    co_await holdForSixChecks(true, end);
    if (end == HoldEnd::Gone || gone()) co_return;
    if (end == HoldEnd::Escaped) {
        // An escaped player keeps his key out of her reach: branchChokePlayer takes whatever
        // lastDroppedKey names, so a leftover entry would be picked up at the next choke.
        playerRef->lastDroppedKey = nullptr;
        co_await letGoAtHisEscape(end);
        // letGoAtHisEscape waits too and is handed the same result, so both the result and the
        // refs are tested again before endHold dereferences them.
        if (end == HoldEnd::Gone || gone()) co_return;
        captures::endHold(*this, *playerRef, *targetRef);
        draggingRoom = nullptr;
        GetsPushedDown(true);
        co_return;
    }
    if (DarozurMoodController* feelings = mood.get(); feelings != nullptr && feelings->isActing) StopActingDarozur();
    setStopping(*this, 0.0f);
    setTrigger(*this, "chokingEnd");
    captures::playerBodyTrigger(*playerRef, "ChokedEnd");
    co_await engine::seconds(2.0f);
    if (gone()) co_return;
    AIRoom* room = draggingRoom.get();
    // The counterpart of alreadyInside, which wants more than 6. At 4.5 from the door with no
    // outside link this is true and she walks to her taunt spot; at 7 with no dropped key she
    // skips the walk, and step 1 of branchChokePlayer can leave him where he lies.
    const bool nearTheDoor = room != nullptr && captures::distanceToFirstDoor(*this, *room, *playerRef) <= 6.0f && captures::noOutsideLink(*playerRef);
    if (playerRef->lastDroppedKey.get() != nullptr || nearTheDoor) {
        // Deliberately the body his controller names, which in a two-body level may not be her.
        if (DarozurController* named = playerRef->darozurController.get()) named->MoveToTauntPosition();
    }
    playerRef->StartLowVisionChange();
    co_await engine::seconds(0.1f);
    if (gone()) co_return;
    captures::playerBodyTrigger(*playerRef, "ChangeToNormalDrop");
    co_await engine::seconds(0.1f);
    if (gone()) co_return;
    captures::eyeBool(*playerRef, "DropDown", true);
    // From here branchChokePlayer may act. When MoveToTauntPosition ran on this same body the flag
    // was already cleared there, so the branch can start during the two short waits above.
    isChoking = false;
    co_await engine::nextFrame();
}

// Borrows the ChokePlayer state without a choke, so a trapped player goes through the same taunt,
// key and drag steps of branchChokePlayer.
void DarozurController::StartDragginToRoomAfterTriggeredTrap() {
    setState(*this, AIState::ChokePlayer);
    startSequence("startDragginToRoomAfterTriggeredTrap");
}

// The trap's short version of chokingPlayer: no struggle, just the walk to the taunt spot, his
// drop and his eyes opening.
engine::Sequence DarozurController::startDragginToRoomAfterTriggeredTrap() {
    engine::Ref<PlayerController> playerRef = playerOf(*this);
    if (playerRef.get() == nullptr) co_return;
    // Broken off before she has him, the drag fails as one that never reached him: he gets up.
    const SceneHold hold(*this, [this, playerRef] {
        isChoking = false;
        if (PlayerController* him = playerRef.get()) {
            captures::eyeTrigger(*him, "ForceOpen");
            captures::playerBodyTrigger(*him, "ChangeLayDown");
        }
        KidnapFailedResetNareiAndPlayer();
    });
    if (playerRef->lastDroppedKey.get() == nullptr) MoveToTauntPosition();
    dontLookForced = false;
    co_await engine::seconds(0.1f);
    if (playerRef.get() == nullptr) co_return;
    captures::playerBodyTrigger(*playerRef, "ChangeToNormalDrop");
    co_await engine::seconds(0.1f);
    if (playerRef.get() == nullptr) co_return;
    captures::eyeTrigger(*playerRef, "OpenEyes");
    captures::eyeBool(*playerRef, "DropDown", true);
    isChoking = false;
}

// Sets up the taunt that branchChokePlayer delivers: a fresh time limit for the walk, a pause
// before she speaks, and isChoking cleared so the branch can run. Without a target or back spot no
// new destination is given, and the branch judges the path she already has.
void DarozurController::MoveToTauntPosition() {
    kidnapExpireTimer = 0.0f;
    dontLookForced = false;
    // Counted down in step 4 only after she arrives, so the line comes about 1.2 seconds after the
    // walk ends, however long the walk took.
    delayBetweenDialogue = 1.2f;
    NPCDetectionTag* target = currentTarget.get();
    if (const engine::Transform* back = target != nullptr ? target->BackSpot().get() : nullptr) PatrolToDestination(back->position());
    isChoking = false;
}

/// He lies at her feet in the drag room: she leaves him there and locks (hostile) or waits outside (sweet).
static void leaveHimInTheRoom(DarozurController& her, PlayerController& player) {
    captures::eyeTrigger(player, "ForceOpen");
    captures::playerBodyTrigger(player, "ChangeLayDown");
    // Both calls end in the LockRoomAndCount state and differ in where she walks first: a point by
    // the light switch, or one of the room's waiting points.
    if (hostile(her)) her.GoLockRoomAndCount();
    else her.GoOutSideRoomAndWait();
}

/// He is already inside the drag room, away from its door and off its doorway tile.
static bool alreadyInside(DarozurController& her, AIRoom& room, PlayerController& player) {
    return captures::distanceToFirstDoor(her, room, player) > 6.0f && captures::noOutsideLink(player) && targetRoom(her).get() != nullptr;
}

// Runs once per fixed step and restarts from the top each time; an unfinished step returns early
// and the next call tries again. The order is: already in the room, walk to him, take the key,
// pause and speak, wait for the voice, then choose what follows. Only the stolen key ending
// returns true.
bool DarozurController::branchChokePlayer() {
    if (isChoking) return false;
    NPCDetectionTag* target = currentTarget.get();
    PlayerController* player = target != nullptr ? target->playerController.get() : nullptr;
    if (player == nullptr) return false;
    AIRoom* room = draggingRoom.get();
    // 1.
    if (room != nullptr && alreadyInside(*this, *room, *player)) {
        captures::openIfClosed(*this, *room);
        leaveHimInTheRoom(*this, *player);
        return false;
    }
    // 2.
    if (!PathCompleted()) {
        // Time adds up only while the path is unfinished. Past 5 seconds she is taken to be unable
        // to reach him and the kidnap is dropped.
        kidnapExpireTimer += captures::fixedStep();
        if (kidnapExpireTimer > 5.0f) {
            captures::eyeTrigger(*player, "ForceOpen");
            captures::playerBodyTrigger(*player, "ChangeLayDown");
            KidnapFailedResetNareiAndPlayer();
            return false;
        }
        return false;
    }
    // 3.
    if (engine::GameObject* dropped = player->lastDroppedKey.get()) {
        setTrigger(*this, "YourKey");
        // The key is hidden, not destroyed, so stolenKey can go on referring to it. Clearing
        // lastDroppedKey below makes this block run once per drop; later passes see stolenKey set
        // and skip the else branch as well.
        stolenKey = dropped;
        // Without a name tag on the key, stolenKeyId keeps its earlier value.
        if (const KeyNameTag* tag = dropped->getComponentInChildren<KeyNameTag>(true)) stolenKeyId = tag->keyId;
        dropped->setActive(false);
        if (engine::GameObject* hand = keyObj.get()) hand->setActive(true);
        player->lastDroppedKey = nullptr;
    } else if (stolenKey.get() == nullptr) {
        // Undone by PositionForDragPlayer, walkForTheLock and KidnapFailedResetNareiAndPlayer;
        // another way out of this state has to clear it too.
        setBool(*this, "LookingDown", true);
    }
    haltAgent(*this);
    RotateTowardsObject(target->transform().position());
    DarozurFacialControl* face = facial.get();
    // 4.
    if (delayBetweenDialogue > 0.0f) {
        // With a step of 0.5 the value 1.2 goes to 0.7, 0.2 and -0.3. The third pass resets it to
        // 0 and starts the line, so the next pass skips this block and she speaks once.
        delayBetweenDialogue -= captures::fixedStep();
        if (delayBetweenDialogue > 0.0f) return false;
        delayBetweenDialogue = 0.0f;
        captures::eyeTrigger(*player, "OpenEyes");
        if (face != nullptr) {
            if (stolenKey.get() != nullptr) {
                if (engine::Random::range(0, 2) == 0) face->PlayVoiceNumber(8);
                else face->PlayIntroVoice(17);
            } else {
                face->PlayIntroVoice(13);
            }
        }
        // Restarts the limit used in step 5, so it measures the line just started.
        countDownSafeFailTimer = 0.0f;
        return false;
    }
    // 5.
    if (engine::Animator* eyes = captures::eyesOf(*player); eyes != nullptr && eyes->getCurrentAnimatorStateInfo(0).isName("GettingChokedLoop"))
        eyes->setTrigger("OpenEyes");
    if (face != nullptr && face->IsPlaying()) {
        // She waits for her voice to finish, but past 8 seconds the lip sync is stopped so a stuck
        // line cannot hold up the scene. The pass still returns, and a later one finds the voice
        // silent and moves on.
        countDownSafeFailTimer += captures::fixedStep();
        if (countDownSafeFailTimer > 8.0f)
            if (engine::LipSync* lips = face->lipSync.get(); lips != nullptr && lips->isPlaying()) lips->stop();
        return false;
    }
    // Comes before the room test, so a stolen key wins over a drag. It tests stolenKey and not
    // this pass's drop, so a key she already had counts as well.
    if (stolenKey.get() != nullptr) {
        captures::playerBodyTrigger(*player, "ChangeLayDown");
        delayBetweenNextInteract = 3.0f;
        setState(*this, AIState::YourKey);
        if (CameraMotionController* rig = player->cameraMotionController.get()) rig->DelayPlayerGetUp(4.0f);
        return true;
    }
    if (room != nullptr) {
        captures::openIfClosed(*this, *room);
        if (alreadyInside(*this, *room, *player)) {
            leaveHimInTheRoom(*this, *player);
        } else if (room->pointToDrag.get() != nullptr) {
            PositionForDragPlayer();
        } else {
            // A room with no drag point cannot be dragged to, so she leaves him lying and goes
            // straight to the lock.
            captures::playerBodyTrigger(*player, "ChangeLayDown");
            GoLockRoomAndCount();
        }
        return false;
    }
    // No key and no room: nothing to take and nowhere to drag him, so she laughs, opens a dialogue
    // and lets him stand up.
    if (face != nullptr) face->PlayFullLaugh(true);
    if (DarozurAI* mind = aI.get()) {
        mind->helpingType = HelpType::None;
        mind->stateBeforeDialogue = AIState::FoundYou;
    }
    setState(*this, AIState::Dialogue);
    captures::playerGetUp(*player);
    return false;
}

// The shared way out of a failed kidnap, reached from the time limits of both walks and from a
// broken-off trap drag. He gets up and she goes back to searching, or to trapping a room.
void DarozurController::KidnapFailedResetNareiAndPlayer() {
    setBool(*this, "LookingDown", false);
    if (PlayerController* player = playerOf(*this)) captures::playerGetUp(*player);
    if (ZEMT_GameManager* hub = ZEMT_GameManager::instance.get())
        if (RandomSpawner* spawner = hub->spawner.get()) spawner->SpawnEnemy();
    // Set before the trap attempt so that Searching remains when no room is found, she has no mood
    // controller, or trapping is not allowed now.
    setState(*this, AIState::Searching);
    kidnapExpireTimer = 0.0f;
    DarozurMoodController* feelings = mood.get();
    if (feelings != nullptr) feelings->trappingInBetweenDelay = 0.0f;
    engine::Ref<AIRoom> room = FindRoomToTrap();
    if (room.get() != nullptr && feelings != nullptr && feelings->CanTrapRoomNow()) GoAndTrapRoom(room);
}

// ---- the drag, then lock and count ----

void DarozurController::PositionForDragPlayer() {
    // The timer is shared with the walk to the taunt spot, so it is cleared here to give this walk
    // its own 5 seconds.
    kidnapExpireTimer = 0.0f;
    dontLookForced = false;
    PlayerController* player = playerOf(*this);
    // Stays off during the drag; branchDragPlayerToRoom turns it on again on arrival.
    if (player != nullptr) captures::playerGravity(*player, false);
    setBool(*this, "LookingDown", false);
    setState(*this, AIState::PositionForDrag);
    if (player != nullptr) RunToDestination(captures::spotOf(player->frontSpot, player->transform().position()));
}

bool DarozurController::branchPositionForDrag() {
    // Arrival is tested before the time limit, so reaching him on the last pass still starts the
    // drag.
    if (PathCompleted()) {
        DragPlayerToTheRoom(draggingRoom);
        return false;
    }
    kidnapExpireTimer += captures::fixedStep();
    if (kidnapExpireTimer <= 5.0f) return false;
    if (PlayerController* player = playerOf(*this)) captures::playerBodyTrigger(*player, "ChangeLayDown");
    KidnapFailedResetNareiAndPlayer();
    return false;
}

void DarozurController::DragPlayerToTheRoom(engine::Ref<AIRoom> room) {
    AIRoom* into = room.get();
    // A null room changes nothing: state, draggingRoom and player stay as they were.
    if (into == nullptr) return;
    draggingRoom = room;
    kidnapExpireTimer = 0.0f;
    RotateTowardsObject(targetAt(*this));
    setState(*this, AIState::DragPlayerToRoom);
    if (PlayerController* player = playerOf(*this)) {
        player->isDragged = true;
        if (const engine::Transform* pin = dragPoint.get()) {
            player->transform().setPosition(pin->position());
            player->transform().setRotation(pin->rotation());
        }
        captures::playerBodyTrigger(*player, "Dragged");
    }
    setBool(*this, "Dragging", true);
    if (engine::NavMeshAgent* agent = playerAgent.get()) {
        // The agent would otherwise turn her to face the way she walks, while
        // branchDragPlayerToRoom turns her away from the drag point so that she pulls him
        // backwards.
        agent->setUpdateRotation(false);
        // branchChokePlayer halted the agent for the taunt, so it has to be released before it is
        // given a new destination.
        resumeAgent(*this);
        setPace(*this, patrolSpeed);
        setDestination(*this, captures::spotOf(into->pointToDrag, transform().position()));
        setStopping(*this, 0.0f);
    }
    if (DarozurFacialControl* face = facial.get()) {
        if (hostile(*this)) face->PlayVoiceNumber(16);
        else face->PlayIntroVoice(15);
    }
}

bool DarozurController::branchDragPlayerToRoom() {
    engine::NavMeshAgent* agent = playerAgent.get();
    // Repeated on each pass so that the agent does not fight the turn below.
    if (agent != nullptr) agent->setUpdateRotation(false);
    AIRoom* room = draggingRoom.get();
    if (room != nullptr) RotateAwayObject(captures::spotOf(room->pointToDrag, transform().position()));
    if (!PathCompleted()) return false;
    PlayerController* player = playerOf(*this);
    if (player != nullptr) {
        // Arrival undoes what the drag set up: his gravity and isDragged here, then her agent's
        // own turning and the Dragging flag.
        captures::playerGravity(*player, true);
        player->isDragged = false;
        captures::playerBodyTrigger(*player, "Dragged");
    }
    if (agent != nullptr) agent->setUpdateRotation(true);
    resumeAgent(*this);
    setBool(*this, "Dragging", false);
    if (hostile(*this)) GoLockRoomAndCount();
    else GoOutSideRoomAndWait();
    return false;
}

/// The walk of the lock: to `point` when the room has it, else she stays where she stands.
static void walkForTheLock(DarozurController& her, const engine::Vector3* point) {
    if (getBool(her, "LookingDown")) setBool(her, "LookingDown", false);
    // This exact value is also a marker: branchLockRoomAndCount compares against 2.0f to recognise
    // its first pass after arrival. Change both together.
    her.delayBetweenDialogue = 2.0f;
    setState(her, AIState::LockRoomAndCount);
    // Running to her own position gives a path that is finished at once, so the lock goes ahead
    // from where she stands.
    her.RunToDestination(point != nullptr ? *point : her.transform().position());
}

void DarozurController::GoLockRoomAndCount() {
    AIRoom* room = draggingRoom.get();
    const AIInteractibleObject* spot = room != nullptr ? room->lightSwitch.get() : nullptr;
    const engine::GameObject* point = spot != nullptr ? at(spot->pointsOfInteraction, 0, "draggingRoom.lightSwitch.pointsOfInteraction").get() : nullptr;
    if (room != nullptr && spot == nullptr) logMissingOnce("draggingRoom.lightSwitch");
    // The zero vector only fills the variable when there is no point; in that case a null pointer
    // is passed and the zero is never walked to.
    const engine::Vector3 p = point != nullptr ? point->transform().position() : engine::Vector3{};
    walkForTheLock(*this, point != nullptr ? &p : nullptr);
}

void DarozurController::GoOutSideRoomAndWait() {
    AIRoom* room = draggingRoom.get();
    const engine::Transform* point = room != nullptr ? at(room->pointsForWaitingPlayer, 2, "draggingRoom.pointsForWaitingPlayer").get() : nullptr;
    const engine::Vector3 p = point != nullptr ? point->position() : engine::Vector3{};
    walkForTheLock(*this, point != nullptr ? &p : nullptr);
}

bool DarozurController::branchLockRoomAndCount() {
    AIRoom* room = draggingRoom.get();
    // Nothing is counted until she arrives, so the 2 seconds begin at the end of the walk.
    if (room == nullptr || !PathCompleted()) return false;
    PlayerController* player = playerOf(*this);
    // Runs once, because the subtraction below moves the value off 2.0 in the same pass. He gets
    // up, the door is shut and the light goes out; then she waits out the rest before locking.
    if (delayBetweenDialogue == 2.0f) {
        if (player != nullptr) captures::playerGetUp(*player);
        // UseObject is called only on an open door, and below only on a lit lamp, so a room
        // already shut or dark is left as it is.
        if (DynamicObject* leaf = captures::firstLeaf(*this, *room); leaf != nullptr && leaf->isOpened) leaf->UseObject(false);
        if (LightSwitch* lights = captures::switchOf(*room); lights != nullptr && lights->isOn) lights->UseObject();
    }
    delayBetweenDialogue -= captures::fixedStep();
    if (delayBetweenDialogue > 0.0f) return false;
    // The door is locked in either mood, before the split: a sweet Darozur then frees him from
    // isTrapped and goes to hold the door, a hostile one starts counting.
    if (DoorAndKeyManager* keys = DoorAndKeyManager::instance.get()) keys->SpawnRandomDoorLockKeyInRoomAndLockDoor(draggingRoom);
    if (!hostile(*this)) {
        if (player != nullptr) player->isTrapped = false;
        GoToHoldDoorPos(targetRoom(*this));
    } else {
        setState(*this, AIState::CountingTen);
    }
    return false;
}

// Empty, but describeDrags takes its address, so removing it means removing that entry too.
void DarozurController::DragPlayer() {}

void DarozurController::describeDrags(engine::TypeInfo<DarozurController>& t) {
    t.method("ChokePlayer", &DarozurController::ChokePlayer);
    t.method("PositionForDragPlayer", &DarozurController::PositionForDragPlayer);
    t.method("DragPlayerToTheRoom", &DarozurController::DragPlayerToTheRoom);
    t.method("GoLockRoomAndCount", &DarozurController::GoLockRoomAndCount);
    t.method("GoOutSideRoomAndWait", &DarozurController::GoOutSideRoomAndWait);
    t.method("KidnapFailedResetNareiAndPlayer", &DarozurController::KidnapFailedResetNareiAndPlayer);
    t.method("DragPlayer", &DarozurController::DragPlayer);
    // These names match the strings given to startSequence in ChokePlayer and
    // StartDragginToRoomAfterTriggeredTrap; rename them together.
    t.sequence("chokingPlayer", &DarozurController::chokingPlayer);
    t.sequence("startDragginToRoomAfterTriggeredTrap", &DarozurController::startDragginToRoomAfterTriggeredTrap);
}
