/*
 * Computes bounds, checks indices and builds simple box and plane meshes from the public vertex
 * and triangle lists.
 */
#include "engine/core/mesh.hpp"

namespace engine {

Bounds Mesh::bounds() const {
    if (vertices.empty()) return Bounds();
    // Starting from the first vertex keeps the origin out of the box when the mesh lies away from
    // it.
    Bounds b(vertices.front(), Vector3::zero());
    for (const Vector3& v : vertices) b.encapsulate(v);
    return b;
}

bool Mesh::isValid() const {
    if (triangles.size() % 3 != 0) return false;
    for (int i : triangles) {
        // The sign is tested first, because a negative index cast to size_t would become huge.
        if (i < 0 || static_cast<std::size_t>(i) >= vertices.size()) return false;
    }
    return true;
}

std::shared_ptr<Mesh> Mesh::makeBox(const Vector3& size) {
    auto m = std::make_shared<Mesh>("Box");
    const Vector3 h = size * 0.5f;
    // Bits 0, 1 and 2 of i pick the sign of x, y and z: corner 5 is (h.x, -h.y, h.z). The index
    // list below relies on this numbering.
    for (int i = 0; i < 8; ++i) {
        m->vertices.emplace_back((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    }
    // two triangles per face, wound clockwise seen from outside
    m->triangles = {0, 2, 3, 0, 3, 1,  4, 5, 7, 4, 7, 6,  0, 1, 5, 0, 5, 4,
                    2, 6, 7, 2, 7, 3,  0, 4, 6, 0, 6, 2,  1, 3, 7, 1, 7, 5};
    return m;
}

std::shared_ptr<Mesh> Mesh::makePlane(float width, float depth) {
    auto m = std::make_shared<Mesh>("Plane");
    const float w = width * 0.5f, d = depth * 0.5f;
    m->vertices = {Vector3(-w, 0, -d), Vector3(w, 0, -d), Vector3(-w, 0, d), Vector3(w, 0, d)};
    m->triangles = {0, 2, 3, 0, 3, 1};
    return m;
}

}  // namespace engine
