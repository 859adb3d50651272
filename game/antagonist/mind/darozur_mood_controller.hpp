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

    /// Sweet, or acting sweet.
    bool IsDarozur();

    static void describe(engine::TypeInfo<DarozurMoodController>& t) {
        t.field("nareiState", &DarozurMoodController::nareiState);
        t.method("IsDarozur", &DarozurMoodController::IsDarozur);
    }
};
