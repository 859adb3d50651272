/*
 * Stores timed lines in the current render system's list and hands that list back, or a shared
 * empty one when there is no render system, in which case drawing does nothing.
 */
#include "engine/render/debug_draw.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/field_codecs.hpp"
#include "engine/core/world.hpp"
#include "engine/render/render_system.hpp"

namespace engine {

void DebugLine::describe(TypeInfo<DebugLine>& t) {
    t.field("start", &DebugLine::start);
    t.field("end", &DebugLine::end);
    t.field("color", &DebugLine::color);
    t.field("duration", &DebugLine::duration);
    t.field("depthTest", &DebugLine::depthTest);
}

void Debug::drawLine(const Vector3& start, const Vector3& end, const Color& color, float duration, bool depthTest) {
    RenderSystem* s = RenderSystem::current();
    if (!s) return;
    // NaN and infinity become 0 like negative values, so an infinite duration does not make a line
    // that never expires.
    const float seconds = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
    const double now = World::require().timeState().time;
    // The last value is `until`: at scaled time 12.0, a duration of 2.5 gives 14.5.
    s->debugLines.push_back({start, end, color, seconds, depthTest, now + seconds});
}

void Debug::drawRay(const Vector3& start, const Vector3& direction, const Color& color, float duration, bool depthTest) {
    drawLine(start, start + direction, color, duration, depthTest);
}

const std::vector<DebugLine>& Debug::lines() {
    static const std::vector<DebugLine> kNone;
    RenderSystem* s = RenderSystem::current();
    return s ? s->debugLines : kNone;
}

}  // namespace engine
