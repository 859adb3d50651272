// The NPC's physics step: the skip test, the prelude of shared duties, the dispatch over its 52 states
// and the postlude, with the branches of the task states.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_controller_steps.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/framework/game_data.hpp"
#include "game/levels/hallway_teleporter.hpp"
#include "game/world/ai_room_manager.hpp"

namespace {

using npc_steps::stateIn;
using npc_steps::stateOf;
using npc_steps::stepLength;

// Stops at zero instead of running below it, so 0.01 s left and a 0.02 s step give 0, not -0.01.
void countDown(float& timer, float dt) { timer = std::max(0.0f, timer - dt); }

// Reads the flag first and writes only when it is on. A missing animator is skipped, so callers
// can pass `anim.get()` unchecked.
void boolOffIfOn(engine::Animator* animator, std::string_view name) {
    if (animator != nullptr && animator->getBool(name)) animator->setBool(name, false);
}

// Without a GameData instance the answer is Normal, which gives updateHunger its faster rate and
// its lower cap.
ChallengeChosen challenge() {
    const GameData* data = GameData::instance.get();
    return data != nullptr ? data->challengeChosen : ChallengeChosen::Normal;
}

}  // namespace

// Both the prelude and a state branch answer true to mean that the step is finished, and then
// nothing later runs, the postlude included. With the player dead or the NPC inactive, not even
// the timers move. The state is read after the prelude because the prelude can change it, and the
// branch must match the state as it stands now.
void NPCController::onPhysicsStep() {
    if (PlayerController* player = playerChar.get(); player != nullptr && player->IsDead()) return;
    if (!isActive) return;
    if (runPrelude()) return;
    if (dispatchState(stateOf(*this))) return;
    runPostlude();
}

// -- prelude -------------------------------------------------------------------------------------

bool NPCController::runPrelude() {
    const float dt = stepLength();
    // Hit guard.
    if (cantGetHitMultipleTimes < 0.0f) cantGetHitMultipleTimes = 0.0f;
    else cantGetHitMultipleTimes -= dt;
    // Bleeding.
    if (healthState == HealthState::Injured && !undead) {
        // Blood is spawned on the first injured step that finds the timer at or below zero. The
        // next one then waits a random 1.5 to 3.1 seconds. The timer stands still while the NPC is
        // not injured.
        if (timeBeforeNextBloodSpawned <= 0.0f) {
            SpawnBlood();
            timeBeforeNextBloodSpawned = engine::Random::range(1.5f, 3.1f);
        } else {
            timeBeforeNextBloodSpawned -= dt;
        }
    }
    if (undead) updateHunger();
    // The cooldowns run before the first early return, so they keep counting on steps that a
    // missing brain, an action or an area change cuts short.
    countDown(coolDownHandHold, dt);
    countDown(coolDownBullyTime, dt);
    countDown(specificSituationSoundsCooldown, dt);
    NPCAI* brain = npcAI.get();
    // The steps below use `npcAI` without a check of their own, among them probeDoors and
    // reactToTarget, so they must not be reached without it.
    if (brain == nullptr) return true;
    // An action in progress holds back targeting, movement upkeep and the state branch. GetsKilled
    // and InDoingAction are let through.
    if (inAction && !stateIn(brain->currentState, NPCAIState::GetsKilled, NPCAIState::InDoingAction)) return true;
    if (followPlayerBetweenAreas()) return true;
    // chooseTarget stores the old target in `prevTarget` before it looks for a new one, and
    // keepLostTarget falls back on that copy. Swapping the two would bring back an older target or
    // none.
    if (chooseTarget()) return true;
    keepLostTarget();
    updateLocomotion();
    // reactToTarget dereferences the target unchecked, so this test is its precondition.
    if (currentTarget.get() != nullptr && reactToTarget()) return true;
    updateAttackType();
    updateGuarding();
    CheckFloorTile();
    probeDoors();
    // Read here and not at the top, since the steps above can change the state: updateGuarding,
    // for one, can switch to FollowPlayer.
    const NPCAIState state = brain->currentState;
    const bool probedState = stateIn(state, NPCAIState::CombatMode, NPCAIState::FoundPlayer, NPCAIState::FollowPlayer,
                                     NPCAIState::Moving, NPCAIState::Investigating, NPCAIState::Searching) ||
                             (state == NPCAIState::GoThroughPortal && !transThroughPortal);
    // The undead girl's searches for her parts and food, and her held parts.
    if (probedState && undeadSearches()) return true;
    if (heldPartsAndBlindContact()) return true;
    updateStamina();
    if (yangire) currentYangireMood = YangireMood::Stalker;
    // The line is built in a member, so its storage can be reused from step to step. It shows the
    // state that is about to be dispatched, after the changes made by the prelude.
    stepLine_.assign(gameObject().name());
    stepLine_.append("    ");
    stepLine_.append(engine::enumName(stateOf(*this)));
    engine::log::info(stepLine_);
    return false;
}

// Hunger grows by half a point a second on Normal and by a quarter on the other settings. From
// zero on Normal it passes 30 after 60 s, 60 after 120 s and 160 after 320 s, and it stops at 220
// after 440 s. Elsewhere 160 takes 640 s.
void NPCController::updateHunger() {
    const float dt = stepLength();
    const ChallengeChosen chosen = challenge();
    hungerLevel += chosen == ChallengeChosen::Normal ? dt / 2.0f : dt / 4.0f;
    // Only Hard has the higher cap. Both caps lie above 160, so the extreme level can be reached
    // on each setting.
    const float cap = chosen == ChallengeChosen::Hard ? 400.0f : 220.0f;
    bool capped = false;
    if (hungerLevel > cap) {
        hungerLevel = cap;
        capped = true;
    }
    // Saved before the new level is worked out, so the two fields differ on the step that crosses
    // a threshold. The comparisons below are strict: a hunger of exactly 30 is still NoHunger.
    previousHungerLevel = currentHungerLevel;
    if (capped || hungerLevel > 160.0f) currentHungerLevel = HungerLevel::ExtremeHunger;
    else if (hungerLevel > 100.0f) currentHungerLevel = HungerLevel::SevereHunger;
    else if (hungerLevel > 60.0f) currentHungerLevel = HungerLevel::NormalHunger;
    else if (hungerLevel > 30.0f) currentHungerLevel = HungerLevel::MildHunger;
    else currentHungerLevel = HungerLevel::NoHunger;
    applyHungerEffects();
}

// Compares the player's area with the NPC's own and, when they differ, sends the NPC to the
// teleporter nearest to it in the area that the lookup returns. True means a trip was started and
// the step ends. GoThroughPortal is among the excluded states, so an NPC already on its way does
// not start another trip.
bool NPCController::followPlayerBetweenAreas() {
    // Not while it kills, dies, is wounded or holds a pose: a held victim would be left behind, a dying
    // body would walk off.
    if (stateIn(stateOf(*this), NPCAIState::GoThroughPortal, NPCAIState::ExecutePlayer, NPCAIState::MortalAttack,
                NPCAIState::GetsKilled, NPCAIState::GetsMortalWounded, NPCAIState::StandStillAction))
        return false;
    const PlayerController* player = playerChar.get();
    AIRoomManager* playerArea = player != nullptr ? player->activeRoomManager.get() : nullptr;
    // A player without an area gives nothing to follow, and an equal pointer means both are
    // already in the same one.
    if (playerArea == nullptr || playerArea == activeRoomManager.get()) return false;
    AIRoomManager* next = playerArea->GetClosestAIRoomManagerFromPlayer(activeRoomManager).get();
    if (next == nullptr) return false;
    engine::log::info("Ai room found : " + next->gameObject().name());
    engine::Ref<HallwayTeleporter> portal = next->GetClosestTeleporter(transform());
    if (portal.get() == nullptr) return false;
    engine::log::info("tele room found : " + portal->gameObject().name());
    GoThroughPortalToAnotherPlace(portal);
    return true;
}

// Picks this step's target from what the NPC sees. It returns true only when a new target made it
// leave GunAiming or CombatMode, in which case the rest of the step is dropped. In the states of
// the first test, the current and previous targets are both left as they are.
bool NPCController::chooseTarget() {
    const NPCAIState state = stateOf(*this);
    if (stateIn(state, NPCAIState::ExecutePlayer, NPCAIState::GoHideBehindTree, NPCAIState::ActionEnum,
                NPCAIState::BlindNPC, NPCAIState::ClosestTreeMove))
        return false;
    // While this timer runs the NPC looks for no new target and keeps the one it has. The scared
    // look must still be kept up, since the call at the end of the method is not reached.
    if (relaxTimer > 0.0f) {
        relaxTimer -= stepLength();
        holdScaredLook();
        return false;
    }
    prevTarget = currentTarget;
    NPCAI* brain = npcAI.get();
    const NPCDetectionTag* guarded = guardingTarget.get();
    // Works together with updateGuarding, which starts following beyond 10 units and makes the
    // guarded one the target. That target is then kept until the gap is down to 5. At 7 units the
    // NPC still follows, and at 4 it looks for targets again. With one shared limit it would flip
    // between the two at the edge.
    const bool keepsCloseToGuarded = state == NPCAIState::FollowPlayer && guarded != nullptr &&
                                     brain->IsDistanceBetweenTwoPointsGreater(transform().position(),
                                                                              guarded->transform().position(), 5.0f);
    if (!keepsCloseToGuarded) currentTarget = npcsDetectedInViews();
    NPCDetectionTag* target = currentTarget.get();
    // Going from no target to one counts as a change, but losing the target does not;
    // keepLostTarget deals with that.
    if (target != nullptr && target != prevTarget.get()) {
        if (state == NPCAIState::GunAiming) {
            // Tested before the clock is zeroed below. The aim clock runs at twice real time, so
            // the line is spoken only after more than half a second of aiming.
            if (gunAimingTime > 1.0f)
                if (NPCFacialController* face = facial.get()) face->PlayVoiceNumber(0, false);
            gunAimWeight = 0.0f;
            gunAimingTime = 0.0f;
            if (engine::AimIK* aim = aimIK.get()) aim->weight = 0.0f;
            if (engine::Animator* animator = anim.get()) animator->setBool("GunAttacking", false);
            engine::log::info("Going into found me");
            SetNewNPCState(NPCAIState::FoundPlayer);
            RotateTowardsObject(target->transform().position());
            // branchGunAiming holds the agent while the NPC aims. It has to be released here,
            // because this path leaves the aiming state without passing through that branch again.
            if (engine::NavMeshAgent* agent = playerAgent.get(); agent != nullptr && agent->enabled()) agent->setIsStopped(false);
            return true;
        }
        if (state == NPCAIState::CombatMode) {
            FoundPlayer();
            return true;
        }
    }
    NPCDetectionTag* own = myDetectionTag.get();
    const PlayerController* player = playerChar.get();
    // A player who is not an ally turns hostile just by having a gun or knife in hand, before an
    // attack is made.
    if (target != nullptr && own != nullptr && target->type == NPCType::Player && !own->IsAlly(currentTarget) &&
        player != nullptr && (player->hasGunInHand || player->hasKnifeInHand)) {
        auto& hostile = own->hostile;
        // The search keeps a character from being listed twice. Taking it out of `allies` as well
        // keeps it from standing in both lists.
        if (std::find(hostile.begin(), hostile.end(), target->npcCharacter) == hostile.end()) {
            hostile.push_back(target->npcCharacter);
            auto& allies = own->allies;
            allies.erase(std::remove(allies.begin(), allies.end(), target->npcCharacter), allies.end());
        }
    }
    holdScaredLook();
    return false;
}

// The timer counts down only in the listed states and with both animator flags off. Otherwise it
// stands still and the look is switched off, so the remainder is used later. With 5 s left, 2 s in
// Idle followed by a fight leave 3 s for the next listed state.
void NPCController::holdScaredLook() {
    engine::Animator* animator = anim.get();
    if (animator == nullptr) return;
    const NPCAIState state = stateOf(*this);
    if (stateIn(state, NPCAIState::Idle, NPCAIState::Dialogue, NPCAIState::FoundPlayer, NPCAIState::Investigating,
                NPCAIState::RunAway, NPCAIState::LookingToEscape, NPCAIState::Searching) &&
        scaredTimer > 0.0f && !animator->getBool("DontHurt") && !animator->getBool("LookingToEscape")) {
        scaredTimer -= stepLength();
        animator->setBool("Scared", true);
        return;
    }
    boolOffIfOn(animator, "Scared");
}

void NPCController::keepLostTarget() {
    // Keeps a target that has just gone out of view. The next chooseTarget copies it to
    // `prevTarget` again, so it lasts until another one is seen. A target that is set is therefore
    // no proof of sight, which is why later code also asks IsInViewRange.
    if (currentTarget.get() == nullptr) currentTarget = prevTarget;
    NPCDetectionTag* target = currentTarget.get();
    NPCDetectionTag* own = myDetectionTag.get();
    // Any target neither ally nor hostile is taken as hostile, not only one lost this step.
    if (target != nullptr && own != nullptr && !own->IsAlly(currentTarget) && !own->IsHostile(currentTarget))
        own->hostile.push_back(target->npcCharacter);
}

void NPCController::updateLocomotion() {
    engine::NavMeshAgent* agent = playerAgent.get();
    if (agent == nullptr) return;
    const engine::Vector3 velocity = agent->velocity();
    // Taken from the speed the agent is set to, not from its real velocity, so an agent at chase
    // speed counts as running even while it stands.
    isRunning = agent->speed() >= chaseSpeed;
    velMagnitude = velocity.magnitude();
    speed = velMagnitude / 5.0f;
    engine::Vector3 local = transform().inverseTransformDirection(velocity);
    const NPCAIState state = stateOf(*this);
    if (agent->enabled() && agent->isOnNavMesh() && !agent->isStopped() &&
        !stateIn(state, NPCAIState::TreeStalk, NPCAIState::FindingTreeStalk) && !yangire) {
        // Slows the agent to 2 while the x part of its movement outweighs the z part, and gives
        // the old speed back when z wins again. A `prevSpeeding` of 0 means no slowdown is in
        // force. For example, at speed 3.5 with local x 1.8 and z 0.9, 3.5 is stored and 2 is set;
        // once z is larger, 3.5 returns and the store is cleared.
        if (prevSpeeding == 0.0f && std::abs(local.x) > std::abs(local.z) && std::abs(local.x) > 1.0f &&
            agent->speed() > 2.0f) {
            prevSpeeding = agent->speed();
            agent->setSpeed(2.0f);
            local = transform().inverseTransformDirection(agent->velocity());
        } else if (prevSpeeding != 0.0f && std::abs(local.z) > std::abs(local.x) && agent->speed() == 2.0f) {
            agent->setSpeed(prevSpeeding);
            prevSpeeding = 0.0f;
        }
    }
    if (engine::Animator* animator = anim.get()) {
        animator->setFloat("speed", local.x);
        animator->setFloat("turn", local.z);
    }
    // Last step's finds are dropped before probeDoors looks again, so that a door already left
    // behind is not acted on.
    doorToCheck.reset();
    lockerToCheck.reset();
}

// Needs a current target and a brain; runPrelude checks both before the call. It first lets a calm
// state be interrupted by what was detected, then decides whether a found target becomes a fight.
bool NPCController::reactToTarget() {
    NPCAI* brain = npcAI.get();
    NPCDetectionTag* target = currentTarget.get();
    NPCDetectionTag* own = myDetectionTag.get();
    const NPCAIState state = stateOf(*this);
    const bool extreme = currentHungerLevel == HungerLevel::ExtremeHunger;
    // These are the states that a detection may interrupt. Picking up items and handling remains
    // join them only at extreme hunger, and a portal trip only until the NPC has gone through.
    if (stateIn(state, NPCAIState::Idle, NPCAIState::Moving, NPCAIState::Investigating, NPCAIState::CallPlayerWithMobile,
                NPCAIState::LickingBlood, NPCAIState::InteractWithElevator) ||
        (extreme && stateIn(state, NPCAIState::PickingUpItemFromGround, NPCAIState::InteractWithSkeletonRemains)) ||
        (state == NPCAIState::GoThroughPortal && !transThroughPortal)) {
        // Dropping the task keeps the postlude from booking it as achieved or failed after the NPC
        // has turned to something else.
        if (playerChar.get() != nullptr && PlayerFoundDetection()) currentTask.reset();
    }
    // The state is read afresh instead of using `state`, so a switch made by the detection above
    // can lead to combat within the same step.
    if (stateOf(*this) == NPCAIState::FoundPlayer && !cantDoCombat && own != nullptr) {
        if (brain->DistanceReachedPlayerAndAI(5.0f) && target->HasWeapon() && IsInViewRange(currentTarget) &&
            target->isInNpcBodyFOV(myDetectionTag) && !target->IsTiredWithCombatFatigue() && !own->IsAlly(currentTarget) &&
            !CanBeScared() && own->CanGoIntoCombatPhase()) {
            boolOffIfOn(anim.get(), "StalkingBack");
            // A fatigue value that has run down to zero is refilled on entry, so the fight starts
            // with the full amount. A value only partly used is carried over.
            if (combatMovementFatigue == 0.0f) combatMovementFatigue = combatMovementTotalFatigue;
            SetNewNPCState(NPCAIState::CombatMode);
            if (engine::NavMeshAgent* agent = playerAgent.get()) agent->setStoppingDistance(0.0f);
        }
    }
    // Recovers one point a second up to the total, but only outside combat and below chase speed,
    // so chasing the target gives no rest.
    if (stateOf(*this) != NPCAIState::CombatMode)
        if (const engine::NavMeshAgent* agent = playerAgent.get(); agent != nullptr && agent->speed() < chaseSpeed)
            combatMovementFatigue = std::min(combatMovementTotalFatigue, combatMovementFatigue + stepLength());
    // With a player as target this is worked out anew on each call. With another kind of target
    // the last value stays.
    if (target->type == NPCType::Player && own != nullptr) {
        playerKnows = stateIn(stateOf(*this), NPCAIState::FoundPlayer, NPCAIState::GunAiming, NPCAIState::Dialogue,
                              NPCAIState::ExecutePlayer) &&
                      own->IsHostile(currentTarget);
    }
    return false;
}

// Picks one blend value, and the order of the tests decides. An injured, living, unarmed NPC
// outside combat gets -2. An armed one with eyes gets -1, or 0 while it stalks or executes, unless
// the Zazive case comes first.
void NPCController::updateAttackType() {
    engine::Animator* animator = anim.get();
    if (animator == nullptr) return;
    const NPCAIState state = stateOf(*this);
    const NPCDetectionTag* own = myDetectionTag.get();
    // Stalking from a tree outranks hunger, and extreme hunger outranks missing eyes: a starving
    // NPC without eyes gets -2, not -1.
    const auto undeadRule = [&]() -> float {
        if (state == NPCAIState::TreeStalk) return 0.0f;
        if (currentHungerLevel == HungerLevel::ExtremeHunger) return -2.0f;
        return hasNoEyes ? -1.0f : 0.0f;
    };
    float value;
    // Missing eyes lead here whatever the weapon or character, ahead of the Zazive case below.
    if (hasNoEyes || (weaponType == WeaponType::None && !undead)) {
        if (state == NPCAIState::CombatMode) value = 2.0f;
        else if (!undead) value = healthState == HealthState::Injured ? -2.0f : 0.0f;
        else value = undeadRule();
    } else if (own != nullptr && own->npcCharacter == NPCCharacter::Zazive) {
        if (charType == CharacterType::Good) value = 3.0f;
        else value = headsOff ? -1.0f : 1.0f;
    } else if (state == NPCAIState::CombatMode) {
        value = 2.0f;
    } else if (undead) {
        value = undeadRule();
    } else {
        value = stateIn(state, NPCAIState::StalkingBack, NPCAIState::ExecutePlayer) ? 0.0f : -1.0f;
    }
    // The exact comparison is sound because the values are small whole numbers that a float holds
    // exactly.
    if (animator->getFloat("attacktype") != value) animator->setFloat("attacktype", value);
}

void NPCController::updateGuarding() {
    NPCDetectionTag* own = myDetectionTag.get();
    NPCDetectionTag* guarded = guardingTarget.get();
    engine::NavMeshAgent* agent = playerAgent.get();
    // Someone who has stopped being an ally is no longer guarded. The agent gets its rotation
    // back, since a walk back to the guarded one may have switched it off, and the local pointer
    // is cleared so that the next test ends the method.
    if (guarded != nullptr && own != nullptr && !own->IsAlly(guardingTarget)) {
        if (agent != nullptr) agent->setUpdateRotation(true);
        lastHostilePositionWhileGuarding = engine::Vector3();
        guardingTarget.reset();
        guarded = nullptr;
    }
    if (guarded == nullptr) {
        lastHostilePositionWhileGuarding = engine::Vector3();
        return;
    }
    NPCAI* brain = npcAI.get();
    // Beyond 10 units the NPC breaks off and returns to the one it guards. Extreme hunger
    // overrides this duty.
    if (currentHungerLevel != HungerLevel::ExtremeHunger && !brain->DistanceReachedTargetAndAI(10.0f, guardingTarget)) {
        lookingAroundCoolDown = engine::Random::range(3.0f, 6.0f);
        if (own == nullptr || own->npcCharacter != NPCCharacter::ZombieNarei)
            if (NPCFacialController* face = facial.get()) face->PlayFriendlyVoiceNumber(engine::Random::range(0, 3), false);
        // This sets the state to FoundPlayer, so it must come before the switch to FollowPlayer;
        // the other way round, the NPC would not follow.
        StopGunPointing();
        SetNewNPCState(NPCAIState::FollowPlayer);
        // A zero vector stands for no remembered threat. With one remembered, the NPC faces that
        // spot while it walks back, and the agent must not turn it towards its path.
        if (lastHostilePositionWhileGuarding != engine::Vector3()) {
            if (agent != nullptr) agent->setUpdateRotation(false);
            RotateTowardsObject(lastHostilePositionWhileGuarding);
        } else {
            if (agent != nullptr) agent->setUpdateRotation(true);
            RotateTowardsObject(guarded->transform().position());
        }
        // Makes the guarded one the target, which chooseTarget then keeps until the NPC is within
        // 5 units.
        currentTarget = guardingTarget;
    }
    // branchGunAiming sets this timer to 10 on each of its steps, so the threat's position is
    // forgotten after 10 seconds of guarding without aiming.
    if (lastHostilePositionLookerTimer > 0.0f) lastHostilePositionLookerTimer -= stepLength();
    if (lastHostilePositionLookerTimer <= 0.0f) lastHostilePositionWhileGuarding = engine::Vector3();
}

// Works in the same states as `probedState` in runPrelude, so a state added to one list probably
// belongs in the other.
void NPCController::probeDoors() {
    const NPCAIState state = stateOf(*this);
    if (!(stateIn(state, NPCAIState::CombatMode, NPCAIState::FoundPlayer, NPCAIState::FollowPlayer, NPCAIState::Moving,
                  NPCAIState::Investigating, NPCAIState::Searching) ||
          (state == NPCAIState::GoThroughPortal && !transThroughPortal)))
        return;
    playerInteractedDoor = npcAI->DetectDoor();
    // While the timer runs, the door found above is still stored for other code, but no check-up
    // is started on it.
    if (ignoreLockedDoorTimer > 0.0f) {
        ignoreLockedDoorTimer -= stepLength();
        return;
    }
    if (IsDoorCanBeInteracted(playerInteractedDoor)) RunDoorCheckUp(playerInteractedDoor);
}

// Stamina drains by one a second and comes back at four, so 10 seconds of fighting are made good
// in 2.5. The undead and a `yangire` NPC are kept at the full value and so never tire here.
void NPCController::updateStamina() {
    const float dt = stepLength();
    if (undead || yangire) {
        stamina = totalStamina;
        return;
    }
    const NPCAIState state = stateOf(*this);
    const engine::NavMeshAgent* agent = playerAgent.get();
    // Chase speed alone is not enough: the agent must also have a path and not be stopped. Combat
    // drains stamina even while the NPC stands still.
    const bool running = agent != nullptr && agent->speed() >= chaseSpeed && !agent->isStopped() && agent->hasPath();
    if (state == NPCAIState::CombatMode ||
        (running && stateIn(state, NPCAIState::FoundPlayer, NPCAIState::Investigating, NPCAIState::Searching))) {
        stamina -= dt;
        // Exhaustion sets in at 1, not at 0. Missed attacks make it combat tiredness even when the
        // NPC was only running at the time.
        if (stamina <= 1.0f) {
            if (numberOfTimeAttackMissed > 0 || state == NPCAIState::CombatMode) GotCombatTired();
            else GotRunningTired();
        }
        return;
    }
    stamina = std::min(totalStamina, stamina + 4.0f * dt);
}

// -- dispatch ------------------------------------------------------------------------------------

bool NPCController::dispatchState(NPCAIState state) {
    // There is no default label, so compilers can warn when a new state lacks a case. Defend,
    // InDoingAction and Insane have no branch of their own, but their false still lets the
    // postlude run.
    switch (state) {
    case NPCAIState::Idle: return branchIdle();
    case NPCAIState::Moving: return branchMoving();
    case NPCAIState::DoingTasks: return branchDoingTasks();
    case NPCAIState::Investigating: return branchInvestigating();
    case NPCAIState::FoundPlayer: return branchFoundPlayer();
    case NPCAIState::InteractWithDoor: return branchInteractWithDoor();
    case NPCAIState::InteractWithElevator: return branchInteractWithElevator();
    case NPCAIState::CallPlayerWithMobile: return branchCallPlayerWithMobile();
    case NPCAIState::WaitingForPlayerToOpenDoor: return branchWaitingForPlayerToOpenDoor();
    case NPCAIState::AskToOpenDoor: return branchAskToOpenDoor();
    case NPCAIState::Dialogue: return branchDialogue();
    case NPCAIState::TeleportBehindPlayer: return branchTeleportBehindPlayer();
    case NPCAIState::CheckLevel: return branchCheckLevel();
    case NPCAIState::GunAiming: return branchGunAiming();
    case NPCAIState::Searching: return branchSearching();
    case NPCAIState::ExecutePlayer: return branchExecutePlayer();
    case NPCAIState::GetsKilled: return branchGetsKilled();
    case NPCAIState::RunAway: return branchRunAway();
    case NPCAIState::LookingToEscape: return branchLookingToEscape();
    case NPCAIState::Defend: return false;
    case NPCAIState::InDoingAction: return false;
    case NPCAIState::PushPlayerDown: return branchPushPlayerDown();
    case NPCAIState::GotGun: return branchGotGun();
    case NPCAIState::FindingAmbushSpot: return branchFindingAmbushSpot();
    case NPCAIState::AmbushOnCorner: return branchAmbushOnCorner();
    case NPCAIState::TrappedInRoom: return branchTrappedInRoom();
    case NPCAIState::ScaredByVoice: return branchScaredByVoice();
    case NPCAIState::CombatMode: return branchCombatMode();
    case NPCAIState::GoThroughPortal: return branchGoThroughPortal();
    case NPCAIState::FollowPlayer: return branchFollowPlayer();
    case NPCAIState::StandStillAction: return branchStandStillAction();
    case NPCAIState::StalkingBack: return branchStalkingBack();
    case NPCAIState::MortalAttack: return branchMortalAttack();
    case NPCAIState::GetsMortalWounded: return branchGetsMortalWounded();
    case NPCAIState::BlindNPC: return branchBlindNPC();
    case NPCAIState::GoPickUpOwnHead: return branchGoPickUpOwnHead();
    case NPCAIState::InteractWithSkeletonRemains: return branchInteractWithSkeletonRemains();
    case NPCAIState::ActionEnum: return branchActionEnum();
    case NPCAIState::Insane: return false;
    case NPCAIState::TreeStalk: return branchTreeStalk();
    case NPCAIState::FindingTreeStalk: return branchFindingTreeStalk();
    case NPCAIState::LickingBlood: return branchLickingBlood();
    case NPCAIState::GoPickUpOwnArm: return branchGoPickUpOwnArm();
    case NPCAIState::GoHideBehindTree: return branchGoHideBehindTree();
    case NPCAIState::BullyNPC: return branchBullyNPC();
    case NPCAIState::OfferGift: return branchOfferGift();
    case NPCAIState::PickingUpItemFromGround: return branchPickingUpItemFromGround();
    case NPCAIState::GetsTired: return branchGetsTired();
    case NPCAIState::HideBehindClosestTree: return branchHideBehindClosestTree();
    case NPCAIState::PlayfullStalking: return branchPlayfullStalking();
    case NPCAIState::ClosestTreeMove: return branchClosestTreeMove();
    case NPCAIState::ScarePlayer: return branchScarePlayer();
    }
    // A value outside the 52 states runs no branch.
    return false;
}

// Waiting is treated as a task of its own that is achieved when the timer runs out. The false
// result matters: it lets bookTask close the task and look for the next one in this same step.
bool NPCController::branchIdle() {
    NPCTask* task = currentTask.get();
    if (task == nullptr) return false;
    npcWaitingToDoNextTaskTimer -= stepLength();
    if (npcWaitingToDoNextTaskTimer <= 0.0f) task->goalAchieved = true;
    return false;
}

bool NPCController::branchDoingTasks() {
    // The task has to be stored before StartTask, which takes no argument.
    currentTask = npcAI->GetTheTopMostImportantTask();
    StartTask();
    return false;
}

bool NPCController::branchMoving() {
    NPCTask* task = currentTask.get();
    // Arrival is tested before the elevator, so an NPC that has reached its goal does not step
    // into one.
    if (PathCompletedFinal()) {
        if (task != nullptr) task->goalAchieved = true;
        return false;
    }
    const CustomTag* floor = lastFloorTag.get();
    if (floor != nullptr && floor->eleControl.get() != nullptr && CheckToSeeIfCanUseElevator(finalMoveLocation))
        UseElevatorOnThatFloor();
    return false;
}

// -- postlude ------------------------------------------------------------------------------------

void NPCController::runPostlude() {
    // Tasks are booked first because finding a new task may change the state, and the steps after
    // it read the state afresh. rememberLostTarget comes last, so its switch to Investigating
    // reaches the layer and look weights only on a later step.
    bookTask();
    weighUpperBody();
    aimLookAt();
    rememberLostTarget();
}

// Tests achieved, then failed, then found, and only the first that holds is handled. An achieved
// task is removed from the brain, while a failed or found one is only deactivated.
void NPCController::bookTask() {
    NPCTask* task = currentTask.get();
    NPCAI* brain = npcAI.get();
    if (task == nullptr || brain == nullptr) return;
    if (task->goalAchieved) {
        brain->ActivateTasks(task->activateTasksOnComplete);
        // The brain is handed `currentTask`, so the removal must come before the reset.
        brain->RemoveCurrentTask(currentTask);
        currentTask.reset();
        FindNewTask();
    } else if (task->goalFailed) {
        brain->ActivateTasks(task->activateTasksOnFailed);
        task->activated = false;
        // Cleared so that the task does not count as failed at once if it is activated again.
        task->goalFailed = false;
        currentTask.reset();
        FindNewTask();
    } else if (task->goalFound) {
        task->activated = false;
        currentTask.reset();
    }
}

// Switches animator layer 1 fully on or off, with no blending in between. A model with a single
// layer has nothing to weigh and is left alone.
void NPCController::weighUpperBody() {
    engine::Animator* animator = anim.get();
    if (animator == nullptr || animator->layerCount() < 2) return;
    const NPCAIState state = stateOf(*this);
    float weight = 1.0f;
    // A forced top animation keeps the layer on even in states that would otherwise lower it.
    if (!hasTopAnimationForced) {
        const bool armedOrUndead = weaponType != WeaponType::None || undead;
        // In combat the layer goes off only for an NPC with eyes that is armed or undead. A
        // living, unarmed one keeps it, unless it is attacking, dodging or looking around with its
        // gun.
        const bool lowered =
            stateIn(state, NPCAIState::GetsMortalWounded, NPCAIState::MortalAttack, NPCAIState::StalkingBack) ||
            isLookingAroundWithGun || isAttacking ||
            stateIn(state, NPCAIState::StandStillAction, NPCAIState::ExecutePlayer, NPCAIState::GoThroughPortal,
                    NPCAIState::InDoingAction, NPCAIState::TrappedInRoom, NPCAIState::AmbushOnCorner,
                    NPCAIState::ActionEnum, NPCAIState::GotGun, NPCAIState::GetsKilled,
                    NPCAIState::InteractWithSkeletonRemains) ||
            (state == NPCAIState::LookingToEscape && !animator->getBool("DontHurt")) ||
            stateIn(state, NPCAIState::ClosestTreeMove, NPCAIState::PlayfullStalking, NPCAIState::RunAway,
                    NPCAIState::GetsTired, NPCAIState::GoHideBehindTree, NPCAIState::PickingUpItemFromGround,
                    NPCAIState::GoPickUpOwnArm, NPCAIState::GoPickUpOwnHead) ||
            (state == NPCAIState::CombatMode && !hasNoEyes && armedOrUndead) || isDodging ||
            stateIn(state, NPCAIState::AskToOpenDoor, NPCAIState::ScaredByVoice);
        if (lowered) weight = 0.0f;
    }
    animator->setLayerWeight(1, weight);
}

void NPCController::aimLookAt() {
    engine::LookAtIK* look = lookAtIK.get();
    if (look == nullptr) return;
    const NPCAIState state = stateOf(*this);
    if (dontLookForced || state == NPCAIState::GunAiming) {
        look->weight = 0.0f;
        // While aiming only the look weight is taken away and the eyes keep theirs. A forced stop
        // takes both.
        if (state != NPCAIState::GunAiming) look->eyesWeight = 0.0f;
        return;
    }
    look->weight = 1.0f;
    look->eyesWeight = 1.0f;
    engine::Animator* neutral = lookAtAnim.get();
    engine::Transform* rest = neutral != nullptr ? &neutral->transform() : nullptr;
    // `npcKnows` keeps the gaze on the target in other states too. If there is no target, control
    // falls through to the rest pose.
    if (stateIn(state, NPCAIState::FoundPlayer, NPCAIState::Dialogue, NPCAIState::TrappedInRoom) || npcKnows) {
        if (const NPCDetectionTag* target = currentTarget.get()) {
            if (look->target.get() != target->npcHead.get()) look->target = target->npcHead;
            return;
        }
    }
    // May be null when there is no neutral animator, which leaves the look without a target.
    look->target = rest;
}

// Runs only in FoundPlayer and measures how long the target has been out of view; a single
// sighting sets the clock back to zero.
void NPCController::rememberLostTarget() {
    if (stateOf(*this) != NPCAIState::FoundPlayer) return;
    const NPCDetectionTag* target = currentTarget.get();
    if (target != nullptr && IsInViewRange(currentTarget)) {
        lastTimeDetected = 0.0f;
        npcKnows = true;
    } else {
        lastTimeDetected += stepLength();
    }
    // For this short time the NPC still follows the hidden target's real position, as if guessing
    // where it went. After that the stored point stays where it is, and that is where the search
    // will start.
    if (lastTimeDetected <= shortPrediction) {
        if (target != nullptr) lastPositionToLook = target->transform().position();
        else if (const NPCDetectionTag* previous = prevTarget.get()) lastPositionToLook = previous->transform().position();
    }
    if (lastTimeDetected > 1.0f) npcKnows = false;
    // Gives up the chase and walks to the last stored point. Leaving FoundPlayer also stops this
    // method from counting further.
    if (lastTimeDetected >= maxTimeBeforeLoseSight) {
        engine::log::info("memory refreshed");
        npcKnows = false;
        npcAI->currentState = NPCAIState::Investigating;
        wayPointChosenLocation = lastPositionToLook;
        PatrolToDestination(wayPointChosenLocation);
    }
}
