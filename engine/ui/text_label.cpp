/*
 * Registers the label's members and its setText method for access by name.
 */
#include "engine/ui/text_label.hpp"

#include "engine/core/field_codecs.hpp"

namespace engine {

void TextLabel::describe(TypeInfo<TextLabel>& t) {
    t.field("text", &TextLabel::text);
    t.field("font", &TextLabel::font);
    t.field("fontSize", &TextLabel::fontSize);
    t.field("color", &TextLabel::color);
    // Uses the nine-way TextAnchor shared with Text, whereas alignment has its own three-way enum.
    t.field("anchor", &TextLabel::anchor);
    t.field("alignment", &TextLabel::alignment);
    t.field("characterSize", &TextLabel::characterSize);
    t.field("lineSpacing", &TextLabel::lineSpacing);
    t.field("richText", &TextLabel::richText);
    t.method("setText", &TextLabel::setText);
}

}  // namespace engine
