// A UI text: the string, its font and size, style, alignment and how it fits its rectangle.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/font.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

// The numbers combine as bits: Bold 1 and Italic 2 together give BoldAndItalic 3.
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
// Numbered row by row, so the value is row * 3 + column: MiddleRight is 1 * 3 + 2 = 5. Dividing by
// 3 gives the row and the remainder gives the column, which holds only while this order is kept.
enum class TextAnchor {
    UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
    MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
    LowerLeft = 6, LowerCenter = 7, LowerRight = 8
};
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

class Text : public Graphic {
public:
    std::string text;
    // May be null, and several texts can share one font; it lives as long as one of them holds it.
    std::shared_ptr<Font> font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    // Taken by value and moved, so a temporary string is not copied.
    void setText(std::string value) { text = std::move(value); }
    /// The font's name, empty without a font.
    std::string fontName() const { return font ? font->name() : std::string(); }

    static void describe(TypeInfo<Text>& t);
};

}  // namespace engine

// Pairs names with the numbers declared above; a value added to the enum needs its entry here too.
NAREI_ENUM(engine::FontStyle, {"Normal", 0}, {"Bold", 1}, {"Italic", 2}, {"BoldAndItalic", 3});
NAREI_ENUM(engine::TextAnchor, {"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3},
           {"MiddleCenter", 4}, {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7}, {"LowerRight", 8});
NAREI_ENUM(engine::HorizontalWrapMode, {"Wrap", 0}, {"Overflow", 1});
NAREI_ENUM(engine::VerticalWrapMode, {"Truncate", 0}, {"Overflow", 1});
