/*
 * Runs a countdown panel: StartCount swaps the hub's stamina bar for this panel, and each physics
 * step then redraws the signs and the bar until the time is up, when the swap is reversed. The
 * class keeps only the full length; the remaining time is read from the player's
 * DarozurController, which has to hold a positive time by the first step, or the panel closes at
 * once.
 */
#include "game/presentation/rps_ui.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/math/mathf.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/player_controller.hpp"

namespace {

void setActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->setActive(on);
}

}  // namespace

void RPSUI::StartCount(float maxTime) {
    if (ZEMT_GameManager* hub = ZEMT_GameManager::instance.get()) setActive(hub->staminaBar, false);
    gameObject().setActive(true);
    // A zero or negative length would divide by zero each step; it means "already over".
    maxTimeLeft = maxTime > 0.0f ? maxTime : 0.0f;
    startedCount = true;
}

// Maps a value linearly from the base range to the limit range without clamping: scale(5, 0, 10,
// 0, 100) gives 50. baseMin and baseMax must differ.
float RPSUI::scale(float valueIn, float baseMin, float baseMax, float limitMin, float limitMax) {
    return (valueIn - baseMin) * (limitMax - limitMin) / (baseMax - baseMin) + limitMin;
}

void RPSUI::onPhysicsStep() {
    if (!startedCount) return;
    PlayerController* p = player.get();
    // No player, or a sign of zero or below, highlights entry 0.
    const int sign = p != nullptr && p->playerChosenSign > 0 ? p->playerChosenSign : 0;
    for (std::size_t i = 0; i < chosenSigns.size(); ++i) {
        if (engine::Image* img = chosenSigns[i].get()) {
            img->color = static_cast<int>(i) == sign ? chosenColor : notChosenColor;
        }
    }
    float remaining = 0.0f;
    if (p != nullptr) {
        if (DarozurController* darozur = p->darozurController.get()) remaining = darozur->timeAfterResultShown;
    }
    // With maxTimeLeft 3 and 1.5 remaining, t is 0.5, so the default sizes give a width of 150.
    const float t = maxTimeLeft > 0.0f ? remaining / maxTimeLeft : 0.0f;
    if (engine::Image* bar = staminaImg.get()) bar->color = engine::Color::lerp(lowstamina, fullstamina, t);
    if (engine::RectTransform* rect = bartransform.get()) rect->sizeDelta = {engine::mathf::lerp(minSize, maxSize, t), 2.0f};
    if (remaining <= 0.0f) {
        // Later steps return early until the next StartCount.
        startedCount = false;
        if (ZEMT_GameManager* hub = ZEMT_GameManager::instance.get()) setActive(hub->staminaBar, true);
        gameObject().setActive(false);
    }
}

void RPSUI::describe(engine::TypeInfo<RPSUI>& t) {
    t.field("staminaImg", &RPSUI::staminaImg);
    t.field("fullstamina", &RPSUI::fullstamina);
    t.field("lowstamina", &RPSUI::lowstamina);
    t.field("notChosenColor", &RPSUI::notChosenColor);
    t.field("chosenColor", &RPSUI::chosenColor);
    t.field("bartransform", &RPSUI::bartransform);
    t.field("minSize", &RPSUI::minSize);
    t.field("maxSize", &RPSUI::maxSize);
    t.field("player", &RPSUI::player);
    t.field("startedCount", &RPSUI::startedCount);
    t.field("maxTimeLeft", &RPSUI::maxTimeLeft);
    t.field("chosenSigns", &RPSUI::chosenSigns);
    t.method("StartCount", &RPSUI::StartCount);
}
