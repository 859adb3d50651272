/*
 * Recolours a button's label and picture as UI events arrive. The normal colours are captured on
 * the first frame, and the hover, press and hold handlers go through paint, which sets image and
 * text together. Two flags steer the way back to normal: hover marks that there is something to
 * undo, and pressed blocks the undo until ButtonHoldEvent(false). The two Change methods work
 * apart from those flags and take their colour as text.
 */
#include "game/presentation/menu_events.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace {

engine::Text* firstChildText(const engine::Transform& transform) {
    // front() on an empty child list is undefined, so a childless object is answered with null,
    // which the callers test.
    if (transform.childCount() == 0) return nullptr;
    return transform.children().front()->gameObject().getComponent<engine::Text>();
}

engine::Color parsed(const std::string& color) {
    engine::Color out;
    if (!engine::Color::tryParseHtml(color, out)) out = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    return out;
}

}  // namespace

void MenuEvents::onFirstFrame() {
    if (engine::Transform* parent = transform().parent()) btn = parent->gameObject().getComponent<engine::Button>();
    // Read before ButtonHoldEvent below can repaint them; otherwise the hold colours would be
    // stored as the normal ones.
    if (engine::Text* text = firstChildText(transform())) TxtNormalColor = text->color;
    if (engine::Image* image = gameObject().getComponent<engine::Image>()) BtnNormalColor = image->color;
    if (isPressed) ButtonHoldEvent(true);
}

void MenuEvents::paint(const engine::Color& image, const engine::Color& text) {
    if (engine::Image* img = gameObject().getComponent<engine::Image>()) img->color = image;
    if (engine::Text* txt = firstChildText(transform())) txt->color = text;
}

void MenuEvents::ButtonHoverEvent() {
    paint(ButtonHover, HoverColor);
    hover = true;
}

void MenuEvents::ButtonPressedEvent() {
    paint(ButtonPressed, PressedColor);
    pressed = true;
}

void MenuEvents::ButtonNormalEvent() {
    // After hover, press and leave, this returns with hover still true and the pressed colours
    // kept; ButtonHoldEvent(false) then clears both flags and restores the normal colours.
    if (!hover || pressed) return;
    paint(BtnNormalColor, TxtNormalColor);
    hover = false;
}

void MenuEvents::ButtonHoldEvent(bool Hold) {
    hover = false;
    pressed = Hold;
    if (Hold) paint(ButtonHold, HoldColor);
    else paint(BtnNormalColor, TxtNormalColor);
}

const engine::Color& MenuEvents::parsedColor(const std::string& text) {
    // parsedAny_ covers the first call: parsedText_ starts empty, so an empty text would otherwise
    // count as already parsed.
    if (!parsedAny_ || text != parsedText_) {
        parsedColor_ = parsed(text);
        parsedText_ = text;
        parsedAny_ = true;
    }
    return parsedColor_;
}

void MenuEvents::ChangeTextColor(std::string color) {
    engine::Text* text = gameObject().getComponent<engine::Text>();
    if (text == nullptr) return;
    engine::Button* button = btn.get();
    // A missing button counts as interactable; a locked one turns the text black without parsing
    // the colour.
    text->color = button != nullptr && !button->isInteractable() ? engine::Color::black() : parsedColor(color);
}

void MenuEvents::ChangeImageColor(std::string color) {
    engine::Button* button = btn.get();
    if (button != nullptr && !button->isInteractable()) {
        // The locked look darkens the label, not the picture.
        if (engine::Text* text = gameObject().getComponent<engine::Text>()) text->color = engine::Color::black();
        return;
    }
    if (engine::Image* image = gameObject().getComponent<engine::Image>()) image->color = parsedColor(color);
}

// The parse cache is left out, since the next colour text rebuilds it.
void MenuEvents::describe(engine::TypeInfo<MenuEvents>& t) {
    t.field("btn", &MenuEvents::btn);
    t.field("TxtNormalColor", &MenuEvents::TxtNormalColor);
    t.field("BtnNormalColor", &MenuEvents::BtnNormalColor);
    t.field("HoverColor", &MenuEvents::HoverColor);
    t.field("PressedColor", &MenuEvents::PressedColor);
    t.field("HoldColor", &MenuEvents::HoldColor);
    t.field("ButtonHover", &MenuEvents::ButtonHover);
    t.field("ButtonPressed", &MenuEvents::ButtonPressed);
    t.field("ButtonHold", &MenuEvents::ButtonHold);
    t.field("isPressed", &MenuEvents::isPressed);
    t.field("hover", &MenuEvents::hover);
    t.field("pressed", &MenuEvents::pressed);
    t.method("ButtonHoverEvent", &MenuEvents::ButtonHoverEvent);
    t.method("ButtonPressedEvent", &MenuEvents::ButtonPressedEvent);
    t.method("ButtonNormalEvent", &MenuEvents::ButtonNormalEvent);
    t.method("ButtonHoldEvent", &MenuEvents::ButtonHoldEvent);
    t.method("ChangeTextColor", &MenuEvents::ChangeTextColor);
    t.method("ChangeImageColor", &MenuEvents::ChangeImageColor);
}
