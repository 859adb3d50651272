/*
 * Each frame picks one of two clips for the referenced Animation: a crossfade to the idle clip
 * while the right mouse button is held, the breathing clip otherwise.
 */
#include "game/player/breath_anim.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/input/input.hpp"

void BreathAnim::onFrame() {
    engine::Animation* a = anim.get();
    if (a == nullptr) return;
    // The engine's "Fire2" button is the right mouse button.
    if (engine::Input::getMouseButton(1)) a->crossFade(idleAnim);
    else a->play(breathAnim);
}

void BreathAnim::describe(engine::TypeInfo<BreathAnim>& t) {
    t.field("anim", &BreathAnim::anim);
    t.field("breathAnim", &BreathAnim::breathAnim);
    t.field("idleAnim", &BreathAnim::idleAnim);
}
