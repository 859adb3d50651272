// Colours of a menu button's text and image for hover, press and hold, bound to the button's UI events.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/button.hpp"

/// Lives on a child of the button; the text is on its own first child, the image on its object.
class MenuEvents : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btn;
    engine::Color TxtNormalColor = engine::Color::white();
    engine::Color BtnNormalColor = engine::Color::white();
    engine::Color HoverColor = engine::Color::white();
    engine::Color PressedColor = engine::Color::white();
    engine::Color HoldColor = engine::Color::white();
    engine::Color ButtonHover = engine::Color::white();
    engine::Color ButtonPressed = engine::Color::white();
    engine::Color ButtonHold = engine::Color::white();
    /// Starts held.
    bool isPressed = false;
    bool hover = false;
    bool pressed = false;

    void onFirstFrame() override;

    void ButtonHoverEvent();
    void ButtonPressedEvent();
    void ButtonNormalEvent();
    void ButtonHoldEvent(bool Hold);
    /// A colour name or "#RRGGBB[AA]"; an unparsable text gives transparent.
    void ChangeTextColor(std::string color);
    void ChangeImageColor(std::string color);

    static void describe(engine::TypeInfo<MenuEvents>& t);

private:
    void paint(const engine::Color& image, const engine::Color& text);
    /// parsed(text), kept for the last text read: the same colour text comes in every frame.
    const engine::Color& parsedColor(const std::string& text);

    std::string parsedText_;
    engine::Color parsedColor_;
    bool parsedAny_ = false;
};
