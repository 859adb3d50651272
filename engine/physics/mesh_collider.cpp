/*
 * Gives a collider the triangles of a shared mesh. buildShape bakes the world scale into a copy of
 * the vertices and hands it to a Bullet shape that owns its arrays, while closestPoint and
 * appendWorldTriangles read the mesh through the transform and so need no built shape. All three
 * check the mesh before following its indices. A mirrored scale reverses the winding of triangles,
 * which both the built shape and the appended triangles correct.
 */
#include "engine/physics/mesh_collider.hpp"

#include <btBulletCollisionCommon.h>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/shape_mesh.hpp"

namespace engine {
namespace {

/// Bullet keeps pointers into the vertex and index arrays, so they live inside the shape.
struct MeshData {
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    // Points into the two vectors above, so they must not be resized or replaced once the
    // constructor has run.
    btTriangleIndexVertexArray array;

    MeshData(std::vector<btScalar> v, std::vector<int> i) : vertices(std::move(v)), indices(std::move(i)) {
        btIndexedMesh part;
        // Both arrays are flat with three entries per item: 12 coordinates make 4 vertices and 6
        // indices make 2 triangles. Pointers are taken from the members, after the move, not from
        // the emptied parameters.
        part.m_numTriangles = static_cast<int>(indices.size() / 3);
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        part.m_triangleIndexStride = 3 * sizeof(int);
        part.m_numVertices = static_cast<int>(vertices.size() / 3);
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
        part.m_vertexStride = 3 * sizeof(btScalar);
        part.m_indexType = PHY_INTEGER;
        // Holds while btScalar is single precision; a double build would need the matching type.
        part.m_vertexType = PHY_FLOAT;
        array.addIndexedMesh(part, PHY_INTEGER);
    }
};

// The base order matters. MeshData is constructed first because the Bullet shape reads the array
// in its constructor to build its tree, and it is destroyed last, so the pointers outlive the
// shape.
class OwningMeshShape : private MeshData, public btBvhTriangleMeshShape {
public:
    OwningMeshShape(std::vector<btScalar> v, std::vector<int> i)
        : MeshData(std::move(v), std::move(i)), btBvhTriangleMeshShape(&array, true) {}
};

}  // namespace

void MeshCollider::setSharedMesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh_ = std::move(mesh);
    // A new mesh earns its own warning if it is bad too.
    warned_ = false;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::buildShape(const Vector3& scale) const {
    if (!sharedMesh_ || sharedMesh_->triangles.empty()) return nullptr;
    if (!sharedMesh_->isValid()) {
        if (!warned_) {
            log::warning("MeshCollider on '" + gameObject().name() + "': mesh '" + sharedMesh_->name() +
                         "' has bad triangle indices; the collider takes no part.");
            warned_ = true;
        }
        return nullptr;
    }
    std::vector<btScalar> v;
    v.reserve(sharedMesh_->vertices.size() * 3);
    for (const Vector3& p : sharedMesh_->vertices) {
        const Vector3 s = Vector3::scale(p, scale);
        v.push_back(s.x);
        v.push_back(s.y);
        v.push_back(s.z);
    }
    std::vector<int> idx = sharedMesh_->triangles;
    // a mirrored scale turns the faces inside out
    if (scale.x * scale.y * scale.z < 0.0f) {
        // Swapping two corners restores the facing: (0,1,2) becomes (0,2,1). Scale (-1,1,1) has a
        // negative product and needs this; (-1,-1,1) amounts to a half turn and does not.
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) std::swap(idx[i + 1], idx[i + 2]);
    }
    return std::make_unique<OwningMeshShape>(std::move(v), std::move(idx));
}

Vector3 MeshCollider::closestPoint(const Vector3& point) const {
    if (!sharedMesh_ || !sharedMesh_->isValid() || sharedMesh_->triangles.empty()) return point;
    const Transform& t = transform();
    Vector3 best = point;
    // A negative value means no triangle has been measured yet, so the first one is taken. The
    // search visits every triangle, so its cost grows with the mesh.
    float bestDistance = -1.0f;
    const auto& tris = sharedMesh_->triangles;
    const auto& verts = sharedMesh_->vertices;
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        const Vector3 a = t.transformPoint(verts[static_cast<std::size_t>(tris[i])]);
        const Vector3 b = t.transformPoint(verts[static_cast<std::size_t>(tris[i + 1])]);
        const Vector3 c = t.transformPoint(verts[static_cast<std::size_t>(tris[i + 2])]);
        const Vector3 q = physics::closestPointOnTriangle(point, a, b, c);
        const float d = (q - point).sqrMagnitude();
        if (bestDistance < 0.0f || d < bestDistance) {
            bestDistance = d;
            best = q;
        }
    }
    return best;
}

void MeshCollider::appendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    if (!sharedMesh_ || !sharedMesh_->isValid()) return;
    const Transform& t = transform();
    // Taken before anything is appended: with 8 vertices already present, triangle (0,1,2) is
    // written as (8,9,10), or (8,10,9) when mirrored.
    const int base = static_cast<int>(vertices.size());
    for (const Vector3& v : sharedMesh_->vertices) vertices.push_back(t.transformPoint(v));
    const Vector3 s = t.lossyScale();
    const bool mirrored = s.x * s.y * s.z < 0.0f;
    const auto& tris = sharedMesh_->triangles;
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        indices.push_back(base + tris[i]);
        indices.push_back(base + (mirrored ? tris[i + 2] : tris[i + 1]));
        indices.push_back(base + (mirrored ? tris[i + 1] : tris[i + 2]));
    }
}

void MeshCollider::describe(TypeInfo<MeshCollider>& t) {
    t.base<Collider>();
    t.property("sharedMesh", &MeshCollider::sharedMesh, &MeshCollider::setSharedMesh);
    t.property("convex", &MeshCollider::convex, &MeshCollider::setConvex);
}

}  // namespace engine
