/*
 * Keeps the player's health and what follows from it: the HUD number, the blood overlay, slower
 * movement and the way a death plays out. Damage and heals change Health at once, while onFrame
 * later clamps it, enters or leaves low-health mode and calls deathDecision at 0 or below. Once
 * isDead is set, that per-frame work ends. PainFade and Regenerate run alongside as named
 * sequences, which hits stop or restart by name.
 */
#include "game/player/health_manager.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/math/mathf.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/render/camera.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/framework/script_manager.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/camera_blood_effect.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/player_controller.hpp"

namespace {

// Sequences of this component that the damage and low-health steps stop: the pain fade only.
// Regeneration runs on its own name so that a hit restarts its wait instead of ending it.
constexpr const char* kPainFade = "PainFade";
constexpr const char* kRegenerate = "Regenerate";

AIState antagonistState(const DarozurController* her) {
    const DarozurAI* brain = her != nullptr ? her->aI.get() : nullptr;
    return brain != nullptr ? brain->currentState : AIState::Idle;
}

// The health shown on the HUD, rounded (halves to the even neighbour in the default rounding mode)
// and held within the range of the whole number, whatever value was written into the field.
long long wholeHealth(float health) {
    // NaN comes first because comparisons with it are false, so it would slip past both limits
    // into an undefined conversion. In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    if (std::isnan(health)) return 0;
    const double rounded = std::nearbyint(static_cast<double>(health));
    constexpr double kLimit = 9.2e18;  // below 2^63, where the conversion stops being defined
    if (rounded >= kLimit) return std::numeric_limits<long long>::max();
    if (rounded <= -kLimit) return std::numeric_limits<long long>::min();
    return static_cast<long long>(rounded);
}

}  // namespace

// -- creation and the first frame --

// Components of one object may be created in any order: the controller is looked up again while missing.
PlayerController* HealthManager::owner() {
    if (player.get() == nullptr) player = gameObject().getComponent<PlayerController>();
    return player.get();
}

void HealthManager::onCreate() {
    if (engine::Camera* main = engine::Camera::main()) bloodEffect = main->gameObject().getComponent<CameraBloodEffect>();
    player = gameObject().getComponent<PlayerController>();
}

void HealthManager::onFirstFrame() {
    if (ScriptManager* sm = scriptManager.get()) gameManager = sm->GetScript<ZEMT_GameManager>();
    if (gameManager.get() == nullptr) gameManager = ZEMT_GameManager::instance;
    if (ZEMT_GameManager* gm = gameManager.get()) HealthText = gm->HealthText;
    CurColor = HealthColor;
    setBloodAmount(0.0f);
    if (PlayerController* pc = owner()) {
        // onFrame restores these first-frame speeds on leaving low-health mode, so with
        // lowHealthSettings on, a later change to walkSpeed or runSpeed is lost at that point.
        normalWalk = pc->walkSpeed;
        normalRun = pc->runSpeed;
    }
}

// -- each frame --

void HealthManager::onFrame() {
    if (isDead) return;
    PlayerController* pc = owner();

    if (engine::Text* text = HealthText.get()) {
        text->text = std::to_string(wholeHealth(Health));
        if (pc != nullptr && !pc->hasHeart) text->color = darkColor;
        else if (pc != nullptr && (pc->isBleeding || pc->isPoisoned)) text->color = LowHealthColor;
        else text->color = CurColor;
    }

    // Seno returns 0.1 x cos(6t), so k swings between 0 and 1 about once a second (2 pi / 6 = 1.05
    // s). As the lerp weight it makes the text colour approach its target in pulses.
    const float k = 0.5f + 5.0f * Seno(6.0f, 0.1f, 0.0f);
    if (Health <= lowHealth) {
        CurColor = engine::Color::lerp(CurColor, LowHealthColor, k);
        // Catches low health that did not come through afterDamage, such as a direct write to
        // Health.
        if (!lowHealthMode && bloodAmount() != maxPainAmount) enterLowHealth();
    } else if (lowHealthMode) {
        // Health is back above the threshold: the overlay fades out and the saved speeds return.
        // Clearing lowHealthMode below makes this happen once per recovery.
        stopSequence(kPainFade);
        startSequence(kPainFade, PainFade(2.0f));
        CurColor = engine::Color::lerp(CurColor, HealthColor, k);
        if (lowHealthSettings && pc != nullptr) {
            pc->walkSpeed = normalWalk;
            pc->runSpeed = normalRun;
        }
        lowHealthMode = false;
    }

    if (Health <= 0.0f) deathDecision();

    if (Health >= maximumHealth) Health = maximumHealth;
    // At the heal cap a heal cannot raise health either, so pickups and items are not used up for nothing.
    isMaximum = Health >= std::min(maximumHealth, maxHealthCanTake);
}

// Runs on each frame that finds Health at or below 0 with isDead still false. It either sets
// isDead or leaves the death to the antagonist's kill; in that case later frames come back here
// and check her state again.
void HealthManager::deathDecision() {
    PlayerController* pc = owner();
    Health = 0.0f;
    if (pc != nullptr) {
        pc->controllable = false;
        if (engine::CharacterController* cc = pc->controller.get()) cc->setEnabled(false);
    }
    DarozurController* her = pc != nullptr ? pc->darozurController.get() : nullptr;
    CameraMotionController* rig = pc != nullptr ? pc->cameraMotionController.get() : nullptr;
    if (her == nullptr) {
        isDead = true;
        return;
    }
    if (antagonistState(her) == AIState::KillFromFront) return;  // her kill is under way
    DarozurAI* brain = her->aI.get();
    const bool near = brain != nullptr && brain->DistanceReachedPlayerAndAI(2.0f);
    // The plain die animation plays when the distance check fails, when she has no brain or when
    // isActive is set. The branches below therefore need her near and not active.
    if (!near || her->isActive) {
        isDead = true;
        if (rig != nullptr) rig->PlayDieAnim();
        return;
    }
    if (pc->beingHoldDown) {
        isDead = true;
        if (rig == nullptr) return;
        if (her->isStabbedOnTheGroundToDeath) rig->PlayDecapitateOnTheGround();
        else rig->PlayStrangledAnim();
        return;
    }
    // isDead stays unset on this path; later frames return early above while her state is
    // KillFromFront.
    pc->StopBeingAttacked();
    her->dontLookForced = false;
    engine::log::info("Stabbed to death final");
    her->KillPlayerFromFront(KillType::StabbingToDeath, true, false);
}

// -- damage and heals --

void HealthManager::ApplyDamage(float damage, bool isSerious) {
    if (Health <= 0.0f && isDead) return;
    gotHurtOnce = true;
    const float h = Health - damage;
    // At 10 health a hit of 15 gives -5: a hit that is not serious leaves 1, a serious one keeps
    // -5, which deathDecision sets to 0.
    Health = (h <= 0.0f && !isSerious) ? 1.0f : h;
    if (!DamageSounds.empty()) playOneShot(DamageSounds[static_cast<size_t>(rand.Range(0, static_cast<int>(DamageSounds.size())))]);

    PlayerController* pc = owner();
    const DarozurController* her = pc != nullptr ? pc->darozurController.get() : nullptr;
    const AIState state = antagonistState(her);
    const bool herKill = her != nullptr && (state == AIState::KillFromFront || state == AIState::KillFromBehind);
    // With inAction set, death is settled here at once instead of waiting for deathDecision.
    // During her own kill this is skipped, so the hit does not start the die animation over it.
    if (!herKill && pc != nullptr && pc->inAction && Health <= 0.0f) {
        isDead = true;
        if (CameraMotionController* rig = pc->cameraMotionController.get()) rig->PlayDieAnim();
        return;
    }
    if (regeneration) {
        // Two running copies would add health at double rate, so the old one is stopped first.
        stopSequence(kRegenerate);
        startSequence(kRegenerate, Regenerate());
    }
    afterDamage();
}

void HealthManager::ApplyBleedDamage(float damage) {
    if (Health <= 0.0f && isDead) return;
    Health -= damage;
    PlayerController* pc = owner();
    const DarozurController* her = pc != nullptr ? pc->darozurController.get() : nullptr;
    const AIState state = antagonistState(her);
    const bool herKill = her != nullptr && (state == AIState::KillFromFront || state == AIState::KillFromBehind);
    if (!herKill && pc != nullptr && pc->inAction && Health <= 0.0f) {
        isDead = true;
        if (CameraMotionController* rig = pc->cameraMotionController.get()) rig->PlayDieAnim();
        return;
    }
    afterDamage();
    if (pc != nullptr && pc->isBleeding) pc->SpawnBlood();
}

void HealthManager::afterDamage() {
    const PlayerController* pc = owner();
    if (Health <= lowHealth) {
        enterLowHealth();
    } else {
        // Each hit adds 0.1 and restarts the 2 second wait. With maxPainAmount 0.5, an overlay of
        // 0.45 rises to 0.5, not 0.55.
        setBloodAmount(std::min(bloodAmount() + 0.1f, maxPainAmount));
        stopSequence(kPainFade);
        startSequence(kPainFade, PainFade(2.0f));
    }
    // Comes last so that bleeding or poison replaces the small step above with the full overlay. A
    // fade just started begins from that value, because PainFade reads the overlay after its wait.
    if (pc != nullptr && (pc->isBleeding || pc->isPoisoned)) setBloodAmount(maxPainAmount);
}

void HealthManager::enterLowHealth() {
    // A fade still running would pull the overlay down again, so it is stopped before the full
    // amount is set.
    stopSequence(kPainFade);
    setBloodAmount(maxPainAmount);
    if (PlayerController* pc = owner(); lowHealthSettings && pc != nullptr) {
        pc->walkSpeed = lowWalkSpeed;
        pc->runSpeed = lowRunSpeed;
    }
    lowHealthMode = true;
}

// With the default caps of 200 and 100 the lower one counts: a heal of 25 at 90 health gives 100,
// and at 100 it is refused with a message. At 0 or below a heal does nothing, so it cannot undo a
// death.
void HealthManager::ApplyHeal(float heal) {
    // Judged on the health of this moment, not last frame's flag: a cap raised just before (the Easy
    // start, the tutorial) must let the heal through.
    const bool atMaximum = Health >= std::min(maximumHealth, maxHealthCanTake);
    if (atMaximum) {
        if (ZEMT_GameManager* gm = ZEMT_GameManager::instance.get()) gm->WarningMessage("You have maximum health");
        return;
    }
    if (Health > 0.0f) Health = std::min(maxHealthCanTake, Health + heal);
}

// Both caps must rise along with Health, since onFrame clamps to maximumHealth. 150 + 900 gives
// 1050, which the next living frame cuts to 1000. The method does not put the old caps back.
void HealthManager::ApplySuperHeal(float heal) {
    maximumHealth = 1000.0f;
    maxHealthCanTake = 1000.0f;
    Health += heal;
}

// Settles death directly: with isDead set, onFrame returns at once, so deathDecision and its
// camera animations do not run.
void HealthManager::Kill() {
    Health = 0.0f;
    isDead = true;
    if (PlayerController* pc = owner()) {
        pc->controllable = false;
        if (engine::CharacterController* cc = pc->controller.get()) cc->setEnabled(false);
    }
}

void HealthManager::SetBloodEffect() { setBloodAmount(0.0f); }

void HealthManager::PlayRandomScream() {
    // An empty list has no valid index to draw, so it is turned away before Range.
    if (DamageSounds.empty()) return;
    playOneShot(DamageSounds[static_cast<size_t>(rand.Range(0, static_cast<int>(DamageSounds.size())))]);
}

void HealthManager::PlayPainSound(int index) {
    if (index < 0 || index >= static_cast<int>(DamageSounds.size())) {
        engine::log::warning("HealthManager: no pain sound " + std::to_string(index));
        return;
    }
    playOneShot(DamageSounds[static_cast<size_t>(index)]);
}

float HealthManager::Seno(float rate, float amp, float offset) {
    return std::cos((engine::Time::time() + offset) * rate) * amp;
}

void HealthManager::playOneShot(const std::shared_ptr<engine::AudioClip>& clip) {
    if (clip == nullptr) return;
    if (engine::AudioSource* source = gameObject().getComponent<engine::AudioSource>()) source->playOneShot(clip, Volume);
}

// Without a blood effect this reads 0 and setBloodAmount does nothing, so callers need no check of
// their own.
float HealthManager::bloodAmount() const {
    const CameraBloodEffect* effect = bloodEffect.get();
    return effect != nullptr ? effect->bloodAmount : 0.0f;
}

void HealthManager::setBloodAmount(float amount) {
    if (CameraBloodEffect* effect = bloodEffect.get()) effect->bloodAmount = amount;
}

// -- timed sequences --

engine::Sequence HealthManager::PainFade(float wait) {
    co_await engine::seconds(wait);
    // Read after the wait, so the fade starts from whatever overlay is showing by then.
    const float s0 = bloodAmount();
    const float length = painStopTime * 10.0f;
    float t = 0.0f;
    while (t < 1.0f) {
        // painStopTime 0.5 gives a length of 5 seconds, so a frame of 0.02 seconds adds 0.004 to
        // t. A length of 0 or less sets t to 1, which avoids the division and ends the fade in one
        // step.
        t = length > 0.0f ? t + engine::Time::deltaTime() / length : 1.0f;
        setBloodAmount(engine::mathf::lerp(s0, 0.0f, t));
        if (t < 1.0f) co_await engine::nextFrame();
    }
}

engine::Sequence HealthManager::Regenerate() {
    co_await engine::seconds(timeWaitAfterDamage);
    // A dead player, or one whose death is being decided, does not heal back.
    while (Health <= maxRegenerateHealth && Health > 0.0f && !isDead) {
        // The limit is tested before adding, so Health can end slightly above it: at 99.95, with 5
        // per second and a frame of 0.02 seconds, it stops at 100.05.
        Health += engine::Time::deltaTime() * regenerationSpeed;
        co_await engine::nextFrame();
    }
}

void HealthManager::describe(engine::TypeInfo<HealthManager>& t) {
    using H = HealthManager;
    t.field("scriptManager", &H::scriptManager);
    t.field("gameManager", &H::gameManager);
    t.field("bloodEffect", &H::bloodEffect);
    t.field("player", &H::player);
    t.field("Health", &H::Health);
    t.field("maximumHealth", &H::maximumHealth);
    t.field("lowHealth", &H::lowHealth);
    t.field("maxRegenerateHealth", &H::maxRegenerateHealth);
    t.field("lowHealthSettings", &H::lowHealthSettings);
    t.field("lowWalkSpeed", &H::lowWalkSpeed);
    t.field("lowRunSpeed", &H::lowRunSpeed);
    t.field("normalWalk", &H::normalWalk);
    t.field("normalRun", &H::normalRun);
    t.field("regeneration", &H::regeneration);
    t.field("regenerationSpeed", &H::regenerationSpeed);
    t.field("timeWaitAfterDamage", &H::timeWaitAfterDamage);
    t.field("painStopTime", &H::painStopTime);
    t.field("maxPainAmount", &H::maxPainAmount);
    t.field("DamageSounds", &H::DamageSounds);
    t.field("Volume", &H::Volume);
    t.field("HealthColor", &H::HealthColor);
    t.field("LowHealthColor", &H::LowHealthColor);
    t.field("HealthText", &H::HealthText);
    t.field("CurColor", &H::CurColor);
    t.field("lowHealthMode", &H::lowHealthMode);
    t.field("isMaximum", &H::isMaximum);
    t.field("isDead", &H::isDead);
    t.field("gotHurtOnce", &H::gotHurtOnce);
    t.field("darkColor", &H::darkColor);
    t.field("maxHealthCanTake", &H::maxHealthCanTake);
    t.method("ApplyDamage", &H::ApplyDamage);
    t.method("ApplyBleedDamage", &H::ApplyBleedDamage);
    t.method("ApplyHeal", &H::ApplyHeal);
    t.method("ApplySuperHeal", &H::ApplySuperHeal);
    t.method("Kill", &H::Kill);
    t.method("SetBloodEffect", &H::SetBloodEffect);
    t.method("PlayRandomScream", &H::PlayRandomScream);
    t.method("PlayPainSound", &H::PlayPainSound);
    // Both names are spelled like kPainFade and kRegenerate, the strings used to start and stop
    // these sequences; keep them equal when renaming.
    t.sequence("PainFade", &H::PainFade);
    t.sequence("Regenerate", &H::Regenerate);
}
