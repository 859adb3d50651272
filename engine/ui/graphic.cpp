/*
 * Looks up the canvas and rect transform on every call instead of caching them, so reparenting
 * needs no update here.
 */
#include "engine/ui/graphic.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

Canvas* Graphic::canvas() const { return gameObject().getComponentInParent<Canvas>(); }

RectTransform* Graphic::rectTransform() const { return getComponent<RectTransform>(); }

Color Graphic::effectiveColor() const {
    Color c = color;
    // Works on a copy: alpha 0.8 under a group alpha of 0.5 draws at 0.4, and `color` stays 0.8.
    c.a *= CanvasGroup::groupAlpha(gameObject());
    return c;
}

void Graphic::describe(TypeInfo<Graphic>& t) {
    t.field("color", &Graphic::color);
    t.field("raycastTarget", &Graphic::raycastTarget);
    t.field("material", &Graphic::material);
}

}  // namespace engine
