/*
 * Keeps the fill amount in range, sizes the image to its sprite and registers the serialized
 * fields on top of those of Graphic.
 */
#include "engine/ui/image.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/math/mathf.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

void Image::setFillAmount(float amount) { fillAmount_ = mathf::clamp01(amount); }

void Image::setNativeSize() {
    RectTransform* r = rectTransform();
    if (!r || !sprite) return;
    // Joins the anchors in one point, so that sizeDelta alone gives the size.
    r->anchorMax = r->anchorMin;
    r->sizeDelta = Vector2(sprite->rect.width, sprite->rect.height);
}

void Image::describe(TypeInfo<Image>& t) {
    t.base<Graphic>();
    t.field("sprite", &Image::sprite);
    t.field("type", &Image::type);
    t.field("fillMethod", &Image::fillMethod);
    // Registered through the setter, so a stored 1.5 is clamped to 1 as well.
    t.property("fillAmount", &Image::fillAmount, &Image::setFillAmount);
    t.field("fillOrigin", &Image::fillOrigin);
    t.field("fillClockwise", &Image::fillClockwise);
    t.field("fillCenter", &Image::fillCenter);
    t.field("preserveAspect", &Image::preserveAspect);
    t.method("setNativeSize", &Image::setNativeSize);
}

}  // namespace engine
