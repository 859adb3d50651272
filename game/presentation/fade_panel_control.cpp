/*
 * Plays the fade clips of a panel image and tells whether one is still running. onCreate looks up
 * the image's clip player once and keeps it in anim; the fades and the polling then go through
 * that reference.
 */
#include "game/presentation/fade_panel_control.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

void FadePanelControl::onCreate() {
    engine::Image* panel = fadePanel.get();
    anim = panel != nullptr ? panel->getComponent<engine::Animation>() : nullptr;
    if (anim.get() == nullptr) engine::log::error("Animation component does not exist!");
}

void FadePanelControl::FadeInPanel() { playClip(FadeIn); }

void FadePanelControl::FadeOutPanel() { playClip(FadeOut); }

void FadePanelControl::playClip(const std::string& clipName) {
    // Without its clip player the panel cannot fade; that was reported at creation.
    engine::Animation* a = anim.get();
    if (a == nullptr) return;
    // Set before each play, so a changed speed applies from the next fade. A name without a state
    // skips this step but still goes to play.
    if (engine::AnimationState* state = a->state(clipName)) state->speed = speed;
    a->play(clipName);
}

bool FadePanelControl::isFading() {
    // A panel that cannot fade must not hold the loaders forever.
    engine::Animation* a = anim.get();
    // Does not look at the clip's name, so it answers for both directions.
    return a != nullptr && a->isPlaying();
}

void FadePanelControl::describe(engine::TypeInfo<FadePanelControl>& t) {
    t.field("fadePanel", &FadePanelControl::fadePanel);
    t.field("FadeIn", &FadePanelControl::FadeIn);
    t.field("FadeOut", &FadePanelControl::FadeOut);
    t.field("speed", &FadePanelControl::speed);
    t.field("anim", &FadePanelControl::anim);
    t.method("FadeInPanel", &FadePanelControl::FadeInPanel);
    t.method("FadeOutPanel", &FadePanelControl::FadeOutPanel);
    t.method("isFading", &FadePanelControl::isFading);
}
