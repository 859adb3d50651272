// The antagonist's mood: her persona, anger, cool-downs and per-difficulty tuning.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

/// Her persona: hostile or sweet.
enum class NareiState : int { Yangire = 0, Rovedov = 1 };

NAREI_ENUM(NareiState, {"Yangire", 0}, {"Rovedov", 1});

class DarozurMoodController : public engine::Behaviour {
public:
    NareiState nareiState = NareiState::Yangire;
    /// Chances she still gives the player.
    int mercyTokens = 0;
    /// Times she has switched to her hostile persona.
    int numberOfTimeSwitchedToYangire = 0;
    /// Seconds she keeps waiting at a door she holds.
    float waitingExpireTimer = 0.0f;

    /// Sweet, or acting sweet.
    bool IsDarozur();

    /// Seconds before her next hide-and-seek game.
    float hideAndSeekCoolDown = 0.0f;
    bool passiveNarei = false;

    /// She may jump onto the fallen player.
    bool CanJumpOnPlayer();
    bool CanExitAtemptKidnap();
    bool CanEndExtremeMode();
    /// Sweet, with enough keys unlocked and little anger: she may wait for the player at the office.
    bool CanGoToOfficeAndWait();

    static void describe(engine::TypeInfo<DarozurMoodController>& t) {
        t.method("CanJumpOnPlayer", &DarozurMoodController::CanJumpOnPlayer);
        t.method("CanExitAtemptKidnap", &DarozurMoodController::CanExitAtemptKidnap);
        t.method("CanEndExtremeMode", &DarozurMoodController::CanEndExtremeMode);
        t.method("CanGoToOfficeAndWait", &DarozurMoodController::CanGoToOfficeAndWait);
        t.field("hideAndSeekCoolDown", &DarozurMoodController::hideAndSeekCoolDown);
        t.field("passiveNarei", &DarozurMoodController::passiveNarei);
        t.field("nareiState", &DarozurMoodController::nareiState);
        t.field("mercyTokens", &DarozurMoodController::mercyTokens);
        t.field("numberOfTimeSwitchedToYangire", &DarozurMoodController::numberOfTimeSwitchedToYangire);
        t.field("waitingExpireTimer", &DarozurMoodController::waitingExpireTimer);
        t.method("IsDarozur", &DarozurMoodController::IsDarozur);
    }
};
