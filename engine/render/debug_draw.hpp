// Debug lines: development aids drawn for a time, kept as state that the dump shows and nothing else reads.
#pragma once

#include <vector>

#include "engine/core/type_info.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector3.hpp"

namespace engine {

class World;

/// One line, world space.
struct DebugLine {
    Vector3 start;
    Vector3 end;
    Color color = Color::white();
    /// Seconds of scaled time it lasts; 0: the frame it was drawn in.
    float duration = 0.0f;
    bool depthTest = true;
    /// Scaled time after which it is gone.
    double until = 0.0;

    static void describe(TypeInfo<DebugLine>& t);
};

class Debug {
public:
    static void drawLine(const Vector3& start, const Vector3& end, const Color& color = Color::white(),
                         float duration = 0.0f, bool depthTest = true);
    /// A line from `start` along `direction` (its length is the line's).
    static void drawRay(const Vector3& start, const Vector3& direction, const Color& color = Color::white(),
                        float duration = 0.0f, bool depthTest = true);
    /// The current world's lines still showing, oldest first; empty without a world.
    static const std::vector<DebugLine>& lines();
};

}  // namespace engine
