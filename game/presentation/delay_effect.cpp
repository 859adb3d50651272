/*
 * Shifts the object a little against the mouse movement and lets it trail towards that offset from
 * its rest position.
 */
#include "game/presentation/delay_effect.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/math/mathf.hpp"

void DelayEffect::onFirstFrame() {
    isEnabled = true;
    def = transform().localPosition();
}

void DelayEffect::onFrame() {
    const engine::CursorLockMode lock = engine::Input::lockState();
    if (lock == engine::CursorLockMode::None || !isEnabled) return;
    // With the defaults an axis value of 1 gives -0.02, while 2 gives -0.04 and is held at -0.03.
    const float x = engine::mathf::clamp(-(engine::Input::getAxis("Mouse X") * amount), -maxAmount, maxAmount);
    const float y = engine::mathf::clamp(-(engine::Input::getAxis("Mouse Y") * amount), -maxAmount, maxAmount);
    const engine::Vector3 target = def + engine::Vector3(x, y, 0.0f);
    // The step is a share of the remaining distance: at 60 frames a second, 3 / 60 = 0.05 of it.
    transform().setLocalPosition(
        engine::Vector3::lerp(transform().localPosition(), target, engine::Time::deltaTime() * smooth));
}

void DelayEffect::describe(engine::TypeInfo<DelayEffect>& t) {
    t.field("amount", &DelayEffect::amount);
    t.field("maxAmount", &DelayEffect::maxAmount);
    t.field("smooth", &DelayEffect::smooth);
    t.field("def", &DelayEffect::def);
    t.field("isEnabled", &DelayEffect::isEnabled);
}
