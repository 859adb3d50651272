/*
 * Turns a loading widget about its z axis on each frame while its flag stays set.
 */
#include "game/presentation/spinner.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

void Spinner::onCreate() {
    rectTransform = gameObject().getComponent<engine::RectTransform>();
    isSpinning = true;
}

void Spinner::onFrame() {
    if (!isSpinning) return;
    // Scaled by frame time: a RotateSpeed of 90 over 0.5 s gives -45 degrees.
    transform().rotate({0.0f, 0.0f, -RotateSpeed * engine::Time::deltaTime()});
}

void Spinner::describe(engine::TypeInfo<Spinner>& t) {
    t.field("RotateSpeed", &Spinner::RotateSpeed);
    t.field("isSpinning", &Spinner::isSpinning);
    t.field("rectTransform", &Spinner::rectTransform);
}
