// Her fear: who can scare her, the spooky noise, the ward and the mask against the bunny form, and her flight.
#include <algorithm>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/math/mathf.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "game/antagonist/controller/darozur_controller_util.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/electricity.hpp"
#include "game/world/senpai_body.hpp"

using namespace darozur;

namespace {

float fearFixedStep() { return engine::Time::fixedDeltaTime(); }

/// Ward exposure (seconds, summed over every episode) that defeats the bunny form; the burn shows over 37.5.
constexpr float kWardDefeat = 37.4f;
// Slightly above the defeat value, so the burn stands at 37.4 / 37.5, about 99.7 percent, when she
// is beaten.
constexpr float kWardBurnFull = 37.5f;

engine::Animator* bodyOf(PlayerController* player) { return player != nullptr ? player->playerAnimModel.get() : nullptr; }

// A missing player or model reads as 0, so a glow computed from it starts again from nothing; the
// setter below drops its write in that case.
float holdingWard(PlayerController* player) {
    const engine::Animator* body = bodyOf(player);
    return body != nullptr ? body->getFloat("HoldingWard") : 0.0f;
}

void setHoldingWard(PlayerController* player, float value) {
    if (engine::Animator* body = bodyOf(player)) body->setFloat("HoldingWard", value);
}

void setRotationUpdating(DarozurController& her, bool on) {
    if (engine::NavMeshAgent* agent = her.playerAgent.get()) agent->setUpdateRotation(on);
}

/// Stops and drops the path, then sets out at patrol pace for the mesh point within 4 of `backPoint`.
/// Without a back point, or with no mesh near it, she stays where she stopped.
void backOffTo(DarozurController& her, bool dropPath) {
    engine::NavMeshAgent* agent = her.playerAgent.get();
    // Dropping the path also stops the agent. A caller that has just resumed her passes false, and
    // then an old path survives if no mesh point is found.
    if (agent != nullptr && agent->enabled() && dropPath) {
        agent->setIsStopped(true);
        agent->resetPath();
    }
    setStopping(her, 0.0f);
    setPace(her, her.patrolSpeed);
    const engine::Transform* back = her.backPoint.get();
    if (back == nullptr) {
        her.logMissingOnce("backPoint");
        return;
    }
    engine::NavMeshHit hit;
    if (!engine::NavMesh::samplePosition(back->position(), hit, 4.0f, engine::NavMesh::AllAreas)) return;
    setDestination(her, hit.position);
}

void sayScaredLine(DarozurController& her) {
    DarozurFacialControl* face = her.facial.get();
    // Callers ask on each tick; the voice check and the 4 s delay set afterwards space the lines
    // out.
    if (face == nullptr || !face->CheckIfCanSayVoice() || face->IsPlaying()) return;
    face->PlayScaredLines(engine::Random::range(3, 6));
    face->delayBetweenNextVoice = 4.0f;
}

// Writes the saved state straight back, so prevState must have been stored before the fright took
// over.
void resumeInterrupted(DarozurController& her) {
    if (DarozurAI* mind = her.aI.get()) mind->currentState = mind->prevState;
}

/// In view within 20 and no longer a fright (turned away, or within 10 and no scare): she turns on it.
bool turnsOnTarget(DarozurController& her) {
    if (!her.IsInViewRange(her.currentTarget) || !within(her, 20.0f)) return false;
    // Facing her at 15 m he still holds her off, even when he could not scare her. At 8 m that
    // works only if CanBeScared is true. With his back turned she goes for him anywhere within the
    // 20.
    if (targetFacesHer(her) && !(within(her, 10.0f) && !her.CanBeScared())) return false;
    // Cleared before the state changes, since this also releases the agent that looking around had
    // stopped.
    her.ToggleLookingAroundScared(false);
    setState(her, AIState::FoundYou);
    return true;
}

bool injured(const DarozurController& her) { return her.healthState == HealthState::Injured; }

/// The ward's glow on her cracks and on his page text follows his "HoldingWard".
void applyWardGlow(DarozurController& her, float holding) {
    // Expects a value from 0 to 1, used both as the blend between the first two crack colours and
    // as the text's opacity. With fewer than two colours the cracks are left alone.
    PlayerController* player = playerOf(her);
    setHoldingWard(player, holding);
    if (her.crackMat && her.crackColors.size() >= 2)
        her.crackMat->setColor(engine::Color::lerp(her.crackColors[0], her.crackColors[1], holding));
    if (player != nullptr && player->protectWardTextMat) player->protectWardTextMat->setFloat("_Opacity", holding);
}

/// Within 2 the bunny form backs off from the ward or mask, dropping a stolen key; farther she stands.
void backOffFromProtection(DarozurController& her) {
    if (within(her, 2.0f)) {
        // She retreats while the calling branch keeps her turned to him, so the agent must not
        // rotate her along the path.
        setRotationUpdating(her, false);
        backOffTo(her, true);
        if (her.stolenKey.get() != nullptr) her.DropStolenKeyKey();
        return;
    }
    setRotationUpdating(her, true);
    haltAgent(her);
}

}  // namespace

// ---- who frightens her ----

bool DarozurController::CanBeScared() {
    // With a weapon of her own she fears just a gun in the hands of someone who is not an ally.
    // Without one, or without her own tag, a target that is not stunned is enough; no target means
    // no fear.
    NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr) return false;
    NPCDetectionTag* own = myDetectionTag.get();
    if (own != nullptr && own->HasWeapon()) return !own->IsAlly(currentTarget) && target->HasGunWeapon();
    return !target->ISSTUNNED();
}

bool DarozurController::IsPlayerAThreat() {
    NPCDetectionTag* target = currentTarget.get();
    const DarozurMoodController* feelings = mood.get();
    const ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
    const PlayerController* player = hub != nullptr ? hub->playerController.get() : nullptr;
    // A calm, sweet her forgives the first attack: with anger up to 2 he becomes a threat at the
    // second one. In other cases, a missing target included, the answer is yes.
    if (target != nullptr && target->IsSenpai() && sweetPersona(*this) && feelings->angerLevel <= 2 && player != nullptr &&
        player->isSenpai)
        return numOfTimesGotAttackedByPlayer > 1;
    return true;
}

void DarozurController::ToggleLookingAroundScared(bool toggle) {
    // Done before the early return below, so the raised-hands flag is dropped even when looking
    // around does not start.
    if (toggle && getBool(*this, "DontHurt")) {
        hasTopAnimationForced = false;
        setBool(*this, "DontHurt", false);
    }
    // Repeated calls with the same value change nothing, so branches may call this each tick. It
    // also means the agent is stopped or released just on a change; a branch that needs her moving
    // resumes her itself.
    if (!sweetPersona(*this) || getBool(*this, "LookingToEscape") == toggle) return;
    dontLookForced = toggle;
    if (engine::NavMeshAgent* agent = playerAgent.get(); agent != nullptr && agent->enabled()) agent->setIsStopped(toggle);
    setBool(*this, "LookingToEscape", toggle);
}

void DarozurController::ScreamInFear() {
    if (DarozurFacialControl* face = facial.get()) face->PlayRandomScreamFromDarozur();
}

// ---- the spooky noise ----

void DarozurController::GetScaredBySound() {
    // The latch is set before the sequence starts, so a second noise cannot start it twice. The
    // string has to match the name registered in describeFear.
    if (alreadyGotScared) return;
    alreadyGotScared = true;
    startSequence("getScaredBySound");
}

bool DarozurController::CheckToSeeGetSpooked() {
    // The timer runs down on each call, whatever her state. Once it is below zero nothing here
    // winds it up again, so the conditions are tested anew on each call until they fit.
    timerToStartSpook -= fearFixedStep();
    if (timerToStartSpook > 0.0f || !stateIn(*this, AIState::TakeToRoom, AIState::PassiveMode)) return false;
    isPassiveStop = false;
    NPCDetectionTag* target = currentTarget.get();
    const AIRoom* theirs = target != nullptr ? target->GetCurrentRoom().get() : nullptr;
    const DoorAndKeyManager* keys = DoorAndKeyManager::instance.get();
    const Electricity* power = keys != nullptr ? keys->electricity.get() : nullptr;
    // The fright needs him to face her in the same room, within 5, with the power on. A missing
    // manager counts as no power.
    if (!targetFacesHer(*this) || theirs == nullptr || herRoom(*this).get() != theirs || !within(*this, 5.0f) || power == nullptr ||
        !power->isPoweredOn)
        return false;
    GetScaredBySound();
    return true;
}

engine::Sequence DarozurController::getScaredBySound() {
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->KnowsForced = true;
    dontLookForced = true;
    numberOfTimesPushed += 1;
    haltAgent(*this);
    if (getBool(*this, "pointFoward")) setBool(*this, "pointFoward", false);
    setBool(*this, "Afraid", true);
    setBool(*this, "Afraid_shocked", true);
    DoorAndKeyManager* keys = DoorAndKeyManager::instance.get();
    helpingRoom = keys != nullptr ? keys->GetSpecificRoom("RegistryRoom") : engine::Ref<AIRoom>{};
    const SenpaiBody* body = keys != nullptr ? keys->SenpaiBody.get() : nullptr;
    if (const engine::Transform* point = body != nullptr ? body->pointToCheck.get() : nullptr) RotateTowardsObject(point->position());
    else logMissingOnce("SenpaiBody.pointToCheck");
    const AIRoom* office = helpingRoom.get();
    if (office != nullptr && office->pointTowards.get() != nullptr) {
        setStopping(*this, 0.0f);
        if (DarozurAI* mind = aI.get()) mind->helpingType = HelpType::Office;
        // Queued before the state changes; branchFoundBodyInLocker takes from the front, so 32 is
        // said before 25.
        dialoguesNeedToBeSaid = {32, 25};
        setState(*this, AIState::FoundBodyInLocker);
    }
    // The co_await makes this function a coroutine, as its Sequence return type needs; the work
    // above is done without a pause in between.
    co_await engine::nextFrame();
}

bool DarozurController::branchFoundBodyInLocker() {
    haltAgent(*this);
    const DoorAndKeyManager* keys = DoorAndKeyManager::instance.get();
    const SenpaiBody* body = keys != nullptr ? keys->SenpaiBody.get() : nullptr;
    if (const engine::Transform* point = body != nullptr ? body->pointToCheck.get() : nullptr) RotateTowardsObject(point->position());
    DarozurFacialControl* face = facial.get();
    // One line is taken per free voice slot. The last one resets the timer, so the second of
    // silence is counted after the queue has been spoken.
    if (!dialoguesNeedToBeSaid.empty()) {
        if (face != nullptr && face->CheckIfCanSayVoice() && !face->IsPlaying()) {
            face->delayBetweenNextVoice = 1.0f;
            face->PlayDarozurVoiceNumber(dialoguesNeedToBeSaid.front());
            dialoguesNeedToBeSaid.erase(dialoguesNeedToBeSaid.begin());
            if (dialoguesNeedToBeSaid.empty()) delayBetweenNextInteract = 0.0f;
        }
        return false;
    }
    if (voicePlaying(*this)) return false;
    // Stops counting just past 1 s, after which she waits without a limit until he is within 5 and
    // then tells him.
    if (delayBetweenNextInteract <= 1.0f) delayBetweenNextInteract += fearFixedStep();
    else if (within(*this, 5.0f)) TellPlayerAboutIt();
    return false;
}

// ---- the ward and the mask ----

bool DarozurController::branchScared() {
    PlayerController* player = playerOf(*this);
    DarozurAI* mind = aI.get();
    // Without a player or a mind the fright cannot be run, so the interrupted state comes back at
    // once.
    if (player == nullptr || mind == nullptr) {
        resumeInterrupted(*this);
        return false;
    }
    if (player->protectedByWardTime > 0.0f) {
        RotateTowardsObject(targetAt(*this));
        // The ward works while he faces her and can make out her head. Looking away stops both its
        // use and her damage, and the calming below begins.
        if (targetFacesHer(*this) && mind->PlayerCanDetectAIHead()) {
            setBool(*this, "SuperScared", true);
            player->protectedByWardTime -= fearFixedStep();
            player->LerpPaperMaterial();
            // Kept when the fright ends, so exposures add up: 20 s now and 17.4 s later beat her
            // just as one long exposure does.
            yangireTotalDamage += fearFixedStep();
            if (yangireDamagedMat)
                yangireDamagedMat->setFloat("_Opacity", engine::mathf::inverseLerp(0.0f, kWardBurnFull, yangireTotalDamage));
            if (yangireTotalDamage >= kWardDefeat) {
                // The fright is undone by hand here, animation, ward pose, paper fire and
                // rotation, because this path returns before the calming code at the end can do
                // it.
                setBool(*this, "SuperScared", false);
                setTrigger(*this, "darozur");
                setHoldingWard(player, 0.0f);
                player->DisablePaperFire();
                setRotationUpdating(*this, true);
                resumeAgent(*this);
                if (DoorAndKeyManager* keys = DoorAndKeyManager::instance.get()) {
                    const engine::Transform* hand = keySpawnPoint.get();
                    if (hand == nullptr) logMissingOnce("keySpawnPoint");
                    // The exit key appears at her hand, or at her own position when there is no
                    // spawn point, so defeating her yields it either way.
                    keys->SpawnKey(10, "Exit", hand != nullptr ? hand->position() : transform().position(), false);
                }
                if (DarozurFacialControl* face = facial.get()) face->PlayPainScreamNumber(9);
                // Set before the move to the gate starts, so the reason for her run is already in
                // place.
                slowDownType = SlowDownType::RunOutOfSchool;
                const ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
                const engine::Transform* gate = hub != nullptr ? hub->outSideGateLocation.get() : nullptr;
                if (gate != nullptr) MoveToCertainLocation(gate->position());
                else logMissingOnce("ZEMT_GameManager.outSideGateLocation");
                unlockAchievement(27);
                return true;
            }
            yangireDamageInterval += fearFixedStep();
            // Roughly each 4.9 s of exposure costs a point of anger. Over the 37.4 s to defeat
            // that makes about seven points, and a started interval carries over to the next
            // fright.
            if (yangireDamageInterval > 4.9f) {
                yangireDamageInterval = 0.0f;
                if (DarozurFacialControl* face = facial.get()) face->PlayVoiceNumber(16);
                if (DarozurMoodController* feelings = mood.get()) feelings->angerLevel += 1;
            }
            haltAgent(*this);
            // Kept at zero during exposure, so the full second of calming starts when the ward
            // stops working.
            timeBeforeNotScared = 0.0f;
            // A rate of 4 per second brings the glow from 0 to 1 in a quarter of a second; the
            // fade below takes as long.
            applyWardGlow(*this, std::min(holdingWard(player) + 4.0f * fearFixedStep(), 1.0f));
            sayScaredLine(*this);
            backOffFromProtection(*this);
            return false;
        }
    }
    // For one second after the last exposure she stays in this state. Facing her again with ward
    // time left starts the fright anew.
    if (timeBeforeNotScared < 1.0f) {
        applyWardGlow(*this, std::max(holdingWard(player) - 4.0f * fearFixedStep(), 0.0f));
        player->DisablePaperFire();
        timeBeforeNotScared += fearFixedStep();
        return false;
    }
    setBool(*this, "SuperScared", false);
    applyWardGlow(*this, 0.0f);
    // applyWardGlow skips a list with a single colour, so the first colour is put back directly.
    if (crackMat && !crackColors.empty()) crackMat->setColor(crackColors.front());
    resumeAgent(*this);
    // Comes last, after animation, glow and agent are back to normal, because the next tick may
    // already run the interrupted state.
    resumeInterrupted(*this);
    return false;
}

bool DarozurController::branchScaredByMask() {
    PlayerController* player = playerOf(*this);
    DarozurAI* mind = aI.get();
    if (player == nullptr || mind == nullptr) {
        resumeInterrupted(*this);
        return false;
    }
    // Shared by both ends of the mask fright, so rotation, movement, state and chase speed are
    // restored the same way.
    const auto giveUp = [&] {
        setBool(*this, "SuperScared", false);
        setRotationUpdating(*this, true);
        resumeAgent(*this);
        resumeInterrupted(*this);
        setPace(*this, chaseSpeed);
    };
    if (player->protectedByMirtTime > 0.0f) {
        RotateTowardsObject(targetAt(*this));
        if (targetFacesHer(*this) && mind->PlayerCanDetectAIHead()) {
            setBool(*this, "SuperScared", true);
            // Mask time is used up only while he faces her and her head can be made out. Unlike
            // the ward, the mask adds no damage and no anger as it works.
            player->protectedByMirtTime -= fearFixedStep();
            timeBeforeNotScared = 0.0f;
            sayScaredLine(*this);
            backOffFromProtection(*this);
            return false;
        }
        // Looking away for a second frees her while the mask keeps its remaining time.
        if (timeBeforeNotScared < 1.0f) timeBeforeNotScared += fearFixedStep();
        else giveUp();
        return false;
    }
    if (timeBeforeNotScared < 1.0f) {
        timeBeforeNotScared += fearFixedStep();
        return false;
    }
    // The mask has run out and a second has passed: she gets angrier, returns to her earlier
    // state, and the mask is taken off him.
    setBool(*this, "SuperScared", false);
    if (DarozurFacialControl* face = facial.get()) face->PlayVoiceNumber(16);
    if (DarozurMoodController* feelings = mood.get()) feelings->angerLevel += 1;
    giveUp();
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayNormalBackground();
    player->RemoveMirtMask();
    return false;
}

// ---- escape ----

bool DarozurController::branchLookingToEscape() {
    DarozurAI* mind = aI.get();
    if (mind == nullptr) return false;
    // Set afresh on each tick here, so the countdown in branchRunAway begins from a full 10 s.
    agressionTimer = 10.0f;
    timeBeforeRelaxes = 10.0f;
    if (hostile(*this)) RotateTowardsObject(targetAt(*this));
    if (IsInViewRange(currentTarget) && within(*this, 20.0f)) {
        // Her turning on him comes before the retreat; what follows assumes that he still
        // frightens her.
        if (turnsOnTarget(*this)) return true;
        ToggleLookingAroundScared(false);
        if (sweetPersona(*this) && !getBool(*this, "DontHurt")) {
            hasTopAnimationForced = true;
            setBool(*this, "DontHurt", true);
        }
        if (targetIsPlayer(*this)) {
            DarozurFacialControl* face = facial.get();
            if (face != nullptr && face->CheckIfCanSayVoice() && !face->IsPlaying()) {
                face->PlayIWontAllowNumber(engine::Random::range(0, 2));
                face->delayBetweenNextVoice = engine::Random::range(4.0f, 7.0f);
            }
        }
        RotateTowardsObject(targetAt(*this));
        // Looking around may have stopped the agent, and the toggle above does nothing if the flag
        // was already off, so she is resumed explicitly.
        resumeAgent(*this);
        setRotationUpdating(*this, false);
        // The path is not dropped, because that would stop the agent resumed just above.
        backOffTo(*this, false);
    } else {
        // Out of view she stops and looks around. An injured her tries for an ambush point first,
        // and finding one ends the step.
        setRotationUpdating(*this, true);
        ToggleLookingAroundScared(true);
        if (injured(*this) && SearchingForAmbushPoint()) return true;
    }
    // The search and the run happen on different ticks: with no point yet a search is started
    // once, and a later tick that finds the point sets out for it.
    if (Waypoint* point = mind->chosenPoint.get()) {
        setBool(*this, "DontHurt", false);
        ToggleLookingAroundScared(false);
        // Cleared so that the next fright can start a search of its own.
        mind->isSearchingForWayPointsToRun = false;
        prevWaypoint = mind->chosenPoint;
        const engine::Vector3 p = point->transform().position();
        wayPointChosenLocation = p;
        finalMoveLocation = p;
        setState(*this, AIState::RunAway);
        RunToDestination(p);
        // Used up here; a point left behind would send her to the same place on the next fright
        // without a search.
        mind->chosenPoint = nullptr;
    } else if (!mind->isSearchingForWayPointsToRun) {
        mind->SearchingForNextWaypointToRun();
    }
    return false;
}

bool DarozurController::branchRunAway() {
    DarozurAI* mind = aI.get();
    if (mind == nullptr) return false;
    setStopping(*this, 0.0f);
    resumeAgent(*this);
    playerKnows = false;
    agressionTimer = 10.0f;
    if (turnsOnTarget(*this)) return true;
    // At the end of the run she looks around. If he is seen and still frightens her, the flight
    // starts over; otherwise she calms down over 10 s and begins to search.
    if (PathCompletedFinal()) {
        ToggleLookingAroundScared(true);
        NPCDetectionTag* target = currentTarget.get();
        if (IsInViewRange(currentTarget) || mind->PlayerAttactAI()) {
            // He must be within 35, have her in his field of view, be able to detect her and still
            // scare her. If one of these fails the calming countdown goes on.
            if (within(*this, 35.0f) && target != nullptr && target->isInNpcBodyFOV(myDetectionTag) &&
                mind->PlayerCanDetectAI(currentTarget) && CanBeScared()) {
                engine::log::info("looking to escape");
                if (DarozurFacialControl* face = facial.get()) face->PlayVoiceNumber(6);
                mind->isSearchingForWayPointsToRun = false;
                setState(*this, AIState::LookingToEscape);
                // Emptied so that the escape branch looks for a new point and does not take a
                // leftover one.
                mind->chosenPoint = nullptr;
                return true;
            }
        } else {
            RotateTowardsObject(targetAt(*this));
        }
        timeBeforeRelaxes -= fearFixedStep();
        if (timeBeforeRelaxes <= 0.0f) {
            ToggleLookingAroundScared(false);
            setState(*this, AIState::Searching);
        }
        return false;
    }
    if (injured(*this) && SearchingForAmbushPoint()) return true;
    // Running into him within 6 ends the run on the spot. The 2 s set here keep the same meeting
    // from stopping her again on the following ticks.
    if (timeBeforeDarozurFindsPlayerWhileRunning <= 0.0f && within(*this, 6.0f) && IsInViewRange(currentTarget)) {
        timeBeforeDarozurFindsPlayerWhileRunning = 2.0f;
        if (engine::NavMeshAgent* agent = playerAgent.get(); agent != nullptr && agent->enabled()) {
            agent->setIsStopped(true);
            agent->resetPath();
        }
        // The end of the run moves to where she stands, matching the path just dropped.
        finalMoveLocation = transform().position();
        return true;
    }
    if (timeBeforeDarozurFindsPlayerWhileRunning > 0.0f)
        timeBeforeDarozurFindsPlayerWhileRunning = std::max(timeBeforeDarozurFindsPlayerWhileRunning - fearFixedStep(), 0.0f);
    // Restored while she runs, so the 10 s of calming count standing time at the end point.
    timeBeforeRelaxes = 10.0f;
    playerInteractedDoor = mind->DetectDoor(false);
    if (const AIInteractibleObject* door = playerInteractedDoor.get()) engine::log::info(door->gameObject().name());
    // A door she can use on the way is handled without leaving the run; the waypoint search flag
    // is released first.
    if (IsDoorCanBeInteracted(playerInteractedDoor)) {
        mind->isSearchingForWayPointsToRun = false;
        RunDoorCheckUp(playerInteractedDoor);
    }
    return false;
}

void DarozurController::describeFear(engine::TypeInfo<DarozurController>& t) {
    t.field("alreadyGotScared", &DarozurController::alreadyGotScared);
    t.field("timeBeforeNotScared", &DarozurController::timeBeforeNotScared);
    t.field("yangireTotalDamage", &DarozurController::yangireTotalDamage);
    t.field("yangireDamageInterval", &DarozurController::yangireDamageInterval);
    t.field("timeBeforeRelaxes", &DarozurController::timeBeforeRelaxes);
    t.field("timeBeforeDarozurFindsPlayerWhileRunning", &DarozurController::timeBeforeDarozurFindsPlayerWhileRunning);
    t.method("ToggleLookingAroundScared", &DarozurController::ToggleLookingAroundScared);
    t.method("CheckToSeeGetSpooked", &DarozurController::CheckToSeeGetSpooked);
    // The string is the one GetScaredBySound passes to startSequence; changing one without the
    // other breaks that link.
    t.sequence("getScaredBySound", &DarozurController::getScaredBySound);
}
