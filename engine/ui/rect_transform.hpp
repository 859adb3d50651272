// Layout of a UI element within its parent: anchors, pivot, size and position on the anchors.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/rect.hpp"
#include "engine/math/vector2.hpp"

namespace engine {

enum class RectAxis { Horizontal = 0, Vertical = 1 };

/// Added beside the object's Transform, which keeps position, rotation and scale. The anchored
/// position is the Transform's local x and y; the parent's rectangle comes from its RectTransform,
/// or from the screen (divided by the scale factor) for a screen-space canvas.
class RectTransform : public Component {
public:
    /// Normalised within the parent's rectangle.
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    /// Size added to the span between the anchors.
    Vector2 sizeDelta{100.0f, 100.0f};
    /// Normalised within this rectangle.
    Vector2 pivot{0.5f, 0.5f};

    Vector2 anchoredPosition() const;
    void setAnchoredPosition(const Vector2& position);
    /// The parent's size times the anchors' span plus sizeDelta.
    Vector2 size() const;
    /// In local space, relative to the pivot.
    Rect rect() const;
    /// sizeDelta on one axis so that the size there becomes `size`.
    void setSizeWithCurrentAnchors(RectAxis axis, float size);
    /// The rectangle in world space (screen pixels under an overlay canvas), ignoring rotation.
    Rect worldRect() const;
    bool containsWorldPoint(const Vector2& point) const { return worldRect().contains(point); }

    static void describe(TypeInfo<RectTransform>& t);

private:
    Vector2 parentSize() const;
};

}  // namespace engine

NAREI_ENUM(engine::RectAxis, {"Horizontal", 0}, {"Vertical", 1});
