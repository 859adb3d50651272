/*
 * Registers the raw image's fields on top of those of Graphic.
 */
#include "engine/ui/raw_image.hpp"

#include "engine/core/field_codecs.hpp"

namespace engine {

void RawImage::describe(TypeInfo<RawImage>& t) {
    t.base<Graphic>();
    t.field("texture", &RawImage::texture);
    // Stored as a Vector4, where z is the width and w the height.
    t.property(
        "uvRect", [](const RawImage& r) { return Vector4(r.uvRect.x, r.uvRect.y, r.uvRect.width, r.uvRect.height); },
        [](RawImage& r, const Vector4& v) { r.uvRect = Rect(v.x, v.y, v.z, v.w); });
}

}  // namespace engine
