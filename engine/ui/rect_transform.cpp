/*
 * Works out a UI element's rectangle on demand from its anchors, pivot and sizeDelta; no result is
 * cached, so a change is seen by the next query. size() asks parentSize(), which calls size() on
 * the parent, and this recursion climbs until a root canvas outside world space or a parent
 * without a RectTransform ends it. rect() lays that size around the pivot, and worldRect() adds
 * world position and scale.
 */
#include "engine/ui/rect_transform.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 p = transform().localPosition();
    return {p.x, p.y};
}

void RectTransform::setAnchoredPosition(const Vector2& position) {
    const Vector3 p = transform().localPosition();
    // Only x and y are replaced; the depth read above is written back.
    transform().setLocalPosition(Vector3(position.x, position.y, p.z));
}

Vector2 RectTransform::parentSize() const {
    if (const Transform* parent = transform().parent()) {
        if (const RectTransform* r = parent->gameObject().getComponent<RectTransform>()) return r->size();
    }
    // With no parent rectangle the anchors contribute nothing, so size() comes out as sizeDelta
    // alone.
    return {0.0f, 0.0f};
}

Vector2 RectTransform::size() const {
    if (const Canvas* c = getComponent<Canvas>(); c && c->isRootCanvas() && c->renderMode != RenderMode::WorldSpace) {
        // A zero or negative factor counts as 1, which keeps the divisions below valid.
        const float scale = c->scaleFactor > 0.0f ? c->scaleFactor : 1.0f;
        return {static_cast<float>(Screen::width()) / scale, static_cast<float>(Screen::height()) / scale};
    }
    const Vector2 p = parentSize();
    // With a parent 800 wide, anchors at 0.25 and 0.75 and sizeDelta.x of -20, the width is 800 *
    // 0.5 - 20 = 380.
    return {p.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, p.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::rect() const {
    const Vector2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void RectTransform::setSizeWithCurrentAnchors(RectAxis axis, float newSize) {
    const Vector2 p = parentSize();
    // Solves the formula in size() for sizeDelta, leaving the anchors as they are.
    if (axis == RectAxis::Horizontal) sizeDelta.x = newSize - p.x * (anchorMax.x - anchorMin.x);
    else sizeDelta.y = newSize - p.y * (anchorMax.y - anchorMin.y);
}

Rect RectTransform::worldRect() const {
    const Rect local = rect();
    const Vector3 pos = transform().position();
    const Vector3 scale = transform().lossyScale();
    return {pos.x + local.x * scale.x, pos.y + local.y * scale.y, local.width * scale.x, local.height * scale.y};
}

void RectTransform::describe(TypeInfo<RectTransform>& t) {
    t.field("anchorMin", &RectTransform::anchorMin);
    t.field("anchorMax", &RectTransform::anchorMax);
    t.field("sizeDelta", &RectTransform::sizeDelta);
    t.field("pivot", &RectTransform::pivot);
    t.property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition);
}

}  // namespace engine
