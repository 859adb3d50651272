/*
 * Registers the members of Text under names, on top of those of Graphic, for access by name.
 */
#include "engine/ui/text.hpp"

#include "engine/core/field_codecs.hpp"

namespace engine {

void Text::describe(TypeInfo<Text>& t) {
    t.base<Graphic>();
    t.field("text", &Text::text);
    t.field("font", &Text::font);
    t.field("fontSize", &Text::fontSize);
    t.field("fontStyle", &Text::fontStyle);
    t.field("alignment", &Text::alignment);
    t.field("lineSpacing", &Text::lineSpacing);
    t.field("supportRichText", &Text::supportRichText);
    t.field("resizeTextForBestFit", &Text::resizeTextForBestFit);
    t.field("resizeTextMinSize", &Text::resizeTextMinSize);
    t.field("resizeTextMaxSize", &Text::resizeTextMaxSize);
    t.field("horizontalOverflow", &Text::horizontalOverflow);
    t.field("verticalOverflow", &Text::verticalOverflow);
    // Being registered as a method, it can be found by a persistent event call that names it, for
    // example to show the event's value.
    t.method("setText", &Text::setText);
}

}  // namespace engine
