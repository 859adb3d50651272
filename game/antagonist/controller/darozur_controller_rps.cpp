// Her rock-paper-scissors game: the invitations, the walk to the player, the throws and what follows a game.
#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/ui/canvas.hpp"
#include "game/antagonist/controller/darozur_controller_fittings.hpp"
#include "game/antagonist/mind/multi_npc_director.hpp"
#include "game/world/ai_room.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/presentation/rps_ui.hpp"
#include "game/world/door_and_key_manager.hpp"

using namespace darozur;

// ---- the sign rules ----

int GetCounterRPSSign(int playerChosenSign) {
    // Signs are 0 rock, 1 paper, 2 scissors, as ShowRPSSign maps them. The result is the sign that
    // beats the given one, so rock (0) gives paper (1). A value outside 0 to 2 gives 0.
    switch (playerChosenSign) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 0;
    default: return 0;
    }
}

// The mirror of the counter: the result is the sign that loses to the given one, so rock (0) gives
// scissors (2). A player sign of -1 falls to the default and gives 0.
int GetLoseRPSSign(int playerChosenSign) {
    switch (playerChosenSign) {
    case 0: return 2;
    case 1: return 0;
    case 2: return 1;
    default: return 0;
    }
}

// True when the second argument beats the first, so it reports the player's win, not hers: (0, 1)
// is her rock against his paper and gives true. Equal signs give false, and so does a sign of -1,
// so draws have to be sorted out before this call.
bool CheckIfRPSWinner(int nareiresult, int playerresult) {
    return (nareiresult == 0 && playerresult == 1) || (nareiresult == 1 && playerresult == 2) ||
           (nareiresult == 2 && playerresult == 0);
}

namespace {

// The timers here are in seconds but lose one fixed step per call, so the durations hold only
// while the state branches run once per fixed step.
float rpsStep() { return engine::Time::fixedDeltaTime(); }

/// A phase timer above 0 runs down by one step and holds the phase for this step.
bool stillCounting(float& timer) {
    // The step that brings the timer to 0 or below still returns true, so the phase goes on at the
    // next step.
    if (timer <= 0.0f) return false;
    timer -= rpsStep();
    return true;
}

// Without a director the game counts as an ordinary one.
bool extremeChallenge() {
    const MultiNPCDirector* director = MultiNPCDirector::director.get();
    return director != nullptr && director->extremeYangireActive;
}

DarozurFacialControl* face(DarozurController& her) { return her.facial.get(); }

void rpsLine(DarozurController& her, int index) {
    if (DarozurFacialControl* voice = face(her)) voice->PlayRPSLines(index);
}

void specialVoice(DarozurController& her, int index) {
    if (DarozurFacialControl* voice = face(her)) voice->PlaySpecialVoiceNumber(index);
}

void delayFoundYouTimer(DarozurController& her) {
    if (DarozurFacialControl* voice = face(her)) voice->DelayFoundYouTimer();
}

void canGiveKeyHalf(DarozurController& her) {
    if (DarozurMoodController* feelings = her.mood.get()) feelings->SetCanGiveLockedRoomKeyHalf();
}

bool acting(const DarozurController& her) {
    const DarozurMoodController* feelings = her.mood.get();
    return feelings != nullptr && feelings->isActing;
}

void toFoundYou(DarozurController& her) {
    setState(her, AIState::FoundYou);
    setStopping(her, 1.0f);
}

// No target reads as distance 0, which would pass for standing right beside him, so the branches
// test currentTarget before they rely on this.
float distanceToTarget(DarozurController& her) {
    const NPCDetectionTag* target = her.currentTarget.get();
    return target != nullptr ? engine::Vector3::distance(her.transform().position(), target->transform().position()) : 0.0f;
}

bool rpsTargetHoldsKey(DarozurController& her) {
    NPCDetectionTag* target = her.currentTarget.get();
    return target != nullptr && target->HasKeyInHand();
}

bool targetHoldsBrick(DarozurController& her) {
    const PlayerController* player = playerOf(her);
    return player != nullptr && player->hasBrickInHand;
}

/// The invitations' walk: at patrol pace towards the player, turned to him.
void walkUpTo(DarozurController& her) {
    setStopping(her, 2.0f);
    setPace(her, her.patrolSpeed);
    const engine::Vector3 p = targetAt(her);
    her.SetDestinationOnly(p);
    her.RotateTowardsObject(p);
}

// The flag is written only when it changes, so this can be called repeatedly without setting the
// animator again.
void rpsPose(DarozurController& her, bool on) {
    if (getBool(her, "RPSPOSE") != on) setBool(her, "RPSPOSE", on);
}

/// The player stayed away or waited too long: sweet she gives up and finds him, hostile she is enraged.
void inviteRefused(DarozurController& her) {
    if (sweet(her)) {
        rpsPose(her, false);
        if (acting(her)) {
            her.LaughAndRevealActing();
        } else {
            rpsLine(her, 3);
            toFoundYou(her);
        }
        // Both sweet outcomes, the revealed act and the plain giving up, reach this call.
        canGiveKeyHalf(her);
        return;
    }
    // AreYouKiddingMe reads this flag to choose the refusal line over the killing one.
    her.dontWannaPlay = true;
    her.EnrageDarozur();
}

/// Every end of a throw: the player's controls and freedom back, her agent and collider back.
void closeGame(DarozurController& her) {
    // The rig is switched back on even when the target is gone; a missing hub or rig just skips
    // this step.
    if (ZEMT_GameManager* hub = ZEMT_GameManager::instance.get())
        if (engine::Canvas* rig = hub->touchControlRig.get()) rig->setEnabled(true);
    her.hasTopAnimationForced = false;
    // branchPlayRPS runs its phases only while the target is in action, so clearing this also
    // keeps a finished phase from running again if her state stays PlayRPS.
    if (NPCDetectionTag* target = her.currentTarget.get()) target->InAction(false);
    her.EndRPSGame();
}

void startCount(float seconds) {
    if (ZEMT_GameManager* hub = ZEMT_GameManager::instance.get())
        if (RPSUI* ui = hub->rpsUI.get()) ui->StartCount(seconds);
}

// Without a player the sign is -1, which matches none of her signs and is therefore judged as a
// loss for him, never as a draw.
int playerSign(DarozurController& her) {
    const PlayerController* player = playerOf(her);
    return player != nullptr ? player->playerChosenSign : -1;
}

}  // namespace

// ---- starters ----

void DarozurController::LetsPlayRPSKey() {
    rpsLine(*this, 4);
    currentKeyForRPS = KeyForRPS::ICanGiveItToYou;
    setState(*this, AIState::LetsPlayRPSKey);
    timeBeforeHarrassExpires = 0.0f;
}

void DarozurController::LetsPlayRPS() {
    rpsLine(*this, 1);
    setState(*this, AIState::LetsPlayRPS);
    // The player's time to answer. branchLetsPlayRPS repeats the invitation while more than 6
    // seconds remain, so during the first 4, then waits in silence until 0 and treats that as a
    // refusal.
    timeBeforeExecutePlayer = 10.0f;
}

void DarozurController::StartRPSGame() {
    const PlayerController* player = playerOf(*this);
    const engine::GameObject* front = player != nullptr ? player->frontSpot.get() : nullptr;
    if (front == nullptr) {
        logMissingOnce("playerChar.frontSpot");
        return;
    }
    const engine::Vector3 spot = front->transform().position();
    // Both early returns come before anything is changed, so a missing or unreachable front spot
    // leaves her in her present state.
    if (!CanReachPath(spot)) return;
    haltAgent(*this);
    RotateTowardsObject(transform().position());
    PatrolToDestination(spot);
    startSequence("startRPSAnim");
}

// Runs across frames: it marks the game as begun, waits until her walk is complete, fixes her in
// front of the player and then starts the first count. branchPlayRPS holds still until this
// sequence has ended.
engine::Sequence DarozurController::startRPSAnim() {
    // A game can start out of the gift state; the gift is then closed off first, with its object
    // destroyed, before the state is overwritten below.
    if (state(*this) == AIState::GiveSenpaiGift) {
        setTrigger(*this, "GiveGiftTaken");
        delayAfterGetAngry = 0.3f;
        if (engine::NavMeshAgent* agent = playerAgent.get()) agent->setUpdateRotation(true);
        if (engine::GameObject* gift = spawnedGift.get()) engine::destroy(*gift);
    }
    if (NPCDetectionTag* target = currentTarget.get()) target->InAction(true);
    setState(*this, AIState::PlayRPS);
    // With this false the first throw skips the RPSEND trigger; a repeated throw after a draw
    // finds it true and fires RPSEND first.
    chosenSign = false;
    signType = -1;
    timeAfterResultShown = 1.0f;
    while (!PathCompleted()) co_await engine::nextFrame();
    // The agent and the body capsule stay off for the whole game, so she can be placed by hand
    // below. EndRPSGame switches both on again, which is why every end of a throw has to pass
    // through closeGame.
    if (engine::NavMeshAgent* agent = playerAgent.get()) {
        if (agent->enabled()) agent->setIsStopped(true);
        agent->setEnabled(false);
    }
    setBodyCapsuleEnabled(false);
    PlayerController* player = playerOf(*this);
    if (player != nullptr) {
        // The front spot is read again here, so she takes its position at arrival, not the one
        // from the start of her walk.
        if (const engine::GameObject* front = player->frontSpot.get()) transform().setPosition(front->transform().position());
        RotateTowardsObjectForward(player->transform().forward());
    }
    // Cleared for each game, or a deadly loss from an earlier one would make a later sweet loss
    // end in rage.
    lostTheGameOfDeath = false;
    setTrigger(*this, "RPSSTART");
    setTrigger(*this, "RPSGAMESTART");
    // The phase timer and the count on screen get the same 3 seconds, so her throw comes as the
    // count runs out. The draw branch pairs its 2 seconds in the same way.
    timeAfterResultShown = 3.0f;
    startCount(3.0f);
    currentRPSState = RPSGAMESTATE::Start;
    if (DarozurFacialControl* voice = face(*this)) voice->PlayRPSGAME();
    if (player != nullptr) player->BeginRPS();
}

// ---- signs, the end of a game and the clips' events ----

void DarozurController::ShowRPSSign(int sign) {
    // A sign outside 0 to 2 fires no throw trigger but still marks a sign as shown.
    if (chosenSign) setTrigger(*this, "RPSEND");
    if (sign == 2) setTrigger(*this, "RPSSCISSOR");
    else if (sign == 1) setTrigger(*this, "RPSPAPER");
    else if (sign == 0) setTrigger(*this, "RPSROCK");
    chosenSign = true;
}

void DarozurController::EndRPSGame() {
    rpsPose(*this, false);
    // The agent is enabled before it is resumed, undoing the stop and disable from startRPSAnim.
    if (engine::NavMeshAgent* agent = playerAgent.get()) agent->setEnabled(true);
    resumeAgent(*this);
    setBodyCapsuleEnabled(true);
    setTrigger(*this, "RPSCOMPLETE");
}

// Does nothing itself; the outcome is handled in branchPlayRPS, in the Win phase here and in the
// Loose phase for LooseRPSGame.
void DarozurController::WinRPSGame() {}

void DarozurController::LooseRPSGame() {}

void DarozurController::AreYouKiddingMe() {
    DarozurFacialControl* voice = face(*this);
    if (voice == nullptr) return;
    // A lost deadly game takes precedence over a refused invitation; the killing line is left for
    // when neither flag is set.
    if (lostTheGameOfDeath) voice->PlayRPSGAMEWON();
    else if (dontWannaPlay) voice->PlayRPSLines(3);
    else voice->IWillKillYou();
}

// ---- the states ----

bool DarozurController::branchPlayRPS() {
    hasTopAnimationForced = true;
    // The game begins only once she stands at the player's front spot; a phase left from an earlier game
    // must not end (or throw) a game she is still walking to.
    if (isSequenceRunning("startRPSAnim")) return false;
    NPCDetectionTag* target = currentTarget.get();
    // The cast compares the enumerators' numeric order, so reordering RPSGAMESTATE changes which
    // phases can run here.
    if (target == nullptr || !target->InAction() || static_cast<int>(currentRPSState) >= 6) return false;
    PlayerController* player = playerOf(*this);
    switch (currentRPSState) {
    case RPSGAMESTATE::Start: {
        if (stillCounting(timeAfterResultShown)) return false;
        const bool rigged = extremeChallenge() && player != nullptr && !player->GotHurtOnce() && !player->unlimitedStamina;
        // In the rigged case she throws the losing sign: if he has chosen paper (1) she shows rock
        // (0), and CheckIfRPSWinner(0, 1) then gives him the win. It needs the extreme challenge,
        // a player not yet hurt and no unlimited stamina.
        signType = rigged ? GetLoseRPSSign(playerSign(*this)) : engine::Random::range(0, 3);
        ShowRPSSign(signType);
        if (player != nullptr) player->SetSignOnHand();
        timeAfterResultShown = 1.5f;
        currentRPSState = RPSGAMESTATE::Wait;
        return false;
    }
    case RPSGAMESTATE::Wait: {
        if (stillCounting(timeAfterResultShown)) return false;
        // His sign is read again at judging time, 1.5 seconds after her own was chosen, so the
        // result rests on what he holds now.
        const int theirs = playerSign(*this);
        DarozurFacialControl* voice = face(*this);
        if (signType == theirs) {
            if (voice != nullptr) {
                voice->PlayHmmVoice();
                voice->DelayRPSVOICEDRAW();
            }
            // A draw replays the throw with a shorter count, as often as the signs match. InAction
            // and her disabled agent are left as they are, since the game has not ended.
            timeAfterResultShown = 2.0f;
            startCount(2.0f);
            currentRPSState = RPSGAMESTATE::Start;
            return false;
        }
        std::string word;
        if (CheckIfRPSWinner(signType, theirs)) {
            timeAfterResultShown = 3.0f;
            currentRPSState = RPSGAMESTATE::Win;
            if (voice != nullptr) voice->DelayRPSSTOPIT();
            word = "RPSWIN";
        } else {
            // Her mood is judged now and kept in the flag, so the Loose phase 3 seconds later acts
            // on the mood she had when the signs were compared.
            if (hostile(*this)) lostTheGameOfDeath = true;
            else if (voice != nullptr) voice->PlayRPSGAMEWON();
            timeAfterResultShown = 3.0f;
            currentRPSState = RPSGAMESTATE::Loose;
            if (voice != nullptr) voice->DelayRPSLAUGH();
            word = "RPSLOOSE";
        }
        // Win and loss are named from the player's side for both bodies, and the number is each
        // one's own sign: her rock against his paper fires RPSWIN0 on her and RPSWIN1 on him.
        setTrigger(*this, (word + std::to_string(signType)).c_str());
        if (player != nullptr) {
            if (engine::Animator* body = player->playerAnimModel.get()) body->setTrigger(word + std::to_string(theirs));
            player->startedRPS = false;
        }
        return false;
    }
    case RPSGAMESTATE::Win:
        if (stillCounting(timeAfterResultShown)) return false;
        // Closing comes first, so her agent is enabled again before the states chosen below need
        // it.
        closeGame(*this);
        if (acting(*this)) {
            endActShowingHostile(*this);
            setStopping(*this, 0.0f);
            if (DarozurFacialControl* voice = face(*this)) voice->PlayFullLaugh(false);
            setState(*this, AIState::Dialogue);
            setStateBeforeDialogue(*this, AIState::FoundYou);
        } else if (hostile(*this)) {
            // PostRPS hands over to branchPostRPS, which reads currentRPSState to know what she
            // does next and waits out this 1 second first.
            setState(*this, AIState::PostRPS);
            currentRPSState = extremeChallenge() ? RPSGAMESTATE::GoToExitGate : RPSGAMESTATE::WaitingLetGo;
            timeAfterResultShown = 1.0f;
        } else {
            currentRPSState = RPSGAMESTATE::TakeOutKey;
            setState(*this, AIState::PostRPS);
            timeAfterResultShown = 1.0f;
        }
        return false;
    case RPSGAMESTATE::Loose:
        if (stillCounting(timeAfterResultShown)) return false;
        closeGame(*this);
        // The extreme challenge is tested first, so a loss there leads to the bad ending whatever
        // lostTheGameOfDeath says.
        if (extremeChallenge()) {
            if (ZEMT_GameManager* hub = ZEMT_GameManager::instance.get()) hub->BadEnding(false);
        } else if (!lostTheGameOfDeath) {
            setStopping(*this, 0.0f);
            delayFoundYouTimer(*this);
            specialVoice(*this, 64);
            toFoundYou(*this);
            canGiveKeyHalf(*this);
        } else {
            if (acting(*this)) endActShowingHostile(*this);
            EnrageDarozur();
        }
        return false;
    // These phases do nothing during a throw; LetGo, TakeOutKey, WaitingLetGo and GoToExitGate are
    // acted on in branchPostRPS.
    case RPSGAMESTATE::Draw:
    case RPSGAMESTATE::Ignored:
    case RPSGAMESTATE::LetGo:
    case RPSGAMESTATE::TakeOutKey:
    case RPSGAMESTATE::WaitingLetGo:
    case RPSGAMESTATE::GoToExitGate: return false;
    }
    return false;
}

// Carries out what follows the player's win. The first switch turns away the phases of the throw
// itself, so their timer is not run down here.
bool DarozurController::branchPostRPS() {
    switch (currentRPSState) {
    case RPSGAMESTATE::Start:
    case RPSGAMESTATE::Draw:
    case RPSGAMESTATE::Win:
    case RPSGAMESTATE::Loose:
    case RPSGAMESTATE::Ignored:
    case RPSGAMESTATE::Wait: return false;
    case RPSGAMESTATE::LetGo:
    case RPSGAMESTATE::TakeOutKey:
    case RPSGAMESTATE::WaitingLetGo:
    case RPSGAMESTATE::GoToExitGate: break;
    }
    // While her let-go line plays the timer waits with her.
    if (currentRPSState == RPSGAMESTATE::LetGo && voicePlaying(*this)) return false;
    // Unlike stillCounting, this subtracts and tests in the same step, so the action comes in the
    // very step that reaches 0.
    timeAfterResultShown -= rpsStep();
    if (timeAfterResultShown > 0.0f) return false;
    switch (currentRPSState) {
    case RPSGAMESTATE::WaitingLetGo:
        specialVoice(*this, 32);
        currentRPSState = RPSGAMESTATE::LetGo;
        timeAfterResultShown = 5.0f;
        break;
    case RPSGAMESTATE::LetGo:
        setStopping(*this, 0.0f);
        toFoundYou(*this);
        specialVoice(*this, 76);
        unlockAchievement(26);
        break;
    case RPSGAMESTATE::TakeOutKey: {
        DarozurMoodController* feelings = mood.get();
        // Without a mood controller the id is -1, the same as having no key to give, and she goes
        // straight to finding the player.
        const int keyId = feelings != nullptr ? feelings->GiveLockedRoomKeyId() : -1;
        if (keyId < 0) {
            toFoundYou(*this);
            break;
        }
        rpsLine(*this, 9);
        TakeOutKeyAndFakeOffer(keyId);
        // No key could be put in her hand: she finds the player instead of offering again every step.
        if (state(*this) == AIState::PostRPS) toFoundYou(*this);
        break;
    }
    case RPSGAMESTATE::GoToExitGate:
        if (DoorAndKeyManager* keys = DoorAndKeyManager::instance.get()) keys->SpawnKeyOnNareiStolen(10, "Exit");
        if (DarozurFacialControl* voice = face(*this)) voice->PlayBadYangireEndingVoice(6);
        GoToFinalTeasingExitSpot();
        break;
    case RPSGAMESTATE::Start:
    case RPSGAMESTATE::Draw:
    case RPSGAMESTATE::Win:
    case RPSGAMESTATE::Loose:
    case RPSGAMESTATE::Ignored:
    case RPSGAMESTATE::Wait: break;
    }
    return false;
}

// Waits for the player's answer to the invitation. Absence or a timeout counts as a refusal, while
// a key or brick in his hand breaks the invitation off at once.
bool DarozurController::branchLetsPlayRPS() {
    if (currentTarget.get() == nullptr) return false;
    if (!getBool(*this, "RPSPOSE")) {
        setBool(*this, "RPSPOSE", true);
        if (engine::Animator* animator = anim.get()) animator->setLayerWeight(1, 1.0f);
    }
    setStopping(*this, 2.0f);
    setPace(*this, patrolSpeed);
    const engine::Vector3 p = targetAt(*this);
    // Within 3 units she gets no new destination but still turns to him, so small steps of his do
    // not set her walking again.
    if (distanceToTarget(*this) > 3.0f) SetNewDestination(p);
    RotateTowardsObject(p);
    const bool present = distanceToTarget(*this) <= 5.0f && seesTarget(*this);
    const bool armed = rpsTargetHoldsKey(*this) || targetHoldsBrick(*this);
    // A player who is armed skips the refusal even when he is far off or out of sight, and is
    // dealt with at the end of this method.
    if (!present && !armed) {
        inviteRefused(*this);
        return false;
    }
    if (!armed) {
        if (!voicePlaying(*this) && timeBeforeExecutePlayer > 6.0f) rpsLine(*this, sweet(*this) ? 7 : 2);
        if (timeBeforeExecutePlayer > 0.0f) timeBeforeExecutePlayer -= rpsStep();
        else inviteRefused(*this);
        return false;
    }
    rpsPose(*this, false);
    rpsLine(*this, 3);
    // The brick alone sets her anger to 100; a key in his hand breaks off the game without
    // touching it.
    if (targetHoldsBrick(*this))
        if (DarozurMoodController* feelings = mood.get()) feelings->angerLevel = 100;
    toFoundYou(*this);
    return false;
}

bool DarozurController::branchLetsPlayRPSKey() {
    if (currentTarget.get() == nullptr) return false;
    walkUpTo(*this);
    // The talk goes on only while he is near and without a key. Each step of it waits for the
    // previous line to finish.
    if (distanceToTarget(*this) < 5.0f && !rpsTargetHoldsKey(*this)) {
        if (voicePlaying(*this)) return false;
        switch (currentKeyForRPS) {
        case KeyForRPS::ICanGiveItToYou:
            currentKeyForRPS = KeyForRPS::ButBeforeThat;
            rpsLine(*this, 5);
            break;
        case KeyForRPS::ButBeforeThat:
            currentKeyForRPS = KeyForRPS::LetsPlayRPS;
            rpsLine(*this, 6);
            break;
        case KeyForRPS::LetsPlayRPS: LetsPlayRPS(); break;
        case KeyForRPS::DoYouWantKey: break;
        }
        return false;
    }
    // Time spent out of range counts too and is not reset when he comes back, yet it ends nothing
    // without a key in his hand. If he was away for 2 seconds and then holds a key, she reacts in
    // that same step.
    timeBeforeHarrassExpires += rpsStep();
    if (timeBeforeHarrassExpires >= 2.0f && rpsTargetHoldsKey(*this)) {
        delayFoundYouTimer(*this);
        specialVoice(*this, 64);
        setState(*this, AIState::FoundYou);
        PatrolToDestination(targetAt(*this));
        setStopping(*this, 1.0f);
        timeBeforeHarrassExpires = 0.0f;
        timeBeforeAIStartsToAttract = 0.0f;
        canGiveKeyHalf(*this);
    }
    return false;
}

bool DarozurController::branchLetsPlayRPSKeyExtreme() {
    NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr) return false;
    walkUpTo(*this);
    // A key in his hand does not stop the talk here, unlike in branchLetsPlayRPSKey; it counts
    // only once he is too far off, outside a room or holding a brick.
    if (distanceToTarget(*this) < 4.0f && target->GetCurrentRoom().get() != nullptr && !targetHoldsBrick(*this)) {
        if (voicePlaying(*this)) return false;
        // Just two stages are handled, so whoever enters this state has to set one of them, or she
        // stands by without speaking.
        if (currentKeyForRPS == KeyForRPS::ButBeforeThat) {
            currentKeyForRPS = KeyForRPS::LetsPlayRPS;
            rpsLine(*this, 6);
        } else if (currentKeyForRPS == KeyForRPS::LetsPlayRPS) {
            LetsPlayRPS();
        }
        return false;
    }
    timeBeforeHarrassExpires += rpsStep();
    // One reason is enough here. The time adds up over separate absences: 0.6 seconds away, a
    // return, and another 0.4 away reach the limit and send her into Kill.
    if (timeBeforeHarrassExpires >= 1.0f || rpsTargetHoldsKey(*this) || targetHoldsBrick(*this)) {
        delayFoundYouTimer(*this);
        if (DarozurFacialControl* voice = face(*this)) voice->PLAYRPSTOPIT();
        setState(*this, AIState::Kill);
        RunToDestination(transform().position());
        setStopping(*this, 0.0f);
        timeBeforeHarrassExpires = 0.0f;
        timeBeforeAIStartsToAttract = 0.0f;
    }
    return false;
}

// Registers members under text names. StartRPSGame and branchPlayRPS use "startRPSAnim" as well,
// so renaming the sequence means changing all three places together.
void DarozurController::describeRps(engine::TypeInfo<DarozurController>& t) {
    using T = DarozurController;
    t.field("chosenSign", &T::chosenSign);
    t.field("currentRPSState", &T::currentRPSState);
    t.field("currentKeyForRPS", &T::currentKeyForRPS);
    t.field("lostTheGameOfDeath", &T::lostTheGameOfDeath);
    t.field("dontWannaPlay", &T::dontWannaPlay);
    t.method("LetsPlayRPSKey", &T::LetsPlayRPSKey);
    t.method("ShowRPSSign", &T::ShowRPSSign);
    t.method("EndRPSGame", &T::EndRPSGame);
    t.method("WinRPSGame", &T::WinRPSGame);
    t.method("LooseRPSGame", &T::LooseRPSGame);
    t.method("AreYouKiddingMe", &T::AreYouKiddingMe);
    t.sequence("startRPSAnim", &T::startRPSAnim);
}
