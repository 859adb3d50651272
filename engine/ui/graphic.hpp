// Base of every drawn UI element: colour, material and whether it catches pointer raycasts.
#pragma once

#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/color.hpp"
#include "engine/render/material.hpp"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    /// Null: the default UI material.
    std::shared_ptr<Material> material;

    /// The nearest canvas on the object or above it; null outside any canvas.
    Canvas* canvas() const;
    RectTransform* rectTransform() const;
    /// The colour as drawn: its own alpha times every canvas group's above it.
    Color effectiveColor() const;

    static void describe(TypeInfo<Graphic>& t);
};

}  // namespace engine
