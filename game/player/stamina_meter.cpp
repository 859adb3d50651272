/*
 * Keeps a stamina value between empty and full, moves it on each physics step and shows it as the
 * bar's colour and width. Other code can take stamina in one go through DeductStaminaMeter; the
 * bar shows that at the next physics step. Both paths clamp at zero and call exhaust, which
 * reaches the voice, the camera rig and the hint display through the player and the game manager.
 */
#include "game/player/stamina_meter.hpp"

#include <algorithm>

#include "engine/core/field_codecs.hpp"
#include "engine/core/time.hpp"
#include "engine/math/mathf.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_voice_box.hpp"
#include "game/presentation/language_manager_game.hpp"

void StaminaMeter::onPhysicsStep() {
    const float dt = engine::Time::fixedDeltaTime();
    PlayerController* pc = player.get();
    if (pc != nullptr && pc->IsRunning() && !pc->unlimitedStamina) {
        // A full bar lasts ten seconds of running and refills in five. With unlimited stamina, or
        // no player, the refill branch runs.
        staminaLerp -= dt / 10.0f;
        // Landing exactly on 0 does not exhaust; running on from there goes below 0 and exhausts
        // again on each such step.
        if (staminaLerp < 0.0f) {
            staminaLerp = 0.0f;
            exhaust();
        }
    } else {
        staminaLerp = std::min(staminaLerp + dt / 5.0f, 1.0f);
    }
    if (engine::Image* bar = staminaImg.get()) bar->color = engine::Color::lerp(lowstamina, fullstamina, staminaLerp);
    if (engine::RectTransform* rect = transform.get())
        rect->sizeDelta = engine::Vector2(engine::mathf::lerp(minSize, maxSize, staminaLerp), 1.0f);
}

void StaminaMeter::DeductStaminaMeter(float deduction) {
    staminaLerp -= deduction;
    if (staminaLerp < 0.0f) {
        staminaLerp = 0.0f;
        exhaust();
    }
}

void StaminaMeter::exhaust() {
    PlayerController* pc = player.get();
    if (pc != nullptr) {
        if (PlayerVoiceBox* voice = pc->voiceBox.get()) voice->PlayHeavyBreathing();
        pc->timeUntilSlowDown = 5.0f;
        if (CameraMotionController* rig = pc->cameraMotionController.get())
            if (engine::Animator* blink = rig->eyeBlinkAnim.get()) blink->setTrigger("dizzy");
    }
    // The hint does not depend on the player, so it is requested even when `player` is empty.
    if (ZEMT_GameManager* gm = ZEMT_GameManager::instance.get()) {
        LanguageManagerGame* language = LanguageManagerGame::instance.get();
        gm->ShowHint(language != nullptr ? language->GetMessageAtIndex(38) : std::string());
    }
}

void StaminaMeter::describe(engine::TypeInfo<StaminaMeter>& t) {
    t.field("staminaImg", &StaminaMeter::staminaImg);
    t.field("fullstamina", &StaminaMeter::fullstamina);
    t.field("lowstamina", &StaminaMeter::lowstamina);
    t.field("transform", &StaminaMeter::transform);
    t.field("minSize", &StaminaMeter::minSize);
    t.field("maxSize", &StaminaMeter::maxSize);
    t.field("player", &StaminaMeter::player);
    t.field("staminaLerp", &StaminaMeter::staminaLerp);
    t.method("DeductStaminaMeter", &StaminaMeter::DeductStaminaMeter);
}
