/*
 * Colours a tab's image and label by pointer state and keeps one tab of a group held. While
 * holdColor is set, entering, leaving and pressing do not repaint the tab. A click holds this tab
 * and calls Unhold on the others in tabButtons, so each tab's list must name its rivals.
 */
#include "game/presentation/tab_button.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"

void TabButton::onCreate() {
    btnImg = gameObject().getComponent<engine::Image>();
    // The label is looked up on the first child only; if no text is found, paint colours the image
    // alone.
    if (transform().childCount() > 0) btnTxt = transform().children().front()->gameObject().getComponent<engine::Text>();
    if (holdColor) paint(HoldColor, TextHoldColor);
    else paint(NormalColor, TextNormalColor);
}

void TabButton::paint(const engine::Color& image, const engine::Color& text) {
    if (engine::Image* img = btnImg.get()) img->color = image;
    if (engine::Text* txt = btnTxt.get()) txt->color = text;
}

void TabButton::onPointerEnter(const engine::PointerEventData&) {
    if (!holdColor) paint(HoverColor, TextHoverColor);
}

void TabButton::onPointerExit(const engine::PointerEventData&) {
    if (!holdColor) paint(NormalColor, TextNormalColor);
}

void TabButton::onPointerDown(const engine::PointerEventData&) {
    if (!holdColor) paint(PressedColor, TextPressedColor);
}

void TabButton::onPointerClick(const engine::PointerEventData&) {
    holdColor = true;
    for (const auto& other : tabButtons) {
        // The list may include this tab; skipping it keeps the hold that was just set.
        if (TabButton* tab = other.get(); tab != nullptr && tab != this) tab->Unhold();
    }
    paint(HoldColor, TextHoldColor);
}

// Paints the normal colours directly, so the tab looks released without waiting for a pointer
// event.
void TabButton::Unhold() {
    paint(NormalColor, TextNormalColor);
    holdColor = false;
}

void TabButton::describe(engine::TypeInfo<TabButton>& t) {
    t.field("tabButtons", &TabButton::tabButtons);
    t.field("holdColor", &TabButton::holdColor);
    t.field("NormalColor", &TabButton::NormalColor);
    t.field("HoverColor", &TabButton::HoverColor);
    t.field("PressedColor", &TabButton::PressedColor);
    t.field("HoldColor", &TabButton::HoldColor);
    t.field("TextNormalColor", &TabButton::TextNormalColor);
    t.field("TextHoverColor", &TabButton::TextHoverColor);
    t.field("TextPressedColor", &TabButton::TextPressedColor);
    t.field("TextHoldColor", &TabButton::TextHoldColor);
    t.field("btnImg", &TabButton::btnImg);
    t.field("btnTxt", &TabButton::btnTxt);
    t.method("Unhold", &TabButton::Unhold);
}
