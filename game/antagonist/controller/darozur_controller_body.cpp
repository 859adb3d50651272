// Her own body: tiredness, health stages, the persona switch, knock-downs, the stun, hits, deaths and
// the stance receivers of the book scene.
#include <algorithm>
#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "game/antagonist/controller/darozur_controller_util.hpp"
#include "game/antagonist/mind/darozur_sounds.hpp"
#include "game/characters/npc_skin_manager.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/world/door_and_key_manager.hpp"

using namespace darozur;

namespace {

// The timers in this file count down by this amount in seconds, so a branch run more than once per
// fixed step would shorten its delays.
float bodyStep() { return engine::Time::fixedDeltaTime(); }

// A missing or disabled agent is skipped. That case is real, because branchGetsKilled turns the
// agent off while she stays in her death state.
void bodyStopAgent(DarozurController& her) {
    if (engine::NavMeshAgent* agent = her.playerAgent.get(); agent != nullptr && agent->enabled()) agent->setIsStopped(true);
}

// Unlike stopping the agent, this needs no enabled agent: the setting is written even while the
// agent is off.
void bodySetStoppingDistance(DarozurController& her, float distance) {
    if (engine::NavMeshAgent* agent = her.playerAgent.get()) agent->setStoppingDistance(distance);
}

void bodySetUpdateRotation(DarozurController& her, bool on) {
    if (engine::NavMeshAgent* agent = her.playerAgent.get()) agent->setUpdateRotation(on);
}

// Moving the goal to her own position drops the old one, so letting the agent go again does not
// send her on towards where she was heading before.
void destinationHere(DarozurController& her) {
    if (engine::NavMeshAgent* agent = her.playerAgent.get(); agent != nullptr && agent->enabled())
        agent->setDestination(her.transform().position());
}

void bodyFaceTarget(DarozurController& her) {
    if (const NPCDetectionTag* target = her.currentTarget.get()) her.RotateTowardsObject(target->transform().position());
}

// False also when there is no face, so a negative answer alone does not prove that the face may be
// used.
bool linePlaying(DarozurController& her) {
    DarozurFacialControl* face = her.facial.get();
    return face != nullptr && face->IsPlaying();
}

// True means that the face exists as well. branchTiredNarei relies on this and uses the face
// afterwards without a test of its own.
bool bodyMaySpeak(DarozurController& her) {
    DarozurFacialControl* face = her.facial.get();
    return face != nullptr && face->CheckIfCanSayVoice();
}

void voiceDelay(DarozurController& her, float seconds) {
    if (DarozurFacialControl* face = her.facial.get()) face->delayBetweenNextVoice = seconds;
}

void setBodyTexture(DarozurController& her, const std::shared_ptr<engine::Texture>& texture) {
    if (engine::Material* body = her.bodyMat.get()) body->setMainTexture(texture);
}

bool bodyTargetIsSenpai(DarozurController& her) {
    NPCDetectionTag* target = her.currentTarget.get();
    return target != nullptr && target->IsSenpai();
}

}  // namespace

// ---- tiredness ----

namespace {

// Shared start of both kinds of tiredness. prevState has to be saved before setState, because
// branchTiredNarei goes back to it when the timer has run out; saved afterwards it would hold
// TiredNarei and she would return to being tired.
void becomeTired(DarozurController& her, const char* trigger, float seconds) {
    bodyStopAgent(her);
    setTrigger(her, trigger);
    if (DarozurAI* mind = her.aI.get()) mind->prevState = mind->currentState;
    setState(her, AIState::TiredNarei);
    her.nareiTiredTimeOut = seconds;
}

}  // namespace

// Clears the attack flag so that branchTiredNarei ends this five second rest without firing
// AttackCanceled.
void DarozurController::NareiRunningTired() {
    isNareiAttackTired = false;
    if (DarozurFacialControl* face = facial.get()) face->PlayerTiredForce();
    becomeTired(*this, "TiredNarei", 5.0f);
}

// The flag set here makes branchTiredNarei fire AttackCanceled when the six seconds are over.
// Berserk ends as the tiredness starts, not when she recovers.
void DarozurController::NareiAttackTired() {
    isNareiAttackTired = true;
    wentBerserk = false;
    if (DarozurFacialControl* face = facial.get())
        if (DarozurSounds* sounds = face->sounds.get()) sounds->PlayBreathingSound();
    becomeTired(*this, "TiredAttackNarei", 6.0f);
}

// Runs while she is tired: talks, refills stamina and counts down, then restores the state that
// becomeTired saved. The step that brings the timer to zero still returns early, so the recovery
// below happens on the following step.
bool DarozurController::branchTiredNarei() {
    if (!linePlaying(*this) && bodyMaySpeak(*this)) {
        DarozurFacialControl* face = facial.get();
        DarozurMoodController* feelings = mood.get();
        if (feelings != nullptr && feelings->IsDarozur()) face->PlayWaitAMinute();
        else face->PlayVoiceNumber(16);
        voiceDelay(*this, 6.0f);
    }
    // Refilled before the timer is tested, so stamina is already full on the step that lets her
    // go.
    nareiStamina = nareiTotalStamina;
    if (nareiTiredTimeOut > 0.0f) {
        bodyStopAgent(*this);
        nareiTiredTimeOut = std::max(0.0f, nareiTiredTimeOut - bodyStep());
        return false;
    }
    const DarozurAI* mind = aI.get();
    // Without a mind there is no saved state, and she falls back to Idle.
    setState(*this, mind != nullptr ? mind->prevState : AIState::Idle);
    resumeAgent(*this);
    // The flag is cleared together with its use, so the trigger fires once per attack tiredness
    // and cannot leak into a later one from running.
    if (isNareiAttackTired) {
        isNareiAttackTired = false;
        setTrigger(*this, "AttackCanceled");
    }
    return false;
}

// ---- health stages ----

void DarozurController::CalculateDarozurHealthState() {
    // Damage stages come first, glass second. The stage tests run from worst to mildest and each
    // damage test asks for the stage just below, so she climbs one stage per call: with damage
    // above all three levels and index 0, three calls give 1, 2 and 3. A call that changes the
    // stage returns before any glass is handled.
    DarozurMoodController* feelings = mood.get();
    if (feelings == nullptr) return;
    if (darozurDamage > feelings->darozurDamageLevel3 && weakenStateIndex == 2) {
        weakenStateIndex = 3;
        feelings->mercyTokens = 0;
        setBodyTexture(*this, at(bloodTextures, 2, "bloodTextures"));
        return;
    }
    // The Injured health state skips the damage test and lifts her from stage 0 or 1 straight to
    // 2. Once she is at 2 or more it has no further effect, so the texture is not set again.
    if ((darozurDamage > feelings->darozurDamageLevel2 && weakenStateIndex == 1) ||
        (healthState == HealthState::Injured && weakenStateIndex < 2)) {
        weakenStateIndex = 2;
        setBodyTexture(*this, at(bloodTextures, 1, "bloodTextures"));
        return;
    }
    if (darozurDamage > feelings->darozurDamageLevel1 && weakenStateIndex == 0) {
        weakenStateIndex = 1;
        setBodyTexture(*this, at(bloodTextures, 0, "bloodTextures"));
        return;
    }

    // Half a point per second for each stack: two in the arm and one in the feet give 1.5 per
    // second. The same amount goes into both totals, but they part afterwards, as darozurDamage is
    // not lowered here while damageDealthSoFar drains.
    const float rate = static_cast<float>(armGlassStack + feetGlassStack) * 0.5f;
    darozurDamage += rate * bodyStep();
    damageDealthSoFar += rate * bodyStep();
    const bool anyGlass = armGlassStack > 0 || feetGlassStack > 0;
    // The running total drains by one point per second, and not before all glass is out of both
    // arm and feet. The floor at zero keeps idle time from building up credit against later
    // damage.
    if (!anyGlass) damageDealthSoFar = std::max(0.0f, damageDealthSoFar - bodyStep());
    if (armGlassStack > 0) {
        // Blood drops come from arm glass alone. Two or more stacks shorten the gap from 2 to 4
        // seconds down to 1 to 2. During TakeRest the gap is still drawn anew but no blood
        // appears, so drops do not pile up for the moment she stands up.
        timeBeforeSpawnBlood -= bodyStep();
        if (timeBeforeSpawnBlood <= 0.0f) {
            timeBeforeSpawnBlood = armGlassStack >= 2 ? engine::Random::range(1.0f, 2.0f) : engine::Random::range(2.0f, 4.0f);
            if (state(*this) != AIState::TakeRest) SpawnBlood();
        }
    }
    const bool talkState = stateIn(*this, AIState::FoundYou, AIState::Searching, AIState::Investigating, AIState::GiveSpace);
    // From this threshold on the glass actions below are out of reach, whether or not HurtsSenpai
    // can start now. If she is in the wrong state or still speaking, the test is simply made again
    // on the next call.
    if (damageDealthSoFar >= feelings->damageDealthBeforeDecidingToTakeRest) {
        if (talkState && sweetPersona(*this) && !linePlaying(*this)) HurtsSenpai();
        return;
    }
    // Five points are needed before she minds the glass. With two stacks, at one point per second,
    // that is five seconds from zero.
    if (damageDealthSoFar < 5.0f || !sweetPersona(*this) || !anyGlass) return;
    // Sits below the early returns on purpose of order: the wait runs down only while she has
    // glass, is in the sweet persona and is between the two damage limits.
    timeBeforeNextStandingAction = std::max(0.0f, timeBeforeNextStandingAction - bodyStep());
    if (state(*this) == AIState::TeasePlayerWithKey) {
        DropKey();
        return;
    }
    // The standing actions start only from these calm states; elsewhere the wait keeps running
    // down, so an action may be due as soon as she returns to one.
    if (!talkState) return;
    // While she waits, a small random chance per call makes her look at the glass. When the wait
    // is over she removes some, the arm before the feet.
    if (timeBeforeNextStandingAction > 0.0f) {
        if (engine::Random::range(0, 100) == 0) StandingAction(StandingActionType::CheckingGlass);
    } else {
        StandingAction(armGlassStack > 0 ? StandingActionType::RemoveGlassArm : StandingActionType::RemoveGlassFeet);
    }
}

// ---- rage ----

void DarozurController::EnrageDarozur() {
    // The agent is switched on first, since setting the destination further down is skipped for a
    // disabled one. Speed and goal are set after the state change, so the values given here are
    // the last ones written.
    engine::NavMeshAgent* agent = playerAgent.get();
    if (agent != nullptr) agent->setEnabled(true);
    resumeAgent(*this);
    setState(*this, AIState::Kill);
    if (agent != nullptr) agent->setSpeed(runSpeed);
    const NPCDetectionTag* target = currentTarget.get();
    // Without a target the goal is her own position: she still enters Kill, but has nowhere to run
    // yet.
    const engine::Vector3 goal = target != nullptr ? target->transform().position() : transform().position();
    lastPlayerPos = goal;
    wayPointChosenLocation = goal;
    if (agent != nullptr && agent->enabled()) agent->setDestination(goal);
    bodySetStoppingDistance(*this, 0.0f);
}

// ---- the persona switch ----

void DarozurController::SwitchNareiState() {
    // Starts the switch and flips the persona at once; branchSwitchNareiState then plays out the
    // wait and sends her to Searching. The lines up to the agent stop end whatever she was doing
    // with key, gift or book, so that nothing stays in her hand or keeps her walking during the
    // change.
    setBool(*this, "TeasingKey", false);
    if (engine::GameObject* gift = spawnedGift.get()) gift->setActive(false);
    ReleaseBookFromHand();
    bodySetStoppingDistance(*this, 0.0f);
    bodySetUpdateRotation(*this, true);
    destinationHere(*this);
    bodyStopAgent(*this);

    DarozurMoodController* feelings = mood.get();
    // An angry switch counts as rage only when no book chances are left. While some remain, it
    // runs like an ordinary switch and costs one chance at its end.
    const bool rage = triggerSuperAnger && feelings != nullptr && feelings->numberOfTimesCanSeeBook <= 0;
    // Nightmare wins over rage: 2 seconds if it is on, otherwise 10 for rage and 6 for a plain
    // switch.
    transStateTimer = nightmare ? 2.0f : rage ? 10.0f : 6.0f;
    setState(*this, AIState::SwitchNareiState);
    newlySwitched = true;
    voiceDelay(*this, 0.0f);
    // State and timer are already set at this point, so without a mood she still goes through the
    // wait and comes out Searching, with her persona unchanged.
    if (feelings == nullptr) return;
    feelings->numberOfTimeNareiLoosePatience = 4;
    DarozurAI* mind = aI.get();
    NPCSkinManager* skin = npcSkinManager.get();
    // Rovedov turns into Yangire, and any other value turns into Rovedov.
    if (feelings->nareiState == NareiState::Rovedov) {
        timeBeforeNextAttack = 5.0f;
        feelings->numberOfTimeSwitchedToYangire += 1;
        feelings->SwitchNareiState(NareiState::Yangire);
        if (rage && !nightmare) setTrigger(*this, "WeakenedFall");
        if (nightmare) {
            // Hair and knife change now, but the nightmare eyes wait until branchSwitchNareiState
            // ends the transition. On the way back the eyes go off at once.
            if (skin != nullptr) skin->NightmareHairUp();
            hasKnife = true;
            setTrigger(*this, "yangire");
        } else {
            setTrigger(*this, "yangire");
            if (mind != nullptr) mind->SwitchNareiEye(NareiState::Yangire);
        }
    } else {
        feelings->numberOfTimeSwitchedToDarozur += 1;
        feelings->SwitchNareiState(NareiState::Rovedov);
        if (nightmare) {
            hasKnife = false;
            if (skin != nullptr) skin->NightmareHairUDown();
            if (mind != nullptr) mind->SwitchNightmareEyes(false);
        } else {
            if (mind != nullptr) mind->SwitchNareiEye(NareiState::Rovedov);
            setTrigger(*this, "darozur");
        }
        setBool(*this, "DarozurHoldPos", false);
        // Picks one of the two ends, 0 or 1, between which switchBetweenDarozurPos blends.
        setFloat(*this, "darozurHoldType", engine::Random::range(0, 2) == 0 ? 1.0f : 0.0f);
    }
}

// Second half of the switch. The mood has already been flipped by SwitchNareiState, so the persona
// tested here is the new one, and the lines chosen are those of the persona she is becoming.
bool DarozurController::branchSwitchNareiState() {
    prevRotationAngle = 0.0f;
    dontLookForced = true;
    transStateTimer -= bodyStep();
    DarozurMoodController* feelings = mood.get();
    DarozurFacialControl* face = facial.get();
    // The rage test is made afresh on each step, which is why triggerSuperAnger and the book count
    // must stay untouched until the timer has run out.
    const bool rage = triggerSuperAnger && feelings != nullptr && feelings->numberOfTimesCanSeeBook < 1;
    // A new line is picked whenever the last one has ended, so a long transition can hold several.
    if (!linePlaying(*this) && face != nullptr && feelings != nullptr) {
        if (!sweetPersona(*this)) {
            if (rage && bodyMaySpeak(*this)) {
                // Fifteen seconds is longer than the ten of a rage transition, which spaces this
                // line beyond the end of the scene.
                voiceDelay(*this, 15.0f);
                face->PlayVoiceNumber(69);
            } else if (damageDealthSoFar >= feelings->damageDealthBeforeDecidingToTakeRest) {
                feelings->timeSinceBookRejection = 15.0f;
                face->PlayItHurts(2);
            } else {
                face->PlayIWontAllowNumber(engine::Random::range(0, 2));
            }
        } else {
            NPCDetectionTag* target = currentTarget.get();
            if (engine::Random::range(0, 4) < 3 && target != nullptr && target->CheckHealth() < 100.0f && bodyMaySpeak(*this)) {
                face->PlayRandomIhurtedYou();
            } else {
                face->PlaySorryNumber(engine::Random::range(0, 2));
                voiceDelay(*this, 10.0f);
            }
        }
    }
    if (transStateTimer > 0.0f) return false;

    DarozurAI* mind = aI.get();
    // The scream, the eyes and the breaking glass belong to the end of a nightmare change away
    // from the sweet persona, and are left out while she is invisible.
    if (!sweetPersona(*this) && nightmare && !turnedInvisible) {
        if (mind != nullptr) mind->SwitchNightmareEyes(true);
        if (face != nullptr) face->PlayNightmareScream();
        BreakAllGlassesAroundNarei();
    }
    dontLookForced = false;
    setTrigger(*this, "snapout");
    if (mind != nullptr) mind->RefreshWayPointMemory();
    enemyKnows = false;
    inChase = false;
    timeBeforeNextAttack = 1.0f;
    setState(*this, AIState::Searching);
    bodySetStoppingDistance(*this, 1.0f);
    transStateTimer = 6.0f;
    // An angry switch uses up one book chance. Starting with 2, the first leaves 1, the second
    // leaves 0, and the third finds none and makes Yangire permanent.
    if (triggerSuperAnger && feelings != nullptr) {
        if (feelings->numberOfTimesCanSeeBook < 1) feelings->isPermYangire = true;
        else feelings->numberOfTimesCanSeeBook -= 1;
    }
    // Cleared last, after both the rage test and the book count have read it; otherwise the next
    // ordinary switch would be charged as an angry one.
    triggerSuperAnger = false;
    return false;
}

// ---- knock-downs ----

void DarozurController::PushBack() {
    // The slide is an ordinary agent move at high speed. Callers stop the agent beforehand, so it
    // has to be released here. With no push-back point the destination stays as it was, and the
    // gap is logged.
    engine::NavMeshAgent* agent = playerAgent.get();
    if (agent == nullptr || !agent->enabled()) return;
    agent->setIsStopped(false);
    agent->setSpeed(20.0f);
    agent->setStoppingDistance(0.0f);
    if (const engine::Transform* point = pushBackPoint.get()) agent->setDestination(point->position());
    else logMissingOnce("pushBackPoint");
}

namespace {

/// A push by hand turns her to face her target; any other slides her back to her push-back point.
void faceOrSlideBack(DarozurController& her, bool manualPush) {
    if (manualPush) {
        bodyFaceTarget(her);
        return;
    }
    bodySetStoppingDistance(her, 0.0f);
    resumeAgent(her);
    her.PushBack();
}

}  // namespace

// Sets up a fall that branchGetsPushedDown plays out. The tests on the current state must come
// before GetsPushedDown is set, since they decide what happens to a gift or a stolen key. With a
// manual push the destination stays on the spot; otherwise PushBack replaces it.
void DarozurController::GetsPushedDown(bool manualPush) {
    setBool(*this, "Afraid", false);
    bodyStopAgent(*this);
    destinationHere(*this);
    if (state(*this) == AIState::GiveSenpaiGift) {
        setTrigger(*this, "GiveGiftTaken");
        delayAfterGetAngry = 0.3f;
        bodySetUpdateRotation(*this, true);
        if (engine::GameObject* gift = spawnedGift.get()) engine::destroy(*gift);
    } else {
        if (state(*this) == AIState::TeasePlayerWithKey && stolenKey.get() != nullptr) DropStolenKey();
        // The wait before she reacts to the push: 2 seconds in the sweet persona, none otherwise,
        // against 0.3 when a gift was interrupted.
        delayAfterGetAngry = sweetPersona(*this) ? 2.0f : 0.0f;
    }
    if (PlayerController* player = playerOf(*this))
        if (CameraMotionController* rig = player->cameraMotionController.get()) rig->PlayPushNareiSound();
    faceOrSlideBack(*this, manualPush);
    setState(*this, AIState::GetsPushedDown);
    setTrigger(*this, "pushedDown");
    delayBetweenGettingUp = 6.0f;
    callLater("delayDropSound", 0.2f);
}

// A fall by shock. Rotation is switched off so that she does not turn towards the point she slides
// to; getUp switches it back on. The shock flag also sends her to PassiveMode on getting up,
// whoever her target is.
void DarozurController::GetsPushedDownByObject() {
    setBool(*this, "Afraid", false);
    setBool(*this, "Afraid_shocked", false);
    bodyStopAgent(*this);
    bodySetUpdateRotation(*this, false);
    PushBack();
    setState(*this, AIState::GetsPushedDown);
    shockedByPower = true;
    setTrigger(*this, "pushedDown");
    delayBetweenGettingUp = 4.0f;
    callLater("delayDropSound", 0.2f);
}

// Keeps her down: the six seconds start again, but no pushedDown trigger is fired, so the fall
// animation is not asked for a second time.
void DarozurController::StayPushedDown(bool manualPush) {
    faceOrSlideBack(*this, manualPush);
    setState(*this, AIState::GetsPushedDown);
    delayBetweenGettingUp = 6.0f;
    callLater("delayDropSound", 0.2f);
}

namespace {

/// Up from a fall: into FoundYou facing Senpai, else passive (a shock always ends passive).
void getUp(DarozurController& her, bool countPush) {
    setTrigger(her, "getUpFromDown");
    resumeAgent(her);
    // The flag is cleared here so that the next fall, if not a shock, ends in the normal way. A
    // shock is not counted in numberOfTimesPushed.
    if (her.shockedByPower) {
        her.shockedByPower = false;
        bodyFaceTarget(her);
        setState(her, AIState::PassiveMode);
        bodySetUpdateRotation(her, true);
        return;
    }
    if (bodyTargetIsSenpai(her)) {
        setState(her, AIState::FoundYou);
        bodySetStoppingDistance(her, 1.0f);
    } else {
        if (countPush) her.numberOfTimesPushed += 1;
        setState(her, AIState::PassiveMode);
    }
}

}  // namespace

// Two phases: sliding until the path is completed, then lying still. The get-up timer runs in
// both, so a slide that never reaches its point cannot keep her down; she then gets up where she
// is, and without a shock goes to FoundYou whatever her target.
bool DarozurController::branchGetsPushedDown() {
    if (!PathCompleted()) {
        delayBetweenGettingUp -= bodyStep();
        if (delayBetweenGettingUp <= 0.0f) {
            if (!shockedByPower) {
                setTrigger(*this, "getUpFromDown");
                resumeAgent(*this);
                bodySetUpdateRotation(*this, true);
                bodyFaceTarget(*this);
                setState(*this, AIState::FoundYou);
                bodySetStoppingDistance(*this, 1.0f);
            } else {
                getUp(*this, false);
            }
            return false;
        }
        return false;
    }
    // Runs on each step at rest, so it must stay ahead of the triggers below. Placed after them,
    // it would wipe getUpFromDown in the same step.
    ResetAllTriggers();
    bodyStopAgent(*this);
    if (delayBetweenGettingUp > 0.0f) {
        delayBetweenGettingUp -= bodyStep();
        // Example for a sweet persona: 6 seconds down with a 2 second wait. She reacts after about
        // 2 seconds, and the wait of 10 set then outlasts the 4 that remain, so there is no second
        // reaction.
        if (delayAfterGetAngry > 0.0f) {
            delayAfterGetAngry -= bodyStep();
            return false;
        }
        // Once per fall, however long she lies.
        delayAfterGetAngry = 10.0f;
        DarozurMoodController* feelings = mood.get();
        if (!sweetPersona(*this)) {
            NPCDetectionTag* target = currentTarget.get();
            // Outside the sweet persona a push angers her only if the target is in a locker; in
            // the sweet persona the locker does not matter.
            if (feelings != nullptr && feelings->canGetAngryWhenPushed && target != nullptr && target->IsInLocker())
                feelings->IncreaseAngerNumber();
            StopActingDarozur();
            bodySetUpdateRotation(*this, true);
            bodySetStoppingDistance(*this, 0.0f);
        } else {
            if (bodyTargetIsSenpai(*this)) setTrigger(*this, "getUpFromDown");
            if (feelings != nullptr && feelings->canGetAngryWhenPushed) feelings->IncreaseAngerNumber();
        }
        return false;
    }
    getUp(*this, true);
    return false;
}

// ---- the stun ----

void DarozurController::GetStunned() {
    // One of three things follows: holding a stolen key, she drops it and is not stunned; with an
    // anger level above 3 she is enraged instead; otherwise she is stunned. The level is read
    // after IncreaseAngerNumber, so this stun's own effect on it counts.
    DarozurMoodController* feelings = mood.get();
    if (feelings != nullptr) feelings->IncreaseAngerNumber();
    if (DarozurFacialControl* face = facial.get()) face->PlayScaredLines(engine::Random::range(0, 3));
    AlertToPlayerPosition(true, true);
    ResetAllTriggers();
    FixAllAnimation();
    if (stolenKey.get() != nullptr) {
        DropStolenKeyKey();
        return;
    }
    if (DarozurAI* mind = aI.get()) mind->prevState = mind->currentState;
    if (feelings != nullptr && feelings->angerLevel > 3) {
        EnrageDarozur();
        return;
    }
    bodyStopAgent(*this);
    dontLookForced = true;
    setTrigger(*this, "Stunned");
    setState(*this, AIState::GetStunned);
    // The hint below names the same five seconds in its text, so the two have to be changed
    // together.
    stunTimer = 5.0f;
    if (ZEMT_GameManager* hub = ZEMT_GameManager::instance.get()) hub->ShowHint("Bunny is stunned for 5 seconds!");
}

// The stop and the look lock are renewed on each step, so other code that releases them cannot end
// the stun early. No state is set here: what she does afterwards is left to LookingAroundCrazy.
bool DarozurController::branchGetStunned() {
    bodyStopAgent(*this);
    dontLookForced = true;
    stunTimer -= bodyStep();
    if (stunTimer > 0.0f) return false;
    if (DarozurFacialControl* face = facial.get()) face->PlayDarozurVoiceNumber(14);
    setTrigger(*this, "StunEnd");
    resumeAgent(*this);
    dontLookForced = false;
    LookingAroundCrazy();
    return false;
}

// ---- hits and deaths ----

namespace {

/// What a running scene of hers holds, released as the scene's own end releases it.
struct HeldScene {
    // Has to match the sequence name exactly, since stopAllScenesReleasing looks the scene up by
    // this text. A name that matches nothing is passed over silently.
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing and get her as
    // their argument.
    void (*release)(DarozurController&);
};

// Scenes built later (paired kills and strangles, captures, the keys, the sweet side) add their entries here.
const HeldScene kHeldScenes[] = {
    {"showHerSelf", [](DarozurController& her) { her.finishFade(true, false); }},
    {"trueshowHerSelf", [](DarozurController& her) { her.finishFade(true, false); }},
    {"disapearHerSelf", [](DarozurController& her) { her.finishFade(false, false); }},
    {"disapearTrueHerSelf", [](DarozurController& her) { her.finishFade(false, true); }},
    {"dodgeAttack",
     [](DarozurController& her) {
         // The dodge has its own flag and speed; both go back, or she would keep counting as
         // dodging and move at the wrong pace.
         her.isDodging = false;
         if (engine::NavMeshAgent* agent = her.playerAgent.get()) agent->setSpeed(her.patrolSpeed);
     }},
    {"fakeStabbing",
     [](DarozurController& her) {
         if (NPCDetectionTag* target = her.currentTarget.get()) target->IsAttacked(false);
         if (her.nightmare) her.hasKnife = false;
     }},
    {"TurnAngle",
     [](DarozurController& her) {
         her.turn = false;
         her.isTurning = false;
     }},
    {"stealingKey", [](DarozurController& her) { her.releaseKeyStruggle(true); }},
    {"atemptKidnapPlayer", [](DarozurController& her) { her.releaseCaptureHold(); }},
    {"chokingPlayer", [](DarozurController& her) { her.releaseCaptureHold(); }},
    {"stranglingOnTheGround", [](DarozurController& her) { her.releaseCaptureHold(); }},
    {"MoveAcrossNavMeshLink",
     [](DarozurController& her) {
         her.MoveAcrossNavMeshesStarted = false;
         setBool(her, "Jump", false);
         setBool(her, "BreakIn", false);
         bodySetUpdateRotation(her, true);
     }},
    {"strangled",
     [](DarozurController& her) {
         // Frees all parties: the target from the attack, the player from the hold and its eye
         // effect, and her own agent and capsule, which otherwise might stay off once the scene is
         // cut.
         if (NPCDetectionTag* target = her.currentTarget.get()) {
             target->IsAttacked(false);
             target->BeingRide(false);
         }
         if (PlayerController* player = playerOf(her)) {
             player->beingHoldDown = false;
             if (CameraMotionController* rig = player->cameraMotionController.get())
                 if (engine::Animator* eyes = rig->eyeBlinkAnim.get()) eyes->setBool("strangled", false);
         }
         her.lerpingToPos = 0.0f;
         if (engine::NavMeshAgent* agent = her.playerAgent.get()) agent->setEnabled(true);
         her.setBodyCapsuleEnabled(true);
     }},
    {"startActingDarozur", [](DarozurController& her) { her.endActQuietly(); }},
    {"startActingDarozurWithOutGift", [](DarozurController& her) { her.endActQuietly(); }},
    {"headPatAnim", [](DarozurController& her) { her.releaseCalmingScene(); }},
    {"headPatAnim2", [](DarozurController& her) { her.releaseCalmingScene(); }},
    {"getsCalmedDown", [](DarozurController& her) { her.releaseCalmingScene(); }},
    {"interruptCalmAnimAndKill", [](DarozurController& her) { her.releaseCalmingScene(); }},
    {"interruptBookGiveAnimAndKill", [](DarozurController& her) { her.releaseCalmingScene(); }},
    {"giveBookToNarei",
     [](DarozurController& her) {
         her.releaseBookScene();
         her.dontLookForced = false;
     }},
    {"giveQuickBookToNarei",
     [](DarozurController& her) {
         her.releaseBookScene();
         her.dontLookForced = false;
     }},
    {"getUpFromSleep",
     [](DarozurController& her) {
         her.isGettingUpFromSleep = false;
         her.setBodyCapsuleEnabled(true);
     }},
    // A hit on her way to the player's front spot calls the game off: he is free and she finds him.
    {"startRPSAnim",
     [](DarozurController& her) {
         if (NPCDetectionTag* target = her.currentTarget.get()) target->InAction(false);
         her.hasTopAnimationForced = false;
         her.EndRPSGame();
         setState(her, AIState::FoundYou);
         bodySetStoppingDistance(her, 1.0f);
     }},
    // Her last lines of the office-window opening: the office is still locked behind her and she leaves, or
    // she would stay behind for good in the opening's last phase.
    {"startFinalDialoguesBeforeDisapear",
     [](DarozurController& her) {
         if (const DoorAndKeyManager* doors = DoorAndKeyManager::instance.get())
             if (AIInteractibleObject* door = doors->officeDoor.get()) door->CloseTheDoorAndKeyLock();
         her.gameObject().setActive(false);
     }},
};

}  // namespace

void DarozurController::stopAllScenesReleasing() {
    // The releases run before the sequences are stopped, because afterwards isSequenceRunning
    // could no longer tell which scene held something. If several run at once, they are released
    // in table order. A scene without an entry is just stopped.
    for (const HeldScene& scene : kHeldScenes)
        if (isSequenceRunning(scene.name)) scene.release(*this);
    stopAllSequences();
}

// The first scratch brings a warning line, and from the second on the target's character is added
// to her hostile list. scratchAmount is one count for all targets, so scratches from different
// ones add up. The scream, the end of her scenes and the resumed walk happen even if a tag is
// missing.
void DarozurController::ScratchMe() {
    agressionTimer = 10.0f;
    scratchAmount += 1;
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlaySlice(&transform());
    if (DarozurFacialControl* face = facial.get()) face->PlayRandomMinorScream();
    if (lastTargetAttacked.get() != nullptr) currentTarget = lastTargetAttacked;
    stopAllScenesReleasing();
    resumeAgent(*this);
    NPCDetectionTag* own = myDetectionTag.get();
    const NPCDetectionTag* target = currentTarget.get();
    if (own == nullptr || target == nullptr) return;
    // Taken by reference, so the entry added below lands in her own tag. The search beforehand
    // keeps a character from being listed twice.
    std::vector<NPCCharacter>& enemies = own->hostile;
    if (std::find(enemies.begin(), enemies.end(), target->npcCharacter) != enemies.end()) return;
    DarozurFacialControl* face = facial.get();
    if (scratchAmount < 2) {
        if (face != nullptr) face->PlayAngerVoice(0);
        return;
    }
    enemies.push_back(target->npcCharacter);
    notYetAttacked = 10.0f;
    if (face != nullptr) face->PlayAngerVoice(3);
}

namespace {

/// The common entry of her deaths and mortal wound; `bodyOut` also stops her blinking and makes her scream.
void enterDeath(DarozurController& her, AIState deathState, bool bodyOut, bool trigger) {
    // Cancelling comes first, so that it cannot touch the trigger and state set for the death
    // below. isDead is not set here; for a kill, branchGetsKilled does that.
    her.CancelAllAnimations();
    if (bodyOut)
        if (engine::EyeBlink* blink = her.eyeBlinkIK.get()) blink->setEnabled(false);
    her.wakeUpFromDeadTimer = 0.0f;
    bodyStopAgent(her);
    if (bodyOut)
        if (DarozurFacialControl* face = her.facial.get()) face->PlayRandomScreamFromDarozur();
    if (trigger) setTrigger(her, "KilledFromFront");
    setState(her, deathState);
    her.enemyKnows = false;
    her.inChase = false;
    her.playerKnows = false;
}

}  // namespace

// The one death entry that is also refused while she is in an action; the two for NPCs test isDead
// alone.
void DarozurController::GetsKilled() {
    if (isDead || inAction) return;
    enterDeath(*this, AIState::GetsKilled, true, true);
}

// The NPC's paired animation shows the kill, so no trigger of her own.
void DarozurController::GetsKilledByNPC() {
    if (isDead) return;
    enterDeath(*this, AIState::GetsKilled, true, false);
}

// No scream, no trigger, and her blinking goes on. As isDead stays false in this state, a later
// kill is still accepted.
void DarozurController::GetsMortallyWoundedByNPC() {
    if (isDead) return;
    enterDeath(*this, AIState::GetsMortalWounded, false, false);
}

// With an enabled agent this takes two steps: the first turns it off, the next marks her dead and
// removes the capsule. If the agent is missing or already off, the first step does it all.
bool DarozurController::branchGetsKilled() {
    if (engine::NavMeshAgent* agent = playerAgent.get(); agent != nullptr && agent->enabled()) {
        agent->setEnabled(false);
        return false;
    }
    isActive = false;
    isDead = true;
    setBodyCapsuleEnabled(false);
    dontLookForced = true;
    return false;
}

// There is no timer here, so she stays in this state until something else changes it.
bool DarozurController::branchGetsMortalWounded() {
    bodyStopAgent(*this);
    return false;
}

// ---- back to the normal stance after the book scene ----

void DarozurController::GetToNormalStanceQuick() {
    delayBetweenNextDarozurTalk = 10.0f;
    setBool(*this, "HoldingBook", true);
    setState(*this, AIState::FoundYou);
    bodySetStoppingDistance(*this, 1.0f);
    dontLookForced = false;
    resumeAgent(*this);
}

// The quick version runs first, so that the calming or acting call at the end has the last word
// over its FoundYou state. Persona and CanHappilyTellCode give four outcomes; without a mood she
// counts as not happy and cannot accept the book.
void DarozurController::GetToNormalStance() {
    GetToNormalStanceQuick();
    if (engine::Animator* animator = anim.get()) animator->play("Locomotion");
    DarozurMoodController* feelings = mood.get();
    const bool happy = feelings != nullptr && feelings->CanHappilyTellCode();
    setBool(*this, "QuickBookHold", true);
    if (sweetPersona(*this)) {
        if (happy) {
            alreadySawBookAndHappy = true;
        } else {
            cantAcceptBook = true;
            CalmNareiToDarozurActingForce();
        }
    } else if (happy) {
        alreadySawBookAndHappy = true;
        CalmNareiToDarozurForce();
    } else {
        cantAcceptBook = true;
        StartActingWithOutGift();
    }
}

engine::Sequence DarozurController::switchBetweenDarozurPos() {
    // Anything other than exactly 1 counts as 0. The comparison is sound because a completed blend
    // ends on exactly 0 or 1.
    const float from = getFloat(*this, "darozurHoldType") == 1.0f ? 1.0f : 0.0f;
    const float to = 1.0f - from;
    float fraction = 0.0f;
    while (fraction < 1.0f) {
        co_await engine::endOfFrame();
        // The cap at 1 makes the last value land on the target. Going from 1 to 0, a fraction of
        // 0.25 gives 0.75, and a fraction of 1 gives 0.
        fraction = std::min(1.0f, fraction + bodyStep());
        setFloat(*this, "darozurHoldType", from + (to - from) * fraction);
    }
}

// The member pointers are checked by the compiler but the strings are not, so a renamed member
// needs its text changed by hand, along with any place that uses the name.
void DarozurController::describeBody(engine::TypeInfo<DarozurController>& t) {
    t.field("nareiTiredTimeOut", &DarozurController::nareiTiredTimeOut);
    t.field("isNareiAttackTired", &DarozurController::isNareiAttackTired);
    t.field("darozurDamage", &DarozurController::darozurDamage);
    t.field("transStateTimer", &DarozurController::transStateTimer);
    t.field("newlySwitched", &DarozurController::newlySwitched);
    t.field("triggerSuperAnger", &DarozurController::triggerSuperAnger);
    t.field("shockedByPower", &DarozurController::shockedByPower);
    t.field("pushBackPoint", &DarozurController::pushBackPoint);
    t.field("stunTimer", &DarozurController::stunTimer);
    t.field("wakeUpFromDeadTimer", &DarozurController::wakeUpFromDeadTimer);
    t.field("delayBetweenNextDarozurTalk", &DarozurController::delayBetweenNextDarozurTalk);
    t.field("bloodTextures", &DarozurController::bloodTextures);
    t.field("wentBerserk", &DarozurController::wentBerserk);
    t.method("NareiRunningTired", &DarozurController::NareiRunningTired);
    t.method("NareiAttackTired", &DarozurController::NareiAttackTired);
    t.method("CalculateDarozurHealthState", &DarozurController::CalculateDarozurHealthState);
    t.method("EnrageDarozur", &DarozurController::EnrageDarozur);
    t.method("SwitchNareiState", &DarozurController::SwitchNareiState);
    t.method("GetsPushedDown", &DarozurController::GetsPushedDown);
    t.method("GetsPushedDownByObject", &DarozurController::GetsPushedDownByObject);
    t.method("StayPushedDown", &DarozurController::StayPushedDown);
    t.method("PushBack", &DarozurController::PushBack);
    t.method("GetStunned", &DarozurController::GetStunned);
    t.method("ScratchMe", &DarozurController::ScratchMe);
    t.method("GetsKilled", &DarozurController::GetsKilled);
    t.method("GetsKilledByNPC", &DarozurController::GetsKilledByNPC);
    t.method("GetsMortallyWoundedByNPC", &DarozurController::GetsMortallyWoundedByNPC);
    t.method("GetToNormalStance", &DarozurController::GetToNormalStance);
    t.method("GetToNormalStanceQuick", &DarozurController::GetToNormalStanceQuick);
    t.sequence("switchBetweenDarozurPos", &DarozurController::switchBetweenDarozurPos);
    // The falls queue this by the same text through callLater, so the two spellings must agree.
    t.method("delayDropSound", &DarozurController::delayDropSound);
    t.method("HurtsSenpai", &DarozurController::HurtsSenpai);
    t.method("StopActingDarozur", &DarozurController::StopActingDarozur);
    t.method("StartActingWithOutGift", &DarozurController::StartActingWithOutGift);
    t.method("CalmNareiToDarozurForce", &DarozurController::CalmNareiToDarozurForce);
    t.method("CalmNareiToDarozurActingForce", &DarozurController::CalmNareiToDarozurActingForce);
    t.method("DropStolenKey", &DarozurController::DropStolenKey);
    t.method("DropStolenKeyKey", &DarozurController::DropStolenKeyKey);
    t.field("spawnedGift", &DarozurController::spawnedGift);
    t.field("alreadySawBookAndHappy", &DarozurController::alreadySawBookAndHappy);
    t.field("cantAcceptBook", &DarozurController::cantAcceptBook);
    t.method("ThrowBook", &DarozurController::ThrowBook);
    t.method("LookingAroundCrazy", &DarozurController::LookingAroundCrazy);
}
