/*
 * Copies UIFader's shared colour onto an image each frame and starts UIFader's sequences on this
 * component. The fade state is static, so a fade started by one panel also shows on other running
 * panels. FadeBlink only fades in and holds; the fade-out after it belongs to Blink, a separate
 * sequence.
 */
#include "game/presentation/ui_fade_panel.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/presentation/ui_fader.hpp"

void UIFadePanel::onCreate() {
    engine::Image* image = FadeImage.get();
    if (image == nullptr) {
        engine::log::error("UIFadePanel on '" + gameObject().name() + "' has no FadeImage");
        return;
    }
    image->gameObject().setActive(true);
}

void UIFadePanel::onFirstFrame() {
    // Has to precede the fade, because FadeOut starts from the shared alpha: an image with alpha 1
    // fades from 1 down to 0.
    if (engine::Image* image = FadeImage.get()) UIFader::fadeColor = image->color;
    if (startFadeOut) startSequence("FadeOut", UIFader::FadeOut(FadeSpeed));
}

void UIFadePanel::onFrame() {
    engine::Image* image = FadeImage.get();
    if (image == nullptr) return;
    image->color = UIFader::fadeColor;
    // Once a fade has finished the panel no longer blocks the screen for pointers; never turned back on.
    if (UIFader::isFaded) image->raycastTarget = false;
}

void UIFadePanel::FadeIn() {
    // Clears a time left by an earlier FadeBlink, so this fade-in ends without a hold and does not
    // set canFadeOut.
    UIFader::blinkTime = 0.0f;
    startSequence("FadeIn", UIFader::FadeIn(FadeSpeed));
}

void UIFadePanel::FadeOut() {
    UIFader::blinkTime = 0.0f;
    startSequence("FadeOut", UIFader::FadeOut(FadeSpeed));
}

void UIFadePanel::FadeBlink(float time) {
    UIFader::blinkTime = time;
    startSequence("FadeIn", UIFader::FadeIn(FadeSpeed));
}

engine::Sequence UIFadePanel::Blink() {
    // FadeOut clears canFadeOut when it completes, so a later Blink waits for a new hold.
    co_await engine::until([] { return UIFader::canFadeOut; });
    co_await UIFader::FadeOut(FadeSpeed);
}

void UIFadePanel::describe(engine::TypeInfo<UIFadePanel>& t) {
    t.field("FadeImage", &UIFadePanel::FadeImage);
    t.field("FadeSpeed", &UIFadePanel::FadeSpeed);
    t.field("startFadeOut", &UIFadePanel::startFadeOut);
    t.method("FadeIn", &UIFadePanel::FadeIn);
    t.method("FadeOut", &UIFadePanel::FadeOut);
    t.method("FadeBlink", &UIFadePanel::FadeBlink);
    t.sequence("Blink", &UIFadePanel::Blink);
}
