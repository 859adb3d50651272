// The NPC meeting its target: following an ally, fright, the chase, the attacks and kills close by, and
// the waits for a spoken line in a dialogue or after a scare.
#include <cmath>

#include "engine/audio/lip_sync.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_controller_steps.hpp"
#include "game/characters/npc_facial_controller.hpp"

using npc_steps::stepLength;

namespace {

using Hunger = NPCController::HungerLevel;

// The subtraction is not clamped, so a timer can end a step slightly below zero: 0.01 less a step
// of 0.02 gives -0.01, and the next call brings it back to 0. A test for the end of such a timer
// has to be <= 0, not == 0.
void timerDown(float& timer, float dt) {
    if (timer > 0.0f) timer -= dt;
    else timer = 0.0f;
}

bool facePlaying(const NPCController& npc) {
    const NPCFacialController* face = npc.facial.get();
    return face != nullptr && face->IsPlaying();
}

void stopLipSync(NPCController& npc) {
    NPCFacialController* face = npc.facial.get();
    if (face == nullptr || !face->IsPlaying()) return;
    if (engine::LipSync* lips = face->lipSync.get()) lips->stop();
}

/// Waits out a spoken line: while it plays a stuck line is cut after 5 s; true once the face has been
/// silent for more than 0.25 s, with both timers back at 0.
bool lineWaitedOut(NPCController& npc, bool scared) {
    const float dt = stepLength();
    if (facePlaying(npc)) {
        // The scared wait renews the hold and the scared look on each step of the line. The hold
        // is given up below once the silence has lasted, the look by branchScaredByVoice.
        if (scared) {
            npc_steps::hold(npc.playerAgent.get(), true);
            npc.ToggleLookingAroundScared(true);
        }
        // This timer counts the steps in which the face plays. Cutting a stuck line does not end
        // the wait: that step still answers false, and the silence count below has to run out
        // first.
        npc.countDownSafeFailTimer += dt;
        if (npc.countDownSafeFailTimer > 5.0f) {
            if (scared) npc.ToggleLookingAroundScared(false);
            npc.countDownSafeFailTimer = 0.0f;
            stopLipSync(npc);
        }
        return false;
    }
    npc.delayBetweenDialogue += dt;
    if (npc.delayBetweenDialogue <= 0.25f) return false;
    npc.delayBetweenDialogue = 0.0f;
    npc.countDownSafeFailTimer = 0.0f;
    // An attack under way may need the agent held still, so the wait releases the hold only when
    // there is none.
    if (!npc.isAttacking) npc_steps::hold(npc.playerAgent.get(), false);
    return true;
}

}  // namespace

// Also the way out of branchFoundPlayer when the NPC's own tag is missing: with a target present
// FoundPlayer still runs, without one the state goes back to Searching.
void NPCController::meetTargetOrSearch() {
    if (currentTarget.get() == nullptr) {
        engine::log::info("no target to meet: searching");
        SetNewNPCState(NPCAIState::Searching);
        return;
    }
    FoundPlayer();
}

// The chosen point is dropped so that the escape does not start with a point picked earlier, and
// the way-point flag is cleared first so that the new state begins with no search marked as
// running.
void NPCController::startFleeing() {
    npcAI->isSearchingForWayPointsToRun = false;
    SetNewNPCState(NPCAIState::LookingToEscape);
    npcAI->chosenPoint.reset();
}

void NPCController::confront() {
    ToggleLookingAroundScared(false);
    SetNewNPCState(NPCAIState::FoundPlayer);
}

// The order of the tests is their priority: missing tags, tree stalking or following an ally,
// touching without eyes, fright, approach beyond 2, then contact. Fright placed after the distance
// test, for example, would let a scared NPC walk up to its target first.
bool NPCController::branchFoundPlayer() {
    NPCDetectionTag* target = currentTarget.get();
    NPCDetectionTag* own = myDetectionTag.get();
    if (target == nullptr || own == nullptr) {
        meetTargetOrSearch();
        return false;
    }
    NPCAI* brain = npcAI.get();
    NPCFacialController* face = facial.get();
    engine::NavMeshAgent* agent = playerAgent.get();
    const float dt = stepLength();
    // Both cooldowns are counted before the early returns below, so they keep running on steps
    // that end in following, touching or fleeing.
    timerDown(stalkTimeCoolDown, dt);
    timerDown(timerTreeStalkerCooldown, dt);
    const bool extreme = currentHungerLevel == Hunger::ExtremeHunger;
    const engine::Vector3 targetAt = target->transform().position();
    // Extreme hunger takes its own arm here, so a starving NPC skips the ally test and does not
    // settle into following a friend. It stalks only when the target does not have it in view.
    if (extreme) {
        if (timerTreeStalkerCooldown <= 0.0f && !target->isInNpcBodyFOV(myDetectionTag)) {
            StalkingTree();
            return true;
        }
    } else if (brain->PlayerCanDetectAI(currentTarget) && own->IsAlly(currentTarget)) {
        lookingAroundCoolDown = engine::Random::range(3.0f, 6.0f);
        if (own->npcCharacter != NPCCharacter::ZombieNarei && face != nullptr)
            face->PlayFriendlyVoiceNumber(engine::Random::range(0, 3), false);
        SetNewNPCState(NPCAIState::FollowPlayer);
        guardingTarget = currentTarget;
        return true;
    }
    if (hasNoEyes) {
        RotateTowardsObject(targetAt);
        TryingToTouch();
        return true;
    }
    const float distance = (targetAt - transform().position()).magnitude();
    bool flees = false;
    // Fright needs the target in view and a living NPC. Against the player it also needs the
    // player to look at the NPC and be able to detect it.
    if (IsInViewRange(currentTarget) && !undead) {
        const bool facesAndSeen = brain->playerLookingAt(currentTarget) && brain->PlayerCanDetectAI(currentTarget);
        if (target->type == NPCType::Player) {
            const PlayerController* player = playerChar.get();
            if (facesAndSeen) {
                // A scared NPC runs from the player only beyond 3: at 4 it flees, at 2.5 it goes
                // on to the approach below. One that cannot be scared still flees a ridden player
                // when it has no weapon. Another NPC as target frightens at whatever distance.
                if (CanBeScared()) {
                    flees = distance > 3.0f;
                } else if (player != nullptr && player->beingRide && weaponType == WeaponType::None) {
                    if (face != nullptr) {
                        face->PlayVoiceNumber(33, false);
                        face->SetVoiceDelay(5.0f);
                    }
                    flees = true;
                }
            }
        } else if (CanBeScared() && facesAndSeen) {
            flees = true;
        }
    }
    if (flees) {
        if (face != nullptr) face->PlayVoiceNumber(6, false);
        startFleeing();
        return true;
    }
    // Being undead counts as being armed, so an undead NPC without a weapon passes the same attack
    // tests as an armed one.
    const bool armedOrUndead = weaponType != WeaponType::None || undead;
    const bool ally = own->IsAlly(currentTarget);
    const bool hostile = own->IsHostile(currentTarget);
    if (distance > 2.0f) {
        if (extreme && face != nullptr && face->timeBeforeCanSayVoiceAgain <= 0.0f) {
            if (engine::Random::range(0, 3) < 2) {
                face->PlayFriendlyVoiceNumber(engine::Random::range(17, 20), true);
                face->SetVoiceDelay(6.0f);
            } else if (engine::Random::range(0, 2) == 0) {
                face->PlaySearchNumber(3, true);
                face->SetVoiceDelay(6.0f);
            } else {
                face->PlaySearchNumber(8, true);
                face->SetVoiceDelay(8.0f);
            }
        }
        // The first match wins: hunger runs even towards an ally, an armed or undead ally uses the
        // chase speed, a hostile NPC runs, and the rest keep to the patrol speed.
        if (extreme) SetAgentSpeed(runSpeed);
        else if (!hasNoEyes && armedOrUndead && ally) SetAgentSpeed(chaseSpeed);
        else if (hostile) SetAgentSpeed(runSpeed);
        else SetAgentSpeed(patrolSpeed);
        // Switching to GunAiming does not end the step: the facing and the approach below still
        // run.
        if (hostile && !hasNoEyes && weaponType == WeaponType::Gun && IsInBodyViewRange(currentTarget)) {
            CancelLookingAroundWithGun();
            npc_steps::setBool(anim.get(), "GunAttacking", true);
            SetNewNPCState(NPCAIState::GunAiming);
            RotateTowardsObject(targetAt);
        }
        // Undoes the backing-off case below, which stops the agent from turning the body along its
        // path.
        if (agent != nullptr) agent->setUpdateRotation(true);
        if (IsInViewRange(currentTarget)) {
            RotateTowardsObject(targetAt);
            // In view the NPC turns to the target in any case, but it walks there only when it is
            // evil, starving or the target is attacking a friend.
            if ((charType == CharacterType::Evil || extreme || own->IsAttackingFriend(currentTarget)) && agent != nullptr &&
                agent->isOnNavMesh()) {
                if (specificSituationSoundsCooldown <= 0.0f) PlaySpecificCharacterSituationSound();
                npc_steps::hold(agent, false);
                // The stopping distance of 1.5 lies inside the limit of 2, so an approach that
                // arrives brings the contact cases below into play. A stopping distance above 2
                // would leave the NPC standing short of them.
                SetDestinationOnly(targetAt, 1.5f);
            }
        }
        return false;
    }
    if (!hasNoEyes && weaponType == WeaponType::Gun) {
        if (hostile) {
            SetAgentSpeed(patrolSpeed);
            // The agent must not turn the body while it walks to the back point, or the gunman
            // would show its back to the target; RotateTowardsObject does the facing instead.
            if (agent != nullptr) agent->setUpdateRotation(false);
            npc_steps::stoppingDistance(agent, 0.0f);
            RotateTowardsObject(targetAt);
            const engine::Transform* back = backPoint.get();
            if (agent != nullptr && back != nullptr && agent->enabled() && agent->isOnNavMesh())
                agent->setDestination(back->position());
        }
        return false;
    }
    if (target->type == NPCType::Player) {
        SetAgentSpeed(runSpeed);
        if (extreme) {
            ZombiePlayerAttackAction();
            return true;
        }
        const PlayerController* player = playerChar.get();
        if (player != nullptr && player->hasKeyInHand && charType == CharacterType::Evil &&
            own->npcCharacter == NPCCharacter::Duz)
            GoOnAndStealItem();
        if (!hasNoEyes && armedOrUndead && !ally) {
            if (weaponType != WeaponType::Gun) AttackingPlayer();
            else if (charType == CharacterType::Evil) return killChoice();
        } else if (charType == CharacterType::Evil && own->npcCharacter == NPCCharacter::Zazive && !ally &&
                   player != nullptr && player->hasGunInHand) {
            GoOnAndStealItem();
        }
        return false;
    }
    if (extreme) {
        ZombieNPCAttackAction();
        return true;
    }
    // A kill needs a target marked for it, an armed or undead NPC that is not already attacking
    // and is no ally, and a motive: an evil character or a friend under attack.
    if (hasNoEyes || !armedOrUndead || isAttacking || ally || !target->canInstaKill ||
        !(charType == CharacterType::Evil || own->IsAttackingFriend(currentTarget)))
        return false;
    // A target without eyes is bullied first. The cooldown is set to 200 before the call, so until
    // it has run out further steps go on to killChoice.
    if (!target->HasEyes() && coolDownBullyTime <= 0.0f) {
        coolDownBullyTime = 200.0f;
        BullyNPCNow();
        return true;
    }
    return killChoice();
}

// Outside the yangire state, or in its Killer mood, the kill comes at once. Otherwise a target
// that is not stunned is kicked, and one already stunned makes the NPC look for a stalking
// position 5 to 10 away.
bool NPCController::killChoice() {
    NPCDetectionTag* target = currentTarget.get();
    if (!yangire || currentYangireMood == YangireMood::Killer) InstaKillPlayer(false);
    else if (target != nullptr && target->ISSTUNNED()) FindPlayfulStalkingPositionForCurrentTarget(currentTarget, 5.0f, 10.0f);
    else MortalKickInGutsStunNPC();
    return true;
}

bool NPCController::branchDialogue() {
    NPCDetectionTag* target = currentTarget.get();
    if (!hasNoEyes && target != nullptr) RotateTowardsObject(target->transform().position());
    if (!lineWaitedOut(*this, false)) return false;
    NPCAI* brain = npcAI.get();
    // The state from before the line is restored first. If that was neither FoundPlayer nor
    // Dialogue, the interrupted business simply goes on and nothing below runs.
    brain->currentState = brain->stateBeforeDialogue;
    if (brain->currentState != NPCAIState::FoundPlayer && brain->currentState != NPCAIState::Dialogue) return false;
    if (target == nullptr) {
        meetTargetOrSearch();
        return false;
    }
    // The flag is cleared before the reaction, so a later line does not repeat the first-sight
    // reaction.
    if (brain->GetBoolFromMemory("firstTimeSaw")) {
        brain->SetBoolOnMemory("firstTimeSaw", false);
        NPCFacialController* face = facial.get();
        if (brain->GetBoolFromMemory("ignoredDoor")) {
            npc_steps::trigger(anim.get(), "Talking");
            if (face != nullptr) face->PlayVoiceNumber(3, false);
            // The state to return to is set before Dialogue is entered again, so this same branch
            // waits out the second line and then goes on to FoundPlayer.
            brain->stateBeforeDialogue = NPCAIState::FoundPlayer;
            SetNewNPCState(NPCAIState::Dialogue);
            return true;
        }
        if (target->GetCurrentRoom().get() == nullptr && face != nullptr) face->PlayVoiceNumber(2, false);
    }
    // Written here as well because SetDestinationOnly leaves early, without recording the goal,
    // when there is no agent.
    lastPositionToLook = target->transform().position();
    SetDestinationOnly(lastPositionToLook, 2.0f);
    SetNewNPCState(NPCAIState::FoundPlayer);
    return false;
}

bool NPCController::branchScaredByVoice() {
    if (!lineWaitedOut(*this, true)) return false;
    NPCAI* brain = npcAI.get();
    brain->currentState = brain->stateBeforeDialogue;
    if (brain->currentState == NPCAIState::FoundPlayer || brain->currentState == NPCAIState::Dialogue) {
        if (const NPCDetectionTag* target = currentTarget.get()) {
            lastPositionToLook = target->transform().position();
            SetDestinationOnly(lastPositionToLook, 2.0f);
            SetNewNPCState(NPCAIState::FoundPlayer);
        } else {
            meetTargetOrSearch();
        }
    }
    // Reached whatever state was restored, so the scared look started during the wait does not
    // outlast it.
    ToggleLookingAroundScared(false);
    return false;
}
