// Sphere-shaped collider with a centre and a radius in local space.
#pragma once

#include "engine/physics/collider.hpp"

namespace engine {

/// The largest axis of the object's scale scales the radius.
class SphereCollider : public Collider {
public:
    const Vector3& center() const { return center_; }
    void setCenter(const Vector3& center);
    float radius() const { return radius_; }
    void setRadius(float radius);

    Vector3 closestPoint(const Vector3& point) const override;
    void appendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;

    static void describe(TypeInfo<SphereCollider>& t);

protected:
    std::unique_ptr<btCollisionShape> buildShape(const Vector3& scale) const override;
    Vector3 localCenter() const override { return center_; }

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
