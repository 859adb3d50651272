// A line through a list of points, drawn with a width that runs from start to end.
#pragma once

#include <vector>

#include "engine/math/vector3.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class LineRenderer : public Renderer {
public:
    std::vector<Vector3> positions;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;
    bool loop = false;

    int positionCount() const { return static_cast<int>(positions.size()); }
    /// Grows with zero points or drops the last ones.
    void setPositionCount(int count);
    /// Out-of-range indices are ignored with a warning.
    void setPosition(int index, const Vector3& position);
    Vector3 getPosition(int index) const;

    Bounds bounds() const override;
    Bounds localBounds() const override;

    static void describe(TypeInfo<LineRenderer>& t);
};

}  // namespace engine
