// Capsule-shaped collider: a centre, a radius, a total height and the local axis it lies along.
#pragma once

#include "engine/physics/collider.hpp"

namespace engine {

class CapsuleCollider : public Collider {
public:
    const Vector3& center() const { return center_; }
    void setCenter(const Vector3& center);
    float radius() const { return radius_; }
    void setRadius(float radius);
    /// Total height, end caps included (never less than twice the radius in effect).
    float height() const { return height_; }
    void setHeight(float height);
    /// Local axis of the capsule: 0 x, 1 y, 2 z.
    int direction() const { return direction_; }
    void setDirection(int direction);

    Vector3 closestPoint(const Vector3& point) const override;
    void appendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;

    static void describe(TypeInfo<CapsuleCollider>& t);

protected:
    std::unique_ptr<btCollisionShape> buildShape(const Vector3& scale) const override;
    Vector3 localCenter() const override { return center_; }

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
