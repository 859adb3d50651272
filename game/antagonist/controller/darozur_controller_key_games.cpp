// Her key games: teasing with a key she holds, the waiting room, key tricks, real and fake offers, the key
// struggle, asking for the player's key and the sweet persona's key gift.
#include <algorithm>
#include <vector>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/character_controller.hpp"
#include "game/antagonist/controller/darozur_controller_util.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/electricity.hpp"

using namespace darozur;

namespace {

/// The exit key's id; under the office rule she never gives it back.
constexpr int kExitKeyId = 10;
/// The registry room's key, which she never asks for.
constexpr int kRegistryKeyId = 11;

// Step by which the timers in this code advance. Their limits are real seconds only as long as
// each branch runs once per fixed step.
float keyGamesStep() { return engine::Time::fixedDeltaTime(); }

// A missing facial control counts as not being allowed to speak. sayWithDelay relies on that when
// it dereferences the pointer without another check.
bool keyGamesMaySpeak(DarozurController& her) {
    DarozurFacialControl* face = her.facial.get();
    return face != nullptr && face->CheckIfCanSayVoice();
}

/// When she may speak: sets the voice delay, then says the line.
template <typename Line>
void sayWithDelay(DarozurController& her, float delay, Line line) {
    if (!keyGamesMaySpeak(her)) return;
    DarozurFacialControl* face = her.facial.get();
    face->delayBetweenNextVoice = delay;
    line(*face);
}

void randomLaugh(DarozurController& her) {
    if (DarozurFacialControl* face = her.facial.get()) face->PlayRandomLaugh();
}

void showObject(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

void keyGamesSetUpdateRotation(DarozurController& her, bool on) {
    if (engine::NavMeshAgent* agent = her.playerAgent.get()) agent->setUpdateRotation(on);
}

void keyGamesFaceTarget(DarozurController& her) { her.RotateTowardsObject(targetAt(her)); }

/// The copy in her hand has not been taken: its renderer is still on.
bool copyInHand(const DarozurController& her) {
    // Not the opposite of copyTaken: with no renderer reference both are false. The offer branches
    // then neither run their clock nor finish the hand-over.
    const engine::MeshRenderer* renderer = her.keyRenderer.get();
    return renderer != nullptr && renderer->enabled();
}

/// The player has taken the copy: taking it switched its renderer off.
bool copyTaken(const DarozurController& her) {
    const engine::MeshRenderer* renderer = her.keyRenderer.get();
    return renderer != nullptr && !renderer->enabled();
}

void showCopy(DarozurController& her) {
    // The hand copy and keyObj stand in for each other: the copy is shown while she dangles or
    // offers, keyObj while she runs off with the key. Whoever shows one hides the other. The tease
    // handlers call this on every tick, not just once.
    her.SpawnKeyInNareiHandForTease();
    showObject(her.keyObj, false);
}

// Clearing keyRenderer along with the gift makes copyInHand and copyTaken both false, so a
// hand-over that has been dealt with can't be handled again on the next tick.
void destroyCopy(DarozurController& her) {
    if (engine::GameObject* gift = her.spawnedGift.get()) engine::destroy(*gift);
    her.spawnedGift = {};
    her.keyRenderer = {};
}

// An empty stolenKey is also a signal: branchTeasePlayerWithKey breaks off to FoundYou when it
// finds none, and the waiting room no longer shows a new copy.
void destroyStolenKey(DarozurController& her) {
    if (engine::GameObject* key = her.stolenKey.get()) engine::destroy(*key);
    her.stolenKey = {};
}

/// The end of every key hand-over or drop: her dangle ends and she turns by herself again.
void keyGamesKeyDropFinish(DarozurController& her) {
    // This leaves her state alone. Callers switch to Dialogue right after it, so
    // stateBeforeDialogue is already FoundYou by the time the dialogue starts.
    setBool(her, "TeasingKey", false);
    setTrigger(her, "KeyTakenOrDropped");
    keyGamesSetUpdateRotation(her, true);
    if (DarozurAI* mind = her.aI.get()) {
        mind->helpingType = HelpType::None;
        mind->stateBeforeDialogue = AIState::FoundYou;
    }
}

/// The office rule: she holds the exit key and her mood sends her to wait by the office.
bool officeRule(DarozurController& her) {
    DarozurMoodController* feelings = her.mood.get();
    return her.stolenKeyId == kExitKeyId && feelings != nullptr && feelings->CanGoToOfficeAndWait();
}

/// Where the teasing leads: the room's point, or the exit point under the office rule.
engine::Vector3 teaseGoal(DarozurController& her) {
    // Falls back step by step: the exit point, then the helping room's point, then her own
    // position. In the last case the distance to the goal is 0, so branchTeasePlayerWithKey counts
    // her as arrived once her path is completed. The goal is worked out anew on each call, so it
    // moves if the office rule starts or stops holding in mid-tease.
    if (officeRule(her)) {
        const DoorAndKeyManager* keys = DoorAndKeyManager::instance.get();
        if (const engine::Transform* exit = keys != nullptr ? keys->exitRoomPoint.get() : nullptr) return exit->position();
    }
    const AIRoom* room = her.helpingRoom.get();
    if (const Waypoint* point = room != nullptr ? room->roomPoint.get() : nullptr) return point->transform().position();
    return her.transform().position();
}

/// She sees him: in her view cone, within sight distance, and her sight ray reaches him.
bool seesHim(DarozurController& her) {
    DarozurAI* mind = her.aI.get();
    return mind != nullptr && her.isInNpcFOV(her.currentTarget) && her.isInSeeDistance(her.currentTarget) &&
           mind->PlayerCanDetectAI(her.currentTarget);
}

bool keyGamesTargetHoldsKey(DarozurController& her) {
    NPCDetectionTag* target = her.currentTarget.get();
    return target != nullptr && target->HasKeyInHand();
}

void setTeaseState(DarozurController& her, TeaseKeyState value) {
    if (DarozurAI* mind = her.aI.get()) mind->teaseKeyState = value;
}

/// Her dangle starts from the first hand position.
void startDangle(DarozurController& her) {
    // dangleAtHim calls this on every tick, so without this test the trick would be set back to 0
    // again and again, undoing what switchKeyPositionRandom chose. A prevTrick of -1 means that no
    // earlier position has to be avoided.
    if (getBool(her, "TeasingKey")) return;
    her.currentTrick = 0.0f;
    her.prevTrick = -1.0f;
    if (engine::Animator* animator = her.anim.get()) animator->setInt("KeyTrickNumber", 0);
    setBool(her, "TeasingKey", true);
}

/// She stands and dangles the key at him, with a tease line when she may speak.
void dangleAtHim(DarozurController& her) {
    sayWithDelay(her, 4.0f, [](DarozurFacialControl& face) { face.PlayTeaseKey(); });
    haltAgent(her);
    startDangle(her);
    keyGamesFaceTarget(her);
}

/// After 1 s of running after him she taunts him for not taking the key.
void tauntWhileChasing(DarozurController& her) {
    // The time carries over from one chase to the next until teaseAtPlace zeroes it, so a second
    // short chase can bring the taunt at once.
    her.timeNareiChasing += keyGamesStep();
    if (her.timeNareiChasing > 1.0f)
        sayWithDelay(her, 4.0f, [](DarozurFacialControl& face) { face.PlayTeaseNotTakeKey(); });
}

/// Past 50 s of teasing she offers the key back; the exit key under the office rule never.
void teaseGiveUpTest(DarozurController& her, float voiceDelay) {
    // Holds off while a voice is playing, so the offer doesn't cut into a line. The offer itself
    // doesn't depend on the line: if sayWithDelay stays silent, OffersKeyBack still runs.
    DarozurMoodController* feelings = her.mood.get();
    if (feelings == nullptr || feelings->timeSinceKeyTeaseMode <= 50.0f || voicePlaying(her)) return;
    if (officeRule(her)) {
        // Restarting the clock puts off the next test by another 50 s instead of repeating it on
        // every tick.
        feelings->timeSinceKeyTeaseMode = 0.0f;
        return;
    }
    sayWithDelay(her, voiceDelay, [](DarozurFacialControl& face) { face.PlayTeaseTakeKey(); });
    her.OffersKeyBack();
}

// ---- the tease, one handler per TeaseKeyState for when he is within 6 m ----

void teaseAtPlace(DarozurController& her) {
    if (targetInLocker(her)) {
        haltAgent(her);
        return;
    }
    // He has come close: she says she caught him and runs off to the room with the key.
    sayWithDelay(her, 4.0f, [](DarozurFacialControl& face) { face.PlayTeaseKeyCatch(); });
    // Swaps the dangled copy for keyObj before she runs; showCopy reverses this when she dangles
    // again.
    showObject(her.spawnedGift, false);
    showObject(her.keyObj, true);
    setBool(her, "TeasingKey", false);
    resumeAgent(her);
    her.timeNareiChasing = 0.0f;
    her.ChaseToDestination(teaseGoal(her));
    setTeaseState(her, TeaseKeyState::RunAwayFromPlayer);
    // A stopping distance of 2 m may be left from a chase. With it she could halt outside the 1 m
    // that branchTeasePlayerWithKey asks for as arrival, so it goes back to 0 for the run.
    setStopping(her, 0.0f);
    her.followUpTimer = 0.0f;
}

void teaseWithWallBetween(DarozurController& her) {
    if (targetInLocker(her)) {
        haltAgent(her);
        return;
    }
    setStopping(her, 2.0f);
    showCopy(her);
    // Unseen, she isn't halted and keeps the run towards him that chaseHimTeasing began.
    // followUpTimer pauses without being reset, so the 5 s below are the total time she has seen
    // him, not one unbroken stretch.
    if (!seesTarget(her)) return;
    dangleAtHim(her);
    her.followUpTimer = std::min(5.0f, her.followUpTimer + keyGamesStep());
    // The new state takes effect on the next tick: if he is still within 6 m, teaseAtPlace then
    // sends her off to the room. Two spells of sight of 2 s and 3 s are enough to get here.
    if (her.followUpTimer >= 5.0f) setTeaseState(her, TeaseKeyState::TeasingAtPlace);
    teaseGiveUpTest(her, 4.0f);
}

// Running away to the room, or running to him: she keeps running until the distance rules change it.
void teaseRunningAway(DarozurController&) {}
// Being empty, it leaves the destination of the last chase in force. Beyond 6 m
// branchTeasePlayerWithKey calls teaseFromAfar instead, and arrival at the goal is tested before
// either.
void teaseRunningToHim(DarozurController&) {}

void teaseWithin6m(DarozurController& her, TeaseKeyState state) {
    switch (state) {
        case TeaseKeyState::RunAwayFromPlayer: teaseRunningAway(her); return;
        case TeaseKeyState::RunToPlayer: teaseRunningToHim(her); return;
        case TeaseKeyState::TeasingAtPlace: teaseAtPlace(her); return;
        case TeaseKeyState::HaveWallBetween: teaseWithWallBetween(her); return;
    }
}

/// She runs after him with the key shown, taunting him, and stops 2 m short.
void chaseHimTeasing(DarozurController& her, TeaseKeyState teaseState) {
    tauntWhileChasing(her);
    her.ChaseToDestination(targetAt(her));
    setStopping(her, 2.0f);
    setTeaseState(her, teaseState);
    // Zeroed on every tick of the chase, so the half second in teaseFromAfar starts from nothing
    // once she sees him again.
    her.followUpTimer = 0.0f;
}

/// Beyond 10 m while she dangles the key: she runs to him.
void teaseRunToHim(DarozurController& her) {
    // Runs once per chase: it sets RunToPlayer, and the caller's test asks for TeasingAtPlace, so
    // the next tick beyond 10 m goes to teaseFromAfar. Switching TeasingKey off lets startDangle
    // begin afresh from position 0 when she stops.
    showCopy(her);
    setBool(her, "TeasingKey", false);
    resumeAgent(her);
    chaseHimTeasing(her, TeaseKeyState::RunToPlayer);
}

/// Between 6 and 10 m (or beyond 10 while not dangling): seen for half a second she stops and dangles;
/// unseen she follows him round the wall between them.
void teaseFromAfar(DarozurController& her) {
    showCopy(her);
    if (seesTarget(her) || targetInLocker(her)) {
        // At a step of 0.02 s this takes about 25 ticks. A larger value left from
        // teaseWithWallBetween, such as 3 s, is kept and skips the wait.
        if (her.followUpTimer < 0.5f) her.followUpTimer = std::min(0.5f, her.followUpTimer + keyGamesStep());
        if (her.followUpTimer < 0.5f) return;
        dangleAtHim(her);
        // With this state set, his coming within 6 m makes teaseAtPlace run, and she flees with
        // the key. It is set before teaseGiveUpTest, which may move her on to the offer.
        setTeaseState(her, TeaseKeyState::TeasingAtPlace);
        teaseGiveUpTest(her, 2.0f);
        return;
    }
    chaseHimTeasing(her, TeaseKeyState::HaveWallBetween);
}

/// The copy was taken from her offer, real or fake: the key is his.
void offerTaken(DarozurController& her) {
    // Shared by branchOffersKeyBack and branchFakeOfferKey. The stolen key goes together with the
    // copy so that none stays with her, and both are gone before she enters Dialogue.
    destroyStolenKey(her);
    destroyCopy(her);
    randomLaugh(her);
    DarozurMoodController* feelings = her.mood.get();
    if (feelings != nullptr) feelings->SetGiveMeKey();
    keyGamesKeyDropFinish(her);
    setState(her, AIState::Dialogue);
    if (feelings != nullptr) feelings->SetCanStealKeyFromPlayer();
}

/// Her attack after the request: she walks at him with the chosen steal and slide settings.
void attackAfterRequest(DarozurController& her, bool steal) {
    // The two outcomes differ in the mood settings: without steal her anger rises and steal mode
    // is switched off, with steal the anger stays as it is and steal mode is on. The slide is
    // allowed in both. An old stalk point is dropped before she enters Attacking.
    DarozurMoodController* feelings = her.mood.get();
    if (feelings != nullptr) {
        feelings->SetDelayBetweenMercy();
        if (!steal) feelings->IncreaseAngerNumber();
        feelings->activateStealMode = steal;
        feelings->canSlideAttack = true;
    }
    DarozurAI* mind = her.aI.get();
    if (mind != nullptr) mind->chosenStalkPoint = {};
    setState(her, AIState::Attacking);
    if (NPCDetectionTag* target = her.currentTarget.get()) her.attackTarget = &target->gameObject();
    her.PatrolToDestination(targetAt(her));
}

PlayerController* keyGamesTargetPlayer(DarozurController& her) {
    NPCDetectionTag* target = her.currentTarget.get();
    return target != nullptr ? target->playerController.get() : nullptr;
}

// With freeze set, someone has to release him later. In the key struggle that is stealingKey when
// it finds no path, or releaseKeyStruggle when the approach is broken off.
void facePlayerToHer(PlayerController& player, DarozurController& her, bool freeze) {
    if (CameraMotionController* rig = player.cameraMotionController.get()) rig->RotatePlayerToFaceEnemy(freeze, &her.transform());
}

void followPlayerHead(PlayerController& player, bool on) {
    if (CameraMotionController* rig = player.cameraMotionController.get()) rig->isFollowingPlayerHead = on;
}

}  // namespace

// ---- taking the key he dropped ----

void DarozurController::YourKey() {
    // This timer doubles as her pause over the dropped key, so it has to start at 0 for
    // branchYourKey to count the full 2 s.
    delayBetweenNextInteract = 0.0f;
    setState(*this, AIState::YourKey);
}

bool DarozurController::branchYourKey() {
    if (!PathCompleted()) return false;
    keyGamesFaceTarget(*this);
    haltAgent(*this);
    delayBetweenNextInteract += keyGamesStep();
    // Counts only on ticks when her path is completed. If the path opens again in between, the
    // time already counted is kept.
    if (delayBetweenNextInteract <= 2.0f) return false;
    delayBetweenNextInteract = 0.0f;
    showObject(keyObj, false);
    TeaseTheKeyForPlayer();
    return false;
}

// ---- teasing ----

void DarozurController::TeaseTheKeyForPlayer() {
    dontLookForced = false;
    if (DarozurMoodController* feelings = mood.get()) feelings->timeSinceKeyTeaseMode = 0.0f;
    DoorAndKeyManager* keys = DoorAndKeyManager::instance.get();
    NPCDetectionTag* target = currentTarget.get();
    helpingRoom = keys != nullptr ? keys->GetRoomToHideKey(target != nullptr ? target->GetFloorTag() : engine::Ref<CustomTag>{})
                                  : engine::Ref<AIRoom>{};
    const AIRoom* room = helpingRoom.get();
    // Leaving here keeps her current state, though helpingRoom and the tease clock have already
    // changed. From branchYourKey this means another try after a further 2 s, as that branch has
    // just zeroed its timer.
    if (room == nullptr || room->pointTowards.get() == nullptr) return;
    resumeAgent(*this);
    setStopping(*this, 0.0f);
    setTeaseState(*this, TeaseKeyState::TeasingAtPlace);
    setState(*this, AIState::TeasePlayerWithKey);
    RunToDestination(teaseGoal(*this));
}

// The tests run in order of priority and the first that holds ends the tick: key gone, he holds a
// key in her sight, arrival at the goal, a door in the way, and last his distance. Moving the
// distance rules up would keep her from noticing arrival or opening doors while he is far off.
bool DarozurController::branchTeasePlayerWithKey() {
    DarozurAI* mind = aI.get();
    if (mind == nullptr) return true;
    if (stolenKey.get() == nullptr) {
        showObject(keyObj, false);
        setBool(*this, "TeasingKey", false);
        setState(*this, AIState::FoundYou);
        setStopping(*this, 1.0f);
        resumeAgent(*this);
        SetDestinationOnly(targetAt(*this));
        return true;
    }
    if (keyGamesTargetHoldsKey(*this) && seesHim(*this)) {
        DropKey();
        return true;
    }
    // A completed path isn't enough, because during a chase her destination is the player. The
    // distance to teaseGoal tells arrival at the room or exit from merely having caught up with
    // him.
    if (PathCompleted() && engine::Vector3::distance(transform().position(), teaseGoal(*this)) <= 1.0f) {
        setStopping(*this, 0.0f);
        showObject(spawnedGift, false);
        showObject(keyObj, true);
        if (officeRule(*this)) GoToFinalTeasingExitSpot();
        else GoToTeasingWaitSpotInRoom();
        return true;
    }
    playerInteractedDoor = mind->DetectDoor(false);
    if (IsDoorCanBeInteracted(playerInteractedDoor)) {
        setStopping(*this, 0.0f);
        RunDoorCheckUp(playerInteractedDoor);
        return true;
    }
    // For example, at 12 m she runs to him if she was TeasingAtPlace, but in another tease state
    // teaseFromAfar handles it. 8 m goes to teaseFromAfar in every state, and exactly 6 m counts
    // as near.
    const float distance = GetDistanceBetweenPlayer();
    if (distance > 10.0f && mind->teaseKeyState == TeaseKeyState::TeasingAtPlace) {
        teaseRunToHim(*this);
        return true;
    }
    if (distance > 6.0f) {
        teaseFromAfar(*this);
        return true;
    }
    teaseWithin6m(*this, mind->teaseKeyState);
    return true;
}

// Nothing enters it; she only stands.
bool DarozurController::branchTeaseHidePosition() { return false; }

// ---- the waiting room ----

void DarozurController::GoToTeasingWaitSpotInRoom() {
    const AIRoom* room = helpingRoom.get();
    const engine::Transform* spot = room != nullptr ? room->pointToDrag.get() : nullptr;
    if (spot == nullptr) {
        // A room without its drag point: she waits at the point she teased towards instead.
        engine::log::warning("no drag point in the key room, waiting at the room point");
        GoToTeasingWaitSpotInRoom(teaseGoal(*this));
    } else {
        GoToTeasingWaitSpotInRoom(spot->position());
    }
    // Set after the overload has given the destination, so it covers both the drag point and the
    // fallback.
    setStopping(*this, 0.0f);
}

// Starts both clocks of branchWaitForPlayerToComeInside: 4 s of patience when she can't see him,
// and the time since the offer, which ends the wait past 20 s.
void DarozurController::GoToTeasingWaitSpotInRoom(engine::Vector3 point) {
    timeBeforeAIStartsToAttract = 4.0f;
    if (DarozurMoodController* feelings = mood.get()) feelings->timeSinceOfferKey = 0.0f;
    ChaseToDestination(point);
    setState(*this, AIState::WaitForPlayerToComeInside);
}

void DarozurController::GoToFinalTeasingExitSpot() {
    if (DarozurMoodController* feelings = mood.get()) feelings->timeSinceOfferKey = 0.0f;
    const DoorAndKeyManager* keys = DoorAndKeyManager::instance.get();
    const engine::Transform* exit = keys != nullptr ? keys->exitRoomPointFinal.get() : nullptr;
    // Without a final exit point she goes to teaseGoal, which under the office rule is the first
    // exit point if there is one.
    ChaseToDestination(exit != nullptr ? exit->position() : teaseGoal(*this));
    setStopping(*this, 0.0f);
    setState(*this, AIState::WaitForPlayerToCloseCloseToExit);
}

bool DarozurController::branchWaitForPlayerToComeInside() {
    // The stolenKey test keeps this to the time she still has a key to drop; once it is destroyed,
    // the wait goes on to the copy tests below.
    if (keyGamesTargetHoldsKey(*this) && seesHim(*this) && stolenKey.get() != nullptr) {
        DropKey();
        return true;
    }
    if (PathCompleted()) {
        if (stolenKey.get() != nullptr) showCopy(*this);
        haltAgent(*this);
        setBool(*this, "TeasingKey", true);
        keyGamesFaceTarget(*this);
        if (seesHim(*this)) {
            // Patience refills at the rate it drains, up to 4 s. After 3 s out of sight and 1 s in
            // sight, 2 s are left. It stands still while she is on her way.
            timeBeforeAIStartsToAttract = std::min(4.0f, timeBeforeAIStartsToAttract + keyGamesStep());
        } else {
            timeBeforeAIStartsToAttract -= keyGamesStep();
            if (timeBeforeAIStartsToAttract <= 0.0f) timeBeforeAIStartsToAttract = 0.0f;
        }
    } else {
        resumeAgent(*this);
        setBool(*this, "TeasingKey", false);
    }
    DarozurMoodController* feelings = mood.get();
    if (copyInHand(*this)) {
        // Runs whenever a copy with its renderer on exists, even if she hasn't arrived yet.
        // SwitchKeyPositionRandom adds 3 s per trick, so after four tricks little more than 8 s of
        // waiting reach the limit of 20 s.
        if (feelings != nullptr) feelings->timeSinceOfferKey += keyGamesStep();
        const bool waitedLong = feelings != nullptr && feelings->timeSinceOfferKey > 20.0f;
        const bool lostHim = timeBeforeAIStartsToAttract <= 0.0f;
        if (!waitedLong && !lostHim) return false;
        // The copy is the key that gets dropped, so the stolen one behind it is removed and a
        // single key remains.
        destroyStolenKey(*this);
        DropSpawnedGift();
        setBool(*this, "TeasingKey", false);
        setTrigger(*this, "KeyTakenOrDropped");
        keyGamesSetUpdateRotation(*this, true);
        DarozurAI* mind = aI.get();
        // Losing him is tested first, so it wins when both limits are passed: she goes after him
        // at once, while the long wait ends in a laugh and Dialogue.
        if (lostHim) {
            if (DarozurFacialControl* face = facial.get()) face->PlayVoiceNumber(10);
            if (mind != nullptr) mind->helpingType = HelpType::None;
            setState(*this, AIState::FoundYou);
            RunToDestination(targetAt(*this));
        } else {
            randomLaugh(*this);
            if (mind != nullptr) {
                mind->helpingType = HelpType::None;
                mind->stateBeforeDialogue = AIState::FoundYou;
            }
            setState(*this, AIState::Dialogue);
            if (feelings != nullptr) feelings->SetCanStealKeyFromPlayer();
        }
        return false;
    }
    if (copyTaken(*this)) {
        destroyStolenKey(*this);
        showObject(keyObj, false);
        destroyCopy(*this);
        randomLaugh(*this);
        if (feelings != nullptr) feelings->SetCanStealKeyFromPlayer();
        // Needed here although keyGamesKeyDropFinish does the same, because the kill below returns
        // before that call and would leave her dangling.
        setBool(*this, "TeasingKey", false);
        // Her sweetness was an act: taking the key from her is the last thing he does.
        if (feelings != nullptr && feelings->isActing) {
            KillPlayerFromFront(KillType::StabNeck, false, false);
            return false;
        }
        keyGamesKeyDropFinish(*this);
        setState(*this, AIState::Dialogue);
    }
    return false;
}

// ---- key tricks ----

void DarozurController::SwitchKeyPositionRandom() {
    if (DarozurMoodController* feelings = mood.get()) {
        // Each trick moves the clocks on, so playing along shortens both the wait and the tease.
        // From 0, ten tricks bring the tease clock to 50 s, and anything beyond that lets
        // teaseGiveUpTest act.
        feelings->timeSinceOfferKey += 3.0f;
        feelings->timeSinceKeyTeaseMode += 5.0f;
    }
    DarozurFacialControl* face = facial.get();
    if (face != nullptr) {
        // The upper bound of range is exclusive. When she is free to speak, the line comes in 1 of
        // 2 cases, the "uhh" in 3 of 8 and the laugh in 1 of 8; when she isn't, the last two share
        // 3 to 1.
        if (engine::Random::range(0, 2) == 0 && !face->IsPlaying() && face->CheckIfCanSayVoice()) {
            face->delayBetweenNextVoice = 5.0f;
            face->PlayVoiceNumber(19);
        } else if (engine::Random::range(0, 4) != 0) {
            face->PlayRandomUhh();
        } else {
            face->PlayRandomLaughForce();
        }
    }
    startSequence("switchKeyPositionRandom");
}

engine::Sequence DarozurController::switchKeyPositionRandom() {
    std::vector<int> candidates;
    for (int position = 0; position < 4; ++position) {
        const float p = static_cast<float>(position);
        // Leaves out the current and the previous position, so she never repeats either. At the
        // start, with current 0 and previous -1, 1, 2 and 3 remain. After drawing 2, the next
        // choice is between 1 and 3. At most two of four drop out, so the list is never empty.
        if (prevTrick >= 0.0f && p == prevTrick) continue;
        if (p == currentTrick) continue;
        candidates.push_back(position);
    }
    const int drawn = candidates[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(candidates.size())))];
    co_await engine::nextFrame();
    // The number is set before the trigger so that the animator already has the new position when
    // the change fires.
    if (engine::Animator* animator = anim.get()) animator->setInt("KeyTrickNumber", drawn);
    setTrigger(*this, "KeyTrickChange");
    prevTrick = currentTrick;
    currentTrick = static_cast<float>(drawn);
    const DarozurMoodController* feelings = mood.get();
    // Read after the frame's wait, so it judges her state as it is now and not as it was when he
    // reached. While she is acting, a trick doesn't kill him.
    const bool trulyHostile = hostile(*this) && feelings != nullptr && !feelings->isActing;
    const bool waitingRoom = state(*this) == AIState::WaitForPlayerToComeInside;
    const bool bunnyTease = state(*this) == AIState::TeasePlayerWithKey && yangirebunny;
    if (trulyHostile && (waitingRoom || bunnyTease)) {
        setBool(*this, "TeasingKey", false);
        InstaKillPlayer();
    }
}

// ---- offers, real and fake ----

void DarozurController::OffersKeyBack() {
    if (DarozurMoodController* feelings = mood.get()) feelings->timeSinceOfferKey = 0.0f;
    setStopping(*this, 2.0f);
    PatrolToDestination(targetAt(*this));
    if (stolenKey.get() != nullptr) showCopy(*this);
    // Now his reach takes the copy instead of playing a trick.
    if (engine::GameObject* copy = spawnedGift.get()) copy->setName("NormalKey");
    // A short stop: branchOffersKeyBack resumes the agent on its next tick, unless he is in a
    // locker.
    haltAgent(*this);
    setBool(*this, "TeasingKey", true);
    keyGamesFaceTarget(*this);
    setState(*this, AIState::OffersKeyBack);
}

bool DarozurController::branchOffersKeyBack() {
    // Returning here also stops the offer clock, so time he spends in a locker doesn't count
    // towards the 30 s.
    if (targetInLocker(*this)) {
        haltAgent(*this);
        return true;
    }
    sayWithDelay(*this, 8.0f, [](DarozurFacialControl& face) { face.PlayTeaseTakeKey(); });
    keyGamesFaceTarget(*this);
    setPace(*this, patrolSpeed);
    showObject(keyObj, false);
    resumeAgent(*this);
    SetNewDestination(targetAt(*this));
    setStopping(*this, 2.0f);
    if (copyInHand(*this)) {
        DarozurMoodController* feelings = mood.get();
        if (feelings != nullptr) feelings->timeSinceOfferKey += keyGamesStep();
        // Without a mood there is no clock, so the offer stays open until he takes the copy.
        if (feelings == nullptr || feelings->timeSinceOfferKey <= 30.0f) return false;
        destroyStolenKey(*this);
        if (DarozurFacialControl* face = facial.get()) {
            face->delayBetweenNextVoice = 3.0f;
            face->PlaySorryNumber(0);
        }
        // The offer ran out and the copy is dropped. Unlike offerTaken, this path doesn't itself
        // call SetGiveMeKey or SetCanStealKeyFromPlayer.
        DropSpawnedGift();
        keyGamesKeyDropFinish(*this);
        randomLaugh(*this);
        setState(*this, AIState::Dialogue);
    } else if (copyTaken(*this)) {
        offerTaken(*this);
    }
    return false;
}

void DarozurController::TakeOutKeyAndFakeOffer(int keyId) {
    DoorAndKeyManager* keys = DoorAndKeyManager::instance.get();
    if (keys == nullptr) return;
    keys->SpawnKeyOnNareiStolen(keyId, keys->GetRoomNameWithKeyId(keyId));
    // The spawn is expected to fill stolenKey. If it is still empty, she leaves before the id is
    // recorded and before she lets go of her book, so a failed spawn doesn't use up the offer.
    if (stolenKey.get() == nullptr) return;
    if (DarozurMoodController* feelings = mood.get()) {
        feelings->SetCanGiveLockedRoomKey();
        feelings->listOfKeyIdSpawned.push_back(keyId);
    }
    ReleaseBookFromHand();
    OfferKeyWithFake();
}

void DarozurController::OfferKeyWithFake() {
    if (DarozurMoodController* feelings = mood.get()) feelings->timeSinceOfferKey = 0.0f;
    setStopping(*this, 2.0f);
    setState(*this, AIState::FakeOfferKey);
    PatrolToDestination(targetAt(*this));
    setBool(*this, "TeasingKey", true);
    // The copy isn't renamed to NormalKey here as it is in OffersKeyBack, and that name is what
    // separates the real offer from the fake one.
    showCopy(*this);
}

bool DarozurController::branchFakeOfferKey() {
    if (targetInLocker(*this)) {
        haltAgent(*this);
        return true;
    }
    setStopping(*this, 2.0f);
    setPace(*this, patrolSpeed);
    showObject(keyObj, false);
    resumeAgent(*this);
    setDestination(*this, targetAt(*this));
    keyGamesFaceTarget(*this);
    if (copyInHand(*this)) {
        DarozurMoodController* feelings = mood.get();
        if (feelings != nullptr) feelings->timeSinceOfferKey += keyGamesStep();
        // After 10 s untaken the offer turns into the tease. It needs the stolen key, since
        // branchTeasePlayerWithKey would otherwise drop out to FoundYou at once.
        if (feelings != nullptr && feelings->timeSinceOfferKey > 10.0f && stolenKey.get() != nullptr) TeaseTheKeyForPlayer();
    } else if (copyTaken(*this)) {
        offerTaken(*this);
    }
    return false;
}

// ---- the key struggle ----

void DarozurController::GoOnAndStealKey() {
    PlayerController* player = keyGamesTargetPlayer(*this);
    DarozurAI* mind = aI.get();
    if (player == nullptr || mind == nullptr) return;
    // Only when this test holds is he turned to her and a reachable spot in front of him required
    // first. Otherwise the sequence starts straight away and makes its own path test.
    if (mind->playerLookingAt()) {
        facePlayerToHer(*player, *this, false);
        const engine::GameObject* spot = player->frontSpotnew2.get();
        if (spot == nullptr || !CanReachPath(spot->transform().position())) return;
    }
    haltAgent(*this);
    player->DropBook();
    startSequence("stealingKey");
}

engine::Sequence DarozurController::stealingKey() {
    // The sequence runs over many frames, and target or player may disappear in between. The
    // references are therefore tested again after each wait instead of trusting the raw pointers.
    engine::Ref<NPCDetectionTag> targetRef = currentTarget;
    NPCDetectionTag* target = targetRef.get();
    PlayerController* player = target != nullptr ? target->playerController.get() : nullptr;
    if (player == nullptr) co_return;
    engine::Ref<PlayerController> playerRef = player;

    if (haveBook) ReleaseBookFromHand();
    target->InAction(true);
    if (DarozurFacialControl* face = facial.get()) face->PlayVoiceNumber(11);
    // Number of waits he has to break free in. At 60 frames per second, 50 waits take about 0.83 s
    // and 80, when she is tired, about 1.33 s.
    int length = 50;
    if (state(*this) == AIState::TiredNarei) {
        setTrigger(*this, "TiredNareiEnd");
        length = 80;
    }
    facePlayerToHer(*player, *this, true);
    const engine::GameObject* spotObject = player->frontSpotnew.get();
    bool onSpot = false;
    if (spotObject != nullptr) {
        const engine::Vector3 spot = spotObject->transform().position();
        PatrolToDestination(spot);
        const engine::NavMeshAgent* walking = playerAgent.get();
        // Compares the spot with the destination the agent accepted, not with where she stands.
        // More than 0.3 m apart means the agent can't walk to the spot itself.
        onSpot = walking != nullptr && engine::Vector3::distance(walking->destination(), spot) <= 0.3f;
    }
    // keyStruggle_ is still None here, so releaseKeyStruggle would do nothing. InAction and the
    // frozen movement are undone by hand instead.
    if (!onSpot) {
        engine::log::error("error in pathfinding");
        target->InAction(false);
        if (CameraMotionController* rig = player->cameraMotionController.get()) rig->UnFreezeMovement();
        co_return;
    }
    setState(*this, AIState::StealKeyFromHand);
    // Records how far the struggle has got, so that releaseKeyStruggle knows what to undo. It has
    // to move on together with the steps below.
    keyStruggle_ = KeyStruggle::Approaching;
    while (!PathCompleted()) {
        co_await engine::nextFrame();
        if (targetRef.get() == nullptr || playerRef.get() == nullptr) {
            releaseKeyStruggle(true);
            co_return;
        }
    }

    // Agent and body capsule go off before she is placed on the spot by hand, so that neither
    // navigation nor collision pushes her away from him during the hold.
    if (engine::NavMeshAgent* agent = playerAgent.get()) {
        agent->setIsStopped(true);
        agent->setEnabled(false);
    }
    setBodyCapsuleEnabled(false);
    if (const engine::GameObject* spot = playerRef->frontSpotnew.get()) transform().setPosition(spot->transform().position());
    RotateTowardsObjectForward(playerRef->transform().forward());
    setBool(*this, "StealingKey", true);
    followPlayerHead(*playerRef, true);
    playerRef->BeingHoldedDown(true);
    keyStruggle_ = KeyStruggle::Holding;
    int counter = 0;
    // Each wait lasts at least one frame, so the hold's length in seconds follows the frame rate.
    while (targetRef.get() != nullptr && targetRef->IsAttacked() && !playerRef->IsDead() && counter < length) {
        co_await engine::seconds(0.01f);
        // The loop's condition dereferences playerRef, so a player lost during the wait has to end
        // the loop here.
        if (playerRef.get() == nullptr) break;
        ++counter;
    }
    if (targetRef.get() == nullptr || playerRef.get() == nullptr) {
        releaseKeyStruggle(true);
        co_return;
    }
    // Gives back her agent and capsule before the outcome is chosen, as both outcomes need her
    // able to move. Passing false leaves her next state to the code below.
    releaseKeyStruggle(false);

    if (counter < length) {
        // He broke free first: her key falls and so does she.
        DropStolenKey();
        playerRef->controllable = true;
        if (engine::CharacterController* body = playerRef->controller.get()) body->setEnabled(true);
        if (engine::Animator* body = playerRef->playerAnimModel.get()) body->setTrigger("StealingKeyEnd");
        GetsPushedDown(true);
    } else {
        setStopping(*this, 0.0f);
        // She has won the hold. With a key in his hand she pushes him down in steal mode; with
        // none there is nothing to take, and she kicks him.
        if (targetRef->HasKeyInHand()) {
            if (DarozurMoodController* feelings = mood.get()) feelings->activateStealMode = true;
            PushPlayerDown(true);
        } else {
            KickPlayerInGutsWhileStealing();
        }
    }
    engine::log::info("strangling ended");
}

void DarozurController::releaseKeyStruggle(bool brokenOff) {
    const KeyStruggle part = keyStruggle_;
    // Cleared before anything is undone, so a second call finds None and returns without releasing
    // things twice.
    keyStruggle_ = KeyStruggle::None;
    if (part == KeyStruggle::None) return;
    NPCDetectionTag* target = currentTarget.get();
    PlayerController* player = target != nullptr ? target->playerController.get() : nullptr;
    if (target != nullptr) {
        // IsAttacked belongs to the hold alone, whereas InAction was set before the approach and
        // has to be cleared in both parts.
        if (part == KeyStruggle::Holding) target->IsAttacked(false);
        target->InAction(false);
    }
    if (part == KeyStruggle::Holding) {
        if (player != nullptr) followPlayerHead(*player, false);
        if (engine::NavMeshAgent* agent = playerAgent.get()) {
            // The reverse of stealingKey, which stops the agent and then disables it: it is
            // enabled first, so setIsStopped doesn't go to a disabled agent.
            agent->setEnabled(true);
            agent->setIsStopped(false);
        }
        setBodyCapsuleEnabled(true);
        setBool(*this, "StealingKey", false);
    }
    if (!brokenOff) return;
    // Broken off by a hit: nothing else will hand him back his control, nor take her out of the struggle.
    if (player != nullptr) {
        // Undoes what that part took from him: in the approach his movement was frozen through the
        // camera, in the hold his control and character controller need to come back.
        if (part == KeyStruggle::Approaching) {
            if (CameraMotionController* rig = player->cameraMotionController.get()) rig->UnFreezeMovement();
        } else {
            player->controllable = true;
            if (engine::CharacterController* body = player->controller.get()) body->setEnabled(true);
        }
    }
    setState(*this, AIState::FoundYou);
}

void DarozurController::KickPlayerInGutsWhileStealing() {
    PlayerController* player = keyGamesTargetPlayer(*this);
    if (player != nullptr) {
        // stealingKey comes here only when he has no key in hand, but the method is also
        // registered by name, and for such callers the key has to fall first.
        if (keyGamesTargetHoldsKey(*this)) player->DropKey(player->currentKeyIdInHand);
        player->DropBook();
    }
    keyGamesSetUpdateRotation(*this, true);
    setStopping(*this, 0.0f);
    delayBetweenNextInteract = 0.0f;
    if (player != nullptr) facePlayerToHer(*player, *this, true);
    keyGamesFaceTarget(*this);
    if (DarozurAI* mind = aI.get()) mind->prevState = AIState::TeasePlayerWithKey;
    setState(*this, AIState::KickOnTheGuts);
    const engine::GameObject* front = player != nullptr ? player->frontSpot.get() : nullptr;
    PatrolToDestination(front != nullptr ? front->transform().position() : targetAt(*this));
}

// The struggle's sequence drives this state.
bool DarozurController::branchStealKeyFromHand() { return false; }

// ---- asking for his key ----

void DarozurController::GiveMeKey() {
    // 0 means "not asked yet" to branchGiveMeKey, so the state has to be entered through here. A
    // value left from an earlier request would skip the gesture and the line.
    waitToPointTimer = 0.0f;
    setState(*this, AIState::GiveMeKey);
}

bool DarozurController::branchGiveMeKey() {
    keyGamesFaceTarget(*this);
    // The exact comparison works because 0 is assigned and not reached by subtraction: a countdown
    // that runs out is set to 0 just as she leaves for the attack.
    if (waitToPointTimer == 0.0f) {
        waitToPointTimer = 10.0f;
        setTrigger(*this, "ComeHere");
        if (DarozurFacialControl* face = facial.get()) {
            face->delayBetweenNextVoice = 10.0f;
            face->PlayVoiceNumber(11);
        }
        return false;
    }
    if (waitToPointTimer < 0.0f) return false;
    waitToPointTimer -= keyGamesStep();
    if (waitToPointTimer <= 0.0f) {
        // He did not come: she takes it badly.
        waitToPointTimer = 0.0f;
        attackAfterRequest(*this, false);
        return false;
    }
    // For the first second after asking, his distance doesn't matter, which gives him time to
    // react.
    if (waitToPointTimer >= 9.0f) return false;
    const float distance = GetDistanceBetweenPlayer();
    // At 7 m he is running off and she attacks with more anger. At 4 m she goes on waiting. At 2 m
    // he is close enough, and she attacks in steal mode.
    if (distance > 6.0f) {
        attackAfterRequest(*this, false);
    } else if (distance <= 2.5f) {
        setStopping(*this, 0.0f);
        attackAfterRequest(*this, true);
    }
    return false;
}

bool DarozurController::IfCanAskKey() {
    DarozurMoodController* feelings = mood.get();
    NPCDetectionTag* target = currentTarget.get();
    if (feelings == nullptr || target == nullptr) return false;
    const PlayerController* player = playerOf(*this);
    // She doesn't ask while stealing from the hand is ruled out, while canStealKeyFromPlayer is
    // still above 0, or when he holds the registry key.
    if (!feelings->canStealKeyFromHand || feelings->canStealKeyFromPlayer > 0.0f ||
        (player != nullptr && player->currentKeyIdInHand == kRegistryKeyId))
        return false;
    const AIRoomManager* rooms = AIRoomManager::instance.get();
    const AIRoom* infirmary = rooms != nullptr ? rooms->infirmaryRoom.get() : nullptr;
    if (infirmary != nullptr && target->GetCurrentRoom().get() == infirmary) return false;
    if (!target->HasBookInHand()) return true;
    const ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
    // Counts only when he holds a book: with 3 of 8 pages she may ask, with 8 of 8 she may not.
    // Without the game manager the answer is no.
    return hub != nullptr && hub->numberOfPagesCollected < hub->totalNumberOfPagesCollected;
}

// ---- the key gift ----

void DarozurController::GiveKeyToSenpai() {
    if (DarozurFacialControl* face = facial.get()) face->PlayDarozurVoiceNumber(30);
    setState(*this, AIState::GiveKeyToPlayer);
    keyGamesSetUpdateRotation(*this, true);
    timeBeforeGiftApears = 0.25f;
    timeBeforeGiftExpires = 10.0f;
    setTrigger(*this, "GiveKey");
}

bool DarozurController::branchGiveKeyToPlayer() {
    keyGamesFaceTarget(*this);
    haltAgent(*this);
    lastPlayerPos = targetAt(*this);
    // One timer serves two purposes. It counts down from 0.25 s to the key's appearance and is
    // then set to 12, which is above 10 and so marks the key as spawned. GiveKeyToSenpai puts it
    // back for the next gift.
    if (timeBeforeGiftApears <= 10.0f) {
        timeBeforeGiftApears -= keyGamesStep();
        if (timeBeforeGiftApears <= 0.0f) {
            timeBeforeGiftApears = 12.0f;
            SpawnKeyInNareiHand();
        }
        return false;
    }
    const DoorAndKeyManager* keys = DoorAndKeyManager::instance.get();
    const Electricity* power = keys != nullptr ? keys->electricity.get() : nullptr;
    // Tested before copyTaken. The gift object still exists after he has taken it, so with the
    // power off even a completed taking ends here and not in the thanks below.
    if (power != nullptr && !power->isPoweredOn && spawnedGift.get() != nullptr) {
        // In the dark she takes his reach for an attack.
        setTrigger(*this, "GiveGiftTaken");
        DropSpawnedGift();
        setBool(*this, "Afraid", false);
        PushPlayerAlert();
        return false;
    }
    if (!copyTaken(*this)) return false;
    destroyCopy(*this);
    if (DarozurFacialControl* face = facial.get()) face->PlayDarozurVoiceNumber(31);
    setTrigger(*this, "GiveGiftTaken");
    keyGamesSetUpdateRotation(*this, true);
    if (DarozurAI* mind = aI.get()) mind->helpingType = HelpType::None;
    setState(*this, AIState::TalkInPlace);
    return false;
}

void DarozurController::describeKeyGames(engine::TypeInfo<DarozurController>& t) {
    using T = DarozurController;
    t.field("currentTrick", &T::currentTrick);
    t.field("followUpTimer", &T::followUpTimer);
    t.field("timeNareiChasing", &T::timeNareiChasing);
    t.field("waitToPointTimer", &T::waitToPointTimer);
    t.field("timeBeforeAIStartsToAttract", &T::timeBeforeAIStartsToAttract);
    t.field("timeBeforeGiftApears", &T::timeBeforeGiftApears);
    t.field("timeBeforeGiftExpires", &T::timeBeforeGiftExpires);
    t.method("GoToFinalTeasingExitSpot", &T::GoToFinalTeasingExitSpot);
    // Sequences are started by name, so this string and the one for stealingKey must match those
    // passed to startSequence.
    t.sequence("switchKeyPositionRandom", &T::switchKeyPositionRandom);
    t.method("OffersKeyBack", &T::OffersKeyBack);
    t.method("OfferKeyWithFake", &T::OfferKeyWithFake);
    t.method("TakeOutKeyAndFakeOffer", &T::TakeOutKeyAndFakeOffer);
    t.method("GiveMeKey", &T::GiveMeKey);
    t.method("YourKey", &T::YourKey);
    t.method("GiveKeyToSenpai", &T::GiveKeyToSenpai);
    t.sequence("stealingKey", &T::stealingKey);
    t.method("KickPlayerInGutsWhileStealing", &T::KickPlayerInGutsWhileStealing);
}
