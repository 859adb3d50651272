// Triangle-mesh collider for static level geometry.
#pragma once

#include <memory>

#include "engine/core/mesh.hpp"
#include "engine/physics/collider.hpp"

namespace engine {

/// Static only: under a non-kinematic body it takes no part in the simulation (a warning is logged).
/// The convex flag is kept as state; the shape is always the triangle mesh.
class MeshCollider : public Collider {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
    void setSharedMesh(std::shared_ptr<Mesh> mesh);
    bool convex() const { return convex_; }
    void setConvex(bool convex) { convex_ = convex; }

    Vector3 closestPoint(const Vector3& point) const override;
    bool containsPoint(const Vector3&) const override { return false; }
    void appendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;

    static void describe(TypeInfo<MeshCollider>& t);

protected:
    std::unique_ptr<btCollisionShape> buildShape(const Vector3& scale) const override;

private:
    std::shared_ptr<Mesh> sharedMesh_;
    bool convex_ = false;
    mutable bool warned_ = false;
};

}  // namespace engine
