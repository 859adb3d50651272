// Her captures of the player: riding, the kidnap attempt, the ground strangle and the standing strangle.
#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/controller/darozur_controller_capture_helpers.hpp"
#include "game/antagonist/controller/darozur_controller_util.hpp"
#include "game/presentation/sound_manager.hpp"

using namespace darozur;

// ---- riding ----

void DarozurController::JumpAndGrab() {
    // The state is set before the back spot is looked up, so a target without one still leaves her
    // in RideOnTheBack with no new destination. branchRideOnTheBack watches the walk from here and
    // does the climbing on.
    setState(*this, AIState::RideOnTheBack);
    NPCDetectionTag* target = currentTarget.get();
    const engine::Transform* back = target != nullptr ? target->BackSpot().get() : nullptr;
    if (back != nullptr) RunToDestination(back->position());
    setStopping(*this, 0.0f);
}

// BeingRide(true) is the flag that moves branchRideOnTheBack from its approach part to its riding
// part. Without a target nothing is changed, so her agent and capsule stay as they were.
void DarozurController::DisableControllerAndAttachToPlayerBack() {
    NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr) return;
    target->BeingRide(true);
    // Her agent and capsule go off before she is placed, because from here on her position is set
    // directly on the transform and not by pathfinding.
    if (engine::NavMeshAgent* agent = playerAgent.get()) agent->setEnabled(false);
    setBodyCapsuleEnabled(false);
    // A player whose rig has no ride position leaves her where she stands: spotOf then hands back
    // her own position.
    if (PlayerController* player = target->playerController.get())
        transform().setPosition(captures::spotOf(player->playerRidePos, transform().position()));
    RotateTowardsObject(target->transform().position());
    setBool(*this, "Riding", true);
}

// Undoes the attachment but leaves the "Riding" animator bool alone; both callers here clear it
// themselves right after. Her agent and capsule come back even when the target is gone.
void DarozurController::EnableControllerAndAttachToPlayerBack() {
    // The riding branch reads a value of 1 as settled on his back, so it is zeroed here to make
    // the next ride start unsettled.
    lerpingToPos = 0.0f;
    if (NPCDetectionTag* target = currentTarget.get()) target->BeingRide(false);
    if (engine::NavMeshAgent* agent = playerAgent.get()) agent->setEnabled(true);
    setBodyCapsuleEnabled(true);
}

// Just switches the state. BeingRide stays true and her agent stays off until branchGetOffFromBack
// has finished the climb down, which relies on both.
void DarozurController::GetOffBack() {
    if (nightmare) DisapearHerSelf();
    setState(*this, AIState::GetOffFromBack);
}

// Polled while she rides or runs up to ride. It returns true after switching to FoundYou or
// starting to get off, and false otherwise, even when AtemptKidnapPlayer has just changed the
// state.
bool DarozurController::branchRideOnTheBack() {
    NPCDetectionTag* target = currentTarget.get();
    DarozurMoodController* feelings = mood.get();
    if (target == nullptr || feelings == nullptr) return false;
    const engine::Transform* back = target->BackSpot().get();
    const engine::Vector3 backAt = back != nullptr ? back->position() : transform().position();
    // Approach part. Arrival is tested before sight, so losing sight of him at the moment she
    // arrives does not call off the climb.
    if (!target->BeingRide()) {
        if (PathCompleted()) DisableControllerAndAttachToPlayerBack();
        else if (!seesTarget(*this)) {
            setState(*this, AIState::FoundYou);
            return true;
        }
        return false;
    }
    // 1. The nightmare body climbs on unseen and shows itself after a while.
    if (nightmare && turnedInvisible) {
        if (timeAfterApear > 2.0f) ShowsHerSelf();
        else timeAfterApear += captures::fixedStep();
    }
    // 2.
    RotateTowardsObject(target->transform().position());
    // A new line needs a face that is silent and allows one. Each line spoken here also draws a
    // fresh delay of 8 to 16 for the next.
    if (DarozurFacialControl* face = facial.get(); face != nullptr && !face->IsPlaying() && face->CheckIfCanSayVoice()) {
        face->PlayVoiceNumber(engine::Random::range(12, 15));
        face->delayBetweenNextVoice = engine::Random::range(8.0f, 16.0f);
    }
    // 3.
    const bool canGetOff = !target->IsCornered() && CheckBackInPath() && !target->HasBackCollided() && !target->IsInLocker();
    // 4. Deliberately no way off while her back spot cannot be reached: the timer retries.
    if (scareTimer <= 0.0f) {
        if (CanReachPath(backAt)) {
            GetOffBack();
            return true;
        }
        // A failed try costs one second. If canGetOff is false too, the next pass takes the timer
        // just under 1 and the branch below lifts it to 5.
        scareTimer = 1.0f;
    } else {
        // The timer stands still while he is in a locker. Otherwise it runs down, and a blocked
        // dismount in its last second puts it back to 5: at 0.98 with him cornered it becomes 5.0,
        // so at least four more seconds pass before the next such test.
        if (!target->IsInLocker()) scareTimer -= captures::fixedStep();
        if (!canGetOff && scareTimer < 1.0f) {
            engine::log::info("cant get off back");
            scareTimer = 5.0f;
        }
    }
    // 5. Once settled on his back.
    if (lerpingToPos < 1.0f || nightmare) return false;
    const bool exitOpen = feelings->CanExitAtemptKidnap() || feelings->CanEndExtremeMode();
    const bool askKey = target->HasKeyInHand() && IfCanAskKey();
    // Three reasons can start a capture, and they are ranked: an open exit leads to the kidnap
    // attempt, then a key in his hand to a choke, and last hide and seek to a choke with a room to
    // drag him to.
    if (!(feelings->CanDoHideAndSeek() || askKey || exitOpen)) return false;
    if (exitOpen) {
        AtemptKidnapPlayer();
        return false;
    }
    if (askKey) {
        // A null draggingRoom marks this choke as one without a room; a room left from an earlier
        // capture would otherwise still be set.
        draggingRoom = nullptr;
        ChokePlayer();
        return false;
    }
    PlayerController* player = target->playerController.get();
    engine::Ref<AIRoom> roomRef = target->GetCurrentRoom();
    // Between rooms he has no current room, so the room his position leads to is taken instead.
    // With neither, nothing starts and the next pass looks again.
    if (roomRef.get() == nullptr && player != nullptr) roomRef = player->GetOutSideRoom();
    AIRoom* room = roomRef.get();
    if (room == nullptr) return false;
    const DynamicObject* leaf = captures::firstLeaf(*room);
    // The room must have a first door with a leaf that is neither locked nor broken, and a point
    // to drag him to. He must also be standing, with room behind him and outside a locker.
    if (target->FellDown() || leaf == nullptr || leaf->isLocked || leaf->isBroken || room->pointToDrag.get() == nullptr ||
        target->IsCornered() || target->HasBackCollided() || target->IsInLocker())
        return false;
    draggingRoom = roomRef;
    // The cooldown is spent after all the tests have passed, so a refused room does not use up her
    // chance and the next pass can try again.
    feelings->SetHideAndSeekCooldown();
    ChokePlayer();
    return false;
}

// Runs the ride blend backwards, then ends the ride. The BeingRide test makes it a one-time
// finish: EnableControllerAndAttachToPlayerBack clears the flag, so later passes return at once.
bool DarozurController::branchGetOffFromBack() {
    NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr || !target->BeingRide()) return false;
    PlayerController* player = target->playerController.get();
    // At 5 per second a full blend takes 0.2 s; with a step of 0.02 s it drops by 0.1 a pass, ten
    // passes from 1 to 0. The clamp makes it end on exactly 0.
    lerpingToPos = std::max(0.0f, lerpingToPos - 5.0f * captures::fixedStep());
    const engine::Vector3 from = captures::spotOf(target->BackSpot(), transform().position());
    const engine::Vector3 to = player != nullptr ? captures::spotOf(player->playerRidePos, from) : from;
    // A blend of 1 is the ride position and 0 his back spot, so the falling value carries her off
    // him. Both ends are read anew each pass because he may be moving.
    transform().setPosition(engine::Vector3::lerp(from, to, lerpingToPos));
    RotateTowardsObject(target->transform().position());
    if (lerpingToPos > 0.0f) return false;
    if (DarozurMoodController* feelings = mood.get()) feelings->SetRidingCooldown();
    // Her agent comes back once she has reached the back spot; enabled earlier, it could compete
    // with the positions set above.
    EnableControllerAndAttachToPlayerBack();
    setBool(*this, "Riding", false);
    ScarePlayer();
    return false;
}

// ---- the holds: kidnap attempt, choke, ground strangle ----

engine::Sequence DarozurController::holdForSixChecks(bool stopQuickTimeEvent, HoldEnd& result) {
    // A counted reference is kept instead of a raw pointer because the target may vanish during a
    // wait; it is tested again after each one. The outcome goes into the caller's variable, which
    // stays alive because the caller awaits this sequence.
    engine::Ref<NPCDetectionTag> targetRef = currentTarget;
    for (int check = 0; check < 6; ++check) {
        if (targetRef.get() == nullptr) {
            result = HoldEnd::Gone;
            co_return;
        }
        // A cleared attack flag is how his escape shows. The checks fall at about 0, 0.4, 0.8,
        // 1.2, 1.6 and 2.0 s, and the hold counts as won at about 2.4 s.
        if (!targetRef->IsAttacked()) {
            result = HoldEnd::Escaped;
            co_return;
        }
        co_await engine::seconds(0.4f);
    }
    if (targetRef.get() == nullptr) {
        result = HoldEnd::Gone;
        co_return;
    }
    if (stopQuickTimeEvent) captures::stopQuickTimeEvents();
    targetRef->IsAttacked(false);
    result = HoldEnd::Held;
}

// Breaks off a hold from outside its sequence. Her own side is restored even without a target; a
// non-null player implies a non-null target, which endHold dereferences.
void DarozurController::releaseCaptureHold() {
    isChoking = false;
    NPCDetectionTag* target = currentTarget.get();
    PlayerController* player = target != nullptr ? target->playerController.get() : nullptr;
    if (target != nullptr) target->IsAttacked(false);
    if (player != nullptr) captures::endHold(*this, *player, *target);
    captures::stopQuickTimeEvents();
    captures::agentOnAndMoving(*this);
    setBodyCapsuleEnabled(true);
}

// Ends the ride before the hold begins, so that her agent is back and BeingRide is cleared. The
// cooldown is spent on the attempt itself, whether or not he escapes.
void DarozurController::AtemptKidnapPlayer() {
    if (DarozurMoodController* feelings = mood.get()) feelings->SetAtemptKidnapCooldown();
    EnableControllerAndAttachToPlayerBack();
    setBool(*this, "Riding", false);
    // Must be true before branchAtemptAtKidnap next runs: that branch takes a false isChoking as a
    // finished hold and moves on to KidnapSenpai if he can be kidnapped.
    isChoking = true;
    setState(*this, AIState::AtemptAtKidnap);
    startSequence("atemptKidnapPlayer");
}

engine::Sequence DarozurController::atemptKidnapPlayer() {
    engine::Ref<NPCDetectionTag> targetRef = currentTarget;
    NPCDetectionTag* target = targetRef.get();
    engine::Ref<PlayerController> playerRef = target != nullptr ? target->playerController : engine::Ref<PlayerController>{};
    // AtemptKidnapPlayer has already set isChoking, so it is taken back when there is no player to
    // hold.
    if (playerRef.get() == nullptr) {
        isChoking = false;
        co_return;
    }
    captures::beginHold(*this, *playerRef, *target, 20);
    playerRef->BeingChoked();
    setTrigger(*this, "Choking");
    captures::playerBodyTrigger(*playerRef, "ChokedFromBehind");
    // Tested after the waits, before either reference is used again. It captures locals of the
    // sequence, which stay alive while the sequence is suspended.
    const auto gone = [&] { return targetRef.get() == nullptr || playerRef.get() == nullptr; };
    co_await engine::seconds(0.1f);
    co_await engine::seconds(0.2f);
    if (gone()) co_return;
    HoldEnd end = HoldEnd::Gone;
    co_await holdForSixChecks(true, end);
    if (end == HoldEnd::Gone || gone()) co_return;
    if (end == HoldEnd::Escaped) {
        // The same variable is reused: letGoAtHisEscape leaves Escaped in it if it ran to its end
        // and Gone if he vanished on the way, hence the second test.
        co_await letGoAtHisEscape(end);
        if (end == HoldEnd::Gone || gone()) co_return;
        if (DarozurMoodController* feelings = mood.get()) feelings->IncreaseAngerNumber();
        captures::endHold(*this, *playerRef, *targetRef);
        draggingRoom = nullptr;
        co_return;
    }
    setStopping(*this, 0.0f);
    setTrigger(*this, "chokingEnd");
    captures::playerBodyTrigger(*playerRef, "ChokedEnd");
    co_await carryHimOff(true);
}

engine::Sequence DarozurController::letGoAtHisEscape(HoldEnd& result) {
    engine::Ref<NPCDetectionTag> targetRef = currentTarget;
    engine::Ref<PlayerController> playerRef = playerOf(*this);
    const auto gone = [&] { return targetRef.get() == nullptr || playerRef.get() == nullptr; };
    // Set to Gone first, so that each early exit below reports it without more code; Escaped is
    // written as the very last step.
    result = HoldEnd::Gone;
    if (gone()) co_return;
    setTrigger(*this, "chokingCancel");
    captures::playerBodyTrigger(*playerRef, "ChokeCancel");
    captures::eyeTrigger(*playerRef, "OpenEyes");
    co_await engine::seconds(0.1f);
    if (gone()) co_return;
    captures::eyeTrigger(*playerRef, "ForceOpen");
    co_await engine::nextFrame();
    co_await engine::seconds(0.5f);
    if (gone()) co_return;
    setStopping(*this, 0.0f);
    setStopping(*this, 1.0f);
    // She is back on the hunt in FoundYou, but with 5 on the attack timer, so that he gets a head
    // start.
    timeBeforeNextAttack = 5.0f;
    setState(*this, AIState::FoundYou);
    result = HoldEnd::Escaped;
}

// Shared end of the kidnap attempt and the ground strangle. About 2.1 s pass before the drop pose
// and 0.1 s more before he is taken; if he vanishes meanwhile, nothing is counted.
engine::Sequence DarozurController::carryHimOff(bool dropPose) {
    engine::Ref<PlayerController> playerRef = playerOf(*this);
    co_await engine::seconds(2.0f);
    co_await engine::seconds(0.1f);
    if (playerRef.get() == nullptr) co_return;
    if (dropPose) captures::playerBodyTrigger(*playerRef, "ChangeToNormalDrop");
    co_await engine::seconds(0.1f);
    if (playerRef.get() == nullptr) co_return;
    // This releases branchAtemptAtKidnap, which moves her to KidnapSenpai as soon as
    // canBeKidnapped is true as well.
    isChoking = false;
    playerRef->numberOfTimesKidnapped += 1;
    playerRef->DropKeyAndGetKidnapped();
    co_await engine::nextFrame();
}

// Waits for two signs: the hold's sequence has cleared isChoking, and the player is marked as
// ready to be kidnapped. Until then the state stays put.
bool DarozurController::branchAtemptAtKidnap() {
    const PlayerController* player = playerOf(*this);
    if (!isChoking && player != nullptr && player->canBeKidnapped) setState(*this, AIState::KidnapSenpai);
    return false;
}

void DarozurController::KidnapSenpai() { setState(*this, AIState::KidnapSenpai); }

bool DarozurController::branchKidnapSenpai() {
    haltAgent(*this);
    RotateTowardsObject(targetAt(*this));
    isActive = false;
    return false;
}

void DarozurController::StranglingOnTheGround() { startSequence("stranglingOnTheGround"); }

engine::Sequence DarozurController::stranglingOnTheGround() {
    engine::Ref<NPCDetectionTag> targetRef = currentTarget;
    NPCDetectionTag* target = targetRef.get();
    engine::Ref<PlayerController> playerRef = target != nullptr ? target->playerController : engine::Ref<PlayerController>{};
    if (playerRef.get() == nullptr) co_return;
    const auto gone = [&] { return targetRef.get() == nullptr || playerRef.get() == nullptr; };
    isStabbedOnTheGroundToDeath = false;
    engine::log::info("strangling started");
    if (engine::NavMeshAgent* agent = playerAgent.get()) {
        // The agent may already be off, and the stop is given just to an enabled one. It is then
        // disabled because the loop below moves her by transform.
        if (agent->enabled()) agent->setIsStopped(true);
        agent->setEnabled(false);
    }
    setBodyCapsuleEnabled(false);
    RotateTowardsObjectForward(playerRef->transform().forward());
    setTrigger(*this, "stranglePlayer");
    captures::playerBodyTrigger(*playerRef, "strangled");
    // A third of a second from his front spot onto him.
    for (float blend = 0.0f; blend < 1.0f;) {
        // At 3 per second and a step of 0.02 s the blend grows by 0.06, so it takes 17 passes. The
        // clamp turns the last 1.02 into exactly 1, which places her on the end point and leaves
        // the loop without another wait.
        blend = std::min(1.0f, blend + 3.0f * captures::fixedStep());
        const engine::Vector3 from = captures::spotOf(playerRef->frontSpot, transform().position());
        // Both spots are read anew each step, so she stays with him if he shifts. Without a
        // sitting spot she stays at the front one.
        transform().setPosition(engine::Vector3::lerp(from, captures::spotOf(playerRef->playerSitOnPos, from), blend));
        if (blend >= 1.0f) break;
        co_await engine::physicsStep();
        if (gone()) co_return;
    }
    isChoking = true;
    setState(*this, AIState::AtemptAtKidnap);
    captures::beginHold(*this, *playerRef, *targetRef, 20);
    playerRef->BeingHoldedDown(true);
    co_await engine::seconds(0.1f);
    co_await engine::seconds(0.2f);
    if (gone()) co_return;
    HoldEnd end = HoldEnd::Gone;
    // Passing false leaves the quick time events running when the hold is won, unlike in the
    // kidnap attempt.
    co_await holdForSixChecks(false, end);
    if (end == HoldEnd::Gone || gone()) co_return;
    // Struggling only shortens the hold: the kidnap follows either way.
    setStopping(*this, 0.0f);
    co_await carryHimOff(false);
}

void DarozurController::GoOnAndStrangleStanding() {
    NPCDetectionTag* target = currentTarget.get();
    PlayerController* player = target != nullptr ? target->playerController.get() : nullptr;
    DarozurAI* mind = aI.get();
    if (player == nullptr || mind == nullptr) return;
    // When this test holds, he is turned to her and the front spot must exist and be reachable
    // before anything is committed. Otherwise the sequence itself makes the checks on the spot.
    if (mind->playerLookingAt()) {
        captures::facePlayerToHer(*player, *this, false);
        engine::Vector3 spot;
        if (!captures::frontSpot(*player, spot) || !CanReachPath(spot)) return;
    }
    player->DropBook();
    startSequence("stranglingStanding");
}

engine::Sequence DarozurController::stranglingStanding() {
    engine::Ref<NPCDetectionTag> targetRef = currentTarget;
    NPCDetectionTag* target = targetRef.get();
    PlayerController* player = target != nullptr ? target->playerController.get() : nullptr;
    engine::Vector3 spot;
    if (player == nullptr || !captures::frontSpot(*player, spot)) co_return;
    engine::Ref<PlayerController> playerRef = player;

    // Both sides are marked as busy before the walk, so each way out has to clear both flags
    // again.
    target->InAction(true);
    inAction = true;
    captures::facePlayerToHer(*player, *this, true);
    PatrolToDestination(spot);
    RotateTowardsObjectForward(player->transform().forward());
    const engine::NavMeshAgent* walking = playerAgent.get();
    // Compares the agent's destination with the wanted spot to see whether the goal was taken. A
    // destination 0.2 away is accepted; one 0.5 away, or no agent at all, backs out, clearing both
    // flags and unfreezing his movement.
    if (walking != nullptr && engine::Vector3::distance(walking->destination(), spot) <= 0.3f) {
        setState(*this, AIState::StandingChoking);
    } else {
        inAction = false;
        engine::log::error("error in pathfinding");
        target->InAction(false);
        if (CameraMotionController* rig = player->cameraMotionController.get()) rig->UnFreezeMovement();
        engine::log::info("strangling ended");
        co_return;
    }
    while (!PathCompleted()) {
        co_await engine::nextFrame();
        if (targetRef.get() == nullptr || playerRef.get() == nullptr) co_return;
    }
    if (engine::NavMeshAgent* agent = playerAgent.get()) {
        agent->setIsStopped(true);
        agent->setEnabled(false);
    }
    setBodyCapsuleEnabled(false);
    // The spot is read again because the one taken before the walk may be out of date. Her agent
    // is off by now, so it does not steer her away from it.
    if (captures::frontSpot(*playerRef, spot)) transform().setPosition(spot);
    captures::facePlayerToHer(*playerRef, *this, true);
    setBool(*this, "StandingStrangle", true);
    captures::playerBodyTrigger(*playerRef, "StandingStrangle");
    if (CameraMotionController* rig = playerRef->cameraMotionController.get()) rig->isFollowingPlayerHead = true;
    co_await engine::seconds(0.5f);
    if (targetRef.get() == nullptr || playerRef.get() == nullptr) co_return;

    captures::setEyeStrangled(*playerRef, true);
    playerRef->BeingHoldedDown(true);
    int tick = 0;

    // The hold lets go of her body and the player's pose.
    const auto releaseHold = [this, &playerRef]() {
        // Restores bodies and poses but not the attack and action flags, which both users of this
        // lambda clear themselves.
        if (CameraMotionController* rig = playerRef->cameraMotionController.get()) rig->isFollowingPlayerHead = false;
        captures::agentOnAndMoving(*this);
        setBodyCapsuleEnabled(true);
        setBool(*this, "StandingStrangle", false);
        captures::playerBodyTrigger(*playerRef, "EndStrangleLoop");
    };
    // The player got free (or the hold was broken off): she is knocked back.
    const auto release = [this, &targetRef, &playerRef, &releaseHold]() {
        // Acts while she is still in StandingChoking; if something else has changed the state,
        // that code owns the clean-up and this just logs.
        if (state(*this) == AIState::StandingChoking) {
            captures::setEyeStrangled(*playerRef, false);
            targetRef->IsAttacked(false);
            inAction = false;
            targetRef->InAction(false);
            releaseHold();
            isPushedDown = false;
            // Control and the shove are for a living player. At zero health the hold is still
            // undone, but he does not get up.
            if (targetRef->CheckHealth() > 0.0f) {
                DropStolenKey();
                captures::playerControlBack(*playerRef);
                GetsPushedDown(true);
            }
        }
        engine::log::info("strangling ended");
    };
    // True when the check ends the hold.
    const auto check = [this, &targetRef, &playerRef, &release]() {
        if (!targetRef->IsAttacked() || playerRef->IsDead()) {
            release();
            return true;
        }
        // The hold ends while the last point of health is still there, so that the ending is
        // chosen here: 1.5 goes on, 1.0 gives 0 and ends it.
        if (targetRef->CheckHealth() - 1.0f > 0.0f) return false;
        const DarozurMoodController* feelings = mood.get();
        // With a token left she spares him, otherwise she kills him. A missing mood controller
        // counts as no tokens. His eyes keep the strangled pose in the killing case.
        const bool tokensLeft = feelings != nullptr && feelings->mercyTokens > 0;
        if (tokensLeft) captures::setEyeStrangled(*playerRef, false);
        targetRef->IsAttacked(false);
        targetRef->InAction(false);
        inAction = false;
        captures::agentOnAndMoving(*this);
        captures::stopQuickTimeEvents();
        if (!tokensLeft) {
            KillPlayerFromFront(KillType::StrangleChoke, false, false);
            return true;
        }
        setBool(*this, "StandingStrangle", false);
        captures::playerBodyTrigger(*playerRef, "EndStrangleLoop");
        timeBeforeNextAttack = 2.0f;
        SparedByMercy(1.0f, false);
        return true;
    };

    // Tested once before the first round, so a hold that is already broken, or health already at 1
    // or less, ends without any tick damage.
    if (check()) co_return;
    while (true) {
        co_await engine::seconds(0.1f);
        if (targetRef.get() == nullptr || playerRef.get() == nullptr) co_return;
        // Tested ahead of the damage, so an escape during the wait costs him nothing more. The
        // check at the end of the round then sees the health after the damage.
        if (!targetRef->IsAttacked()) {
            release();
            co_return;
        }
        // Rounds are about 0.1 s, so this comes up at once and then about every 1.5 s. The choke
        // sound plays each time, the laugh just when her voice delay is exactly 0.
        if (tick % 15 == 0) {
            DarozurFacialControl* face = facial.get();
            if (face != nullptr && face->delayBetweenNextVoice == 0.0f) {
                face->delayBetweenNextVoice = engine::Random::range(4.0f, 6.0f);
                face->PlayRandomLaugh();
            }
            if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayChokeSound();
        }
        ++tick;
        playerRef->ApplyTickDamage(1.0f);
        DarozurMoodController* feelings = mood.get();
        if (feelings != nullptr && feelings->timeSinceTurnedYangire <= 0.0f) {
            // Her hostile spell ran out while she held him: she lets go and shoves him down.
            captures::setEyeStrangled(*playerRef, false);
            inAction = false;
            targetRef->IsAttacked(false);
            targetRef->InAction(false);
            releaseHold();
            isPushedDown = false;
            captures::stopQuickTimeEvents();
            timeBeforeNextAttack = 2.0f;
            PushPlayerDown(false);
            captures::playerControlBack(*playerRef);
            co_return;
        }
        // One is taken per round, not per second. If nothing else changes it, a value of 10
        // reaches 0 in the tenth round and she lets go in the eleventh, about 1.1 s in. For a
        // permanent spell it is not reduced here.
        if (feelings != nullptr && !feelings->isPermYangire) feelings->timeSinceTurnedYangire -= 1.0f;
        if (check()) co_return;
    }
}

// Just keeps her facing him while he is marked as in action; the walk, damage and release all
// belong to stranglingStanding.
bool DarozurController::branchStandingChoking() {
    NPCDetectionTag* target = currentTarget.get();
    if (target != nullptr && target->InAction()) RotateTowardsObject(target->transform().position());
    return false;
}

// Clears isAttacking when the target is gone or no longer held. During a running hold it does
// nothing, so an early call does not cut the attack short.
void DarozurController::StopStrangling() {
    NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr || !target->IsAttacked()) isAttacking = false;
}

engine::Sequence DarozurController::stopStrangling() {
    co_await untilTargetFree();
    StopStrangling();
}

// The sequence names registered here are the strings that startSequence is given above, such as
// "stranglingStanding"; a rename has to change both places, and the compiler does not notice a
// mismatch.
void DarozurController::describeCaptures(engine::TypeInfo<DarozurController>& t) {
    t.method("JumpAndGrab", &DarozurController::JumpAndGrab);
    t.method("DisableControllerAndAttachToPlayerBack", &DarozurController::DisableControllerAndAttachToPlayerBack);
    t.method("GetOffBack", &DarozurController::GetOffBack);
    t.method("AtemptKidnapPlayer", &DarozurController::AtemptKidnapPlayer);
    t.method("KidnapSenpai", &DarozurController::KidnapSenpai);
    t.sequence("atemptKidnapPlayer", &DarozurController::atemptKidnapPlayer);
    t.sequence("stranglingOnTheGround", &DarozurController::stranglingOnTheGround);
    t.method("GoOnAndStrangleStanding", &DarozurController::GoOnAndStrangleStanding);
    t.method("StopStrangling", &DarozurController::StopStrangling);
    t.sequence("stranglingStanding", &DarozurController::stranglingStanding);
    t.sequence("stopStrangling", &DarozurController::stopStrangling);
}
