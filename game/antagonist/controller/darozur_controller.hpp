// The antagonist's body and behaviour: the per-physics-step state machine with its starters and timed sequences.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/antagonist/mind/darozur_mood_controller.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"

class DarozurController : public engine::Behaviour {
public:
    /// Her set-up has finished.
    bool isLoaded = false;
    bool inChase = false;
    bool playerKnows = false;
    bool isHaunting = false;
    bool turnedInvisible = false;
    /// The nightmare form.
    bool nightmare = false;
    engine::Ref<DarozurAI> aI;
    engine::Ref<DarozurMoodController> mood;
    engine::Ref<NPCDetectionTag> currentTarget;
    /// The other antagonist body of the two-sister mode, or none.
    engine::Ref<DarozurController> otherSister;
    /// Seconds left for the player's sign in the rock-paper-scissors game.
    float timeAfterResultShown = 0.0f;
    /// She acts; the start panel switches her on at a first-run start.
    bool isActive = false;

    /// Puts her back at her normal starting place.
    void ResetToNormalPosition();

    /// Metres between her and her current target.
    float GetDistanceBetweenPlayer();

    static void describe(engine::TypeInfo<DarozurController>& t) {
        t.field("isLoaded", &DarozurController::isLoaded);
        t.field("inChase", &DarozurController::inChase);
        t.field("playerKnows", &DarozurController::playerKnows);
        t.field("isHaunting", &DarozurController::isHaunting);
        t.field("turnedInvisible", &DarozurController::turnedInvisible);
        t.field("nightmare", &DarozurController::nightmare);
        t.field("aI", &DarozurController::aI);
        t.field("mood", &DarozurController::mood);
        t.field("currentTarget", &DarozurController::currentTarget);
        t.field("otherSister", &DarozurController::otherSister);
        t.field("timeAfterResultShown", &DarozurController::timeAfterResultShown);
        t.field("isActive", &DarozurController::isActive);
        t.method("ResetToNormalPosition", &DarozurController::ResetToNormalPosition);
        t.method("GetDistanceBetweenPlayer", &DarozurController::GetDistanceBetweenPlayer);
    }
};
