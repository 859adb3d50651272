// The NPC's melee strikes: starting one at its target, the hit events of the strike clips, the hit
// sweep, a landed strike's damage and the small effects the paired clips ask of it.
#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/characters/npc_sounds.hpp"
#include "game/player/health_manager.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_voice_box.hpp"
#include "game/presentation/sound_manager.hpp"

namespace {

/// How far ahead of its strike point an NPC's blow reaches.
constexpr float kStrikeReach = 2.0f;

// Null for no target, for a target that is not the player, and for a player tag without a
// controller. Callers use that to skip whatever concerns the player alone.
PlayerController* strikePlayerTarget(const NPCController& npc) {
    const NPCDetectionTag* target = npc.currentTarget.get();
    return target != nullptr && target->type == NPCType::Player ? target->playerController.get() : nullptr;
}

engine::Transform* strikeWeaponPoint(const NPCController& npc) {
    engine::GameObject* weapon = npc.weaponObj.get();
    return weapon != nullptr ? &weapon->transform() : nullptr;
}

// Without a manager the strike goes on silently; the warning names the NPC's missing piece and
// callers skip the sound.
SoundManager* strikeSounds(NPCController& npc) {
    SoundManager* manager = SoundManager::instance.get();
    if (manager == nullptr) npc.warnMissingOnce("sound manager in the scene");
    return manager;
}

// A disabled agent is left alone here; StopComboAttack is the place that switches it on again.
void strikeAgentStopped(NPCController& npc, bool stopped) {
    if (engine::NavMeshAgent* agent = npc.playerAgent.get(); agent != nullptr && agent->enabled())
        agent->setIsStopped(stopped);
}

// The handle is taken by value so that the sequence owns its copy, and it is looked up again after
// the second because the trail can be destroyed meanwhile.
engine::Sequence trailOffLater(engine::Ref<engine::TrailRenderer> trail) {
    co_await engine::seconds(1.0f);
    if (engine::TrailRenderer* held = trail.get()) held->emitting = false;
}

}  // namespace

// -- starting a strike ---------------------------------------------------------------------------

void NPCController::AttackingPlayer() {
    engine::log::info(gameObject().name() + " attacking right now ");
    // No strike starts, and the delay does not run, while the agent is crossing an off-mesh link.
    if (const engine::NavMeshAgent* agent = playerAgent.get(); agent != nullptr && agent->isOnOffMeshLink()) return;
    NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr) return;
    // A target busy in a paired action is not struck. If that action is a kill, the NPC laughs
    // instead, provided its face is not already playing something.
    if (target->InAction()) {
        const NPCFacialController* face = facial.get();
        if ((target->IsGettingKilled() || target->IsKilling()) && (face == nullptr || !face->IsPlaying())) DelayFullLaugh();
        return;
    }
    // Returning here also freezes the delay below, so the pause between strikes starts counting
    // only after StopComboAttack.
    if (isAttacking) return;
    // The exact comparison works because the countdown is clamped to 0. With a rateOfAttack of 1.0
    // and a step of 0.02 s, about 50 calls pass between the end of one strike and the start of the
    // next.
    if (delayBetweenAttack == 0.0f) {
        delayBetweenAttack = rateOfAttack;
        ComboAttack(false);
    } else {
        delayBetweenAttack = std::max(delayBetweenAttack - engine::Time::fixedDeltaTime(), 0.0f);
    }
}

// Only begins the strike: voice, facing, trail and animation. No damage is dealt here; that comes
// through the hit events ending in resolveHit. The argument is ignored.
void NPCController::ComboAttack(bool) {
    NPCDetectionTag* target = currentTarget.get();
    if (NPCFacialController* face = facial.get()) {
        // A combat line needs both a zero roll and an expired voice cooldown. When either fails,
        // an attack voice is tried, and the empty check keeps the random pick from getting an
        // empty range.
        if (engine::Random::range(0, 4) == 0 && face->timeBeforeCanSayVoiceAgain <= 0.0f) {
            face->PlayCombatNumber(engine::Random::range(0, 3), false);
        } else if (!face->attackVoice.empty()) {
            face->PlayAttackNumber(engine::Random::range(0, static_cast<int>(face->attackVoice.size())));
        }
    }
    if (target != nullptr) RotateTowardsObject(target->transform().position());
    // Blocks further strikes until StopComboAttack clears it.
    isAttacking = true;
    strikeAgentStopped(*this, true);
    if (engine::TrailRenderer* weaponTrail = trail.get()) {
        weaponTrail->emitting = true;
        startSequence("trailOff", trailOffLater(trail));
    }
    if (engine::Animator* animator = anim.get()) {
        // Chosen before the trigger, so the animator already knows the variant when it enters the
        // attack.
        animator->setFloat("MeleeAttackType", static_cast<float>(engine::Random::range(0, 2)));
        animator->setTrigger("MeleeAttack");
    }
    if (NPCAI* brain = npcAI.get()) brain->chosenStalkPoint.reset();
    // The strike ends by this timer, not by its clip. The method is given as a string, so renaming
    // it means changing the string too.
    callLater("StopComboAttack", attackCoolDownTimerTotal);
    if (target != nullptr && !target->IsDodging()) {
        // The target's hit handlers and evasions read who struck it last: this NPC.
        if (NPCController* other = target->npcController.get()) other->lastTargetAttacked = myDetectionTag;
        target->DodgeAttack();
    }
}

void NPCController::StopComboAttack() {
    // A call arriving when no strike is running must not restart the agent or charge stamina a
    // second time.
    if (!isAttacking) return;
    isAttacking = false;
    if (engine::NavMeshAgent* agent = playerAgent.get()) {
        // Enabled before the stop is lifted, as a disabled agent cannot be told to move.
        if (!agent->enabled()) agent->setEnabled(true);
        agent->setIsStopped(false);
    }
    // Paid once per strike, whether it landed or missed.
    stamina -= 2.0f;
}

// -- hit events ----------------------------------------------------------------------------------

void NPCController::ComboConnect() {
    // This event alone is dropped while the NPC is dodging. All three events ignore a hit that
    // follows another too closely.
    if (isDodging || isComboConnect) return;
    resolveHit(true, true);
}

void NPCController::BlockBreakerComboConnect() {
    if (isComboConnect) return;
    resolveHit(true, false);
}

void NPCController::SideComboConnect() {
    if (isComboConnect) return;
    resolveHit(false, true);
}

// Common end of the three hit events. With sweep the target must also be within the blow's reach;
// SideComboConnect goes without it. With killWhenLow a landed hit may finish a weak player;
// BlockBreakerComboConnect goes without that.
void NPCController::resolveHit(bool sweep, bool killWhenLow) {
    // Raised before the outcome is known, so misses close the window as well. A second event 0.05
    // s later is ignored, one 0.15 s later counts.
    isComboConnect = true;
    callLater("CloseComboConnect", 0.1f);
    NPCDetectionTag* target = currentTarget.get();
    NPCAI* brain = npcAI.get();
    // The null test has to come first, and the sweep is run only when asked for. A hit can land
    // only on the player, and only if the brain finds the player able to detect this NPC.
    const bool lands = target != nullptr && (!sweep || inAttackCollider()) && target->type == NPCType::Player &&
                       brain != nullptr && brain->PlayerCanDetectAI(currentTarget);
    if (!lands) {
        ComboAttackMissed();
        return;
    }
    AttackPlayer(false, false, false);
    if (PlayerController* player = target->playerController.get()) player->SpawnBlood();
    numberOfTimeAttackMissed = 0;
    // Read after AttackPlayer, so it is the health left by this blow. A remaining 8 leads to the
    // kill, exactly 10 does not.
    const float health = target->CheckHealth();
    engine::log::info("current health  : " + std::to_string(health));
    if (killWhenLow && health < 10.0f) InstaKillPlayer(true);
}

void NPCController::CloseComboConnect() { isComboConnect = false; }

void NPCController::ComboAttackSucceed() { numberOfTimeAttackMissed = 0; }

void NPCController::ComboAttackMissed() {
    numberOfTimeAttackMissed += 1;
    const NPCDetectionTag* own = myDetectionTag.get();
    // An NPC without a tag counts as Zazive, which leads to the knife sweep here and to the bat
    // hit in AttackPlayer.
    const NPCCharacter who = own != nullptr ? own->npcCharacter : NPCCharacter::Zazive;
    if (who == NPCCharacter::UlmiraYangire) {
        if (NPCSounds* body = getComponent<NPCSounds>()) body->PlayWeaponSwingSound();
    } else if (SoundManager* manager = strikeSounds(*this)) {
        if (who == NPCCharacter::EvilZuzid) manager->PlayBatSweep(strikeWeaponPoint(*this));
        else manager->PlayKnifeSweep(strikeWeaponPoint(*this));
    }
    if (PlayerController* player = strikePlayerTarget(*this); player != nullptr && engine::Random::range(0, 4) == 0)
        if (PlayerVoiceBox* voice = player->voiceBox.get()) voice->PlayStopIT();
}

// Settles one blow on the current target. A block is checked first and ends it with feedback only,
// before any sound, blood or damage. Otherwise the player loses 10, or 20 with isDoubleDamage;
// resolveHit passes false for both, hence 10.
void NPCController::AttackPlayer(bool, bool isDoubleDamage, bool blockBreaker) {
    NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr) return;
    PlayerController* player = strikePlayerTarget(*this);
    if (target->IsBlocking(myDetectionTag)) {
        attackBlocked += 1;
        if (player != nullptr) player->GetBlockHit();
        ShakeCamera();
        return;
    }
    if (SoundManager* manager = strikeSounds(*this)) {
        const NPCDetectionTag* own = myDetectionTag.get();
        const NPCCharacter who = own != nullptr ? own->npcCharacter : NPCCharacter::Zazive;
        if (blockBreaker) manager->PlayBatHit(strikeWeaponPoint(*this));
        else if (who == NPCCharacter::Duz) manager->PlaySlice(strikeWeaponPoint(*this));
        else if (who == NPCCharacter::UlmiraYangire) manager->PlayAxeHit(strikeWeaponPoint(*this));
        else manager->PlayBatHit(strikeWeaponPoint(*this));
    }
    if (!blockBreaker) SpawnBloodFx();
    // Targets other than the player get the sound and the blood effect, but no damage from this
    // method.
    if (player == nullptr) return;
    player->AttackedByNPC(myDetectionTag);
    if (HealthManager* health = player->hm.get()) health->ApplyDamage(isDoubleDamage ? 20.0f : 10.0f, true);
    ShakeCamera();
}

bool NPCController::inAttackCollider() {
    const NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr) return false;
    const engine::Transform* point = attackPoint.get();
    // Without an attack point the sweep starts at the NPC's own position.
    const engine::Vector3 origin = point != nullptr ? point->position() : transform().position();
    // Bounded to the blow's reach along the NPC's facing; a target already inside the start sphere counts.
    for (const engine::RaycastHit& hit :
         engine::Physics::sphereCastAll(origin, attackColliderHeight, transform().forward(), kStrikeReach,
                                        engine::Physics::kAllLayers)) {
        const engine::GameObject* object = hit.gameObject();
        if (object == nullptr) continue;
        const NPCDetectionTag* owner = object->getComponentInParent<NPCDetectionTag>();
        // Matches the target's own object or a part beneath it, such as a collider on a limb. The
        // search continues past other objects, so something struck earlier in the sweep does not
        // hide the target.
        if (object == &target->gameObject() || owner == target) return true;
    }
    return false;
}

// -- paired-clip effects -------------------------------------------------------------------------

void NPCController::GoBerserk() {}

void NPCController::StopBerserk() {}

// Sound and blood only: the health of the target is not touched. The bat sound plays whoever the
// NPC is.
void NPCController::BatStrikeOnHead() {
    if (SoundManager* manager = strikeSounds(*this)) manager->PlayBatHit(strikeWeaponPoint(*this));
    SpawnBloodFx();
}

// Applies to a player target alone; for others the event passes without effect.
void NPCController::MakeTargetBleedWithScissor() {
    if (PlayerController* player = strikePlayerTarget(*this)) player->PlayScissorStabSpray();
}
