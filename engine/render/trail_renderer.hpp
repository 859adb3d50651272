// A trail left behind a moving object; points are kept for `time` seconds of scaled time.
#pragma once

#include <vector>

#include "engine/math/vector3.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class TrailRenderer : public Renderer {
public:
    /// Seconds a point lives.
    float time = 5.0f;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    /// Points further apart than this are added while emitting.
    float minVertexDistance = 0.1f;
    bool emitting = true;
    bool autodestruct = false;

    /// Drops every point.
    void clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector3 getPosition(int index) const;

    void onLateFrame() override;
    Bounds bounds() const override;

    static void describe(TypeInfo<TrailRenderer>& t);

private:
    struct Point {
        Vector3 position;
        double born = 0.0;
    };
    std::vector<Point> points_;
};

}  // namespace engine
