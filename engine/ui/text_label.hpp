// A text label placed in the world (room signs, key tags): string, font, size and colour.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/text.hpp"

namespace engine {

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

class TextLabel : public Behaviour {
public:
    std::string text;
    std::shared_ptr<Font> font;
    /// Points; 0 takes the font's own size.
    float fontSize = 36.0f;
    Color color = Color::white();
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    /// World units per point.
    float characterSize = 1.0f;
    float lineSpacing = 1.0f;
    bool richText = true;

    void setText(std::string value) { text = std::move(value); }

    static void describe(TypeInfo<TextLabel>& t);
};

}  // namespace engine

NAREI_ENUM(engine::TextAlignment, {"Left", 0}, {"Center", 1}, {"Right", 2});
