/*
 * Edits the point list by index and derives the line's bounds from it, treating the points as
 * world or local positions according to useWorldSpace.
 */
#include "engine/render/line_renderer.hpp"

#include <algorithm>
#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {

Bounds around(const std::vector<Vector3>& points) {
    if (points.empty()) return Bounds();
    // Starting from the first point keeps the origin out: points at x 5 and 8 span 5 to 8, not 0
    // to 8.
    Bounds b(points.front(), Vector3::zero());
    for (const Vector3& p : points) b.encapsulate(p);
    return b;
}

}  // namespace

// Clamped before the cast, which would turn -1 into a huge size; a negative count empties the
// list.
void LineRenderer::setPositionCount(int count) { positions.resize(static_cast<std::size_t>(std::max(0, count))); }

void LineRenderer::setPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        log::warning("LineRenderer on '" + gameObject().name() + "': no position " + std::to_string(index));
        return;
    }
    positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::getPosition(int index) const {
    // Unlike setPosition(), a bad index is answered without a warning.
    if (index < 0 || index >= positionCount()) return Vector3::zero();
    return positions[static_cast<std::size_t>(index)];
}

Bounds LineRenderer::bounds() const {
    if (!useWorldSpace) return Renderer::bounds();
    Bounds b = around(positions);
    // A line without points is centred on its object.
    if (positions.empty()) b.center = transform().position();
    return b;
}

// World-space points are not relative to the object, so they yield a default box here.
Bounds LineRenderer::localBounds() const { return useWorldSpace ? Bounds() : around(positions); }

void LineRenderer::describe(TypeInfo<LineRenderer>& t) {
    t.base<Renderer>();
    t.field("positions", &LineRenderer::positions);
    t.field("startWidth", &LineRenderer::startWidth);
    t.field("endWidth", &LineRenderer::endWidth);
    t.field("startColor", &LineRenderer::startColor);
    t.field("endColor", &LineRenderer::endColor);
    t.field("useWorldSpace", &LineRenderer::useWorldSpace);
    t.field("loop", &LineRenderer::loop);
    t.method("setPositionCount", &LineRenderer::setPositionCount);
}

}  // namespace engine
