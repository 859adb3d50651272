// Her quieter holds on the player and her waking: the nightmare body haunting him from his head, the strangle
// on the lying player, her wait beside the kidnapped player in the infirmary, and her get-ups.
#include <algorithm>
#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "game/antagonist/controller/darozur_controller_util.hpp"
#include "game/antagonist/mind/waypoint.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/world/ai_room_manager.hpp"

using namespace darozur;

namespace {

// Runs her holds on the player as state branches, stepped in fixed time, and as sequences that
// wait over frames. A hold switches her agent and body capsule off, writes her transform directly
// and switches both on again when she is let go; `lerpingToPos` carries the slides between the two
// places. The branches keep the haunt and the infirmary wait going and return true when they hand
// her to another state that should take over the step. The strangle and one of the get-ups are
// sequences, which check their references again after waiting.
float wakeupFixedStep() { return engine::Time::fixedDeltaTime(); }

void agentOn(DarozurController& her, bool enabled) {
    if (engine::NavMeshAgent* agent = her.playerAgent.get()) agent->setEnabled(enabled);
}

void wakeupPlaceAt(DarozurController& her, const engine::Transform& spot) {
    her.transform().setPosition(spot.position());
    her.transform().setRotation(engine::Quaternion::euler(spot.eulerAngles()));
}

engine::Animator* wakeupEyeOverlay(PlayerController& player) {
    CameraMotionController* rig = player.cameraMotionController.get();
    return rig != nullptr ? rig->eyeBlinkAnim.get() : nullptr;
}

void bodyTrigger(PlayerController& player, const char* name) {
    if (engine::Animator* body = player.playerAnimModel.get()) body->setTrigger(name);
}

// `otherwise` is returned when the spot is not set, so a slide between two points still has valid
// ends.
engine::Vector3 wakeupSpotOf(const engine::Ref<engine::GameObject>& spot, engine::Vector3 otherwise) {
    const engine::GameObject* object = spot.get();
    return object != nullptr ? object->transform().position() : otherwise;
}

engine::Vector3 pointOf(const engine::Ref<engine::Transform>& point, engine::Vector3 otherwise) {
    const engine::Transform* t = point.get();
    return t != nullptr ? t->position() : otherwise;
}

/// Silent, and her face lets her speak.
bool mayTalk(DarozurController& her) {
    DarozurFacialControl* voice = her.facial.get();
    return voice != nullptr && !voice->IsPlaying() && voice->CheckIfCanSayVoice();
}

void setVoiceDelay(DarozurController& her, float seconds) {
    if (DarozurFacialControl* voice = her.facial.get()) voice->delayBetweenNextVoice = seconds;
}

void sayLine(DarozurController& her, int index, float delay) {
    if (DarozurFacialControl* voice = her.facial.get()) voice->PlayVoiceNumber(index);
    setVoiceDelay(her, delay);
}

}  // namespace

// ---- haunting ----

void DarozurController::JumpAndHaunt() {
    // This only sets the state. Target and body are dealt with on the first step of branchHaunt,
    // which finds the target not yet marked as haunted.
    DisapearTrueHerSelf();
    setState(*this, AIState::Haunt);
    setVoiceDelay(*this, engine::Random::range(8.0f, 16.0f));
    setStopping(*this, 0.0f);
}

void DarozurController::DisableControllerAndAttachToPlayerBackForHaunt() {
    NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr) return;
    // The mark goes up first, since branchHaunt reads it to decide whether she still has to sit
    // down. Agent and capsule go off before the position is written, so neither works against the
    // direct placement.
    target->BeingHaunted(true);
    agentOn(*this, false);
    setBodyCapsuleEnabled(false);
    if (const PlayerController* player = playerOf(*this))
        if (const engine::Transform* ride = player->playerRidePos.get()) transform().setPosition(ride->position());
    RotateTowardsObject(target->transform().position());
    setBool(*this, "SittingOnHead", true);
}

void DarozurController::EnableControllerAndAttachToPlayerBackHaunted() {
    // Clearing the slide value here leaves the next hold to start its own slide from 0.
    lerpingToPos = 0.0f;
    if (NPCDetectionTag* target = currentTarget.get()) target->BeingHaunted(false);
    agentOn(*this, true);
    setBodyCapsuleEnabled(true);
}

void DarozurController::StopHaunting() { setState(*this, AIState::StopHaunting); }

bool DarozurController::branchHaunt() {
    NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr) return false;
    // 1. She sits on his head at once; the frame update slides her onto it.
    if (!target->BeingHaunted()) {
        DisableControllerAndAttachToPlayerBackForHaunt();
        return false;
    }
    // 2. An NPC she wants him to see keeps her there until it dies or his fear is full.
    if (NPCController* victim = targetToKill.get()) {
        const ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
        const float fear = hub != nullptr ? hub->fearLevel : 0.0f;
        // While the victim lives and fear is below 100, the timer is put back to 1 on each step,
        // so it can't run out. A missing game manager counts as fear 0 and keeps her there as
        // well.
        if (!victim->isDead && fear < 100.0f) {
            isHaunting = true;
            playerKnows = true;
            enemyKnows = true;
            scareTimer = 1.0f;
        } else {
            isHaunting = false;
            playerKnows = false;
            enemyKnows = false;
            // With the timer at 0 and the victim dropped, the get-off check further down already
            // runs in this same step.
            scareTimer = 0.0f;
            targetToKill = nullptr;
        }
    }
    // 3.
    RotateTowardsObject(target->transform().position());
    if (mayTalk(*this)) {
        if (DarozurFacialControl* voice = facial.get()) voice->PlayKillHim(engine::Random::range(0, 3));
        setVoiceDelay(*this, engine::Random::range(8.0f, 16.0f));
    }
    // 4. The get-off timer: it retries each second while her back spot is unreachable and waits 5 s while
    // the way behind her is blocked.
    const bool canGetOff = !target->IsCornered() && CheckBackInPath() && !target->HasBackCollided() && !target->IsInLocker();
    // Once the timer has run out, only a reachable back spot decides; `canGetOff` is not asked
    // here, it acts earlier by keeping the timer from running down.
    if (scareTimer <= 0.0f) {
        const engine::Transform* back = target->BackSpot().get();
        if (back != nullptr && CanReachPath(back->position())) {
            isHaunting = false;
            setState(*this, AIState::StopHaunting);
            return true;
        }
        scareTimer = 1.0f;
        return false;
    }
    if (!target->IsInLocker()) scareTimer -= wakeupFixedStep();
    // With a step of 0.02 s, a timer at 1.01 falls to 0.99 and, if the way is blocked, jumps to 5.
    // In a locker the countdown stands still, but a value below 1 is still raised to 5.
    if (!canGetOff && scareTimer < 1.0f) scareTimer = 5.0f;
    return false;
}

bool DarozurController::branchStopHaunting() {
    NPCDetectionTag* target = currentTarget.get();
    // The haunted mark doubles as the guard for this branch: the finish below clears it, so the
    // landing is carried out once.
    if (target == nullptr || !target->BeingHaunted()) return false;
    // The value runs backwards, 1 being his head and 0 his back spot. At 5 per second a full slide
    // takes 0.2 s, or ten steps of 0.02 s that each take off 0.1.
    lerpingToPos = std::max(0.0f, lerpingToPos - 5.0f * wakeupFixedStep());
    const PlayerController* player = playerOf(*this);
    const engine::Transform* ride = player != nullptr ? player->playerRidePos.get() : nullptr;
    const engine::Transform* back = target->BackSpot().get();
    if (ride != nullptr && back != nullptr)
        transform().setPosition(engine::Vector3::lerp(back->position(), ride->position(), lerpingToPos));
    RotateTowardsObject(target->transform().position());
    if (lerpingToPos > 0.0f) return false;
    if (DarozurMoodController* feelings = mood.get()) feelings->SetRidingCooldown();
    // Agent and capsule come back only now that the slide has reached 0 and she stands at the back
    // spot, where the agent can take over.
    EnableControllerAndAttachToPlayerBackHaunted();
    setBool(*this, "SittingOnHead", false);
    const ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
    // Fear of 98 or more makes her show herself and change persona; anything lower, or no game
    // manager, leads to the scare.
    if (hub != nullptr && hub->fearLevel >= 98.0f) {
        ShowsHerSelf();
        SwitchNareiState();
    } else {
        ScarePlayer();
    }
    return false;
}

// ---- the strangle on the lying player ----

void DarozurController::GetOnAndStrangle() {
    if (PlayerController* player = playerOf(*this)) PatrolToDestination(wakeupSpotOf(player->frontSpot, targetAt(*this)));
    startSequence("strangled");
}

engine::Sequence DarozurController::strangled() {
    // The references are taken once and used to the end, so a later change of `currentTarget`
    // doesn't move the strangle to someone else. Either object may be destroyed while the sequence
    // waits, hence the new check after each wait.
    engine::Ref<NPCDetectionTag> targetRef = currentTarget;
    engine::Ref<PlayerController> playerRef = playerOf(*this);
    if (targetRef.get() == nullptr || playerRef.get() == nullptr) co_return;
    isStabbedOnTheGroundToDeath = false;
    engine::log::info("strangling started");
    while (!PathCompleted()) {
        co_await engine::nextFrame();
        if (targetRef.get() == nullptr || playerRef.get() == nullptr) co_return;
    }
    // Halting must come before switching off, because the helper skips an agent that is not
    // enabled.
    haltAgent(*this);
    agentOn(*this, false);
    setBodyCapsuleEnabled(false);
    if (const engine::Transform* ride = playerRef->playerRidePos.get()) transform().setPosition(ride->position());
    RotateTowardsObjectForward(playerRef->transform().forward());
    setTrigger(*this, "stranglePlayer");
    // She settles from his front spot onto him over one second of physics steps.
    lerpingToPos = 0.0f;
    while (lerpingToPos < 1.0f) {
        co_await engine::physicsStep();
        if (playerRef.get() == nullptr) co_return;
        lerpingToPos = std::min(1.0f, lerpingToPos + wakeupFixedStep());
        // Both ends are read anew on each step, so she follows if his spots move during the slide.
        const engine::Vector3 from = wakeupSpotOf(playerRef->frontSpot, transform().position());
        transform().setPosition(engine::Vector3::lerp(from, pointOf(playerRef->playerSitOnPos, from), lerpingToPos));
    }
    setState(*this, AIState::StranglePlayer);
    co_await engine::seconds(0.7f);
    if (targetRef.get() == nullptr || playerRef.get() == nullptr) co_return;
    playerRef->BeingHoldedDown(true);
    bodyTrigger(*playerRef, "strangled");
    if (engine::Animator* eyes = wakeupEyeOverlay(*playerRef)) eyes->setBool("strangled", true);
    // Deliberately twenty waits of 0.01 s: each lasts a frame, so the damage rate follows the frame rate.
    while (targetRef->IsAttacked() && !playerRef->IsDead()) {
        // At 60 frames a second the twenty waits take about 0.33 s, giving 5 damage per round or
        // roughly 15 a second; at 30 frames it is about 7.5.
        for (int i = 0; i < 20; ++i) {
            co_await engine::seconds(0.01f);
            if (targetRef.get() == nullptr || playerRef.get() == nullptr) co_return;
        }
        // The hold may have been broken or he may have died during the twenty waits, and then this
        // round must not hurt him.
        if (!targetRef->IsAttacked() || playerRef->IsDead()) break;
        playerRef->ApplyTickDamage(5.0f);
    }
    engine::log::info("cancelled strangled");
    // Both ways out of the loop pass here. After his death the sequence stops just below, so agent
    // and capsule stay off as the hold left them; only a kick goes on to restore them.
    targetRef->IsAttacked(false);
    if (playerRef->IsDead()) {
        engine::log::info("strangling ended");
        co_return;
    }
    setTrigger(*this, "kickedAway");
    bodyTrigger(*playerRef, "strangledEnd");
    co_await engine::seconds(1.5f);
    if (targetRef.get() == nullptr || playerRef.get() == nullptr) co_return;
    if (CameraMotionController* rig = playerRef->cameraMotionController.get()) rig->PlayPushNareiSound();
    co_await engine::seconds(0.5f);
    if (targetRef.get() == nullptr || playerRef.get() == nullptr) co_return;
    // He kicks her off: half a second from him to his push spot.
    float blend = 0.0f;
    // The start is fixed once, so the push runs along from one place. It also stands in for a
    // missing push spot, in which case she doesn't move.
    const engine::Vector3 from = pointOf(playerRef->playerSitOnPos, transform().position());
    while (blend < 1.0f) {
        co_await engine::physicsStep();
        if (playerRef.get() == nullptr) co_return;
        blend = std::min(1.0f, blend + 2.0f * wakeupFixedStep());
        transform().setPosition(engine::Vector3::lerp(from, wakeupSpotOf(playerRef->pushSpot, from), blend));
    }
    if (engine::Animator* eyes = wakeupEyeOverlay(*playerRef)) {
        eyes->setBool("DropDown", false);
        eyes->setBool("strangled", false);
    }
    lerpingToPos = 0.0f;
    targetRef->BeingRide(false);
    // She has reached the push spot by now, so the agent starts from her final position and not
    // from on top of him.
    agentOn(*this, true);
    setBodyCapsuleEnabled(true);
    StayPushedDown(true);
    playerRef->beingHoldDown = false;
    engine::log::info("strangling ended");
}

bool DarozurController::branchStranglePlayer() {
    const PlayerController* player = playerOf(*this);
    // Her laughs wait for this flag, and the strangle clears it at its end, which silences the
    // branch even if the state were still set.
    if (player == nullptr || !player->beingHoldDown) return false;
    if (mayTalk(*this)) {
        if (DarozurFacialControl* voice = facial.get()) voice->PlayRandomLaugh();
        setVoiceDelay(*this, engine::Random::range(1.0f, 2.0f));
    }
    return false;
}

// ---- the wait beside the kidnapped player ----

void DarozurController::GoToWaitForPlayerToSleepPosition() {
    NPCDetectionTag* target = currentTarget.get();
    DarozurMoodController* feelings = mood.get();
    PlayerController* player = playerOf(*this);
    // 1.
    if (target != nullptr && target->BeingRide()) {
        // A ride still going on is closed first, with its cooldown, because it has its own
        // attachment to the player that would clash with the chair.
        if (feelings != nullptr) feelings->SetRidingCooldown();
        EnableControllerAndAttachToPlayerBack();
        setBool(*this, "Riding", false);
    }
    if (state(*this) == AIState::SwitchNareiState) setTrigger(*this, "snapout");
    setBool(*this, "isStalkingRight", false);
    setBool(*this, "isStalkingLeft", false);
    // 2. Without a chair in the level she waits where she stands.
    AlertToPlayerPosition(true, true);
    // The order matters: halt while the agent is enabled, switch it off, then place her on the
    // chair. `isActive` is down during the move and comes back once she sits.
    haltAgent(*this);
    isActive = false;
    agentOn(*this, false);
    if (const engine::Transform* chair = infirmarySittingPosition.get()) wakeupPlaceAt(*this, *chair);
    else logMissingOnce("infirmarySittingPosition");
    setBool(*this, "InfirmaryChair", true);
    // 3.
    timeBeforeWakeUpSleepingDesk = 0.0f;
    getUpFromTired = false;
    isActive = true;
    // This clock and the desk clock above must start at 0, since branchWaitingForPlayerToWakeUp
    // only adds to them.
    timeBeforeAIStartsToAttract = 0.0f;
    numeOfDialogueWhileWakeUp = 0;
    setVoiceDelay(*this, 5.0f);
    if (feelings != nullptr) feelings->isActing = false;
    hasBeenToOffice = true;
    isFirstTimeSaw = false;
    stopSequence("startActingDarozur");
    // 4.
    if (player != nullptr) ++player->totalNumberOfTimesKidnapped;
    setState(*this, AIState::WaitingForPlayerToWakeUp);
    // 5. Angry, weakened or hostile for good: she sleeps on the desk as the hostile one.
    DarozurAI* mind = aI.get();
    if (feelings != nullptr) {
        // One condition is enough: anger 3, weaken stage 2 or the permanent flag. Anger 2 with
        // stage 1 and no flag takes the sweet side.
        if (feelings->angerLevel > 2 || weakenStateIndex > 1 || feelings->isPermYangire) {
            setTrigger(*this, "SleepingOnDesk");
            // The persona she takes gets 60 on its clock and the other gets 0; the sweet side
            // below mirrors this.
            feelings->timeSinceTurnedDarozur = 0.0f;
            feelings->timeSinceTurnedYangire = 60.0f;
            feelings->SwitchNareiState(NareiState::Yangire);
            if (mind != nullptr) mind->SwitchNareiEye(NareiState::Yangire);
            ++feelings->numberOfTimeSwitchedToYangire;
            // This count rises only on the hostile side, whereas `totalNumberOfTimesKidnapped`
            // rises on each call that has a player.
            if (player != nullptr) ++player->numberOfTimesKidnapped;
        } else {
            feelings->timeSinceTurnedDarozur = 60.0f;
            feelings->timeSinceTurnedYangire = 0.0f;
            // Already sweet, she is neither switched nor counted again. The hostile side has no
            // such check and counts each time.
            if (feelings->nareiState == NareiState::Yangire) {
                ++feelings->numberOfTimeSwitchedToDarozur;
                feelings->SwitchNareiState(NareiState::Rovedov);
                if (mind != nullptr) mind->SwitchNareiEye(NareiState::Rovedov);
            }
        }
    }
    // 6.
    if (AIRoomManager* rooms = AIRoomManager::instance.get()) rooms->ResetAllTraps();
}

bool DarozurController::branchWaitingForPlayerToWakeUp() {
    const PlayerController* player = playerOf(*this);
    const bool free = player == nullptr || !player->boundedInChair;
    const bool isHostile = hostile(*this);
    // A bound player keeps her seated in either persona. Once he is free, the sweet one stands at
    // once and the hostile one stays until `getUpFromTired` is set. A missing player counts as
    // free.
    const bool seated = (!free || isHostile) && !(getUpFromTired && free);
    if (seated) {
        if (isHostile) {
            dontLookForced = true;
            if (free) {
                // Only time with him free is counted, and it is not reset if he is bound again.
                // Past 20 s the flag is set, but she stands on the next step, as `seated` was
                // worked out already.
                timeBeforeWakeUpSleepingDesk += wakeupFixedStep();
                if (timeBeforeWakeUpSleepingDesk > 20.0f) getUpFromTired = true;
            }
        } else {
            if (mayTalk(*this)) {
                const bool firstTimes = player != nullptr && player->totalNumberOfTimesKidnapped < 2;
                if (numeOfDialogueWhileWakeUp == 0) {
                    sayLine(*this, firstTimes ? 60 : 58, 4.0f);
                    ++numeOfDialogueWhileWakeUp;
                } else if (numeOfDialogueWhileWakeUp == 1) {
                    sayLine(*this, firstTimes ? 47 : 57, 4.0f);
                    ++numeOfDialogueWhileWakeUp;
                } else {
                    if (DarozurFacialControl* voice = facial.get()) voice->PlayRandomDarozurVoice();
                    setVoiceDelay(*this, 10.0f);
                }
            }
            dontLookForced = false;
        }
        // She was seated with the agent off. It has to be on before the halt, which would
        // otherwise be skipped.
        if (engine::NavMeshAgent* agent = playerAgent.get(); agent != nullptr && !agent->enabled()) agent->setEnabled(true);
        haltAgent(*this);
        if (!getBool(*this, "InfirmaryChair")) setBool(*this, "InfirmaryChair", true);
        return false;
    }
    // Standing: a line, and a second later she goes for him.
    if (getBool(*this, "InfirmaryChair")) setBool(*this, "InfirmaryChair", false);
    const int line = isHostile ? 59 : 56;
    if (mayTalk(*this)) sayLine(*this, line, 10.0f);
    // The clock grows by one fixed step per call, so with 0.02 s she stands for about fifty steps.
    // The line below is then played without asking mayTalk, so it also comes when the first
    // attempt was held back.
    if (timeBeforeAIStartsToAttract >= 1.0f) {
        dontLookForced = false;
        sayLine(*this, line, 10.0f);
        if (DarozurFacialControl* voice = facial.get()) voice->DelayFoundYouTimer();
        setState(*this, AIState::FoundYou);
        setStopping(*this, 1.0f);
        resumeAgent(*this);
        return true;
    }
    timeBeforeAIStartsToAttract += wakeupFixedStep();
    return false;
}

// ---- the get-ups ----

void DarozurController::GetUpFromSleep() {
    // The flag is raised before the sequence starts, so it covers the whole 2.5 s of rising and
    // the frame after she is sent off.
    isGettingUpFromSleep = true;
    startSequence("getUpFromSleep");
}

engine::Sequence DarozurController::getUpFromSleep() {
    setBool(*this, "Sleeping", false);
    co_await engine::seconds(2.5f);
    resumeAgent(*this);
    setBodyCapsuleEnabled(true);
    setState(*this, AIState::Searching);
    const AIRoomManager* rooms = AIRoomManager::instance.get();
    // Manager, infirmary and room point may each be missing; she then searches without being given
    // a destination here.
    const AIRoom* infirmary = rooms != nullptr ? rooms->infirmaryRoom.get() : nullptr;
    if (const Waypoint* point = infirmary != nullptr ? infirmary->roomPoint.get() : nullptr)
        PatrolToDestination(point->transform().position());
    co_await engine::nextFrame();
    isGettingUpFromSleep = false;
}

void DarozurController::ChangeSleepPosition() {
    // Only the two known poses swap, 0 to 1 and 1 to 0; any other value leaves her as she is. The
    // index is written before the trigger so the transition finds the new pose.
    if (sleepPos != 0 && sleepPos != 1) return;
    sleepPos = sleepPos == 1 ? 0 : 1;
    if (engine::Animator* animator = anim.get()) animator->setInt("SleepPosIndex", sleepPos);
    setTrigger(*this, "ChangeSleepPos");
}

void DarozurController::GetUpfromSleep() {
    // Unlike GetUpFromSleep, this one has no rising time: she is made active, placed and sent to
    // attack in one call. Placing comes before the agent is enabled, so it starts from the new
    // spot.
    gameObject().setActive(true);
    if (const engine::Transform* spot = getUpFromSleepPosition.get()) wakeupPlaceAt(*this, *spot);
    else logMissingOnce("getUpFromSleepPosition");
    agentOn(*this, true);
    RotateTowardsObject(targetAt(*this));
    isActive = true;
    QuickNareiSwitch();
    // Written after the persona switch, so Attacking is the state that remains whatever the switch
    // set.
    setState(*this, AIState::Attacking);
    PatrolToDestination(targetAt(*this));
}

// The sequence names given here are the same strings that startSequence receives above, so a
// rename has to be made in both places.
void DarozurController::describeWakeup(engine::TypeInfo<DarozurController>& t) {
    t.field("sleepPos", &DarozurController::sleepPos);
    t.field("isGettingUpFromSleep", &DarozurController::isGettingUpFromSleep);
    t.field("timeBeforeWakeUpSleepingDesk", &DarozurController::timeBeforeWakeUpSleepingDesk);
    t.field("numeOfDialogueWhileWakeUp", &DarozurController::numeOfDialogueWhileWakeUp);
    t.field("infirmarySittingPosition", &DarozurController::infirmarySittingPosition);
    t.field("getUpFromSleepPosition", &DarozurController::getUpFromSleepPosition);
    t.method("JumpAndHaunt", &DarozurController::JumpAndHaunt);
    t.method("DisableControllerAndAttachToPlayerBackForHaunt", &DarozurController::DisableControllerAndAttachToPlayerBackForHaunt);
    t.method("EnableControllerAndAttachToPlayerBackHaunted", &DarozurController::EnableControllerAndAttachToPlayerBackHaunted);
    t.method("StopHaunting", &DarozurController::StopHaunting);
    t.method("GetOnAndStrangle", &DarozurController::GetOnAndStrangle);
    t.sequence("strangled", &DarozurController::strangled);
    t.method("GetUpFromSleep", &DarozurController::GetUpFromSleep);
    t.sequence("getUpFromSleep", &DarozurController::getUpFromSleep);
    t.method("ChangeSleepPosition", &DarozurController::ChangeSleepPosition);
}
