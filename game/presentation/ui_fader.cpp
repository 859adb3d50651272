#include "game/presentation/ui_fader.hpp"

#include "engine/core/time.hpp"

namespace {
// A speed that cannot move the alpha would leave the fade (and whoever waits on isFaded) hanging.
bool stalls(float fadeSpeed) { return !(fadeSpeed > 0.0f); }
}  // namespace

engine::Sequence UIFader::FadeIn(float fadeSpeed) {
    isFaded = false;
    engine::Color c(fadeColor.r, fadeColor.g, fadeColor.b, 0.0f);
    fadeColor = c;
    // The check reads the shared alpha, the step writes this fade's own copy.
    while (!stalls(fadeSpeed) && fadeColor.a <= 0.95f) {
        c.a += engine::Time::fixedDeltaTime() * fadeSpeed;
        fadeColor = c;
        co_await engine::nextFrame();
    }
    c.a = 1.0f;
    fadeColor = c;
    isFaded = true;
    if (blinkTime > 0.0f) {
        co_await engine::realSeconds(blinkTime);
        canFadeOut = true;
    }
}

engine::Sequence UIFader::FadeOut(float fadeSpeed) {
    isFaded = false;
    engine::Color c = fadeColor;
    while (!stalls(fadeSpeed) && fadeColor.a >= 0.1f) {
        c.a -= engine::Time::fixedDeltaTime() * fadeSpeed;
        fadeColor = c;
        co_await engine::nextFrame();
    }
    c.a = 0.0f;
    fadeColor = c;
    canFadeOut = false;
    isFaded = true;
}
