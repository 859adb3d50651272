// The NPC's close fight: the CombatMode step, tiring and resting, turning on an attacker, and disarming
// and beheading its target or itself.
#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/pickable_item.hpp"
#include "game/player/player_controller.hpp"
#include "game/levels/items_manager.hpp"

namespace {

// The combat timers below are counted in this fixed step, so a limit such as 0.35 is reached after
// the same number of steps whatever the frame rate.
float fightStep() { return engine::Time::fixedDeltaTime(); }

// A missing or disabled agent is passed over, so callers may ask for a stop or a start without
// checking first.
void fightAgentStopped(NPCController& npc, bool stopped) {
    if (engine::NavMeshAgent* agent = npc.playerAgent.get(); agent != nullptr && agent->enabled())
        agent->setIsStopped(stopped);
}

// Unlike the stop flag, this is set on a disabled agent too; the value must suit whichever move
// comes next, since approach and side-step each set their own.
void fightStoppingDistance(NPCController& npc, float distance) {
    if (engine::NavMeshAgent* agent = npc.playerAgent.get()) agent->setStoppingDistance(distance);
}

// With turning on, the agent faces along its path, which suits an approach. With it off, the
// facing given by RotateTowardsObject() holds, so the NPC can move sideways and still look at its
// target.
void turnAlongPath(NPCController& npc, bool turns) {
    if (engine::NavMeshAgent* agent = npc.playerAgent.get()) agent->setUpdateRotation(turns);
}

// An NPC with no face controller counts as not busy here and as free to speak in fightVoiceFree(),
// so a missing face does not block its taunts.
bool fightFaceBusy(const NPCController& npc) {
    const NPCFacialController* face = npc.facial.get();
    return face != nullptr && face->IsPlaying();
}

bool fightVoiceFree(const NPCController& npc) {
    const NPCFacialController* face = npc.facial.get();
    return face == nullptr || face->timeBeforeCanSayVoiceAgain <= 0.0f;
}

/// A combat line 0..4 said over the cooldown, and the cooldown set to 4, when the voice is free.
void tiredLine(NPCController& npc) {
    NPCFacialController* face = npc.facial.get();
    if (face == nullptr || face->timeBeforeCanSayVoiceAgain > 0.0f) return;
    // The upper bound is exclusive, so the line is one of 0 to 4.
    face->PlayCombatNumber(engine::Random::range(0, 5), true);
    // branchGetsTired() offers a line on each resting step; this wait is what spaces them out.
    face->timeBeforeCanSayVoiceAgain = 4.0f;
}

// Shared entry to the resting state. The flag is an animator bool that stays set until
// branchGetsTired() clears it by name, so a new flag passed here has to be cleared there as well,
// or the tired pose would outlast the rest.
void getTired(NPCController& npc, const char* flag) {
    tiredLine(npc);
    fightAgentStopped(npc, true);
    npc.SetNewNPCState(NPCAIState::GetsTired);
    if (engine::Animator* animator = npc.anim.get()) animator->setBool(flag, true);
}

/// The target counts as attacking: the player swinging its knife, another character mid-strike.
bool targetAttacking(const NPCDetectionTag& target) {
    if (target.type == NPCType::Player) {
        // A player tag without a controller counts as not attacking, which leaves the NPC on its
        // own attack rhythm.
        const PlayerController* player = target.playerController.get();
        return player != nullptr && player->isAttackingKnife;
    }
    // The first controller found decides: a tag with an NPC controller is judged by that one
    // alone, and the Darozur controller is asked only when there is none.
    if (const NPCController* npc = target.npcController.get()) return npc->isAttacking;
    if (const DarozurController* her = target.darozurController.get()) return her->isAttacking;
    return false;
}

void fightShow(const engine::Ref<engine::GameObject>& ref, bool shown) {
    if (engine::GameObject* object = ref.get()) object->setActive(shown);
}

}  // namespace

// -- the CombatMode step -------------------------------------------------------------------------

bool NPCController::undeadGrabsTiredNPC() {
    // Lets an undead NPC seize a worn-out NPC target, never the player. It attacks openly if the
    // target has it in view and grabs from behind otherwise. True means the act has begun and the
    // caller must end its step.
    NPCDetectionTag* target = currentTarget.get();
    if (!undead || target == nullptr || target->type != NPCType::NPC || !target->IsTiredWithCombatFatigue()) return false;
    if (target->isInNpcBodyFOV(myDetectionTag)) ZombieNPCAttackAction();
    else ZombieNPCGrabBehindAction();
    return true;
}

// One fixed step of the close fight, in order: leave or flee, face the target, taunt or speak,
// close the distance, strike, side-step, recharge. Each stage may end the step, so moving one
// changes what the later ones get to do. True is returned on leaving the fight, fleeing, grabbing,
// taunting early or striking; the switch to GunAiming still returns false.
bool NPCController::branchCombatMode() {
    const float dt = fightStep();
    NPCDetectionTag* target = currentTarget.get();
    NPCAI* brain = npcAI.get();
    if (target == nullptr || brain == nullptr) {
        // Nobody left to fight: back to looking for it.
        fightAgentStopped(*this, false);
        SetNewNPCState(NPCAIState::FoundPlayer);
        return true;
    }
    const engine::Vector3 targetPos = target->transform().position();
    const float distance = engine::Vector3::distance(transform().position(), targetPos);
    // A dodge needs the agent free to move, while a strike or taunt has to stay on the spot. The
    // leave and flee checks sit in the last case, so neither can cut off a dodge, strike or taunt
    // under way.
    if (isDodging) {
        fightAgentStopped(*this, false);
    } else if (isAttacking || isPlayingTauntAnimation) {
        fightAgentStopped(*this, true);
    } else {
        // This delay runs down only while the NPC is neither dodging, striking nor taunting, and
        // stops at zero.
        delayBetweenAttack = std::max(delayBetweenAttack - dt, 0.0f);
        // The close fight holds only while the target has this NPC in view, is not tired, stands
        // within 5.0, and the NPC is not in extreme hunger. Otherwise it goes back to FoundPlayer,
        // unless an undead NPC can use the target's tiredness for a grab.
        if (!target->isInNpcBodyFOV(myDetectionTag) || target->IsTiredWithCombatFatigue() || distance > 5.0f ||
            currentHungerLevel == HungerLevel::ExtremeHunger) {
            if (undeadGrabsTiredNPC()) return true;
            fightAgentStopped(*this, false);
            SetNewNPCState(NPCAIState::FoundPlayer);
            return true;
        }
        fightAgentStopped(*this, false);
        if (combatFlight(*target)) return true;
    }
    // Turning is left out during a flip, which would otherwise be pulled round towards the target
    // halfway through.
    if (!isFlipping) RotateTowardsObject(targetPos);
    if (isDodging) {
        // Ending the charge here lets a side-step follow the dodge at once, provided the stored
        // fatigue value is above 2.0.
        combatFatigueCharging = false;
        return false;
    }
    if (!isPlayingTauntAnimation) {
        // Outside a strike a tired target has already ended the step further up, so this case is
        // met while isAttacking is set.
        if (target->IsTiredWithCombatFatigue() && !fightFaceBusy(*this) && fightVoiceFree(*this)) {
            if (undeadGrabsTiredNPC()) return true;
            PlayRandomTauntAnimation();
            // The strike count restarts from the taunt value rather than from zero, so that value
            // sets how long the next timed strike takes to come due.
            notYetAttacked = cooldownOfCombatAttackWithTaunts;
            return true;
        }
        offerCombatLine();
    }
    // Once a strike is due the NPC presses in to 1.3, otherwise it is content with 1.5. At a
    // distance of 1.4 it therefore stands still while waiting, but steps closer as soon as either
    // timer has passed its limit.
    const float keep = targetAttackingTiming > 0.35f || notYetAttacked > rateOfCombatAttacks ? 1.3f : 1.5f;
    engine::log::info("distance between points : " + std::to_string(distance) + " " + std::to_string(movedCloserBefore));
    if (distance > keep && movedCloserBefore == 0.0f) {
        engine::log::info("moving closer");
        // Holds back the next approach order. A living NPC counts this down from 0.5 and meanwhile
        // takes the lower half of the step; for an undead one it is cleared on the next such step,
        // so it renews its path far more often.
        movedCloserBefore = 0.5f;
        turnAlongPath(*this, true);
        SetAgentSpeed(chaseSpeed);
        fightStoppingDistance(*this, keep);
        if (engine::NavMeshAgent* agent = playerAgent.get(); agent != nullptr && agent->enabled())
            agent->setDestination(targetPos);
        NPCDetectionTag* own = myDetectionTag.get();
        // An NPC with a gun and working eyes may go over to aiming while it closes in, but only at
        // a hostile target within its body view. Without that view it still turns towards the
        // target and keeps walking.
        if (own != nullptr && own->IsHostile(currentTarget) && !hasNoEyes && weaponType == WeaponType::Gun) {
            if (IsInBodyViewRange(currentTarget)) {
                CancelLookingAroundWithGun();
                if (engine::Animator* animator = anim.get()) animator->setBool("GunAttacking", true);
                SetNewNPCState(NPCAIState::GunAiming);
            }
            RotateTowardsObject(targetPos);
        }
        return false;
    }
    engine::log::info("moving far");
    fightStoppingDistance(*this, keep);
    // This must reach exactly zero, which the clamp guarantees: both the approach above and
    // combatSideStep() compare it with 0.0.
    movedCloserBefore = !undead && movedCloserBefore > 0.0f ? std::max(movedCloserBefore - dt, 0.0f) : 0.0f;
    // The reach of 2.0 is wider than the 1.3 or 1.5 kept by the approach, so an NPC resting at its
    // stopping distance can strike without another step.
    if (brain->DistanceReachedPlayerAndAI(2.0f) && !isAttacking && !isPlayingTauntAnimation) {
        const int struck = combatStrikeTiming(*target);
        if (struck > 0) return true;
    }
    // A side-step ends the step before the recharge below, so the fatigue value is not spent and
    // refilled at the same time.
    if (combatSideStep(*target, distance)) return false;
    if (target->IsTiredWithCombatFatigue() && !isPlayingTauntAnimation && !fightFaceBusy(*this)) {
        if (engine::Random::range(0, 3) == 0) PlayFullBodyTaunt();
        else PlayRandomTauntAnimation();
        notYetAttacked = cooldownOfCombatAttackWithTaunts;
    }
    // combatMovementFatigue is a store that side-steps spend. Charging goes on until it passes the
    // total, then it is cut back to the total and the charging flag drops, which opens the next
    // round of side-steps. With a total of 5, the NPC circles from 5 down to 2, then has to charge
    // past 5 again.
    if (combatMovementFatigue > combatMovementTotalFatigue) {
        combatMovementFatigue = combatMovementTotalFatigue;
        combatFatigueCharging = false;
    } else {
        combatFatigueCharging = true;
        combatMovementFatigue += dt * combatfatigueRechargeMultiplier;
    }
    return false;
}

// Decides whether the NPC breaks off and runs. The brain is used without a null check, so call it
// only once npcAI is known to be set, as branchCombatMode() does.
bool NPCController::combatFlight(NPCDetectionTag& target) {
    NPCAI* brain = npcAI.get();
    const bool scared = CanBeScared();
    // This gate admits blind, scared, and living unarmed NPCs, but passing it is not enough: each
    // case below has its own condition for running.
    const bool mayFlee = hasNoEyes || (weaponType == WeaponType::None && !undead) || scared;
    if (!mayFlee || !IsInViewRange(currentTarget)) return false;
    bool flees = false;
    if (target.type == NPCType::Player) {
        // Flight from the player needs the player both looking at the NPC and able to detect it;
        // unnoticed, it stays in the fight.
        if (!brain->playerLookingAt(currentTarget) || !brain->PlayerCanDetectAI(currentTarget)) return false;
        const PlayerController* player = target.playerController.get();
        if (scared) {
            // A scared NPC runs only while the player is not yet within 3.0; closer than that it
            // goes on fighting.
            flees = !brain->DistanceReachedPlayerAndAI(3.0f);
        } else if (player != nullptr && player->beingRide && weaponType == WeaponType::None) {
            if (NPCFacialController* face = facial.get()) {
                face->PlayVoiceNumber(33, false);
                face->timeBeforeCanSayVoiceAgain = 5.0f;
            }
            flees = true;
        }
    } else {
        // From a character other than the player, only a scared NPC flees, and no distance is
        // asked for.
        flees = scared && brain->playerLookingAt(currentTarget) && brain->PlayerCanDetectAI(currentTarget);
    }
    if (!flees) return false;
    if (NPCFacialController* face = facial.get()) face->PlayVoiceNumber(6, false);
    // The search flag and the chosen point are both cleared, so the escape does not start with a
    // point left from an earlier run.
    brain->isSearchingForWayPointsToRun = false;
    SetNewNPCState(NPCAIState::LookingToEscape);
    brain->chosenPoint.reset();
    return true;
}

// Picks a line by who the NPC is, then by hunger, then from its own list. It is called on step
// after step of the fight, with the cooldown kept on the face.
void NPCController::offerCombatLine() {
    NPCFacialController* face = facial.get();
    if (face == nullptr) return;
    const NPCDetectionTag* own = myDetectionTag.get();
    if (own != nullptr && own->npcCharacter == NPCCharacter::Duz) {
        face->PlayCombatNumber(engine::Random::range(0, 7), false);
    } else if (currentHungerLevel == HungerLevel::SevereHunger) {
        face->PlayFriendlyVoiceNumber(engine::Random::range(15, 17), false);
    } else if (!face->combat.empty()) {
        face->PlayCombatNumber(engine::Random::range(0, static_cast<int>(face->combat.size())), false);
    }
    // A new wait of 10 to 16 is drawn only when the old one has run out; drawing it on each call
    // would push the next line off for ever.
    if (face->timeBeforeCanSayVoiceAgain <= 0.0f) face->timeBeforeCanSayVoiceAgain = engine::Random::range(10.0f, 16.0f);
}

// Runs two timers that exclude each other and returns 1 when a strike was made, 0 when not. While
// the target attacks, targetAttackingTiming grows and the NPC counters after 0.35; while it does
// not, notYetAttacked grows and the NPC strikes at its own rate. With a step of 0.02, 18 steps
// give 0.36 and the next call counters.
int NPCController::combatStrikeTiming(NPCDetectionTag& target) {
    const float dt = fightStep();
    // A blind NPC cannot strike, and an unarmed one only if undead. The timers still grow for
    // them, so the approach treats a strike as due and uses 1.3.
    const bool canStrike = !hasNoEyes && (weaponType != WeaponType::None || undead);
    // Points at the timer that came due, and stays null when neither did.
    float* fired = nullptr;
    if (targetAttacking(target)) {
        notYetAttacked = 0.0f;
        if (canStrike && targetAttackingTiming > 0.35f) {
            targetAttackingTiming = 0.0f;
            fired = &targetAttackingTiming;
        } else {
            targetAttackingTiming += dt;
        }
    } else {
        targetAttackingTiming = 0.0f;
        if (canStrike && notYetAttacked > rateOfCombatAttacks) {
            notYetAttacked = 0.0f;
            fired = &notYetAttacked;
        } else {
            notYetAttacked += dt;
        }
    }
    if (fired == nullptr) return 0;
    combatFatigueCharging = false;
    turnAlongPath(*this, true);
    if (target.type == NPCType::Player) {
        if (weaponType == WeaponType::Gun) InstaKillPlayer(false);
        else if (!(engine::Random::range(0, 3) == 0 && CanYangireFlip())) {
            if (CanSideAttack()) SideAttack();
            else AttackingPlayer();
        }
        return 1;
    }
    // The same call serves targets other than the player. A yangire NPC outside the Killer mood
    // does not strike them: its timer starts over from one step, and 0 lets the side-step have its
    // turn.
    if (currentYangireMood == YangireMood::Killer || !yangire) {
        InstaKillPlayer(false);
        return 1;
    }
    *fired += dt;
    return 0;
}

// Circles the target while the store lies above 2.0 and no higher than the total. True ends the
// caller's step, even when nothing moved.
bool NPCController::combatSideStep(NPCDetectionTag& target, float distance) {
    if (isPlayingTauntAnimation || !(combatMovementFatigue > 2.0f && combatMovementFatigue <= combatMovementTotalFatigue) ||
        combatFatigueCharging || movedCloserBefore != 0.0f)
        return false;
    // Circling is for an armed target nearer than 4.0. True here leaves the store neither spent
    // nor charged.
    if (!target.HasWeapon() || distance >= 4.0f) return true;
    // Undead and yangire NPCs circle without spending the store, so circling does not tire them.
    if (!undead && !yangire) combatMovementFatigue -= fightStep();
    NPCAI* brain = npcAI.get();
    const bool right = combatMoveRight;
    if (right ? brain->CheckRightToMove() : brain->CheckLeftToMove()) {
        engine::log::info(gameObject().name() + (right ? " : moving right" : " : moving left"));
        SetAgentSpeed(patrolSpeed);
        // Path turning goes off to keep the NPC facing its target, and the stopping distance
        // becomes zero, since the usual 1.5 could end the short move before it began.
        turnAlongPath(*this, false);
        fightStoppingDistance(*this, 0.0f);
        // moveCombatPoints holds the left point at 0 and the right one at 1.
        const std::size_t index = right ? 1 : 0;
        const engine::Transform* point = index < moveCombatPoints.size() ? moveCombatPoints[index].get() : nullptr;
        if (point == nullptr) warnMissingOnce("side-step point (moveCombatPoints)");
        else if (engine::NavMeshAgent* agent = playerAgent.get(); agent != nullptr && agent->enabled())
            agent->setDestination(point->position());
    } else {
        // A blocked side costs one step without a new destination; the other side is tried on the
        // next call.
        combatMoveRight = !right;
    }
    return true;
}

// -- tiring and resting --------------------------------------------------------------------------

void NPCController::GotCombatTired() { getTired(*this, "CombatTired"); }

void NPCController::GotRunningTired() { getTired(*this, "RunningTired"); }

// Holds the NPC still until stamina is back at its total, then clears both tired flags, whichever
// brought it here, frees the agent and goes searching.
bool NPCController::branchGetsTired() {
    fightAgentStopped(*this, true);
    if (stamina >= totalStamina) {
        if (engine::Animator* animator = anim.get()) {
            if (animator->getBool("CombatTired")) animator->setBool("CombatTired", false);
            if (animator->getBool("RunningTired")) animator->setBool("RunningTired", false);
        }
        fightAgentStopped(*this, false);
        SetNewNPCState(NPCAIState::Searching);
        return false;
    }
    tiredLine(*this);
    return false;
}

// -- counter-attack and aggression ---------------------------------------------------------------

void NPCController::DelayTauntTarget() {
    // Answers the last attacker with an immediate strike. It is refused during another action and
    // while the NPC rests, so a hit cannot pull it out of GetsTired.
    if (inAction || (npcAI.get() != nullptr && npcAI->currentState == NPCAIState::GetsTired)) return;
    engine::log::info("delay taunt target");
    NPCDetectionTag* attacker = lastTargetAttacked.get();
    if (attacker == nullptr) return;
    engine::log::info("delay taunt target last target");
    relaxTimer = 10.0f;
    currentTarget = lastTargetAttacked;
    RotateTowardsObject(attacker->transform().position());
    PlayAngryReaction();
    if (NPCFacialController* face = facial.get(); face != nullptr && face->timeBeforeCanSayVoiceAgain <= 0.0f)
        face->timeBeforeCanSayVoiceAgain = 5.0f;
    AttackingPlayer();
    // The strike just made was not a timed one, so the count restarts here to keep a second from
    // following at once.
    notYetAttacked = 0.0f;
}

// Turns the NPC on whoever last attacked the player. The target is replaced only after all checks
// pass, so a refused call leaves the present fight as it was.
void NPCController::AggroToPlayerAttacker() {
    const ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
    const PlayerController* player = hub != nullptr ? hub->playerController.get() : nullptr;
    if (player == nullptr) return;
    NPCDetectionTag* attacker = player->lastAttackedPlayer.get();
    if (attacker == nullptr || attacker->InAction()) return;
    relaxTimer = 10.0f;
    currentTarget = player->lastAttackedPlayer;
    RotateTowardsObject(attacker->transform().position());
    FoundPlayer();
}

void NPCController::BullyNPCNow() {
    // The door states use this same timer for their waits, so a remainder from a door must not
    // carry over into the bullying.
    timeBeforeNareiLoosePatience = 0.0f;
    SetNewNPCState(NPCAIState::BullyNPC);
    // The destination alone, with the stopping distance of a walk on the mesh.
    if (const NPCDetectionTag* target = currentTarget.get()) SetDestinationOnly(target->transform().position());
}

// Sets up a combined action with an NPC victim; without one it logs and changes nothing.
void NPCController::MortalKickInGutsStunNPC() {
    const NPCDetectionTag* target = currentTarget.get();
    NPCController* victim = target != nullptr ? target->npcController.get() : nullptr;
    if (victim == nullptr) {
        engine::log::info(gameObject().name() + ": no NPC to kick");
        return;
    }
    combineActionName = "KickInGutOfNpc";
    combinePlayerActionName = "KickedInGuts";
    fightAgentStopped(*victim, true);
    // The victim's running sequences end first, so that none of them goes on steering it during
    // the kick.
    victim->stopAllSequences();
    waitingAfterCombinedAction = 0.1f;
    isDeadForSure = false;
    // The kick is made from the victim's front point, or from its own position if that point is
    // not set.
    if (const engine::Transform* spot = victim->frontKillPoint.get()) actionPosition = spot->position();
    else actionPosition = victim->transform().position();
    combinedActionAIState = NPCAIState::MortalAttack;
    if (NPCAI* brain = npcAI.get()) brain->currentState = NPCAIState::MortalAttack;
    PatrolToDestination(actionPosition);
    // The sequence starts last, when the clip names, position and follow-up state are all in
    // place.
    startSequence("playNPCCombineAction", playNPCCombineAction());
}

// -- disarming and beheading ---------------------------------------------------------------------

void NPCController::MakeTargetDropWeapon() {
    // Only a Good character can disarm. The target screams even if it then keeps its weapon.
    if (charType != CharacterType::Good) return;
    NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr) return;
    target->Scream();
    // An evil character keeps its weapon whoever tries; only the player pays for trying, so a fight
    // between two NPCs ends here.
    if (const NPCController* other = target->npcController.get();
        target->type == NPCType::NPC && other != nullptr && other->charType == CharacterType::Evil)
        return;
    target->DropCurrentWeapon();
}

// The voluntary drop. An Evil NPC keeps its weapon and the player takes 20 damage, whoever made
// the call, which is why MakeTargetDropWeapon() stops before this for Evil NPCs.
void NPCController::DropCurrentHoldingWeapon() {
    if (weaponType == WeaponType::None) return;
    if (charType == CharacterType::Evil) {
        const ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
        if (PlayerController* player = hub != nullptr ? hub->playerController.get() : nullptr) player->ApplyDamage(20.0f, true);
        return;
    }
    DropCurrentHoldingWeaponForced();
}

// Drops the weapon whatever the character type. Beheading relies on this, as an Evil NPC must lose
// its weapon then too.
void NPCController::DropCurrentHoldingWeaponForced() {
    engine::GameObject* held = currentHoldingWeapon.get();
    if (held != nullptr) {
        if (PickableItem* item = held->getComponent<PickableItem>()) {
            NPCDetectionTag* target = currentTarget.get();
            // The opponent learns where the item lies only if it had this NPC in view from less
            // than 5.0 away, near enough to see it fall.
            if (target != nullptr && target->isInNpcBodyFOV(myDetectionTag) &&
                engine::Vector3::distance(target->transform().position(), transform().position()) < 5.0f)
                item->aiKnowsPos = true;
            if (ItemsManager* items = ItemsManager::instance.get()) items->ItemsInVicinity.emplace_back(item);
        }
        // It lies where it fell, no longer carried along with the body.
        held->transform().setParent(nullptr);
        // The item is placed where the weapon in the hand was, after it has left its parent, and
        // only then shown.
        if (const engine::GameObject* weapon = weaponObj.get()) held->transform().setPosition(weapon->transform().position());
        held->setActive(true);
    } else {
        warnMissingOnce("dropped weapon item (currentHoldingWeapon)");
    }
    // Cleared even when no item was found, so a later DropCurrentHoldingWeapon() stops at its
    // first check.
    weaponType = WeaponType::None;
    fightShow(weaponObj, false);
}

// Passes the beheading on to the target's own controller, as player and NPC each change their own
// body.
void NPCController::SetPlayerHeadless() {
    NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr) return;
    if (target->type == NPCType::Player) {
        if (PlayerController* player = target->playerController.get()) player->SetHeadlessBody();
    } else if (target->type == NPCType::NPC) {
        if (NPCController* npc = target->npcController.get()) npc->SetHeadlessBody();
    }
}

void NPCController::SetHeadlessBody() {
    // A beheaded body has nothing left to do: a strike's pending end would start its agent again.
    cancelAllCalls();
    stopAllSequences();
    isActive = false;
    isDead = true;
    // The collider goes off so that the dead body's capsule no longer blocks anything.
    if (engine::CapsuleCollider* capsule = capcollider.get()) capsule->setEnabled(false);
    // The key moves to the headless body's pocket so that it stays with the body shown from now
    // on.
    if (engine::GameObject* key = keySpawnInPocket.get())
        if (engine::Transform* pocket = headlessBodyKeyPocket.get()) key->transform().setParent(pocket);
    fightShow(headlessbody, true);
    for (const engine::Ref<engine::GameObject>& part : normalBody) fightShow(part, false);
    // The forced drop is used because the ordinary one would leave an Evil NPC armed and hurt the
    // player.
    DropCurrentHoldingWeaponForced();
}
