// Box-shaped collider with a centre and a size in local space.
#pragma once

#include "engine/physics/collider.hpp"

namespace engine {

class BoxCollider : public Collider {
public:
    const Vector3& center() const { return center_; }
    void setCenter(const Vector3& center);
    /// Full edge lengths in local space.
    const Vector3& size() const { return size_; }
    void setSize(const Vector3& size);

    Vector3 closestPoint(const Vector3& point) const override;
    void appendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;

    static void describe(TypeInfo<BoxCollider>& t);

protected:
    std::unique_ptr<btCollisionShape> buildShape(const Vector3& scale) const override;
    Vector3 localCenter() const override { return center_; }

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
