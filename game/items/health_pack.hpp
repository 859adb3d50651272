// A health pack or a drinkable bottle: heals the player, and a bottle may drug, poison or cure him.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

/// What a bottle does besides healing. Numbers are kept by scenes.
enum class BottleEffect : int { None = 0, Drugged = 1, Antidote = 2, Poison = 3 };

NAREI_ENUM(BottleEffect, {"None", 0}, {"Drugged", 1}, {"Antidote", 2}, {"Poison", 3});

class HealthPack : public engine::Behaviour {
public:
    float healthToRestore = 25.0f;
    BottleEffect bottleEffect = BottleEffect::None;
    /// A drinkable bottle; with no effect set in the scene one is drawn when it is made.
    bool isHealthBottle = false;
    /// Poison that heals nothing and shows no hint.
    bool isPurePoison = false;
    /// Always a strong drug.
    bool superHealthBottle = false;
    /// Heals past the normal cap and may be used at full health.
    bool superHealthPack = false;
    /// Not played: the health sound comes from the sound director.
    std::shared_ptr<engine::AudioClip> healthTake;

    /// Refused with a hint at full health (a plain pack) or when an antidote is not needed;
    /// otherwise hints, applies the pack and destroys it.
    void UseObject();
    /// The sound and the effect by `bottleEffect`, then the pack's object is destroyed.
    void RestoreHealth();

    void onCreate() override;
    void onFirstFrame() override;

    static void describe(engine::TypeInfo<HealthPack>& t);

private:
    /// The bottle effect drawn from the player's used-bottle count; false when there is no player yet.
    bool drawBottleEffect();
    /// Made before the hub knew the player: the draw waits for the first frame.
    bool drawPending_ = false;
};
