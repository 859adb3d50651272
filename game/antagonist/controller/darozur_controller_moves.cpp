// Her quick moves: dodging a strike, throwing a knife or a gas bottle, the shove alarms and the quick
// switches to her hostile persona.
#include <algorithm>
#include <vector>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/antagonist/controller/darozur_controller_util.hpp"
#include "game/player/health_manager.hpp"
#include "game/presentation/sound_manager.hpp"

using namespace darozur;

namespace {

/// Agent speed of the dodge step (m/s).
constexpr float kDodgeSpeed = 8.0f;
/// Index of `DarozurAI::dodgePoints` per dodge direction (0 left, 1 right, 2 back, 3 front).
constexpr std::size_t kDodgePointOf[4] = {1, 2, 0, 3};

engine::NavMeshAgent* agentOf(DarozurController& her) { return her.playerAgent.get(); }

/// Clears an animator bool only when it is set, as the shove alarms do.
void clearWhenSet(DarozurController& her, const char* name) {
    if (getBool(her, name)) setBool(her, name, false);
}

}  // namespace

// ---- dodging ----

bool DarozurController::CanDodgeAttack() {
    // Refusals come first, and a true result also leaves the chosen direction in dodgeType, which
    // dodgeAttack() reads later. On false, dodgeType keeps whatever it held before.
    if (isDodging) {
        engine::log::info("because dodgeing");
        return false;
    }
    if (state(*this) == AIState::TiredNarei) {
        engine::log::info("because combat fatigue");
        return false;
    }
    DarozurAI* mind = aI.get();
    if (mind == nullptr) return false;
    NPCDetectionTag* own = myDetectionTag.get();
    // Without a detection tag this is false, so the strike is handled as one from behind and only
    // the front step can answer it.
    const bool attackerInFront = own != nullptr && own->isInNpcBodyFOV(currentTarget);
    std::vector<int> free;
    // The front counts as free only when the attacker isn't standing there, so in the random pick
    // below 3 can never be in the list.
    const bool frontFree = mind->CheckIfCanDodgeFront() && !attackerInFront;
    if (frontFree) free.push_back(3);
    if (mind->CheckIfCanDodgeBack()) free.push_back(2);
    if (mind->CheckIfCanDodgeLeft()) free.push_back(0);
    if (mind->CheckIfCanDodgeRight()) free.push_back(1);
    if (free.empty()) return false;
    if (attackerInFront) {
        // The index needs range's upper bound to be exclusive: with back, left and right free the
        // list is {2, 0, 1} and the index must stay within 0 to 2.
        dodgeType = free[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(free.size())))];
        return true;
    }
    // From behind she only ever steps forward, away from the blow.
    if (!frontFree) return false;
    // Reached only with the attacker out of her view and the front open. Free sides or a free back
    // don't help in that case: with only back and left open the list isn't empty, yet the answer
    // is still false.
    dodgeType = 3;
    return true;
}

// Expects CanDodgeAttack() to have picked dodgeType beforehand, since nothing here chooses a
// direction.
void DarozurController::DodgeAttack() { startSequence("dodgeAttack", dodgeAttack()); }

engine::Sequence DarozurController::dodgeAttack() {
    // The lambda undoes the two things that would outlast a dodge cut short: the isDodging flag,
    // which makes CanDodgeAttack() refuse, and the raised agent speed.
    const SceneHold hold(*this, [this] {
        isDodging = false;
        if (engine::NavMeshAgent* agent = playerAgent.get()) agent->setSpeed(patrolSpeed);
    });
    // The attacker is the target she faced when the strike came.
    const engine::Ref<NPCDetectionTag> attacker = currentTarget;
    // Looks the attacker up on each call, because he may be gone after one of the waits. Her own
    // position then stands in, so the turn has a valid point to work with.
    auto attackerPosition = [&attacker, this]() {
        const NPCDetectionTag* who = attacker.get();
        return who != nullptr ? who->transform().position() : transform().position();
    };
    // This raw pointer serves only up to the first wait and is fetched again after the last one.
    // byNpc is a plain copy, so it stays usable throughout.
    NPCDetectionTag* striker = attacker.get();
    const bool byNpc = striker != nullptr && striker->type == NPCType::NPC;
    // Counted before the step, so the verdict at the end already includes this strike.
    if (striker != nullptr && striker->IsSenpai()) numOfTimesGotAttackedByPlayer += 1;
    RotateTowardsObject(attackerPosition());
    isDodging = true;
    // The direction is written before the trigger fires, so the animator already has it when the
    // dodge transition starts.
    setFloat(*this, "DodgeType", static_cast<float>(dodgeType));
    setTrigger(*this, "Dodge");
    if (engine::NavMeshAgent* agent = agentOf(*this)) {
        agent->setSpeed(kDodgeSpeed);
        agent->setStoppingDistance(0.0f);
        if (agent->enabled()) agent->setIsStopped(false);
    }
    co_await engine::seconds(0.1f);

    // Direction codes and point indices differ: left (0) maps to point 1 and back (2) to point 0.
    // The clamp keeps a stray dodgeType inside the four-entry table.
    const std::size_t pointIndex = kDodgePointOf[std::clamp(dodgeType, 0, 3)];
    DarozurAI* mind = aI.get();
    const engine::Transform* point = mind != nullptr ? mind->dodgePoints[pointIndex].get() : nullptr;
    if (point == nullptr) logMissingOnce("aI.dodgePoints[" + std::to_string(pointIndex) + "]");
    engine::NavMeshAgent* agent = agentOf(*this);
    if (point != nullptr && agent != nullptr && agent->enabled()) {
        wayPointChosenLocation = point->position();
        agent->setDestination(point->position());
    }
    // Charged even when no point or agent was found and she never left her spot.
    nareiStamina -= 2.0f;

    // A step that cannot be taken (no agent, no point) ends at once rather than holding the dodge forever.
    co_await engine::until([this, hasPoint = point != nullptr]() {
        // The agent is fetched afresh on each check, so one that is removed or disabled mid-step
        // ends the wait as well.
        const engine::NavMeshAgent* a = playerAgent.get();
        return !hasPoint || a == nullptr || !a->enabled() || PathCompleted();
    });
    if (engine::NavMeshAgent* a = agentOf(*this)) a->setSpeed(patrolSpeed);
    // Flips with each dodge that gets this far, so successive dodges alternate the value.
    combatMoveRight = !combatMoveRight;
    co_await engine::nextFrame();
    RotateTowardsObject(attackerPosition());
    // isDodging stays true through this pause, so a strike landing within it can't start a second
    // dodge.
    co_await engine::seconds(0.6f);

    notYetAttacked = 10.0f;
    isDodging = false;
    agressionTimer = 10.0f;
    // Resolved again because the attacker may have been destroyed during the waits; a null skips
    // the whole reaction.
    striker = attacker.get();
    NPCDetectionTag* own = myDetectionTag.get();
    if (striker != nullptr && own != nullptr) {
        std::vector<NPCCharacter>& enemies = own->hostile;
        const bool listed = std::find(enemies.begin(), enemies.end(), striker->npcCharacter) != enemies.end();
        // A striker not yet on her hostile list gets a reaction at once. One already listed gets
        // it only when the player's strike count is above 1: from a count of 0, his first strike
        // passes quietly and his second does not.
        if (!listed || numOfTimesGotAttackedByPlayer > 1) {
            // Starting from 0, one NPC strike gives 3 and passes the threshold below immediately.
            // A player's first strike gives 1, which earns only a voice line, and his second gives
            // 2, which turns her hostile.
            scratchAmount += byNpc ? 3 : 1;
            if (lastTargetAttacked.get() != nullptr) currentTarget = lastTargetAttacked;
            if (engine::NavMeshAgent* a = agentOf(*this); a != nullptr && a->enabled()) a->setIsStopped(false);
            if (scratchAmount > 1) {
                // The check keeps the same character from being listed twice.
                if (!listed) enemies.push_back(striker->npcCharacter);
                ForceSwitchToYangire();
                setState(*this, AIState::CombatMode);
                ChaseToDestination(striker->transform().position());
                if (DarozurFacialControl* face = facial.get()) face->PlayAngerVoice(3);
            } else if (DarozurFacialControl* face = facial.get()) {
                face->PlayAngerVoice(0);
            }
        }
        const bool close = engine::Vector3::distance(transform().position(), striker->transform().position()) < 2.5f;
        // Stands outside the grudge test, so a listed NPC can be kicked too. Being armed doesn't
        // rule it out once stamina is low: a dodge begun at 4.5 leaves 2.5 after its cost, if
        // nothing else changes it, and that is under 3.
        if (byNpc && close && (!own->HasWeapon() || nareiStamina < 3.0f)) MortalKickInGutsStunNPC();
    }
}

// ---- throws ----

namespace {

/// Starts a throw clip (the one already picked, else `clip`) facing the target; its release frame lets go.
void startThrow(DarozurController& her, const char* clip) {
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayKnifeThrowSound();
    if (const NPCDetectionTag* target = her.currentTarget.get()) her.RotateTowardsObject(target->transform().position());
    // A clip picked beforehand wins over the default. It is cleared only after the trigger has
    // used its text, so the next throw falls back to its own default.
    if (her.animationPicked.empty()) her.animationPicked = clip;
    setTrigger(her, her.animationPicked.c_str());
    if (DarozurAI* mind = her.aI.get()) mind->chosenStalkPoint = nullptr;
    her.animationPicked.clear();
    if (DarozurFacialControl* face = her.facial.get()) face->PlayRandomLaugh();
    her.timeBeforeNextAttack = 2.0f;
}

}  // namespace

// Starts the animation only; the knife itself is created by ThrowProjectileKnife().
void DarozurController::ThrowKnifeAtPlayer() {
    engine::log::info("Threw knife at player");
    startThrow(*this, "ThrowKnife");
}

void DarozurController::ThrowGasBottle() { startThrow(*this, "ThrowGas"); }

namespace {

/// A copy of the template at her throwing hand, or null (said once) when either is missing.
engine::Rigidbody* spawnAtThrowingHand(DarozurController& her, const engine::Ref<engine::GameObject>& templ,
                                       const char* what) {
    const engine::GameObject* source = templ.get();
    // The third entry of knifes marks the spot and rotation the projectile starts from.
    const engine::Ref<engine::GameObject> handRef = her.at(her.knifes, 2, "knifes");
    const engine::GameObject* hand = handRef.get();
    if (source == nullptr) {
        her.logMissingOnce(what);
        return nullptr;
    }
    if (hand == nullptr) return nullptr;
    engine::GameObject& copy = engine::instantiate(*source, hand->transform().position(), hand->transform().rotation());
    // Switches the copy on explicitly, so a template kept inactive still yields a visible
    // projectile.
    copy.setActive(true);
    engine::Rigidbody* body = copy.getComponent<engine::Rigidbody>();
    if (body == nullptr) engine::log::warning(std::string("DarozurController: ") + what + " has no rigid body; it is not thrown");
    return body;
}

/// The throw impulse: toward where the player will be, scaled by the distance to him.
engine::Vector3 aimedImpulse(DarozurController& her) {
    const NPCDetectionTag* target = her.currentTarget.get();
    // A zero impulse: the projectile is still created but gets no push toward anyone.
    if (target == nullptr) return {};
    engine::Vector3 aim = target->transform().position();
    // Leads a moving player. If he runs at 4 m/s and predictedAccuracy is 0.5, the aim point
    // shifts 2 m along his path; at 0 she aims where he stands.
    if (PlayerController* player = playerOf(her)) aim = aim + player->GetVelocityFromController() * her.predictedAccuracy;
    const engine::Vector3 direction = (aim - her.transform().position()).normalized();
    // The direction has length 1, so strength comes from the distance alone: 10 m with an
    // accuracyAdjustment of 1.5 gives an impulse of 15.
    return direction * (her.GetDistanceBetweenPlayer() * her.accuracyAdjustment);
}

}  // namespace

void DarozurController::ThrowProjectileKnife() {
    DarozurMoodController* feelings = mood.get();
    // In hard mode she keeps a knife after the throw and only canThrowKnife restarts. Otherwise,
    // or with no mood controller, the throw costs her the knife and chasingWithOutKnife starts
    // again from 0.
    if (feelings != nullptr && feelings->IsHardMode()) {
        hasKnife = true;
        feelings->canThrowKnife = 0.0f;
    } else {
        hasKnife = false;
        chasingWithOutKnife = 0.0f;
    }
    // The knife bookkeeping above is already done, so it stands even when nothing could be
    // spawned.
    engine::Rigidbody* body = spawnAtThrowingHand(*this, knifeProjectilePrefab, "knifeProjectilePrefab");
    if (body == nullptr) return;
    body->addForce(aimedImpulse(*this), engine::ForceMode::Impulse);
    body->addTorque(directionOfTorque * torqueSpeed, engine::ForceMode::Impulse);
}

void DarozurController::ThrowProjectileGas() {
    hasBomb = false;
    // Shares canThrowKnife with the hard-mode knife throw, so a bottle resets it for both.
    if (DarozurMoodController* feelings = mood.get()) feelings->canThrowKnife = 0.0f;
    engine::Rigidbody* body = spawnAtThrowingHand(*this, bottleProjectilePrefab, "bottleProjectilePrefab");
    if (body == nullptr) return;
    // Must come before the impulse, because a kinematic body doesn't respond to forces.
    body->setIsKinematic(false);
    body->setUseGravity(true);
    body->addForce(aimedImpulse(*this), engine::ForceMode::Impulse);
}

void DarozurController::shortenHostileSpellAfterHit() {
    DarozurMoodController* feelings = mood.get();
    if (feelings == nullptr || feelings->isPermYangire) return;
    // The value may dip below zero: 4 becomes -6, and the next hit finds it not above zero and
    // sets it to 0.
    if (feelings->timeSinceTurnedYangire > 0.0f) feelings->timeSinceTurnedYangire -= 10.0f;
    else feelings->timeSinceTurnedYangire = 0.0f;
}

// Applies the damage directly to the player's health, with no projectile involved. Without a mood
// controller the damage is 0, though the hit, the sound and the camera shake still go ahead.
void DarozurController::ThrowKnifePlayer() {
    if (DarozurFacialControl* face = facial.get()) face->PlayRandomLaugh();
    DarozurMoodController* feelings = mood.get();
    float damage = feelings != nullptr ? feelings->damagePerSwing : 0.0f;
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayRandomStab();
    // Far from any walkable ground (a ledge, a roof) the hostile finisher kills outright.
    if (feelings != nullptr && feelings->deathTimer > 2.0f) {
        const NPCDetectionTag* target = currentTarget.get();
        DarozurAI* mind = aI.get();
        if (target != nullptr && mind != nullptr && !mind->SamplePointValid(target->transform().position(), 2.0f, -1))
            damage = 100.0f;
    }
    if (PlayerController* player = playerOf(*this))
        if (HealthManager* health = player->hm.get()) health->ApplyDamage(damage, true);
    ShakeCamera();
    shortenHostileSpellAfterHit();
}

// ---- provoked ----

namespace {

void clearProvokedPoses(DarozurController& her) {
    // Depends on the state she is still in, so both alarms call this before they switch her to
    // Attacking; afterwards the test would fail and she would get no signal to rise.
    if (state(her) == AIState::GetsPushedDown && her.stateInfo.isName("LoopDown")) setTrigger(her, "getUpFromDown");
    clearWhenSet(her, "Afraid");
    clearWhenSet(her, "Afraid_shocked");
    clearWhenSet(her, "pointFoward");
}

void clearWaitingPoses(DarozurController& her) {
    setBool(her, "BreakIn", false);
    setBool(her, "SittingOnTable", false);
    clearWhenSet(her, "holdDoor");
    clearWhenSet(her, "LookingLocker");
}

// Readies the agent for a run right up to the target. The stopped flag is touched only while the
// agent is enabled, as in the dodge.
void chargeAgent(DarozurController& her) {
    engine::NavMeshAgent* agent = her.playerAgent.get();
    if (agent == nullptr) return;
    agent->setStoppingDistance(0.0f);
    agent->setUpdateRotation(true);
    if (agent->enabled()) agent->setIsStopped(false);
}

}  // namespace

void DarozurController::PushPlayerAlert() {
    engine::log::info("pushed player alert");
    clearProvokedPoses(*this);
    if (DarozurMoodController* feelings = mood.get()) feelings->waitingExpireTimer = 0.0f;
    clearWaitingPoses(*this);
    // Set outright rather than counted up, so one alarm is enough whatever the earlier count was.
    numberOfTimesPushed = 2;
    chargeAgent(*this);
    setState(*this, AIState::Attacking);
    dontLookForced = false;
    // With no target she still enters Attacking, but gets no new destination here.
    if (const NPCDetectionTag* target = currentTarget.get()) RunToDestination(target->transform().position());
}

// Follows the same order as PushPlayerAlert() but also raises angerLevel to 100, leaves the push
// count alone and only sets a destination instead of calling RunToDestination().
void DarozurController::MurderPlayerAlert() {
    clearProvokedPoses(*this);
    if (DarozurMoodController* feelings = mood.get()) {
        feelings->angerLevel = 100;
        feelings->waitingExpireTimer = 0.0f;
    }
    clearWaitingPoses(*this);
    chargeAgent(*this);
    setState(*this, AIState::Attacking);
    if (const NPCDetectionTag* target = currentTarget.get()) SetDestinationOnly(target->transform().position());
}

// ---- quick persona switches ----

void DarozurController::QuickNareiSwitch() {
    engine::log::info("narei switched to yangire");
    if (DarozurMoodController* feelings = mood.get()) {
        // Added rather than assigned, and with no persona check here, so calling this while she is
        // already hostile adds another 10. The two wrappers below test for the sweet persona
        // first.
        feelings->timeSinceTurnedYangire += 10.0f;
        feelings->SwitchNareiState(NareiState::Yangire);
    }
    if (DarozurAI* mind = aI.get()) mind->SwitchNareiEye(NareiState::Yangire);
}

void DarozurController::QuickNareiSwitchToYangire() {
    DarozurMoodController* feelings = mood.get();
    // The polite route: it works only from the sweet persona and only when the mood controller
    // allows a quick switch.
    if (!sweetPersona(*this) || !feelings->CanQuickNareiSwitch()) return;
    ReleaseBookFromHand();
    QuickNareiSwitch();
    feelings->delayBetweenNextGiveGift = 0.0f;
    // Written only after a switch went through, so a refused attempt doesn't restart the timer.
    feelings->timeBetweenQuickSwitch = 50.0f;
}

void DarozurController::ForceSwitchToYangire() {
    // Ignores CanQuickNareiSwitch() and leaves timeBetweenQuickSwitch alone. When she isn't in the
    // sweet persona it does nothing, so repeated provocation doesn't pile up hostile time.
    if (sweetPersona(*this)) QuickNareiSwitch();
}

// The quoted names are independent of the C++ identifiers, so renaming a member doesn't change the
// name it is registered under. "dodgeAttack" is also the label DodgeAttack() passes to
// startSequence.
void DarozurController::describeMoves(engine::TypeInfo<DarozurController>& t) {
    t.field("scratchAmount", &DarozurController::scratchAmount);
    t.field("knifeProjectilePrefab", &DarozurController::knifeProjectilePrefab);
    t.field("bottleProjectilePrefab", &DarozurController::bottleProjectilePrefab);
    t.sequence("dodgeAttack", &DarozurController::dodgeAttack);
    t.method("ThrowKnifeAtPlayer", &DarozurController::ThrowKnifeAtPlayer);
    t.method("ThrowGasBottle", &DarozurController::ThrowGasBottle);
    t.method("ThrowProjectileKnife", &DarozurController::ThrowProjectileKnife);
    t.method("ThrowProjectileGas", &DarozurController::ThrowProjectileGas);
    t.method("QuickNareiSwitch", &DarozurController::QuickNareiSwitch);
    t.method("QuickNareiSwitchToYangire", &DarozurController::QuickNareiSwitchToYangire);
    t.method("ForceSwitchToYangire", &DarozurController::ForceSwitchToYangire);
}
