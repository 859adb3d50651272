#include "game/framework/save_notification.hpp"

#include <algorithm>

#include "engine/core/field_codecs.hpp"
#include "engine/core/time.hpp"

void SaveNotification::describe(engine::TypeInfo<SaveNotification>& t) {
    t.field("saveNotification", &SaveNotification::saveNotification);
    t.field("isFaded", &SaveNotification::isFaded);
    t.field("s_image", &SaveNotification::s_image);
    t.field("s_text", &SaveNotification::s_text);
    t.method("ShowSaveNotification", &SaveNotification::ShowSaveNotification);
    t.sequence("fadeIn", &SaveNotification::fadeIn);
    t.sequence("fadeOut", &SaveNotification::fadeOut);
}

void SaveNotification::onFirstFrame() {
    if (engine::GameObject* notice = saveNotification.get()) notice->setActive(false);
    isFaded = false;
}

void SaveNotification::ShowSaveNotification(float time) {
    // Every request shows the notice, not only the first one of the scene, and a request while it is
    // up starts it over rather than running two fades on the same graphics.
    stopSequence("fadeIn");
    stopSequence("fadeOut");
    if (engine::GameObject* notice = saveNotification.get()) notice->setActive(true);
    startSequence("fadeIn", fadeIn(time));
}

engine::Sequence SaveNotification::fadeIn(float time) {
    co_await crossFade(1.0f);
    co_await engine::seconds(time);
    startSequence("fadeOut", fadeOut());
}

engine::Sequence SaveNotification::fadeOut() {
    // The notice stays up until its fade-out has been seen, then hides.
    co_await crossFade(kFadedAlpha);
    if (engine::GameObject* notice = saveNotification.get()) notice->setActive(false);
    isFaded = true;
}

engine::Sequence SaveNotification::crossFade(float target) {
    const float startImage = s_image ? s_image->color.a : target;
    const float startText = s_text ? s_text->color.a : target;
    float elapsed = 0.0f;
    while (elapsed < kFadeSeconds) {
        co_await engine::nextFrame();
        elapsed += engine::Time::deltaTime();
        const float k = std::clamp(elapsed / kFadeSeconds, 0.0f, 1.0f);
        if (engine::Image* image = s_image.get()) image->color.a = startImage + (target - startImage) * k;
        if (engine::Text* text = s_text.get()) text->color.a = startText + (target - startText) * k;
    }
}
