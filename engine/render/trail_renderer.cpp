/*
 * Records where an object has been as a list of timed points, oldest first. Each late frame drops
 * the expired points, then may destroy the object, and otherwise adds its present position if it
 * has moved far enough.
 */
#include "engine/render/trail_renderer.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"

namespace engine {

Vector3 TrailRenderer::getPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3::zero();
    return points_[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::onLateFrame() {
    const double now = Time::time();
    const bool hadPoints = !points_.empty();
    std::erase_if(points_, [&](const Point& p) { return now - p.born >= time; });
    // every point expired: the object stood still (or stopped emitting) for a whole trail time
    if (autodestruct && hadPoints && points_.empty()) {
        gameObject().world().destroy(gameObject());
        return;
    }
    const Vector3 here = transform().position();
    // Distance is measured from the last stored point, not the last frame, so slow movement adds
    // up: at 0.04 a frame with a minimum of 0.1, the third frame adds a point.
    if (emitting && (points_.empty() || (points_.back().position - here).magnitude() >= minVertexDistance)) {
        points_.push_back({here, now});
    }
}

Bounds TrailRenderer::bounds() const {
    // Starting from the object's own position gives a valid box even with no points.
    Bounds b(transform().position(), Vector3::zero());
    for (const Point& p : points_) b.encapsulate(p.position);
    return b;
}

void TrailRenderer::describe(TypeInfo<TrailRenderer>& t) {
    t.base<Renderer>();
    t.field("time", &TrailRenderer::time);
    t.field("startWidth", &TrailRenderer::startWidth);
    t.field("endWidth", &TrailRenderer::endWidth);
    t.field("startColor", &TrailRenderer::startColor);
    t.field("endColor", &TrailRenderer::endColor);
    t.field("minVertexDistance", &TrailRenderer::minVertexDistance);
    t.field("emitting", &TrailRenderer::emitting);
    t.field("autodestruct", &TrailRenderer::autodestruct);
    t.method("clear", &TrailRenderer::clear);
}

}  // namespace engine
