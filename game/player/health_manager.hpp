// The player's health: damage, bleeding, heals, the HUD number, low-health slowing and the death decision.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/text.hpp"
#include "game/framework/random.hpp"

class CameraBloodEffect;
class PlayerController;
class ScriptManager;
class ZEMT_GameManager;

class HealthManager : public engine::Behaviour {
public:
    engine::Ref<ScriptManager> scriptManager;
    engine::Ref<ZEMT_GameManager> gameManager;
    engine::Ref<CameraBloodEffect> bloodEffect;
    engine::Ref<PlayerController> player;
    Orvanthe::Helper::Random::Random rand;

    /// Current health.
    float Health = 100.0f;
    /// Clamp of health and the "at maximum" threshold.
    float maximumHealth = 200.0f;
    /// Low-health threshold (inclusive).
    float lowHealth = 15.0f;
    /// Regeneration stops above this.
    float maxRegenerateHealth = 100.0f;
    bool lowHealthSettings = false;
    float lowWalkSpeed = 0.0f;
    float lowRunSpeed = 0.0f;
    float normalWalk = 0.0f;
    float normalRun = 0.0f;
    bool regeneration = false;
    /// Health per second while regenerating.
    float regenerationSpeed = 0.0f;
    /// Seconds after the last damage before regeneration begins.
    float timeWaitAfterDamage = 0.0f;
    /// The overlay fade lasts painStopTime x 10 seconds.
    float painStopTime = 0.0f;
    /// Full strength of the blood overlay.
    float maxPainAmount = 0.0f;
    std::vector<std::shared_ptr<engine::AudioClip>> DamageSounds;
    float Volume = 1.0f;
    engine::Color HealthColor{255.0f, 255.0f, 255.0f, 1.0f};
    engine::Color LowHealthColor{0.9f, 0.0f, 0.0f, 1.0f};
    engine::Ref<engine::Text> HealthText;
    engine::Color CurColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool lowHealthMode = false;
    /// Health cannot be raised by a heal (recomputed each frame).
    bool isMaximum = false;
    /// Death decided; stops all per-frame work of the player.
    bool isDead = false;
    bool gotHurtOnce = false;
    /// HUD text colour while the player has no heart.
    engine::Color darkColor{0.0f, 0.0f, 0.0f, 1.0f};
    /// Cap of heals (200 on Easy, 1000 after a super heal).
    float maxHealthCanTake = 100.0f;

    /// Takes `damage` health; a hit that is not serious never leaves less than 1.
    void ApplyDamage(float damage, bool isSerious);
    /// Damage over time (bleeding, poison): no floor, no sound, no regeneration.
    void ApplyBleedDamage(float damage);
    /// Heals up to maxHealthCanTake; refused with a warning when health cannot rise.
    void ApplyHeal(float heal);
    void ApplySuperHeal(float heal);
    void Kill();
    void SetBloodEffect();
    void PlayRandomScream();
    void PlayPainSound(int index);
    /// cos((t + offset) x rate) x amp, t in seconds since start.
    float Seno(float rate, float amp, float offset);

    engine::Sequence PainFade(float wait);
    engine::Sequence Regenerate();

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    static void describe(engine::TypeInfo<HealthManager>& t);

private:
    PlayerController* owner();
    float bloodAmount() const;
    void setBloodAmount(float amount);
    void enterLowHealth();
    void afterDamage();
    void deathDecision();
    void playOneShot(const std::shared_ptr<engine::AudioClip>& clip);
};
