// The NPC being hit: bullets, the player's melee and shove, the ally's second thoughts, being executed or
// wounded by another character, and the dying and stunned states.
#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/presentation/sound_manager.hpp"

namespace {

void otherVoice(NPCController& npc) {
    if (NPCFacialController* face = npc.facial.get()) face->PlayOtherVoiceNumber(engine::Random::range(2, 5));
}

// The aim weight is held both on the NPC and on the IK component, so both are zeroed along with
// the animator flag; clearing one alone would leave them out of step.
void resetGunAim(NPCController& npc) {
    npc.gunAimWeight = 0.0f;
    npc.gunAimingTime = 0.0f;
    if (engine::AimIK* aim = npc.aimIK.get()) aim->weight = 0.0f;
    if (engine::Animator* animator = npc.anim.get()) animator->setBool("GunAttacking", false);
}

// The enabled check matters because branchGetsKilled switches the agent off; a stop order is given
// only to a working one.
void haltForHit(NPCController& npc) {
    if (engine::NavMeshAgent* agent = npc.playerAgent.get(); agent != nullptr && agent->enabled())
        agent->setIsStopped(true);
}

/// What every death and wound by someone shares: aim off, no waking up, standing still, unknown to the player.
void fallStill(NPCController& npc) {
    resetGunAim(npc);
    npc.wakeUpFromDeadTimer = 0.0f;
    haltForHit(npc);
    npc.playerKnows = false;
}

void disableEyeBlink(NPCController& npc) {
    if (engine::EyeBlink* eyes = npc.eyeBlinkIK.get()) eyes->setEnabled(false);
}

bool listed(const std::vector<NPCCharacter>& list, NPCCharacter who) {
    return std::find(list.begin(), list.end(), who) != list.end();
}

/// A dead or switched-off body takes no more hits.
bool takesHits(const NPCController& npc, const char* what) {
    if (!npc.isDead && npc.isActive) return true;
    engine::log::info(npc.gameObject().name() + ": " + what + " ignored on a dead or inactive body");
    return false;
}

/// The half a second of stun and the front or back flinch after a hit or shove by the player.
void stagger(NPCController& npc) {
    otherVoice(npc);
    // The timer is set with the state because branchGetsMortalWounded reads a timer of zero or
    // less as "no end set" and would hold the body there.
    npc.stunTimer = 0.5f;
    npc.SetNewNPCState(NPCAIState::GetsMortalWounded);
    NPCDetectionTag* own = npc.myDetectionTag.get();
    const ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
    const PlayerController* player = hub != nullptr ? hub->playerController.get() : nullptr;
    // Without an own tag or a player this is false, so the back flinch plays.
    const bool fromFront = own != nullptr && player != nullptr && own->isInNpcBodyFOV(player->npcDetect);
    if (engine::Animator* animator = npc.anim.get())
        animator->setTrigger(fromFront ? "DamageByPlayerFront" : "DamageByPlayerBack");
}

/// True when the attacker is an ally; otherwise the counter-attack is set up and the attacker made hostile.
bool answerAttacker(NPCController& npc, float tauntDelay) {
    // Relies on lastTargetAttacked already naming the attacker. With none known, nobody is made
    // hostile, but the taunt can still be scheduled.
    NPCDetectionTag* own = npc.myDetectionTag.get();
    const NPCDetectionTag* attacker = npc.lastTargetAttacked.get();
    if (own != nullptr && attacker != nullptr && listed(own->allies, attacker->npcCharacter)) return true;
    if (!npc.CanBeScared()) npc.callLater("DelayTauntTarget", tauntDelay);
    // The list is searched first so that repeated hits by one attacker add a single entry.
    if (own != nullptr && attacker != nullptr && !listed(own->hostile, attacker->npcCharacter))
        own->hostile.push_back(attacker->npcCharacter);
    return false;
}

/// A dead body has nothing left to do: nothing it set up for later may move it again.
void endEverythingPending(NPCController& npc) {
    // Delayed calls, such as SwitchFromAllyToHostile, and running sequences are cancelled
    // separately, so both lines are needed.
    npc.cancelAllCalls();
    npc.stopAllSequences();
}

}  // namespace

void NPCController::GetsKilled() {
    // Further shots are ignored while this window is open; one shot that lands several times in a
    // moment therefore counts once.
    if (cantGetHitMultipleTimes > 0.0f) return;
    cantGetHitMultipleTimes = 0.5f;
    if (isDead) return;
    const NPCDetectionTag* own = myDetectionTag.get();
    // Shooting EvilZuzid costs the player damage equal to their whole health, and the code then
    // runs on into this NPC's own death. The injury branch below is skipped for this character.
    if (own != nullptr && own->npcCharacter == NPCCharacter::EvilZuzid) {
        otherVoice(*this);
        const ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
        if (PlayerController* player = hub != nullptr ? hub->playerController.get() : nullptr)
            player->ApplyDamage(player->GetHealth(), true);
    } else if (healthState == HealthState::Healthy && (hasNoEyes || (weaponType == WeaponType::None && !undead))) {
        // A healthy body gets here if it has no eyes, or is unarmed and not undead. The first shot
        // only injures it: a runSpeed of 6 drops to 4. As healthState is no longer Healthy, a
        // later shot goes through to the death.
        otherVoice(*this);
        healthState = HealthState::Injured;
        runSpeed -= 2.0f;
        return;
    }
    engine::log::info(gameObject().name() + " shot dead");
    // Pending work is cleared before the death is set up, and the death trigger comes after
    // CancelAllAnimations so that this call cannot undo it.
    endEverythingPending(*this);
    CancelAllAnimations();
    fallStill(*this);
    disableEyeBlink(*this);
    otherVoice(*this);
    if (engine::Animator* animator = anim.get()) animator->setTrigger("KilledFromFront");
    // isDead stays false for now; branchGetsKilled sets it when this state is stepped.
    if (NPCAI* brain = npcAI.get()) brain->currentState = NPCAIState::GetsKilled;
}

void NPCController::ExecutedByNPC() {
    // Unlike GetsKilled there is no hit window, no injury stage and no death trigger: one call is
    // final for a body that is still alive.
    if (isDead) return;
    endEverythingPending(*this);
    fallStill(*this);
    disableEyeBlink(*this);
    otherVoice(*this);
    if (NPCAI* brain = npcAI.get()) brain->currentState = NPCAIState::GetsKilled;
}

void NPCController::MortallyWoundedByNPC() {
    if (isDead) return;
    // No stunTimer is set here, so with the timer at zero branchGetsMortalWounded keeps the body
    // down instead of sending it back to Searching.
    fallStill(*this);
    SetNewNPCState(NPCAIState::GetsMortalWounded);
}

void NPCController::ScratchMe(float type) {
    if (!takesHits(*this, "a melee hit")) return;
    ScratchType = type;
    scratchAmount += 1;
    if (SoundManager* sounds = SoundManager::instance.get()) {
        // Exactly 1 selects the bat sound; other values count as a blade.
        if (type == 1.0f) sounds->PlayBatHit(&transform());
        else sounds->PlaySlice(&transform());
    }
    stagger(*this);
    // An ally first protests after 1 s and turns hostile after 1.5 s. A non-ally has already been
    // made hostile inside answerAttacker.
    if (answerAttacker(*this, 0.7f)) {
        callLater("AreYouGoingToHurtFriend", 1.0f);
        callLater("SwitchFromAllyToHostile", 1.5f);
    }
}

void NPCController::GetsShoved() {
    NPCDetectionTag* own = myDetectionTag.get();
    // A body in a paired action must not be pulled out of it by a stagger, so the shove is dropped
    // before anything is logged or played.
    if (inAction || (own != nullptr && own->InAction())) return;
    if (!takesHits(*this, "a shove")) return;
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayClothSound();
    stagger(*this);
    // A shoved ally only complains; unlike a melee hit, a shove does not end the alliance.
    if (answerAttacker(*this, 0.9f)) callLater("AreYouGoingToHurtFriend", 1.0f);
}

void NPCController::AreYouGoingToHurtFriend() {
    if (NPCFacialController* face = facial.get()) face->PlayCombatNumber(engine::Random::range(5, 8), false);
}

void NPCController::SwitchFromAllyToHostile() {
    // The stun is over by now and has handed the attacker on as the target.
    const NPCDetectionTag* attacker = lastTargetAttacked.get();
    // branchGetsMortalWounded moves lastTargetAttacked into currentTarget and resets it, so after
    // the stun the attacker is found here.
    if (attacker == nullptr) attacker = currentTarget.get();
    NPCDetectionTag* own = myDetectionTag.get();
    if (attacker == nullptr || own == nullptr) return;
    auto& allies = own->allies;
    // Removes each matching entry, so no duplicate is left to make answerAttacker still see an
    // ally.
    allies.erase(std::remove(allies.begin(), allies.end(), attacker->npcCharacter), allies.end());
    own->hostile.push_back(attacker->npcCharacter);
}

bool NPCController::branchGetsKilled() {
    engine::NavMeshAgent* agent = playerAgent.get();
    // Death takes two passes when the agent is enabled: the first only switches it off, the next
    // finds it disabled and finishes below.
    if (agent != nullptr && agent->enabled()) {
        agent->setEnabled(false);
        return false;
    }
    // Cleared again because something may have been scheduled since the killing blow; after this,
    // takesHits refuses the body.
    endEverythingPending(*this);
    isActive = false;
    isDead = true;
    if (engine::CapsuleCollider* capsule = capcollider.get()) capsule->setEnabled(false);
    dontLookForced = true;
    return false;
}

bool NPCController::branchGetsMortalWounded() {
    haltForHit(*this);
    // Without a running timer the state has no end of its own and the body just stays halted.
    if (stunTimer <= 0.0f) return true;
    stunTimer -= engine::Time::fixedDeltaTime();
    if (stunTimer > 0.0f) return true;
    engine::Animator* animator = anim.get();
    // A set Stunned flag buys one more second. Clearing it makes the next expiry fall through, so
    // a stagger of 0.5 s lasts about 1.5 s in all.
    if (animator != nullptr && animator->getBool("Stunned")) {
        animator->setBool("Stunned", false);
        stunTimer = 1.0f;
        return true;
    }
    // Copy before reset: the attacker becomes the target of the search, and
    // SwitchFromAllyToHostile relies on finding it there.
    currentTarget = lastTargetAttacked;
    lastTargetAttacked.reset();
    lastPositionToLook = transform().position();
    SetNewNPCState(NPCAIState::Searching);
    // Undoes the halt repeated on each step of this state; without it the NPC would search while
    // standing still.
    if (engine::NavMeshAgent* agent = playerAgent.get(); agent != nullptr && agent->enabled()) agent->setIsStopped(false);
    return true;
}
